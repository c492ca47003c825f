// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's accessible tree for Qt: one interface for the window and one for each item of
// the core's access model, kept for the window's life. They only hand over the core's answers.

struct Vakto;
class FrmVakto;
class QWidget;

// Installs the factory that gives FrmVakto its interface; once per process, any number of calls.
void InstallVaktoAccessibility();
// Tells the reader what changed since the last call (names, checked states, shown and hidden
// items, the focus). Does nothing while no reader listens.
// False while no reader listens (nothing is computed then).
bool AnnounceAccessChanges(FrmVakto* w, Vakto& v);
