// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/vakto.h"

void AddTrayIcon(Vakto& v);
void ChangeTrayIcon(Vakto& v);
void RemoveTrayIcon(Vakto& v);
