// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/vakto.h"

void SetWindowIcon(Vakto& v, const QString& iconName, std::int16_t alsoOwner);
