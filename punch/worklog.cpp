// SPDX-License-Identifier: GPL-3.0-or-later
#include "punch/worklog.h"

#include "punch/durablefile.h"
#include "punch/ledger.h"
#include "punch/ledgerformat.h"
#include "punch/punch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Counts from 1 March so that a leap day falls at the end of its year: January and February
    // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 × 146097 + 135080 − 719468 gives 0.
    y -= m <= 2;
    // Floor division by 400 that also holds for years before 0; each 400-year era has exactly
    // 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, counting from 0000-03-01. For z = 0: z becomes 719468, era 4, doe
// 135080, yoe 369, doy 306 and mp 10, which gives day 1, month 1 and year 369 + 1600 + 1 = 1970.
void CivilFromDays(std::int64_t z, int* y, int* m, int* d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    *d = int(doy - (153 * mp + 2) / 5 + 1);
    *m = int(mp < 10 ? mp + 3 : mp - 9);
    *y = int(yoe + era * 400 + (*m <= 2));
}

// Division rounded toward negative infinity, where C++ truncates toward zero. FloorDiv(-1, 86400)
// is −1, so the last second before the epoch falls on the day before it and not on day 0. b must
// not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Exactly n ASCII digits, with no sign or space. `out` is written only on success.
bool Digits(const char* p, int n, int* out) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        v = v * 10 + (p[i] - '0');
    }
    *out = v;
    return true;
}

// At most nine digits, so the value stays below 999,999,999 and fits an int. Leading zeros are
// read ("007" is 7). A value above `max` is still stored in `out` but fails.
bool ParseInt(const char* p, int n, int max, int* out) {
    if (n < 1 || n > 9) return false;
    return Digits(p, n, out) && *out <= max;
}

// The log's path as messages show it to the user.
QString FileName(const Vakto& v) {
    return QDir::toNativeSeparators(WorkLogPath(v));
}

// One field after another of a row, split at TABs.
struct Fields {
    // Pointers into the row itself, not NUL-terminated; each length is in `n`. Six slots let a row
    // with too many fields be told apart from a row of five.
    const char* p[6];
    int n[6];
    int count = 0;
};

// The end of the line counts as a final TAB, so an empty line gives one empty field and "a\t"
// gives two. The count stops at six, so any row with more than five fields reports six.
Fields Split(const char* line, int size) {
    Fields f;
    int start = 0;
    for (int i = 0; i <= size && f.count < 6; ++i) {
        if (i == size || line[i] == '\t') {
            f.p[f.count] = line + start;
            f.n[f.count] = i - start;
            ++f.count;
            start = i + 1;
        }
    }
    return f;
}

// One row into `s`; false with `why` when it is not one.
bool ParseRow(const char* line, int size, WorkSession* s, QString* why) {
    const Fields f = Split(line, size);
    // Exactly start, end, minutes, project and name.
    if (f.count != 5) {
        *why = QCoreApplication::translate("WorkLog", "%1 fields instead of 5 (start, end, minutes, project, name)")
                   .arg(f.count);
        return false;
    }
    // Each time keeps the UTC offset it was written with as well as its instant, so the row can be
    // written back unchanged.
    if (!ParseWorkTime(f.p[0], f.n[0], &s->startUtc, &s->startOffset)) {
        *why = QCoreApplication::translate("WorkLog", "the start \"%1\" is not a time like 2026-12-14T09:00:31+01:00")
                   .arg(QString::fromUtf8(f.p[0], f.n[0]));
        return false;
    }
    if (!ParseWorkTime(f.p[1], f.n[1], &s->endUtc, &s->endOffset)) {
        *why = QCoreApplication::translate("WorkLog", "the end \"%1\" is not a time like 2026-12-14T10:15:00+01:00")
                   .arg(QString::fromUtf8(f.p[1], f.n[1]));
        return false;
    }
    // An end equal to the start is accepted here, although a corrected session must end later (see
    // CheckSession).
    if (s->endUtc < s->startUtc) {
        *why = QCoreApplication::translate("WorkLog", "the session ends before it starts");
        return false;
    }
    // Minutes are read as stored, not worked out from the times: they are the minutes the punch
    // counted.
    if (!ParseInt(f.p[2], f.n[2], WorkMinutesMax, &s->minutes)) {
        *why = QCoreApplication::translate("WorkLog", "the minutes \"%1\" are not a whole number from 0 to %2")
                   .arg(QString::fromUtf8(f.p[2], f.n[2]))
                   .arg(WorkMinutesMax);
        return false;
    }
    // ParseInt accepts 0, so the lower bound is checked separately.
    if (!ParseInt(f.p[3], f.n[3], 12, &s->project) || s->project < 1) {
        *why = QCoreApplication::translate("WorkLog", "the project \"%1\" is not a number from 1 to 12")
                   .arg(QString::fromUtf8(f.p[3], f.n[3]));
        return false;
    }
    // The name is taken as it stands, even when empty. A name that no longer matches its project's
    // record only stops counting toward that total.
    s->name = QString::fromUtf8(f.p[4], f.n[4]);
    return true;
}

