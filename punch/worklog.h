// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work log: one row per punch session in "worklog.tsv" beside the ledger, kept in step with the
// ledger's totals, its file format, and the views and corrections the work log window offers.
#include "model/vakto.h"

#include <QByteArray>
#include <QDate>
#include <array>
#include <vector>

// The file's first line; rows follow, one per session, TAB-separated UTF-8 with LF line ends.
constexpr char WorkLogHeader[] = "start\tend\tminutes\tproject\tname\n";
// The largest minutes a row may hold (a year and more of one session); more is a malformed row.
constexpr int WorkMinutesMax = 1000000;

QString WorkLogPath(const Vakto& v);

// ISO 8601 local time with its UTC offset, "2026-12-14T09:00:31+01:00", for an instant (seconds
// since 1970 UTC) and the offset (seconds east of UTC) the wall clock had then.
QString FormatWorkTime(std::int64_t utc, int offset);
// The reverse; also takes "Z" for UTC. False for anything else.
bool ParseWorkTime(const char* text, int size, std::int64_t* utc, int* offset);
// The local date and time an instant shows with its offset.
QDateTime WorkLocalTime(std::int64_t utc, int offset);

QByteArray FormatWorkRow(const WorkSession& s);

struct WorkLogRead {
    bool ok = false;
    std::vector<WorkSession> sessions;
    QString error;          // "line N: fault" when not ok
    bool torn = false;      // the last line lacked its end (an interrupted write of an old version)
    bool tornKept = false;  // ...and was a whole row all the same, kept
    qsizetype goodSize = 0; // bytes of the whole lines before a torn one
};
WorkLogRead ParseWorkLog(const QByteArray& bytes);

// Start-up, before the ledger is read: a crash between the log's rename and the ledger's leaves the
// ledger's new file, whole and flushed, beside the old ledger; it is put in place so the ledger's
// totals hold what the log says. Stale new files of either are removed.
void ReconcileWorkLog(Vakto& v);
// Start-up, after the ledger: reads the log. A torn last line is mended (one message on standard
// error); a malformed log is reported and left untouched, and this run logs nothing.
void LoadWorkLog(Vakto& v);

// The punch clock's steps. A session with a project is armed at the punch's start, opened (its row
// on disk) with its first counted minute, and its end and minutes follow every counted minute.
void WorkLogPunchOn(Vakto& v);
void WorkLogCounted(Vakto& v, int counted);
// Closes the running session at the punch's end (before its minutes are handed over).
void WorkLogPunchOff(Vakto& v);
// Called by the ledger's save once the ledger's new file is on the disk and before it replaces the
// old one: writes the log if it changed. Returns why it could not, which stops the ledger's save.
QString WriteWorkLogBeforeLedger(Vakto& v);

// Corrections from the work log window. Each changes the project totals by the same minutes (where
// the session counted toward the project's current name) and saves the ledger and the log together.
// Empty on success, else why nothing was changed.
QString EditSession(Vakto& v, int index, const WorkSession& changed);
QString AddSession(Vakto& v, WorkSession added);
QString DeleteSession(Vakto& v, int index);
// Whole minutes from start to end: the minutes a corrected or added session adds.
int SessionMinutes(const WorkSession& s);

// The local date a session belongs to: the day it started.
QDate SessionDay(const WorkSession& s);
// Indexes of the sessions (the running one excluded) that started on the days first..last.
std::vector<int> SessionsBetween(const Vakto& v, QDate first, QDate last);
// Minutes per project (rows 0..11 for projects 1..12) and day (columns) from `first` on; the
// running session is included with its minutes so far.
using DayGrid = std::vector<std::array<int, 12>>;
DayGrid MinutesByDay(const Vakto& v, QDate first, int days);

// RFC 4180 CSV (UTF-8, CR LF, fields quoted where needed) of the sessions started on the days
// first..last: one row per session, or one row per project with its total.
QByteArray SessionsCsv(const Vakto& v, QDate first, QDate last);
QByteArray TotalsCsv(const Vakto& v, QDate first, QDate last);
