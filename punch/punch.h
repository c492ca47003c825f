// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The punch clock: its on/off state, the minute counter and its three small digits, the punch
// button, the twelve project buttons and the description line that shows and renames the selected
// project.
#include "model/vakto.h"

// punchMinutes while the punch clock is off.
constexpr std::int16_t PunchOff = 9999;
// The largest count, one short of PunchOff. The minute after it closes the session into the
// selected project and opens a new one at 0, so a long session never turns the clock "off" nor
// drops a minute.
constexpr std::int16_t PunchMax = 9998;
// The largest count the three digits can show; beyond it they stay at 999.
constexpr std::int16_t PunchShownMax = 999;

void AdjustPunch(Vakto& v, std::int16_t n);
void ShowPunchMinutes(Vakto& v);
void PunchButtonClick(Vakto& v);
void ProjectButtonPress(Vakto& v, int k);
// Description line: the label click opens the editor, the confirm button commits it.
void OpenDescriptionEditor(Vakto& v);
void CommitDescription(Vakto& v);
// Closes the editor without a change: the record and the line keep their name and time.
void CancelDescription(Vakto& v);
// The punch button, the project buttons, the description label and its confirm button.
void InstallPunchHandlers(Vakto& v);