// Writes every closed session in its current order after the header and replaces whatever bytes
// were read. The running session is not part of it; it is added only when the file is written.
void RebuildClosedBytes(WorkLogState& w) {
    QByteArray out(WorkLogHeader);
    for (const WorkSession& s : w.sessions)
        out += FormatWorkRow(s);
    w.closedBytes = out;
}

// The offset belongs to the same reading as the instant, so a row's local time and its UTC stay
// consistent across a zone change.
std::int64_t NowUtc(const Vakto& v, int* offset) {
    const ClockReading r = v.ports.clock.read();
    *offset = r.local.offsetFromUtc();
    return FloorSeconds(r.utcMs);
}

// Adds `delta` minutes to project k's total, as whole hours and the rest, within 16 bits.
void AddToTotal(Vakto& v, int k, int delta) {
    // Works on total minutes so that the carry between hours and minutes is done once. With 2:50
    // and delta 15 the total is 185, which is 3 hours and 5 minutes. With 0:10 and delta −25 the
    // total is −15: truncating division gives 0 hours and −15 minutes, so both fields carry the
    // sign. The clamp keeps hours within int16.
    ProjectRec& rec = v.punch.projects[std::size_t(k - 1)];
    std::int32_t total = std::int32_t(rec.hours) * 60 + rec.minutes + delta;
    total = std::clamp<std::int32_t>(total, -32768 * 60 - 59, 32767 * 60 + 59);
    rec.minutes = static_cast<std::int16_t>(total % 60);
    rec.hours = static_cast<std::int16_t>(total / 60);
    // The visible line follows the total at once when this project is the selected one.
    if (v.punch.currentProject == k) SetText(v.main.lblDescription, rec.name + SayProjectTime(v, std::int16_t(k - 1)));
}

// A session's minutes belong to its project's total only while the project keeps the name it had:
// a rename starts the project again from nothing, and the old minutes went with the old name.
bool CountsToward(const Vakto& v, const WorkSession& s) {
    // Exact comparison: any change to the name, even of case, separates the session from the
    // total.
    return s.project >= 1 && s.project <= int(v.punch.projects.size()) &&
           v.punch.projects[std::size_t(s.project - 1)].name == s.name;
}

// Rules for a hand-made or edited session. An error text is returned, or empty when the session
// may be stored.
QString CheckSession(const Vakto& v, const WorkSession& s) {
    if (!v.worklog.enabled)
        return QCoreApplication::translate("WorkLog",
                                           "The work log could not be read at start-up, so it cannot be changed now.");
    // A ledger with fewer than twelve records narrows the choice to the projects it holds, so the
    // name lookup in EditSession and AddSession stays in range.
    if (s.project < 1 || s.project > std::min<int>(12, int(v.punch.projects.size())))
        return QCoreApplication::translate("WorkLog", "Choose a project from 1 to %1.")
            .arg(std::min<int>(12, int(v.punch.projects.size())));
    if (s.endUtc <= s.startUtc) return QCoreApplication::translate("WorkLog", "The session must end after it starts.");
    // SessionMinutes caps at WorkMinutesMax + 1, so any longer span lands here and is never
    // clipped silently.
    if (SessionMinutes(s) > WorkMinutesMax)
        return QCoreApplication::translate("WorkLog", "A session cannot be that long.");
    return QString();
}

