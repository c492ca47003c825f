// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The punch clock: its on/off state, the minute counter and its three small digits, the punch
// button and the twelve project buttons.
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
void InstallPunchHandlers(Vakto& v);
