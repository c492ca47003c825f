#include "app/accessibleui.h"

#include "app/access.h"
#include "app/frmvakto.h"
#include "app/keyboard.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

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
    if (!QAccessible::isActive()) return false;
    const std::vector<AccessChange> changes = AccessChanges(v);
    if (changes.empty()) return true;
    auto* win = static_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(w));
    if (!win) return true;
    for (const AccessChange& c : changes) {
        QAccessibleInterface* it = win->item(c.item);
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
        }
    }
    return true;
}
