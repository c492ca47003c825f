// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <algorithm>
#include <iterator>
#include <utility>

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
    static constexpr std::pair<int, Key> Keys[] = {
        {Qt::Key_Space, Key::Space},   {Qt::Key_Return, Key::Return}, {Qt::Key_Enter, Key::Return},
        {Qt::Key_Escape, Key::Escape}, {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
        {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},   {Qt::Key_L, Key::WorkLog},
    };
    const auto* found =
        std::find_if(std::begin(Keys), std::end(Keys), [ev](const auto& k) { return k.first == ev->key(); });
    const bool menu = ev->key() == Qt::Key_Menu || (ev->key() == Qt::Key_F10 && ev->modifiers() == Qt::ShiftModifier);
    if (menu) {
        KeyPress(m_v, Key::Menu);
        if (!m_v.app.ended) m_shell.sync();
        return;
    }
    if (found == std::end(Keys) || !KeyPress(m_v, found->second)) {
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
    // An ordinary second changes nothing a reader hears: the round waits for a change that may.
    if (m_accessStale || m_v.access.focus != m_v.access.seenFocus || !m_v.access.say.isEmpty())
        m_accessStale = !AnnounceAccessChanges(this, m_v);
}

void FrmVakto::focusInEvent(QFocusEvent* ev) {
    QWidget::focusInEvent(ev);
    // Back from the tray, from another window or from the tray menu, a reader has just said the
    // window and waits for its focused element, which only this window knows: told again once
    // the window system's activation has gone out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_v.app.ended || !isActiveWindow()) return;
            m_v.access.seenFocus = -1;
            syncKeyboard();
        },
        Qt::QueuedConnection);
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
