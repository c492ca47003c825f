// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/systray.h"

#include <QCoreApplication>

namespace {
// Made when said, not at static initialisation: the user's catalogue is installed only in main().
QString AddFailed() {
    return QCoreApplication::translate("Tray", "Unable to add icon to system tray");
}
QString ChangeFailed() {
    return QCoreApplication::translate("Tray", "Unable to change icon in system tray");
}
} // namespace

void AddTrayIcon(Vakto& v) {
    // The icon always starts with the alarm-on picture; the alarm state set later in start-up
    // replaces it at once.
    v.tray.iconIndex = 0;
    v.tray.tip = v.depot.imgTrayIconTag[0];
    v.tray.added = true;
    // A desktop without any tray (GNOME without an extension, KWin without a panel) is no failure:
    // the port keeps icon and tip and shows them when a tray appears, and says so on standard error.
    // A modal box there would hold up every start with nothing ticking behind it.
    if (!v.ports.tray.add(v.tray.iconIndex, v.tray.tip) && v.ports.tray.trayPresent())
        v.ports.dialogs.message(AddFailed());
}

void ChangeTrayIcon(Vakto& v) {
    if (!v.tray.added) return;
    // While no icon is shown (no tray yet) a failed change is expected: the port remembers the new
    // state for when the tray appears, and nothing is worth telling the user at every alarm change.
    if (!v.ports.tray.change(v.tray.iconIndex, v.tray.tip) && v.ports.tray.isShown())
        v.ports.dialogs.message(ChangeFailed());
}

void RemoveTrayIcon(Vakto& v) {
    // Removing an icon that is not there (the second pass of quitting) is silent.
    v.ports.tray.remove();
    v.tray.added = false;
}