// Puts corrected sessions on disk with the ledger; the new order is by start.
QString SaveCorrection(Vakto& v) {
    // A stable sort keeps sessions with equal starts in their previous order. Indices the caller
    // held are no longer valid afterward.
    WorkLogState& w = v.worklog;
    std::stable_sort(w.sessions.begin(), w.sessions.end(),
                     [](const WorkSession& a, const WorkSession& b) { return a.startUtc < b.startUtc; });
    // Rows have moved or changed, so appending to the closed bytes is not enough.
    RebuildClosedBytes(w);
    // Makes WriteWorkLogBeforeLedger write the whole log on the next save.
    w.dirty = true;
    // With the running session's minutes, as the minute's save writes them: the file never drops them.
    SaveProjectsWithPunched(v);
    // Returns empty whatever the save did; nothing from SaveProjectsWithPunched is passed on here.
    return QString();
}

// A field that holds a comma, quote, CR or LF is quoted, and its inner quotes are doubled: say
// "hi", ok becomes "say ""hi"", ok". Other fields are written bare as UTF-8.
QByteArray CsvField(const QString& text) {
    QByteArray b = text.toUtf8();
    if (b.contains(',') || b.contains('"') || b.contains('\r') || b.contains('\n')) {
        b.replace("\"", "\"\"");
        return '"' + b + '"';
    }
    return b;
}

} // namespace

QString WorkLogPath(const Vakto& v) {
    // The folder is taken from the ledger path as configured. For a link, that is the link's
    // folder, not its target's.
    return QFileInfo(v.app.ledgerPath).absolutePath() + QStringLiteral("/worklog.tsv");
}

QString FormatWorkTime(std::int64_t utc, int offset) {
    // Moves to local time before splitting into days, so the date is the local one. With utc 0 and
    // offset −18000, local is −18000, the day is −1 and the second of day is 68400, which gives
    // 1969-12-31T19:00:00-05:00.
    const std::int64_t local = utc + offset;
    const std::int64_t days = FloorDiv(local, 86400);
    const int sod = int(local - days * 86400);
    int y = 0, m = 0, d = 0;
    CivilFromDays(days, &y, &m, &d);
    // The offset is always written as ±hh:mm, never as Z. Seconds within the offset are dropped.
    const int off = offset < 0 ? -offset : offset;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", y, m, d, sod / 3600, sod / 60 % 60,
                  sod % 60, offset < 0 ? '-' : '+', off / 3600, off / 60 % 60);
    return QString::fromLatin1(buf);
}

bool ParseWorkTime(const char* p, int size, std::int64_t* utc, int* offset) {
    // 25 characters with a ±hh:mm offset, or 20 characters ending in Z for UTC.
    if (size != 25 && size != 20) return false;
    int y, mo, d, h, mi, s;
    if (!Digits(p, 4, &y) || p[4] != '-' || !Digits(p + 5, 2, &mo) || p[7] != '-' || !Digits(p + 8, 2, &d) ||
        p[10] != 'T' || !Digits(p + 11, 2, &h) || p[13] != ':' || !Digits(p + 14, 2, &mi) || p[16] != ':' ||
        !Digits(p + 17, 2, &s))
        return false;
    // Dates are checked against the real month length, leap years included. Leap seconds (60) are
    // refused.
    if (mo < 1 || mo > 12 || d < 1 || d > QDate(y, mo, 1).daysInMonth() || h > 23 || mi > 59 || s > 59) return false;
    int off = 0;
    if (size == 20) {
        if (p[19] != 'Z') return false;
    } else {
        int oh, om;
        // Offsets of up to 14:59 are accepted. This bound is what the margins in SessionsBetween
        // rely on.
        if ((p[19] != '+' && p[19] != '-') || !Digits(p + 20, 2, &oh) || p[22] != ':' || !Digits(p + 23, 2, &om) ||
            oh > 14 || om > 59)
            return false;
        // The sign covers both hours and minutes: "-05:30" gives −19800 seconds, and "-00:00" is
        // the same as "+00:00".
        off = (oh * 3600 + om * 60) * (p[19] == '-' ? -1 : 1);
    }
    *utc = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s - off;
    *offset = off;
    return true;
}

