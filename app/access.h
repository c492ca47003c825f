// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as a screen reader and the keyboard meet it: which items it has, in which order,
// what each is called, whether it is checked, and what activating one does. The shell's accessible
// interfaces only hand these answers to Qt.
#include "model/vakto.h"

#include <optional>

// Fills v.access.items; called once by the Vakto constructor, after the elements are built.
void BuildAccessModel(Vakto& v);

// Index of the item with the given id, -1 when there is none.
int AccessIndex(const Vakto& v, const char* id);
QString AccessName(const Vakto& v, int item);
QString AccessDescription(const Vakto& v, int item);
// The window's state in one line, for a reader's "where am I": "14:07, alarm 14:17, punch clock on
// project 3".
QString AccessSummary(const Vakto& v);
bool AccessCheckable(const Vakto& v, int item);
bool AccessChecked(const Vakto& v, int item);
bool AccessVisible(const Vakto& v, int item);
// Window pixels the item covers (a row of digits as one rectangle); empty while it is hidden.
QRect AccessRect(const Vakto& v, int item);
// A window point where a click reaches the item's element (its centre unless something lies over
// it there); none when no point of it can be clicked (covered, hidden, or nothing to click).
std::optional<QPoint> AccessClickPoint(Vakto& v, int item);
// A stop of Tab: focusable, shown, and reachable by a click (the editor is reached by its own widget).
bool AccessReachable(Vakto& v, int item);
// Does what a left click at the item's click point does, through the pointer's own path (press,
// release, click). False when the item cannot be clicked.
bool AccessActivate(Vakto& v, int item);

// What a key's result depends on that the action itself changes.
struct AccessBefore {
    bool setting = false;
    std::int16_t punch = 0; // minutes on the punch counter
};
AccessBefore AccessNoteBefore(const Vakto& v);
// The result of acting on `item` (a key or a click), in the words a listener hears once: the
// timer and the alarm time a preset sets, the alarm on or off, setting mode entered and left, the
// new time of an arrow, the announcer's period, the punch clock and its minutes, the project chosen.
// Empty where the focus itself says it all (Hide, Quit, the link).
QString AccessResult(const Vakto& v, int item, const AccessBefore& before);

// What a tooltip says of the element under a window point: the item's name in the reader's words
// (the two alarm toggles say whether the alarm is on, as the tray's tooltip does), and its
// description on a second line; empty over the bare skin and the dial's face.
QString AccessToolTip(Vakto& v, QPoint at, QRect* area = nullptr);

// False for the elements that change every second and that no item's name or state reads: the dial's
// face, the seconds and the time's colon. A change of any other element may change what a reader
// is told, so the round below is worth running only after one.
bool AccessHeard(const Vakto& v, const Element& e);
// What changed for a reader since the last call. The first call only takes note of everything.
// Say: the result of a key, spoken from the focused item (-1 when the focus is on no item).
struct AccessChange {
    enum Kind : std::uint8_t { Name, Checked, Shown, Hidden, Focus, Say };
    int item = -1;
    Kind kind = Name;
    QString text; // Say only
};
std::vector<AccessChange> AccessChanges(Vakto& v);
