// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard.h"

#include "alarm/alarmsetting.h"
#include "app/access.h"
#include "punch/ledger.h"
#include "punch/punch.h"
#include "tray/traymenu.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace {

bool FocusIs(const Vakto& v, const char* id) {
    const int f = v.access.focus;
    return f >= 0 && std::strcmp(v.access.items[static_cast<std::size_t>(f)].id, id) == 0;
}

// Arrow 0..3 the focus is on, -1 when it is on none.
int FocusedArrow(const Vakto& v) {
    for (int i = 0; i < 4; ++i) {
        const char id[] = {'a', 'r', 'r', 'o', 'w', char('0' + i), 0};
        if (FocusIs(v, id)) return i;
    }
    return -1;
}

int ArrowItem(const Vakto& v, int i) {
    const char id[] = {'a', 'r', 'r', 'o', 'w', char('0' + i), 0};
    return AccessIndex(v, id);
}

// The next Tab stop after (or before) the focus, wrapping round; the focus itself when it is the
// only one.
void MoveFocus(Vakto& v, int step) {
    const int n = static_cast<int>(v.access.items.size());
    int f = v.access.focus;
    if (f < 0) f = step > 0 ? -1 : n;
    for (int k = 0; k < n; ++k) {
        f = ((f + step) % n + n) % n;
        if (AccessReachable(v, f)) {
            v.access.focus = f;
            return;
        }
    }
}

// Leaving setting mode hides the arrows: a focus on one of them goes to the digits below.
void FocusDigitsIfArrowHidden(Vakto& v) {
    if (FocusedArrow(v) >= 0 && v.alarm.alarmSet == 0) v.access.focus = AccessIndex(v, "alarm");
}

} // namespace

bool KeyPress(Vakto& v, Key key) {
    if (v.app.ended) return false;
    const bool setting = v.alarm.alarmSet != 0;
    const int arrow = FocusedArrow(v);
    const bool onAlarm = arrow >= 0 || FocusIs(v, "alarm") || v.access.focus < 0;
    bool done = true;
    // What the key did is said once afterwards, from the focus it leaves: the changes it makes
    // mostly land on other items than the focused one, which readers do not speak.
    const AccessBefore before = AccessNoteBefore(v);
    int acted = -1;
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        MoveFocus(v, key == Key::Tab ? 1 : -1);
        break;
    case Key::Escape:
        if (EditorHasFocus(v)) {
            CancelDescription(v);
            v.access.focus = AccessIndex(v, "description");
            v.access.say = QCoreApplication::translate("Access", "Rename cancelled");
        } else if (setting) {
            CancelSettingMode(v);
            FocusDigitsIfArrowHidden(v);
            acted = AccessIndex(v, "alarm");
        } else {
            done = false;
        }
        break;
    case Key::Return:
        if (EditorHasFocus(v)) {
            AccessActivate(v, AccessIndex(v, "confirm"));
            if (!v.main.txtDescription.visible) {
                v.access.focus = AccessIndex(v, "description");
                const int k = v.punch.currentProject;
                if (k > 0 && k <= static_cast<int>(v.punch.projects.size()))
                    v.access.say = QCoreApplication::translate("Access", "Name kept: %1")
                                       .arg(v.punch.projects[static_cast<std::size_t>(k - 1)].name);
            }
            break;
        }
        // In setting mode Return arms the edited time, which is the digits' own click.
        if (setting && onAlarm) {
            acted = AccessIndex(v, "alarm");
            AccessActivate(v, acted);
            FocusDigitsIfArrowHidden(v);
            break;
        }
        [[fallthrough]];
    case Key::Space:
        acted = v.access.focus;
        done = v.access.focus >= 0 && !EditorHasFocus(v) && AccessActivate(v, v.access.focus);
        if (!done) acted = -1;
        FocusDigitsIfArrowHidden(v);
        break;
    case Key::Up:
        if (!setting) {
            done = false;
            break;
        }
        // The arrow with the focus, the minute's by default: the arrows only count upwards.
        if (arrow < 0) v.access.focus = ArrowItem(v, 3);
        acted = v.access.focus;
        AccessActivate(v, v.access.focus);
        break;
    case Key::Left:
    case Key::Right:
        if (!setting) {
            done = false;
            break;
        }
        if (arrow < 0)
            v.access.focus = ArrowItem(v, key == Key::Right ? 0 : 3);
        else
            v.access.focus = ArrowItem(v, std::clamp(arrow + (key == Key::Right ? 1 : -1), 0, 3));
        break;
    case Key::Down:
        done = false;
        break;
    case Key::WorkLog:
        v.ports.window.showWorkLog();
        return true;
    case Key::Menu:
        // The tray's own menu, below the focused element and right-aligned to it (the window's
        // centre without a focus), so that keyboard users reach About and Exit as a click does.
        if (v.app.trayBusy != 0) break;
        {
            const QRect r = v.access.focus >= 0 ? AccessRect(v, v.access.focus) : QRect();
            const QPoint at = r.isEmpty()
                                  ? QPoint(v.ports.window.size().width() / 2, v.ports.window.size().height() / 2)
                                  : r.bottomRight() + QPoint(1, 1);
            v.app.trayBusy = -1;
            const int chosen = v.ports.tray.popupMenu(v.ports.window.pos() + at, true);
            v.app.trayBusy = 0;
            RunMenuItem(v, chosen);
        }
        return true; // the ring stays as it was: the keyboard was in use already, or a reader asked
    }
    if (done && !v.app.ended) v.access.ring = true;
    if (acted >= 0 && !v.app.ended) v.access.say = AccessResult(v, acted, before);
    return done;
}

void MousePressed(Vakto& v) {
    v.access.ring = false;
}

void EditorFocused(Vakto& v) {
    v.access.focus = AccessIndex(v, "editor");
}

bool EditorHasFocus(const Vakto& v) {
    return FocusIs(v, "editor") && v.main.txtDescription.visible;
}

QRect FocusRingRect(const Vakto& v) {
    if (!v.access.ring || v.access.focus < 0) return QRect();
    const QRect r = AccessRect(v, v.access.focus);
    return r.isEmpty() ? r : r.adjusted(-1, -1, 1, 1);
}