QDateTime WorkLocalTime(std::int64_t utc, int offset) {
    // A fixed offset, so the time shows as it was recorded, whatever rules the current zone now
    // has.
    return QDateTime::fromSecsSinceEpoch(utc, Qt::OffsetFromUTC, offset);
}

QByteArray FormatWorkRow(const WorkSession& s) {
    // The name is made safe as the ledger makes it: a TAB or a line end would split the row.
    return (FormatWorkTime(s.startUtc, s.startOffset) + QLatin1Char('\t') + FormatWorkTime(s.endUtc, s.endOffset) +
            QLatin1Char('\t') + QString::number(s.minutes) + QLatin1Char('\t') + QString::number(s.project) +
            QLatin1Char('\t') + SanitiseName(s.name) + QLatin1Char('\n'))
        .toUtf8();
}

// Reads a whole log. The first bad complete line stops the read with ok false. A last line without
// its LF is the one fault it repairs.
WorkLogRead ParseWorkLog(const QByteArray& bytes) {
    WorkLogRead r;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    // sizeof counts the array's NUL, so this is the header's length with its LF.
    const qsizetype headerSize = qsizetype(sizeof WorkLogHeader) - 1;
    // A file cut inside its header, before any row: nothing is lost by writing the header again.
    if (!bytes.contains('\n') && QByteArray(WorkLogHeader).startsWith(bytes)) {
        r.torn = true;
        r.ok = true;
        return r;
    }
    // Compares all of the header but its LF, so a CRLF line end passes here and is judged just
    // below.
    if (!bytes.startsWith(QByteArray(WorkLogHeader, headerSize - 1))) {
        r.error = QCoreApplication::translate(
            "WorkLog", "line 1: the header is not \"start, end, minutes, project, name\" separated by TABs");
        return r;
    }
    qsizetype pos = bytes.indexOf('\n');
    const qsizetype headerEnd = pos + 1;
    // The first line must be exactly the header, ended by LF or CRLF. A header with an extra field
    // ends later and fails.
    if (headerEnd != headerSize && !(headerEnd == headerSize + 1 && data[headerEnd - 2] == '\r')) {
        r.error = QCoreApplication::translate(
            "WorkLog", "line 1: the header is not \"start, end, minutes, project, name\" separated by TABs");
        return r;
    }
    // A guess of one row per 64 bytes, close to a row's size with a short name.
    r.sessions.reserve(std::size_t(size / 64));
    int line = 2;
    pos = headerEnd;
    while (pos < size) {
        const char* nl = static_cast<const char*>(std::memchr(data + pos, '\n', std::size_t(size - pos)));
        const bool whole = nl != nullptr;
        qsizetype end = whole ? nl - data : size;
        qsizetype textEnd = end;
        // Drops the CR of a CRLF line, so a file saved by another editor still reads. A CR
        // anywhere else stays in the field.
        if (textEnd > pos && data[textEnd - 1] == '\r') --textEnd;
        WorkSession s;
        QString why;
        const bool parsed = ParseRow(data + pos, int(textEnd - pos), &s, &why);
        // goodSize stops at the start of the cut line, so only the bytes before it are kept as
        // read.
        if (!whole) {
            // The last line without its end: a write cut short. A whole row is kept all the same.
            r.torn = true;
            r.tornKept = parsed;
            r.goodSize = pos;
            if (parsed) r.sessions.push_back(std::move(s));
            break;
        }
        // r.ok stays false, so the caller uses none of the rows read so far.
        if (!parsed) {
            r.error = QCoreApplication::translate("WorkLog", "line %1: %2").arg(line).arg(why);
            return r;
        }
        r.sessions.push_back(std::move(s));
        pos = end + 1;
        ++line;
    }
    // With no cut line, every byte read is good.
    if (!r.torn) r.goodSize = size;
    r.ok = true;
    return r;
}

