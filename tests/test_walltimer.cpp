// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's wall-clock timer the shell arms for the tick while the window is hidden.

#include "platform/walltimer.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

class TestWallTimer : public QObject {
    Q_OBJECT
private slots:
    void wallTimer_data();
    void wallTimer();
};

void TestWallTimer::wallTimer_data() {
    QTest::addColumn<int>("ahead");     // milliseconds from now to the deadline
    QTest::addColumn<bool>("disarmed"); // disarmed right after arming
    // Before the deadline: "relink" points the zone file at another zone (as timedatectl and ln -sf
    // do, by a rename), "rewrite" writes another zone into it, "other" writes another file beside it.
    QTest::addColumn<QString>("zone");
    QTest::newRow("300 ms ahead") << 300 << false << "";
    QTest::newRow("long past: at once") << -86'400'000 << false << "";
    QTest::newRow("disarmed") << 300 << true << "";
    QTest::newRow("a new zone, relinked: at once, as a change") << 3'600'000 << false << "relink";
    QTest::newRow("a new zone, rewritten: at once, as a change") << 3'600'000 << false << "rewrite";
    QTest::newRow("another file beside the zone: nothing") << 3'600'000 << false << "other";
}

void TestWallTimer::wallTimer() {
    // The kernel's wall-clock timer, as the tick uses it: one firing per deadline, none disarmed,
    // and one at once when the system's time zone changes.
    QFETCH(int, ahead);
    QFETCH(bool, disarmed);
    QFETCH(QString, zone);
    QTemporaryDir etc;
    const QString zoneFile = etc.filePath(QStringLiteral("localtime"));
    const QString utc = QStringLiteral("/usr/share/zoneinfo/Etc/UTC");
    const QString berlin = QStringLiteral("/usr/share/zoneinfo/Europe/Berlin");
    if (zone == QLatin1String("rewrite"))
        QVERIFY(QFile::copy(utc, zoneFile));
    else
        QVERIFY(QFile::link(utc, zoneFile));
    WallTimer t(nullptr, zoneFile);
    QVERIFY(t.isValid());
    QList<bool> fired;
    connect(&t, &WallTimer::fired, this, [&fired](bool changed) { fired << changed; });
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + ahead;
    t.armAt(deadline);
    QVERIFY(t.isArmed());
    if (disarmed) t.disarm();
    if (zone.isEmpty()) {
        QTest::qWait(std::max(ahead, 0) + 500);
        QCOMPARE(fired, disarmed ? QList<bool>() : QList<bool>{false});
        if (!disarmed) QVERIFY(QDateTime::currentMSecsSinceEpoch() >= deadline);
        QVERIFY(!t.isArmed());
        return;
    }
    if (zone == QLatin1String("relink")) {
        const QString fresh = etc.filePath(QStringLiteral("localtime.new"));
        QVERIFY(QFile::link(berlin, fresh));
        QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(zoneFile).constData()) == 0);
    } else {
        QFile f(zone == QLatin1String("rewrite") ? zoneFile : etc.filePath(QStringLiteral("hostname")));
        QFile from(berlin);
        QVERIFY(from.open(QIODevice::ReadOnly) && f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(f.write(from.readAll()) > 0);
    }
    if (zone == QLatin1String("other")) {
        QTest::qWait(500);
        QCOMPARE(fired, QList<bool>());
        QVERIFY(t.isArmed());
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(fired, QList<bool>{true}, 5000);
    QVERIFY(!t.isArmed()); // armed again by the caller, after reading the clock in the new zone
}

QTEST_GUILESS_MAIN(TestWallTimer)
#include "test_walltimer.moc"
