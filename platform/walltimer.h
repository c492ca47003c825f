// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deadline on the wall clock (CLOCK_REALTIME), not an interval: it fires when the clock shows
// the time, also after a suspend (Qt's timers run on the monotonic clock, which stands still in a
// suspend, so a 60 s timer started before an hour asleep fires 60 s after resume). When the clock
// is set or jumps, or the system's time zone file is replaced or rewritten, it fires at once with
// `clockChanged`, so the caller reads the clock (and the zone) again.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

class QFileSystemWatcher;
class QSocketNotifier;

class WallTimer : public QObject {
    Q_OBJECT
public:
    // zoneFile: the system's zone, watched for a new zone (a relinked or rewritten file).
    explicit WallTimer(QObject* parent = nullptr, const QString& zoneFile = QStringLiteral("/etc/localtime"));
    ~WallTimer() override;
    // Fires once at `utcMs` (milliseconds since the epoch); replaces an earlier deadline.
    void armAt(std::int64_t utcMs);
    // No deadline: nothing fires, not even for a clock change.
    void disarm();
    bool isArmed() const { return m_armed; }
    // False when the kernel gave no timer; the caller then keeps its own.
    bool isValid() const { return m_fd >= 0; }

signals:
    void fired(bool clockChanged);

private:
    void readReady();
    void zoneMayHaveChanged();

    int m_fd = -1;
    bool m_armed = false;
    QSocketNotifier* m_notifier = nullptr;
    QString m_zoneFile;
    QByteArray m_zoneStamp; // what the zone file was: its target, inode, size and time
    QFileSystemWatcher* m_zoneWatch = nullptr;
};