void ReconcileWorkLog(Vakto& v) {
    // The ledger's new files lie beside the file a link leads to, as its save writes them.
    QString ledger = v.app.ledgerPath;
    const QFileInfo link(ledger);
    // A dangling link has no canonical path; the link's own path is used then.
    if (link.isSymLink() && !link.canonicalFilePath().isEmpty()) ledger = link.canonicalFilePath();
    const QFileInfo ledgerInfo(ledger);
    const QFileInfo logInfo(WorkLogPath(v));
    const QDir ledgerDir = ledgerInfo.absoluteDir();
    const QDir logDir = logInfo.absoluteDir();
    // −1 for a missing file, so the comparisons below can leave it out.
    const auto mtime = [](const QString& path) -> std::int64_t {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
        return std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    };
    const std::int64_t logTime = mtime(logInfo.absoluteFilePath());
    const std::int64_t ledgerTime = mtime(ledger);
    // Candidates are files named after the ledger plus ".new-" and six characters, in the ledger's
    // real folder.
    QStringList stale = ledgerDir.entryList({ledgerInfo.fileName() + QStringLiteral(".new-??????")}, QDir::Files);
    // The save that was cut between its renames wrote its ledger before the log: the one new ledger
    // not younger than the log, younger than the ledger in place, and whole. A new file cut while it
    // was written is younger than the log (which that save never reached) or not a whole ledger.
    QString whole;
    for (const QString& name : stale) {
        const QString path = ledgerDir.filePath(name);
        const std::int64_t t = mtime(path);
        // Without a log there is nothing to match, and the candidate is skipped. When the ledger
        // itself is missing, ledgerTime is −1 and no candidate is too old.
        if (logTime < 0 || t < 0 || t > logTime || t < ledgerTime) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        const LedgerRead r = ParseLedger(bytes);
        QFile old(ledger);
        const LedgerRead before = old.open(QIODevice::ReadOnly) ? ParseLedger(old.readAll()) : LedgerRead();
        // A new ledger cut at a line's end still reads: it would lack records the old one has.
        if (!r.ok || bytes != FormatLedger(r.projects, r.legacyEncoding) ||
            (before.ok && before.projects.size() != r.projects.size()))
            continue;
        // When several candidates pass, the last one in the listed order is taken.
        whole = path;
    }
    if (!whole.isEmpty()) {
        QFile f(whole);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // Replaces the ledger (a link's target, when it has one) with the completed save.
        const QString why = WriteDurably(ledger, bytes);
        if (why.isEmpty())
            std::fprintf(stderr, "%s\n",
                         qPrintable(QStringLiteral("%1: completed the save that was cut short, so that it holds the "
                                                   "minutes %2 holds")
                                        .arg(QDir::toNativeSeparators(ledger), FileName(v))));
    }
    // Every leftover is removed whether it was used or not. This runs after the recovery, so the
    // chosen file is read before it goes.
    for (const QString& name : stale)
        QFile::remove(ledgerDir.filePath(name));
    // Leftovers of the log's own writes are dropped without being read: the log in place is kept.
    for (const QString& name : logDir.entryList({logInfo.fileName() + QStringLiteral(".new-??????")}, QDir::Files))
        QFile::remove(logDir.filePath(name));
}

void LoadWorkLog(Vakto& v) {
    WorkLogState& w = v.worklog;
    // Starts from a cleared state, so `enabled` stays false unless the read below succeeds. While
    // it is false, writes and corrections are refused until the next start.
    w = WorkLogState();
    QFile f(WorkLogPath(v));
    // No log yet: it starts as a header only and is created by its first write.
    if (!f.exists()) {
        w.closedBytes = QByteArray(WorkLogHeader);
        w.enabled = true;
        return;
    }
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    // isOpen is false when the open failed. A failed read is caught by the error check.
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        v.ports.dialogs.warn(
            QCoreApplication::translate("WorkLog",
                                        "%1: the work log cannot be read: %2. Vakto leaves it as it is and logs no "
                                        "sessions until it is started again; the project totals are kept as always.")
                .arg(FileName(v), f.errorString()));
        return;
    }
    WorkLogRead r = ParseWorkLog(bytes);
    if (!r.ok) {
        v.ports.dialogs.warn(QCoreApplication::translate(
                                 "WorkLog",
                                 "%1: %2. Vakto leaves the work log as it is and logs no sessions until the file is "
                                 "mended and Vakto started again; the project totals are kept as always.")
                                 .arg(FileName(v), r.error));
        return;
    }
    w.sessions = std::move(r.sessions);
    w.enabled = true;
    // Rewrites every row with LF alone. A cut row that parsed is already among the sessions, so it
    // is written too.
    if (bytes.contains('\r')) {
        RebuildClosedBytes(w); // a hand-edited file: the rows keep their content, the file its line ends
    } else if (r.torn) {
        // Keeps the good prefix as it was read. A header cut before any row leaves only the
        // header, written again whole.
        w.closedBytes = r.goodSize > 0 ? bytes.left(r.goodSize) : QByteArray(WorkLogHeader);
        if (r.tornKept) w.closedBytes += FormatWorkRow(w.sessions.back());
    } else {
        w.closedBytes = bytes;
    }
    if (r.torn) {
        // A cut file is rewritten at once, so the repair does not wait for the first punch.
        const QString why = WriteDurably(WorkLogPath(v), w.closedBytes);
        std::fprintf(
            stderr, "%s\n",
            qPrintable(r.tornKept
                           ? QStringLiteral("%1: the last line lacked its end; it is ended now.").arg(FileName(v))
                           : QStringLiteral("%1: the last line was cut short by an interrupted "
                                            "write and is removed: %2")
                                 .arg(FileName(v), QString::fromUtf8(bytes.mid(r.goodSize)))));
        // A failed repair is kept pending: the next save writes the log again.
        if (!why.isEmpty()) w.dirty = true; // written with the next save
    }
}

