// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window without a mouse: a focus that Tab and Shift+Tab move through the clickable items
// in reading order, keys that do what a click does, the alarm's setting mode by the arrow keys.
#include "model/vakto.h"

// Menu: the Menu key or Shift+F10, the tray menu from the keyboard. WorkLog: L opens the work log.
enum class Key : std::uint8_t { Tab, Backtab, Space, Return, Escape, Up, Down, Left, Right, Menu, WorkLog };

// One key pressed on the main window (or in the description editor, which hands on the keys it
// does not use itself). False for a key that does nothing here.
bool KeyPress(Vakto& v, Key key);
// A mouse press hides the ring: mouse users never see it. The focus stays where it was.
void MousePressed(Vakto& v);
// The text box took the keyboard (a click opened it): the focus is on it from then on.
void EditorFocused(Vakto& v);
// Window pixels of the focus ring: the focused item grown by one pixel on each side; empty while
// no ring shows.
QRect FocusRingRect(const Vakto& v);
// True when the focus is on the description editor, which then has the keyboard.
bool EditorHasFocus(const Vakto& v);
