// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work log's state: every punch session with its start, end and minutes. Shared by the punch
// clock (which writes it), the ledger's save (which puts it on disk with the ledger) and the work
// log window (which shows and corrects it).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

// One session. Instants are seconds since 1970 UTC; each end keeps the zone offset (seconds east
// of UTC) the wall clock had then, so a session across a summer-time switch shows both.
struct WorkSession {
    std::int64_t startUtc = 0;
    std::int32_t startOffset = 0;
    std::int64_t endUtc = 0;
    std::int32_t endOffset = 0;
    int minutes = 0; // punched minutes the session added to its project
    int project = 0; // 1..12
    QString name;    // the project's name while the session ran
};

struct WorkLogState {
    // The file was read (or is new) and may be written; false after a malformed log, which then
    // stays untouched for the rest of the run.
    bool enabled = false;
    std::vector<WorkSession> sessions; // closed sessions, in file order
    // The file's header and closed rows as they stand on disk: a minute writes these bytes plus the
    // open row, instead of formatting a year of rows again.
    QByteArray closedBytes;
    // The running session: armed at the punch's start (with a project selected), open from its first
    // counted minute, when its row is first written.
    bool armed = false;
    bool open = false;
    WorkSession current;
    bool dirty = false; // the file does not hold the state above yet; written with the ledger
    QString lastError;  // why the last write failed; empty after a success
};