void WorkLogPunchOn(Vakto& v) {
    WorkLogState& w = v.worklog;
    // armed: a session waits for its first minute. open: at least one minute was counted.
    w.armed = false;
    w.open = false;
    const int k = v.punch.currentProject;
    // With no project selected, or a selection beyond the ledger's records, no session is armed
    // and punch-off writes nothing.
    if (!w.enabled || k < 1 || k > int(v.punch.projects.size())) return; // no project: the minutes go nowhere
    w.current = WorkSession();
    w.current.startUtc = NowUtc(v, &w.current.startOffset);
    w.current.project = k;
    w.current.name = v.punch.projects[std::size_t(k - 1)].name;
    w.armed = true;
}

// The first counted minute opens the session. A zero or negative count leaves it as it is.
void WorkLogCounted(Vakto& v, int counted) {
    WorkLogState& w = v.worklog;
    if (!w.armed || counted <= 0) return;
    w.open = true;
    // Minutes stop at WorkMinutesMax, so the row always reads back (ParseRow refuses more).
    w.current.minutes = std::min(w.current.minutes + counted, WorkMinutesMax);
    // A clock set back during the session must not make it end before it began: the file would no
    // longer read.
    w.current.endUtc = std::max(NowUtc(v, &w.current.endOffset), w.current.startUtc);
    // The name the minutes go to: an edit committed while the punch ran renames the project.
    if (w.current.project <= int(v.punch.projects.size()))
        w.current.name = v.punch.projects[std::size_t(w.current.project - 1)].name;
    w.dirty = true;
}

// Closes the running session into a row. Without a counted minute, none is written.
void WorkLogPunchOff(Vakto& v) {
    WorkLogState& w = v.worklog;
    if (!w.armed) return;
    w.armed = false;
    if (!w.open) return; // no minute counted: nothing was added, nothing to log
    w.open = false;
    // The end is never earlier than the last counted minute, even when the clock was set back
    // since then.
    w.current.endUtc = std::max(w.current.endUtc, NowUtc(v, &w.current.endOffset));
    if (w.current.project <= int(v.punch.projects.size()))
        w.current.name = v.punch.projects[std::size_t(w.current.project - 1)].name;
    // The closed bytes grow by one line, so no rebuild is needed; the row is added where it
    // finishes, which may be out of start order.
    w.closedBytes += FormatWorkRow(w.current);
    w.sessions.push_back(w.current);
    w.dirty = true;
}

