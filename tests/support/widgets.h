// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the tests that run the real widgets; the core's tests do without them.
#include <QString>

class QWidget;
// Types keys at a widget as a user does: names separated by spaces, each optionally repeated
// ("Tab*5 Space", "Shift+Tab", "Return", "Escape", "Up", "Left", "Right", "Down").
void TypeKeys(QWidget* w, const QString& keys);
