// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project ledger: loading it, saving it at every change and every punched minute, and adding
// punched minutes to the selected project. Its rooms: the text format (ledgerformat.h, included here
// for every reader of the file), the durable write (durablefile.h) and the guard against other
// programs' edits (otherversion.h).
#include "model/vakto.h"
#include "punch/ledgerformat.h"

QString LedgerPath(const Vakto& v);
// The selected project's record; null while none is selected.
ProjectRec* SelectedRecord(Vakto& v);
// Read at start-up (after creating a missing per-user ledger); false after a fatal report.
bool LoadProjects(Vakto& v);
// Rewrites the whole file, durably. False when it could not: the old file stays as it was, the
// failure is reported once (not fatally) and the records stay in memory for the next try.
bool SaveProjects(Vakto& v);
// The session's save: the file gets the selected project's minutes punched so far, while the records
// in memory and the punch clock stay as they are, so that the minutes are added once, later.
bool SaveProjectsWithPunched(Vakto& v);
// At a full minute: `counted` punched minutes were just counted; the file gets them at once, so that
// however the program ends it loses at most the running minute. A failed earlier save is tried again.
void SaveAtFullMinute(Vakto& v, int counted);
// The quit's save, one more try; a failure is a fatal report that says what is not on disk.
bool SaveProjectsAtQuit(Vakto& v);
// The save on the way out when the display is gone, on whatever thread reports it: the copy the last
// save published (`v.punch.copy`), through the same guard against another program's version and the
// same durable write, touching nothing else; `now` names a kept version. Once: the main thread's
// later saves replace nothing.
struct WayOutSave {
    LedgerCopy::Found found = LedgerCopy::Found::Closed;
    QString why;  // why the write failed; empty when it succeeded or none was tried
    QString kept; // where another program's version was kept, if one was found
};
WayOutSave SaveLedgerCopy(LedgerCopy& copy, const QDateTime& now);
void AddToProject(Vakto& v);
// Adds `minutes` to the selected project, shows its new time and saves: AddToProject with a count
// of its own (the punch counter at its limit hands over the minutes it can no longer hold).
void HandOverMinutes(Vakto& v, int minutes);
QString SayProjectTime(const Vakto& v, std::int16_t parWhat);
