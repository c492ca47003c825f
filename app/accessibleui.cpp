// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibleui.h"

#include "app/access.h"
#include "app/frmvakto.h"
#include "app/keyboard.h"

#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLineEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <algorithm>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace {

// An AT-SPI object reference, (so): the sender's bus name and an object path.
struct AtspiRef {
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(AtspiRef)

namespace {

QDBusArgument& operator<<(QDBusArgument& a, const AtspiRef& r) {
    a.beginStructure();
    a << r.service << r.path;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, AtspiRef& r) {
    a.beginStructure();
    a >> r.service >> r.path;
    a.endStructure();
    return a;
}

// Qt 6.4's AT-SPI bridge has no event for words that belong to no object's name, and the
// property changes it sends carry an object reference where the new text belongs, which readers
// cannot speak (Orca stops listening to that object after one). So the words go out here as a
// correctly formed description change of the focused object, sent over the bridge's own
// connection from the object path the bridge gives that interface, so that a reader finds the
// object it already knows. A second change at once, carrying a number rather than a text, is not
// spoken and makes the reader's cache ask for the real description again (a text would stay
// there as the object's description). Nothing is sent where another bridge (or none) is in use.
void SayOverAtspi(QAccessibleInterface* from, const QString& text) {
    QPlatformIntegration* pi = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* a = pi ? pi->accessibility() : nullptr;
    auto* bridge = qobject_cast<QSpiAccessibleBridge*>(dynamic_cast<QObject*>(a));
    if (!bridge || !from || text.isEmpty()) return;
    QDBusConnection c = bridge->dBusConnection();
    if (!c.isConnected()) return;
    static const QMetaType registered = qDBusRegisterMetaType<AtspiRef>();
    Q_UNUSED(registered)
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(from));
    const AtspiRef app{c.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    for (const QVariant& data : {QVariant(text), QVariant(0)}) {
        QDBusMessage m = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                    QStringLiteral("PropertyChange"));
        m << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(data))
          << QVariant::fromValue(app);
        c.send(m);
    }
}

class ItemAccessible;

// The window: its children are the core's items in reading order, then its real child widgets
// (the description editor) as Qt gives them.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(FrmVakto* w);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

    FrmVakto* frm() const { return static_cast<FrmVakto*>(widget()); }
    // The interface of core item `item`; null for an item the shell shows as a real widget.
    QAccessibleInterface* item(int item) const;

private:
    std::vector<ItemAccessible*> m_items; // exposed items only, in order
    std::vector<int> m_of;                // core item index of each
    std::vector<QAccessible::Id> m_ids;
};

class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ItemAccessible(FrmVakto* w, int item) : m_w(w), m_item(item) {}

    bool isValid() const override { return !m_w.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_w ? m_w->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_w.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (!m_w) return QString();
        if (t == QAccessible::Name) return AccessName(v(), m_item);
        if (t == QAccessible::Description) return AccessDescription(v(), m_item);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!m_w) return QRect();
        const QRect r = AccessRect(v(), m_item);
        return r.isEmpty() ? r : QRect(m_w->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        switch (v().access.items[std::size_t(m_item)].role) {
        case AccessRole::Label:
            return QAccessible::StaticText;
        case AccessRole::Link:
            return QAccessible::Link;
        case AccessRole::Editor:
            return QAccessible::EditableText;
        case AccessRole::Toggle:
            // Qt 6.4 hands a checkable button to AT-SPI as a push button, whose state readers do
            // not say; a check box they read as on or off.
            return QAccessible::CheckBox;
        case AccessRole::Choice:
            return QAccessible::RadioButton;
        case AccessRole::Button:
            break;
        }
        return QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!m_w) {
            s.invalid = true;
            return s;
        }
        Vakto& vv = v();
        const AccessItem& it = vv.access.items[std::size_t(m_item)];
        s.invisible = !AccessVisible(vv, m_item);
        s.focusable = it.focusable;
        s.focused = vv.access.focus == m_item && m_w->isActiveWindow();
        s.checkable = AccessCheckable(vv, m_item);
        s.checked = AccessChecked(vv, m_item);
        if (it.role == AccessRole::Link) s.linked = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface && v().access.items[std::size_t(m_item)].role != AccessRole::Label)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {AccessCheckable(v(), m_item) ? toggleAction() : pressAction()}; }
    void doAction(const QString& name) override {
        if (m_w && (name == pressAction() || name == toggleAction())) m_w->activateItem(m_item);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {QStringLiteral("Space")}; }

private:
    Vakto& v() const { return m_w->vakto(); }

    QPointer<FrmVakto> m_w;
    int m_item;
};

