// The main window's keyboard half: keys and Tab handed to the core, the focus ring it paints, and
// the reader's actions and announcements. Decisions stay in app/keyboard and app/access.
#include "app/access.h"
#include "app/accessibleui.h"
#include "app/frmvakto.h"
#include "app/keyboard.h"
#include "app/shell.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

void FrmVakto::activateItem(int item) {
    // A reader's action is a click made another way: like a mouse press, it hides the ring.
    MousePressed(m_v);
    AccessActivate(m_v, item);
    if (!m_v.app.ended) m_shell.sync();
}

void FrmVakto::keyPressEvent(QKeyEvent* ev) {
    if (ev->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(ev);
        return;
    }
    Key key;
    switch (ev->key()) {
    case Qt::Key_Space:
        key = Key::Space;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = Key::Return;
        break;
    case Qt::Key_Escape:
        key = Key::Escape;
        break;
    case Qt::Key_Up:
        key = Key::Up;
        break;
    case Qt::Key_Down:
        key = Key::Down;
        break;
    case Qt::Key_Left:
        key = Key::Left;
        break;
    case Qt::Key_Right:
        key = Key::Right;
        break;
    default:
        QWidget::keyPressEvent(ev);
        return;
    }
    if (!KeyPress(m_v, key)) {
        QWidget::keyPressEvent(ev);
        return;
    }
    if (!m_v.app.ended) m_shell.sync();
}

bool FrmVakto::focusNextPrevChild(bool next) {
    KeyPress(m_v, next ? Key::Tab : Key::Backtab);
    if (!m_v.app.ended) m_shell.sync();
    return true;
}

void FrmVakto::syncKeyboard() {
    // The editor has the keyboard exactly while the core's focus is on it.
    if (m_edit && m_edit->isVisible()) {
        if (EditorHasFocus(m_v) && !m_edit->hasFocus())
            m_edit->setFocus(Qt::TabFocusReason);
        else if (!EditorHasFocus(m_v) && m_edit->hasFocus() && m_v.access.ring)
            setFocus(Qt::TabFocusReason);
    }
    AnnounceAccessChanges(this, m_v);
}

QRegion FrmVakto::focusRingChange() {
    const QRect now = FocusRingRect(m_v);
    if (now == m_ring) return QRegion();
    QRegion r = QRegion(m_ring) | now;
    m_ring = now;
    return r;
}

void FrmVakto::paintFocusRing(QPainter& p, const QRegion& region) {
    if (m_ring.isEmpty() || !region.intersects(m_ring)) return;
    p.save();
    p.setClipRegion(region);
    p.setRenderHint(QPainter::Antialiasing);
    // Two pixels wide on the element's outermost pixel and the one outside it, centred on whole
    // pixels, so that its straight edges are sharp at 1x and at 2x alike; rounded like the buttons.
    p.setPen(QPen(QColor(40, 190, 230), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(m_ring).adjusted(1, 1, -1, -1), 3, 3);
    p.restore();
}

bool FrmVakto::editorEvent(QEvent* e) {
    if (e->type() == QEvent::FocusIn && !EditorHasFocus(m_v)) {
        EditorFocused(m_v);
        // Later: the focus may come from inside sync() (the editor shown), which must end first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_v.app.ended) m_shell.sync();
            },
            Qt::QueuedConnection);
    }
    const auto* k = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(e) : nullptr;
    // Escape cancels the rename, Return confirms it; every other key is the editor's.
    if (k && (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        EditorFocused(m_v);
        KeyPress(m_v, k->key() == Qt::Key_Escape ? Key::Escape : Key::Return);
        if (!m_v.app.ended) m_shell.sync();
        return true;
    }
    return false;
}
