// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/vakto.h"

// Sets alarmTime ("hh:mm:ss" or "" for the current minute), shows it, switches the alarm on when
// it lies ahead and computes the countdown. A time of day by default: only a time later today
// switches it on, or with nextDay (a time set in setting mode) a time not later today is tomorrow's.
// A timer gives dueUtc, its instant (UTC seconds), with text the time the wall clock shows then: it
// is on when that instant lies ahead.
void SetAlarm(Vakto& v, const QString& text, bool nextDay = false, std::int64_t dueUtc = 0);
// A timer ringing `seconds` after the current second (0 switches the alarm off).
void SetTimer(Vakto& v, int seconds);
// After the zone's offset changed (summer time, a new zone): a timer shows the time its instant now has.
void ShowTimerTime(Vakto& v);
void ToggleAlarm(Vakto& v);
// "hh:mm:ss" the wall clock shows at an instant (UTC seconds).
QString TimeTextAt(const Vakto& v, std::int64_t utc);
// Countdown minutes from second `from` to second `to` on one scale (local or UTC seconds): the
// minute starts passed modulo 60, or 60 when one to two hours lie between.
std::int16_t CountdownMinutes(std::int64_t from, std::int64_t to);
// Countdown minutes for a time of day lying `secondsAhead` in the future from curTime.
std::int16_t CountdownFor(const Vakto& v, std::int64_t secondsAhead);
// Seconds since midnight of an "hh:mm:ss" text.
int SecondsOfDay(const QString& hhmmss);
// TickKey of the second curTime was read at.
std::int64_t CurrentKey(const Vakto& v);
// The instant (UTC seconds) of the second curTime was read at.
std::int64_t CurrentUtc(const Vakto& v);

// A timer of `minutes` from now: presets, hot spots and accepted drag positions.
void StartTimer(Vakto& v, std::int16_t minutes);
// Click on the alarm digits: enter setting mode, or leave it and apply the edited time.
void ToggleSettingMode(Vakto& v);
// Leaves setting mode with the alarm as it was before: the edited time is dropped.
void CancelSettingMode(Vakto& v);
// Arrow i (0 hour tens, 1 hour units, 2 minute tens, 3 minute units) steps editAlarmTime upwards.
void StepAlarmDigit(Vakto& v, int i);
// Minutes for a drag of the mark to `angle` degrees with the countdown at `countdown`;
// -1 when the move is refused (a jump across 12 o'clock).
std::int16_t DragMinutes(std::int16_t countdown, float angle);
// A drag-over at dial pixel (x, y).
void DragMarkTo(Vakto& v, int x, int y);

// Installs the handlers of the alarm digits, arrows, presets, hot spots, mark, dial and centre.
void InstallAlarmSettingHandlers(Vakto& v);
