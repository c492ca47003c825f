// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/walltimer.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <cerrno>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// The zone file as it stands: a relink changes its target, a rewrite its inode, size or time.
QByteArray ZoneStamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QByteArray("none");
    return QFile::encodeName(QFileInfo(path).symLinkTarget()) + ' ' + QByteArray::number(qulonglong(st.st_dev)) + ' ' +
           QByteArray::number(qulonglong(st.st_ino)) + ' ' + QByteArray::number(qlonglong(st.st_size)) + ' ' +
           QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}
} // namespace

WallTimer::WallTimer(QObject* parent, const QString& zoneFile) : QObject(parent), m_zoneFile(zoneFile) {
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (m_fd < 0) return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WallTimer::readReady);
    // The kernel tells a timer of clock sets, not of a new zone. Tools replace the zone file by a
    // rename in its folder (timedatectl, ln -sf) or rewrite it in place: inotify on both, no polling.
    m_zoneStamp = ZoneStamp(m_zoneFile);
    m_zoneWatch = new QFileSystemWatcher(this);
    m_zoneWatch->addPath(QFileInfo(m_zoneFile).absolutePath());
    if (QFileInfo::exists(m_zoneFile)) m_zoneWatch->addPath(m_zoneFile);
    connect(m_zoneWatch, &QFileSystemWatcher::directoryChanged, this, &WallTimer::zoneMayHaveChanged);
    connect(m_zoneWatch, &QFileSystemWatcher::fileChanged, this, &WallTimer::zoneMayHaveChanged);
}

void WallTimer::zoneMayHaveChanged() {
    // Other files of the folder change too (/etc): only a change of the zone file counts.
    const QByteArray stamp = ZoneStamp(m_zoneFile);
    if (stamp == m_zoneStamp) return;
    m_zoneStamp = stamp;
    // The file watch followed the old file; a new one stands there now.
    if (!m_zoneWatch->files().isEmpty()) m_zoneWatch->removePaths(m_zoneWatch->files());
    if (QFileInfo::exists(m_zoneFile)) m_zoneWatch->addPath(m_zoneFile);
    disarm();
    emit fired(true);
}

WallTimer::~WallTimer() {
    delete m_notifier;
    if (m_fd >= 0) ::close(m_fd);
}

void WallTimer::armAt(std::int64_t utcMs) {
    if (m_fd < 0) return;
    itimerspec deadline{};
    // 0 would disarm the timer: a deadline at the epoch is long past, so 1 ns fires it at once.
    deadline.it_value.tv_sec = time_t(utcMs / 1000);
    deadline.it_value.tv_nsec = long(utcMs % 1000) * 1000000L;
    if (deadline.it_value.tv_sec <= 0 && deadline.it_value.tv_nsec <= 0) deadline.it_value.tv_nsec = 1;
    // CANCEL_ON_SET: a clock that is set (by hand, by NTP stepping it, at resume) ends the wait.
    m_armed = ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr) == 0;
}

void WallTimer::disarm() {
    if (m_fd < 0) return;
    const itimerspec none{};
    ::timerfd_settime(m_fd, 0, &none, nullptr);
    m_armed = false;
}

void WallTimer::readReady() {
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN) return; // re-armed or disarmed since the notifier woke
    m_armed = false;
    // ECANCELED: the clock was changed before the deadline; the timer must be armed again.
    emit fired(n < 0 && errno == ECANCELED);
}
