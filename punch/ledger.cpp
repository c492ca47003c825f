// SPDX-License-Identifier: GPL-3.0-or-later
#include "punch/ledger.h"

#include "punch/durablefile.h"
#include "punch/otherversion.h"
#include "punch/punch.h"
#include "punch/worklog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int HoursMax = 32767;
constexpr int HoursMin = -32768;

QString FileName(const Vakto& v) {
    return QDir::toNativeSeparators(LedgerPath(v));
}

// The user's ledger on its first start: a copy of the supplied one, or the built-in records. A
// supplied ledger that does not read is reported under its own name, and nothing is created.
bool SeedLedger(Vakto& v) {
    const QString from = v.app.ledgerSeed;
    QByteArray bytes = DefaultLedger();
    if (!from.isEmpty()) {
        const QString name = QDir::toNativeSeparators(from);
        QFile f(from);
        if (!f.open(QIODevice::ReadOnly)) {
            Fail(v, QCoreApplication::translate("Ledger", "%1: the supplied project file cannot be opened: %2")
                        .arg(name, f.errorString()));
            return false;
        }
        bytes = f.readAll();
        const LedgerRead r = ParseLedger(bytes);
        if (f.error() != QFileDevice::NoError || !r.ok) {
            Fail(v, QStringLiteral("%1: %2").arg(name, r.ok ? f.errorString() : r.error));
            return false;
        }
    }
    const QString why = WriteDurably(LedgerPath(v), bytes);
    if (!why.isEmpty()) {
        Fail(v,
             QCoreApplication::translate("Ledger", "%1: the project file cannot be created: %2").arg(FileName(v), why));
        return false;
    }
    return true;
}

} // namespace

ProjectRec* SelectedRecord(Vakto& v) {
    const int k = v.punch.currentProject;
    if (k < 1 || k > static_cast<int>(v.punch.projects.size())) return nullptr;
    return &v.punch.projects[static_cast<std::size_t>(k - 1)];
}

QString LedgerPath(const Vakto& v) {
    return v.app.ledgerPath;
}

bool LoadProjects(Vakto& v) {
    if (v.app.seedLedger && !QFileInfo::exists(LedgerPath(v)) && !SeedLedger(v)) return false;
    QFile f(LedgerPath(v));
    if (!f.exists()) {
        Fail(v, QCoreApplication::translate("Ledger", "%1: the project file does not exist").arg(FileName(v)));
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        Fail(v, QCoreApplication::translate("Ledger", "%1: the project file cannot be opened: %2")
                    .arg(FileName(v), f.errorString()));
        return false;
    }
    // Looked at before reading: a change made while reading then shows at the first save.
    LedgerFileMark mark;
    mark.known = ReadFileMark(LedgerPath(v), &mark);
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        Fail(v, QCoreApplication::translate("Ledger", "%1: the project file cannot be read: %2")
                    .arg(FileName(v), f.errorString()));
        return false;
    }
    LedgerRead r = ParseLedger(bytes);
    if (!r.ok) {
        Fail(v, QStringLiteral("%1: %2").arg(FileName(v), r.error));
        return false;
    }
    if (!r.cleanedLines.empty()) {
        QStringList lines;
        for (std::size_t i = 0; i < r.cleanedLines.size() && i < 5; ++i)
            lines << QString::number(r.cleanedLines[i]);
        if (r.cleanedLines.size() > 5) lines << QStringLiteral("%1 more").arg(r.cleanedLines.size() - 5);
        const QString last = lines.takeLast();
        const QString where = lines.isEmpty()
                                  ? QCoreApplication::translate("Ledger", "the project name on line %1 holds").arg(last)
                                  : QCoreApplication::translate("Ledger", "the project names on lines %1 and %2 hold")
                                        .arg(lines.join(QStringLiteral(", ")), last);
        v.ports.dialogs.warn(QCoreApplication::translate(
                                 "Ledger", "%1: %2 control characters (such as NUL), which no name may hold. Vakto "
                                           "shows each as a space and writes it so at the next save.")
                                 .arg(FileName(v), where));
    }
    v.punch.projects = std::move(r.projects);
    v.punch.legacyEncoding = r.legacyEncoding;
    v.punch.loaded = true;
    mark.bytes = bytes;
    v.punch.onDisk = mark;
    v.punch.copy.publish({LedgerPath(v), FormatLedger(v.punch.projects, v.punch.legacyEncoding), mark});
    return true;
}