// Writes the whole log when something changed. A running session goes in as a provisional row, so
// a crash keeps its counted minutes; read back, that row is a closed session.
QString WriteWorkLogBeforeLedger(Vakto& v) {
    WorkLogState& w = v.worklog;
    if (!w.enabled || !w.dirty) return QString();
    const QString path = WorkLogPath(v);
    const bool isNew = !QFileInfo::exists(path);
    const QString why = WriteDurably(path, w.open ? w.closedBytes + FormatWorkRow(w.current) : w.closedBytes);
    // Kept whether or not the write succeeded, so a later success clears it.
    w.lastError = why;
    if (!why.isEmpty()) return QCoreApplication::translate("WorkLog", "%1 cannot be written: %2").arg(FileName(v), why);
    // Only a file just created is given the ledger's permission bits. The 0777 mask leaves out the
    // setuid, setgid and sticky bits. If the ledger cannot be read, the default mode stays.
    if (isNew) {
        // Born with the ledger's permissions, as private as the ledger is.
        struct stat st {};
        if (::stat(QFile::encodeName(v.app.ledgerPath).constData(), &st) == 0)
            ::chmod(QFile::encodeName(path).constData(), st.st_mode & 0777);
    }
    w.dirty = false;
    return QString();
}

// Whole minutes elapsed, rounded down: 09:00:31 to 10:15:00 is 4469 s, which is 74 minutes. The
// cap one above the maximum lets CheckSession catch an overlong span without the int overflowing.
int SessionMinutes(const WorkSession& s) {
    return int(std::min<std::int64_t>((s.endUtc - s.startUtc) / 60, WorkMinutesMax + 1));
}

QString EditSession(Vakto& v, int index, const WorkSession& changed) {
    WorkLogState& w = v.worklog;
    if (index < 0 || index >= int(w.sessions.size()))
        return QCoreApplication::translate("WorkLog", "That session is no longer in the log.");
    QString why = CheckSession(v, changed);
    if (!why.isEmpty()) return why;
    WorkSession& old = w.sessions[std::size_t(index)];
    WorkSession next = changed;
    // With the times unchanged, the stored minutes are kept. They are the counted ones and need
    // not match the span.
    const bool timesChanged = next.startUtc != old.startUtc || next.endUtc != old.endUtc;
    next.minutes = timesChanged ? SessionMinutes(next) : old.minutes;
    // A move to another project, or a session that no longer counts, takes the project's present
    // name so that it counts again. Otherwise it keeps its own name, which then equals the
    // record's.
    if (next.project != old.project || !CountsToward(v, old))
        next.name = v.punch.projects[std::size_t(next.project - 1)].name;
    else
        next.name = old.name;
    // The old contribution comes off before the new one goes on. Moving 30 unchanged minutes from
    // project 2 to project 5 takes 30 from project 2 and adds 30 to project 5.
    if (CountsToward(v, old)) AddToTotal(v, old.project, -old.minutes);
    if (CountsToward(v, next)) AddToTotal(v, next.project, next.minutes);
    // Replaced in place; the sort in SaveCorrection then puts the session where its start belongs.
    old = next;
    return SaveCorrection(v);
}

QString AddSession(Vakto& v, WorkSession added) {
    QString why = CheckSession(v, added);
    if (!why.isEmpty()) return why;
    // The stored minutes of a hand-added session come from its times alone.
    added.minutes = SessionMinutes(added);
    // The present name, so the session counts toward the total it was just added to.
    added.name = v.punch.projects[std::size_t(added.project - 1)].name;
    AddToTotal(v, added.project, added.minutes);
    v.worklog.sessions.push_back(added);
    return SaveCorrection(v);
}

QString DeleteSession(Vakto& v, int index) {
    WorkLogState& w = v.worklog;
    // Checked here as well, since DeleteSession does not go through CheckSession.
    if (!w.enabled)
        return QCoreApplication::translate("WorkLog",
                                           "The work log could not be read at start-up, so it cannot be changed now.");
    if (index < 0 || index >= int(w.sessions.size()))
        return QCoreApplication::translate("WorkLog", "That session is no longer in the log.");
    // A copy, since the reference would not survive the erase.
    const WorkSession old = w.sessions[std::size_t(index)];
    if (CountsToward(v, old)) AddToTotal(v, old.project, -old.minutes);
    w.sessions.erase(w.sessions.begin() + index);
    return SaveCorrection(v);
}

// The local date of the start at the offset recorded with it, not at the viewer's zone.
QDate SessionDay(const WorkSession& s) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(FloorDiv(s.startUtc + s.startOffset, 86400), &y, &m, &d);
    return QDate(y, m, d);
}

