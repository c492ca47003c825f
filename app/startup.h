// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/vakto.h"

#include <cstdint>

// Main window load: the start-up sequence. Returns false when the program must not go on
// (a fatal data-file error has already been reported and the program ended).
bool Startup(Vakto& v);
// One Timer1 event. Acts only when the wall-clock second differs from the last one handled.
void Tick(Vakto& v);
// Before a call into the core from the user (the tray, its menu, a click): while the window sleeps,
// the tick this second would have had runs first, so that what the user sets counts from now and
// what fell due meanwhile happens before it. Shown, the tick is at most a second old: nothing runs.
void CatchUp(Vakto& v);
// The instant (milliseconds since 1970 UTC) of the next tick the core needs, derived from the last
// tick's reading of the clock; 0 when nothing at all is due. While the main window is shown that is
// the next second. Hidden or minimised, only what is heard or written is due: a punched minute (on
// disk each minute), the announcer's next minute, the alarm's second, a failed save's retry. Minutes
// and times of day are found on the wall clock as it will show them (summer time, Lord Howe's half
// hour), in the zone the clock has now; a timer's instant is its own. Skipped seconds are a gap to
// the next tick, which catches up the digits, the hands and the countdown as after any gap.
std::int64_t NextTickUtcMs(const Vakto& v);
// True when the wall clock was set since the last tick read it (it moved apart from the awake clock,
// given both now): a deadline derived from that reading is wrong, and the tick must run again.
bool ClockSetSinceTick(const Vakto& v, std::int64_t utcNowMs, std::int64_t monoNowMs);
// The full minutes of a forward gap in the ticks (UTC seconds lastKey to key) that the machine was
// awake for, given the awake clock's milliseconds across the gap.
int AwakeFullMinutes(std::int64_t lastKey, std::int64_t key, std::int64_t awakeMs);
// Close request of the main window; userClose = the window system's close command.
// Returns true when the close is cancelled (the window stays loaded).
bool OnCloseRequest(Vakto& v, bool userClose);
// Unload of the main window.
void OnUnload(Vakto& v);
// The session is ending (log out, shut down): quit as from the menu.
void OnSessionEnd(Vakto& v);
// The session manager asks for the data to be saved, which is not the session's end: the ledger is
// written with the minutes punched so far, and the punch clock and everything else run on.
void OnSessionSave(Vakto& v);
void QuitProgram(Vakto& v);
// Header V and user close: minimise and hide to the tray, or only minimise when no tray icon is shown.
void HideToTray(Vakto& v);