namespace {
QString UnsavedText(const Vakto& v) {
    const int n = v.punch.unsavedMinutes;
    if (n == 0) return QCoreApplication::translate("Ledger", "The file does not hold the latest change yet.");
    return n == 1 ? QCoreApplication::translate("Ledger", "1 punched minute is not on disk yet.")
                  : QCoreApplication::translate("Ledger", "%n punched minutes are not on disk yet.", nullptr, int(n));
}

// Writes the ledger. A failure is reported once (file and fault) and ends nothing: the records stay
// in memory and the next minute, the next change and the quit try again.
bool WriteProjects(Vakto& v, const std::vector<ProjectRec>& projects) {
    // After a fatal report (a ledger that never loaded) nothing may touch the file.
    if (v.app.ended) return false;
    if (!v.punch.loaded) return true; // nothing of the user's to write yet; the file stays as it is
    const QByteArray bytes = FormatLedger(projects, v.punch.legacyEncoding);
    // Published first, so that a way out taken during this save writes these bytes. Once one was
    // taken, it wrote the file and the program is ending: nothing to write, report or remember.
    if (!v.punch.copy.publish({LedgerPath(v), bytes, v.punch.onDisk})) return false;
    LedgerCopy::Hold hold; // from the rename until the copy names the file as written
    bool leaving = false;
    QString why = KeepOtherVersion(v);
    // Looked at again after the flush, which may take a while: a version another program wrote
    // meanwhile would otherwise be replaced unseen.
    // The work log goes to the disk (renamed, folder flushed) before the ledger's rename: a cut
    // between the two leaves the ledger's new file for the next start to put in place.
    if (why.isEmpty())
        why = WriteDurably(LedgerPath(v), bytes, [&] {
            leaving = !v.punch.copy.isOpen();
            const QString stop = leaving ? QString() : KeepOtherVersion(v);
            leaving = leaving || (stop.isEmpty() && !v.punch.copy.mayReplace(hold));
            if (leaving) return QStringLiteral("the program is ending");
            return stop.isEmpty() ? WriteWorkLogBeforeLedger(v) : stop;
        });
    if (leaving) return false;
    v.punch.lastSaveError = why;
    if (!why.isEmpty()) {
        if (hold.owns_lock()) hold.unlock(); // a box may wait on the display: the way out must not
        // While quitting, the quit's own report says it all.
        if (!v.punch.saveFailing && v.app.quitPass == 0) {
            v.punch.saveFailing = true;
            v.ports.dialogs.warn(QCoreApplication::translate(
                                     "Ledger", "%1: the project file cannot be written: %2. Vakto keeps the projects "
                                               "and tries again every minute. %3")
                                     .arg(FileName(v), why, UnsavedText(v)));
        }
        return false;
    }
    MarkOnDisk(v, bytes);
    v.punch.copy.publish({LedgerPath(v), v.punch.onDisk.bytes, v.punch.onDisk});
    v.punch.saveFailing = false;
    v.punch.unsavedMinutes = 0;
    // From now on the file reads as what it was written as.
    v.punch.legacyEncoding = !IsValidUtf8(bytes);
    return true;
}

// Adds punched minutes to a record, as whole hours and the rest.
void AddMinutes(ProjectRec& rec, int punched) {
    // In 32 bits: hours x 60 alone passes 16 bits beyond 546 hours.
    std::int32_t total = std::int32_t(rec.hours) * 60 + rec.minutes + punched;
    total = std::clamp<std::int32_t>(total, HoursMin * 60 - 59, HoursMax * 60 + 59);
    // Whole hours and the rest, for every total: the same as carrying only past 60, and also right
    // when the file held more than 59 or negative minutes.
    rec.minutes = static_cast<std::int16_t>(total % 60);
    rec.hours = static_cast<std::int16_t>(total / 60);
}

int PunchedSoFar(const Vakto& v) {
    return v.punch.punchMinutes == PunchOff ? 0 : v.punch.punchMinutes;
}
} // namespace

bool SaveProjects(Vakto& v) {
    return WriteProjects(v, v.punch.projects);
}

bool SaveProjectsWithPunched(Vakto& v) {
    const int k = v.punch.currentProject;
    if (k < 1 || k > static_cast<int>(v.punch.projects.size()) || PunchedSoFar(v) == 0) return SaveProjects(v);
    std::vector<ProjectRec> withPunched = v.punch.projects;
    AddMinutes(withPunched[std::size_t(k - 1)], PunchedSoFar(v));
    return WriteProjects(v, withPunched);
}

void SaveAtFullMinute(Vakto& v, int counted) {
    if (counted > 0 && SelectedRecord(v)) {
        v.punch.unsavedMinutes += counted;
        SaveProjectsWithPunched(v);
    } else if (v.punch.saveFailing) {
        SaveProjectsWithPunched(v);
    }
}

bool SaveProjectsAtQuit(Vakto& v) {
    if (SaveProjects(v)) return true;
    if (!v.app.ended)
        Fail(v, QCoreApplication::translate("Ledger", "%1: the project file cannot be written: %2. %3")
                    .arg(FileName(v), v.punch.lastSaveError, UnsavedText(v)));
    return false;
}

void AddToProject(Vakto& v) {
    HandOverMinutes(v, PunchedSoFar(v));
}

void HandOverMinutes(Vakto& v, int minutes) {
    ProjectRec* rec = SelectedRecord(v);
    if (!rec) return;
    AddMinutes(*rec, minutes);
    SetText(v.main.lblDescription,
            rec->name + SayProjectTime(v, static_cast<std::int16_t>(v.punch.currentProject - 1)));
    SaveProjects(v);
}

QString SayProjectTime(const Vakto& v, std::int16_t parWhat) {
    if (parWhat < 0 || parWhat >= static_cast<int>(v.punch.projects.size())) return QString();
    const ProjectRec& rec = v.punch.projects[static_cast<std::size_t>(parWhat)];
    QString m = QString::number(rec.minutes);
    if (m.size() == 1) m.prepend(QLatin1Char('0'));
    return QStringLiteral(" [") + QString::number(rec.hours) + QLatin1Char(':') + m + QLatin1Char(']');
}

WayOutSave SaveLedgerCopy(LedgerCopy& copy, const QDateTime& now) {
    WayOutSave out;
    LedgerCopy::Saved s;
    LedgerCopy::Hold hold; // while this writes: a save of the main thread waits, then writes nothing
    out.found = copy.takeForTheWayOut(&s, hold);
    if (out.found != LedgerCopy::Found::Ready) return out;
    const auto stamp = [&now] { return now; };
    out.why = KeepOtherVersionOf(s.path, s.onDisk, stamp, &out.kept);
    if (out.why.isEmpty())
        out.why = WriteDurably(s.path, s.bytes, [&] { return KeepOtherVersionOf(s.path, s.onDisk, stamp, &out.kept); });
    return out;
}