// The description editor. Qt 6.4's own interface for a line edit, and the defaults of
// QAccessibleTextInterface, loop for ever on a word or sentence query at the end of the text (they
// wait for an item boundary there that never comes), which freezes the clock with the query. Here
// the text is cut into characters, words and sentences once per query, each answer a lookup; a
// project name is one line, so its line and paragraph are the whole text.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(QLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return edit()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // Text
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !edit()->hasSelectedText()) return;
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) edit()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        const QFontMetrics fm(edit()->font());
        const QString t = edit()->text();
        const QRect r = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = r.center().x() + fm.horizontalAdvance(t.left(offset)) -
                      fm.horizontalAdvance(t.left(edit()->cursorPosition()));
        const int w = offset < t.size() ? fm.horizontalAdvance(t.at(offset)) : 1;
        return QRect(edit()->mapToGlobal(QPoint(x, r.top())), QSize(w, r.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return piece(offset, b, 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return piece(offset, b, -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType b, int* start, int* end) const override {
        return piece(offset, b, 1, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        edit()->setSelection(start, end - start);
        edit()->insert(text); // as typed: the editor's handlers see it
    }

private:
    // The piece of the text at `offset` (step 0), or the one before (-1) or after it (1), in units
    // of `b`; none is an empty text at -1, -1.
    QString piece(int offset, QAccessible::TextBoundaryType b, int step, int* start, int* end) const {
        const QString t = edit()->text();
        const int n = int(t.size());
        if (offset < 0 || offset > n) offset = n; // -1 asks for the end
        std::vector<int> cuts{0};
        if (b == QAccessible::CharBoundary || b == QAccessible::WordBoundary || b == QAccessible::SentenceBoundary) {
            QTextBoundaryFinder f(b == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                                  : b == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                   : QTextBoundaryFinder::Sentence,
                                  t);
            for (int p = f.toNextBoundary(); p > 0 && p <= n; p = f.toNextBoundary())
                cuts.push_back(p);
        }
        if (cuts.back() != n) cuts.push_back(n);
        // The piece holding offset; at the end, the last one, except for a character (there is none).
        int i = int(std::upper_bound(cuts.begin(), cuts.end(), offset) - cuts.begin()) - 1;
        if (offset == n) i = b == QAccessible::CharBoundary ? int(cuts.size()) - 1 : int(cuts.size()) - 2;
        i += step;
        if (n == 0 || i < 0 || i + 1 >= int(cuts.size())) {
            *start = *end = -1;
            return QString();
        }
        *start = cuts[std::size_t(i)];
        *end = cuts[std::size_t(i) + 1];
        return t.mid(*start, *end - *start);
    }
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

WindowAccessible::WindowAccessible(FrmVakto* w) : QAccessibleWidget(w, QAccessible::Window) {
    const Vakto& v = w->vakto();
    for (int i = 0; i < int(v.access.items.size()); ++i) {
        if (!v.access.items[std::size_t(i)].exposed) continue;
        auto* it = new ItemAccessible(w, i);
        m_items.push_back(it);
        m_of.push_back(i);
        // The cache owns them from here and gives each an id that holds until they are deleted.
        m_ids.push_back(QAccessible::registerAccessibleInterface(it));
    }
}

WindowAccessible::~WindowAccessible() {
    for (QAccessible::Id id : m_ids)
        QAccessible::deleteAccessibleInterface(id);
}

int WindowAccessible::childCount() const {
    return int(m_items.size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    if (index < 0) return nullptr;
    if (index < int(m_items.size())) return m_items[std::size_t(index)];
    return QAccessibleWidget::child(index - int(m_items.size()));
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* c) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == c) return int(i);
    const int w = QAccessibleWidget::indexOfChild(c);
    return w < 0 ? -1 : w + int(m_items.size());
}

QAccessibleInterface* WindowAccessible::childAt(int x, int y) const {
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
    // Topmost first: later items lie over earlier ones where they overlap (the dial's buttons).
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if ((*it)->rect().contains(x, y)) return *it;
    return nullptr;
}

QAccessibleInterface* WindowAccessible::focusChild() const {
    const Vakto& v = frm()->vakto();
    if (EditorHasFocus(v)) return QAccessibleWidget::focusChild();
    return v.access.focus >= 0 ? item(v.access.focus) : nullptr;
}

QString WindowAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return frm()->windowTitle();
    if (t == QAccessible::Description) return AccessSummary(frm()->vakto());
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* WindowAccessible::item(int item) const {
    for (std::size_t i = 0; i < m_of.size(); ++i)
        if (m_of[i] == item) return m_items[i];
    return nullptr;
}

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("FrmVakto") && object && object->isWidgetType())
        return new WindowAccessible(static_cast<FrmVakto*>(object));
    // The alarm window takes no focus, so a reader hears a ring only as a notification that shows
    // (Qt says so itself when the window shows); its name carries the time.
    if (className == QLatin1String("FrmAlarm") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String("QLineEdit") && object && object->objectName() == QLatin1String("txtDescription"))
        return new EditorAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

void InstallVaktoAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

bool AnnounceAccessChanges(FrmVakto* w, Vakto& v) {
    // Without a listener nothing is computed: the tick stays as cheap as it was.
    if (!QAccessible::isActive()) {
        v.access.say.clear(); // a reader that starts later hears no old result
        return false;
    }
    const std::vector<AccessChange> changes = AccessChanges(v);
    if (changes.empty()) return true;
    auto* win = static_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(w));
    if (!win) return true;
    for (const AccessChange& c : changes) {
        QAccessibleInterface* it = c.item >= 0 ? win->item(c.item) : nullptr;
        if (!it) continue;
        switch (c.kind) {
        case AccessChange::Name: {
            QAccessibleEvent e(it, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case AccessChange::Checked: {
            QAccessible::State s;
            s.checked = true;
            QAccessibleStateChangeEvent e(it, s);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case AccessChange::Shown:
        case AccessChange::Hidden: {
            QAccessibleEvent e(it, c.kind == AccessChange::Shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case AccessChange::Focus: {
            if (!w->isActiveWindow()) break;
            QAccessibleEvent e(it, QAccessible::Focus);
            QAccessible::updateAccessibility(&e);
            break;
        }
        case AccessChange::Say:
            break;
        }
    }
    // The result of a key, from the focused object (the text box when it has the keyboard).
    for (const AccessChange& c : changes) {
        if (c.kind != AccessChange::Say || !w->isActiveWindow()) continue;
        QAccessibleInterface* from = c.item >= 0 ? win->item(c.item) : nullptr;
        SayOverAtspi(from ? from : win->focusChild(), c.text);
    }
    return true;
}
