// SPDX-License-Identifier: GPL-3.0-or-later
#include "punch/otherversion.h"

#include "punch/durablefile.h"
#include "punch/ledger.h"
#include "punch/ledgerformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <tuple>

bool ReadFileMark(const QString& path, LedgerFileMark* mark) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    mark->device = std::int64_t(st.st_dev);
    mark->inode = std::int64_t(st.st_ino);
    mark->size = std::int64_t(st.st_size);
    mark->mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return S_ISREG(st.st_mode);
}

void MarkOnDisk(Vakto& v, const QByteArray& bytes) {
    LedgerFileMark& m = v.punch.onDisk;
    m.known = ReadFileMark(LedgerPath(v), &m);
    m.bytes = bytes;
    m.bytes.squeeze(); // kept all day: not the spare room of the buffer it was formatted in
}

// The versions of other programs kept beside the ledger, newest first: the files named as
// KeepOtherVersion names them, "<ledger>.edited-yyyy-MM-dd-HHmmss", with "-N" after a second one of
// the same second. Nothing else in the folder is listed.
QStringList KeptVersions(const QString& ledgerPath) {
    const QFileInfo ledger(ledgerPath);
    static const QRegularExpression form(QStringLiteral("^\\.edited-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-(\\d{1,9}))?$"));
    struct Kept {
        QString stamp;
        int n;
        QString path;
    };
    std::vector<Kept> found;
    const QDir dir = ledger.absoluteDir();
    for (const QString& name : dir.entryList({ledger.fileName() + QStringLiteral(".edited-*")}, QDir::Files)) {
        const QRegularExpressionMatch match = form.match(name.mid(ledger.fileName().size()));
        if (!match.hasMatch()) continue;
        const QString n = match.captured(2);
        found.push_back({match.captured(1), n.isEmpty() ? 1 : n.toInt(), dir.filePath(name)});
    }
    std::sort(found.begin(), found.end(),
              [](const Kept& a, const Kept& b) { return std::tie(a.stamp, a.n) > std::tie(b.stamp, b.n); });
    QStringList out;
    for (const Kept& k : found)
        out << k.path;
    return out;
}

// Before a save: a file whose content is not what Vakto last read or wrote (edited by hand, replaced
// by a sync tool) is kept beside the ledger under a name that says so. The same ledger saved another
// way (other line ends, another encoding, a trailing newline) is not another version; nor is one
// already kept, so a program that puts its version back again and again makes one copy, not one a
// minute. Only the newest KeptVersionsMax copies stay. Touches the files and `m` only, so that the
// way out may run it on any thread.
QString KeepOtherVersionOf(const QString& path, LedgerFileMark& m, const std::function<QDateTime()>& stamp,
                           QString* kept) {
    if (!m.known) return QString();
    LedgerFileMark now;
    if (!ReadFileMark(path, &now)) return QString(); // gone, or not a file: nothing of theirs to keep
    if (now.device == m.device && now.inode == m.inode && now.size == m.size && now.mtimeNs == m.mtimeNs)
        return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray theirs = f.readAll();
    if (f.error() != QFileDevice::NoError) return QString();
    const QString content = LedgerContent(theirs);
    if (theirs == m.bytes || content == LedgerContent(m.bytes)) { // touched or re-saved, not changed
        now.bytes = theirs;
        m = now;
        return QString();
    }
    for (const QString& old : KeptVersions(path)) {
        QFile copy(old);
        if (copy.open(QIODevice::ReadOnly) && LedgerContent(copy.readAll()) == content) return QString();
    }
    const QString time = stamp().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString copy = path + QStringLiteral(".edited-") + time;
    for (int i = 2; QFileInfo::exists(copy); ++i)
        copy = path + QStringLiteral(".edited-%1-%2").arg(time).arg(i);
    const QString why = WriteDurably(copy, theirs);
    // Not kept, so not overwritten: the save fails and is tried again later.
    if (!why.isEmpty())
        return QCoreApplication::translate(
                   "Ledger", "it was changed by another program and that version cannot be kept as %1: %2")
            .arg(QDir::toNativeSeparators(copy), why);
    const QStringList all = KeptVersions(path);
    for (int i = KeptVersionsMax; i < all.size(); ++i)
        QFile::remove(all[i]);
    *kept = copy;
    m.known = false; // dealt with; what follows is ours
    return QString();
}

QString KeepOtherVersion(Vakto& v) {
    QString kept;
    const QString why = KeepOtherVersionOf(
        LedgerPath(v), v.punch.onDisk, [&v] { return v.ports.clock.now(); }, &kept);
    if (kept.isEmpty()) return why;
    // One box however often it happens: a sync tool at odds with Vakto would pile one up a minute.
    v.ports.dialogs.warnLatest(
        QStringLiteral("ledger changed"),
        QCoreApplication::translate(
            "Ledger", "%1 was changed by another program while Vakto ran. That version is kept as %2; %1 holds "
                      "Vakto's projects again. Vakto keeps the %3 newest of these copies and deletes older ones.")
            .arg(QDir::toNativeSeparators(LedgerPath(v)), QDir::toNativeSeparators(kept))
            .arg(KeptVersionsMax));
    return QString();
}
