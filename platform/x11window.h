// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program tells an X11 window manager about its main window beyond what Qt says.

class QByteArray;
class QWindow;

// Before the hidden `window` is mapped again in the normal state: its WM_HINTS ask for that state.
// Qt 6.4 writes the hints' initial state only when the program changes the window state itself.
// Hidden while minimised, the window keeps "Iconic" there after the window manager withdrew it
// and Qt took its state back to normal; xfwm4 reads the hints at the next map and keeps the
// window iconic, so a click on the tray icon seemed to do nothing. Nothing happens elsewhere than
// on X11 or for a window not created yet.
void X11MapAsNormal(QWindow* window);

// Ends the launcher's busy feedback for `startupId` (the startup-notification "remove" message);
// nothing elsewhere than on X11.
void X11EndStartup(const QByteArray& startupId);
