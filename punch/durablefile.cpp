// SPDX-License-Identifier: GPL-3.0-or-later
#include "punch/durablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns an errno value into the system's message in the local encoding, the form each failure
// below takes.
QString Errno(int e) {
    return QString::fromLocal8Bit(std::strerror(e));
}

} // namespace

QString WriteDurably(const QString& reached, const QByteArray& bytes, const std::function<QString()>& beforeRename) {
    // A file that is a symbolic link stays one: the file it points at is replaced.
    QString path = reached;
    const QFileInfo link(reached);
    if (link.isSymLink()) {
        const QString canonical = link.canonicalFilePath();
        // canonicalFilePath is empty when the link points at nothing yet; then the raw target is
        // written.
        path = canonical.isEmpty() ? link.symLinkTarget() : canonical;
    }
    const QString folder = QFileInfo(path).absolutePath();
    QString why = MakePrivateFolder(folder);
    if (!why.isEmpty()) return why;
    mode_t mode = 0600;
    struct stat old {};
    // Only an existing regular file lends its permission bits, setuid, setgid and sticky included;
    // otherwise 0600 stays.
    if (::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
    QByteArray temp = QFile::encodeName(path) + ".new-XXXXXX";
    // The temporary sits beside the target so the rename stays on one file system; mkostemp fills
    // in the X's inside temp.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Errno(errno);
    auto fail = [&](const QString& reason) {
        ::close(fd);
        ::unlink(temp.constData());
        return reason;
    };
    if (mode != 0600 && ::fchmod(fd, mode) != 0) return fail(Errno(errno));
    qint64 done = 0;
    // Partial writes resume from done; a call cut short by a signal is simply retried.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A short write (disk full, size limit) shows as a failed second call.
            return fail(QCoreApplication::translate("Ledger", "only %1 of %2 bytes could be written (%3)")
                            .arg(done)
                            .arg(bytes.size())
                            .arg(Errno(n < 0 ? errno : ENOSPC)));
        }
        done += n;
    }
    // EINVAL, a file that cannot be synced at all, is let pass.
    if (::fsync(fd) != 0 && errno != EINVAL) return fail(Errno(errno));
    // close can still report a deferred write error; the descriptor is gone either way, so fail is
    // not used.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return Errno(e);
    }
    if (beforeRename) {
        why = beforeRename();
        if (!why.isEmpty()) {
            ::unlink(temp.constData());
            return why;
        }
    }
    if (::rename(temp.constData(), QFile::encodeName(path).constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return Errno(e);
    }
    // The rename is only durable once the folder's entry is on the disk.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced leaves the write successful: the new file is
    // already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return QString();
}

// Recurses up to the first existing ancestor and makes folders on the way back down; at the root
// the parent equals the path.
QString MakePrivateFolder(const QString& path) {
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir()) return QString();
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean) {
        const QString why = MakePrivateFolder(parent);
        if (!why.isEmpty()) return why;
    }
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST)
        return QCoreApplication::translate("Ledger", "the folder %1 cannot be made: %2")
            .arg(QDir::toNativeSeparators(clean), Errno(errno));
    return QString();
}