std::vector<int> SessionsBetween(const Vakto& v, QDate first, QDate last) {
    const std::vector<WorkSession>& all = v.worklog.sessions;
    // Rows are in order of their instant; a local day lies within 14 hours either side of UTC's.
    const std::int64_t from = DaysFromCivil(first.year(), first.month(), first.day()) * 86400 - 15 * 3600;
    // The binary search is valid only for rows sorted by start. When they are not, the result is
    // replaced below.
    const auto begin = std::lower_bound(all.begin(), all.end(), from,
                                        [](const WorkSession& s, std::int64_t t) { return s.startUtc < t; });
    // The end of `last` (24 hours) plus the same 15-hour margin.
    const std::int64_t to = DaysFromCivil(last.year(), last.month(), last.day()) * 86400 + 39 * 3600;
    std::vector<int> out;
    for (auto it = begin; it != all.end() && it->startUtc < to; ++it) {
        const QDate day = SessionDay(*it);
        if (day >= first && day <= last) out.push_back(int(it - all.begin()));
    }
    // Rows a hand or a correction put out of order are found too.
    if (!std::is_sorted(all.begin(), all.end(),
                        [](const WorkSession& a, const WorkSession& b) { return a.startUtc < b.startUtc; })) {
        out.clear();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QDate day = SessionDay(all[i]);
            if (day >= first && day <= last) out.push_back(int(i));
        }
    }
    return out;
}

DayGrid MinutesByDay(const Vakto& v, QDate first, int days) {
    // One row per day and one column per project. A count of zero or less gives an empty grid.
    DayGrid grid(std::size_t(std::max(days, 0)), std::array<int, 12>{});
    const auto add = [&](const WorkSession& s) {
        const qint64 col = first.daysTo(SessionDay(s));
        if (col >= 0 && col < days && s.project >= 1 && s.project <= 12)
            grid[std::size_t(col)][std::size_t(s.project - 1)] += s.minutes;
    };
    // Only sessions whose local start day falls within the range are counted.
    for (int i : SessionsBetween(v, first, first.addDays(days - 1)))
        add(v.worklog.sessions[std::size_t(i)]);
    // The running session's counted minutes show too, although they are not yet a closed row.
    if (v.worklog.open) add(v.worklog.current);
    return grid;
}

QByteArray SessionsCsv(const Vakto& v, QDate first, QDate last) {
    // CRLF line ends and a header row, as spreadsheets read CSV.
    QByteArray out = "start,end,minutes,project,name\r\n";
    for (int i : SessionsBetween(v, first, last)) {
        const WorkSession& s = v.worklog.sessions[std::size_t(i)];
        // Times are ASCII digits and signs, so Latin-1 bytes are exact.
        out += FormatWorkTime(s.startUtc, s.startOffset).toLatin1() + ',' +
               FormatWorkTime(s.endUtc, s.endOffset).toLatin1() + ',' + QByteArray::number(s.minutes) + ',' +
               QByteArray::number(s.project) + ',' + CsvField(s.name) + "\r\n";
    }
    return out;
}

QByteArray TotalsCsv(const Vakto& v, QDate first, QDate last) {
    // One row per project and name: a renamed project's old and new names are billed apart.
    std::vector<std::pair<std::pair<int, QString>, int>> totals;
    for (int i : SessionsBetween(v, first, last)) {
        const WorkSession& s = v.worklog.sessions[std::size_t(i)];
        // A linear search, at most one entry per distinct project and name in the range.
        auto it = std::find_if(totals.begin(), totals.end(),
                               [&](const auto& t) { return t.first.first == s.project && t.first.second == s.name; });
        if (it == totals.end())
            totals.push_back({{s.project, s.name}, s.minutes});
        else
            it->second += s.minutes;
    }
    // Sorted by project only. The stable sort keeps names in the order they first appeared.
    std::stable_sort(totals.begin(), totals.end(),
                     [](const auto& a, const auto& b) { return a.first.first < b.first.first; });
    QByteArray out = "project,name,minutes,hours\r\n";
    for (const auto& t : totals)
        out += QByteArray::number(t.first.first) + ',' + CsvField(t.first.second) + ',' + QByteArray::number(t.second) +
               ',' + QByteArray::number(t.second / 60.0, 'f', 2) + "\r\n";
    return out;
}
