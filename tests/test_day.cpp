// SPDX-License-Identifier: GPL-3.0-or-later
// A whole simulated day through the core with recording fakes, and the clock changes a desktop
// lives through: set back, set forward, a suspend over an alarm, daylight-saving switches.

#include "alarm/alarmstate.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "punch/ledger.h"
#include "punch/worklog.h"
#include "tests/support/harness.h"

#include <QTimeZone>
#include <QtTest>
#include <cstdlib>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header is not installed with gcc).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Sets the alarm to hh:mm through setting mode and the arrows, as a user would.
void SetWithArrows(Harness& h, const QString& hhmm) {
    h.click("alarm");
    const int pos[4] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i)
        for (int guard = 0; guard < 10 && h.v->alarm.editAlarmTime.at(pos[i]) != hhmm.at(pos[i]); ++guard)
            h.click("arrow", i);
    h.click("alarm");
}

std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Record 2 of the file on disk.
ProjectRec FileRecord(const Harness& h, int index) {
    const LedgerRead r = ParseLedger(h.ledgerBytes());
    return r.ok && index < int(r.projects.size()) ? r.projects[index] : ProjectRec{};
}
// An instant as the work log writes it: local time with the offset the clock had then.
QString Iso(const QDateTime& t) {
    QString s = t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
    if (s.endsWith(QLatin1Char('Z'))) s.replace(s.size() - 1, 1, QStringLiteral("+00:00"));
    return s;
}
} // namespace

class TestDay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeDay_data();
    void wholeDay();
    void clockChanges_data();
    void clockChanges();
};

void TestDay::initTestCase() {
    // Daylight-saving switches of a real zone; the other rows do not depend on it.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestDay::wholeDay_data() {
    QTest::addColumn<bool>("hidden"); // in the tray all day: the core is woken only when it asks
    QTest::addColumn<int>("wakeups"); // ticks the core asked for over the day
    // Shown, every second, but for the half hour in the tray after the close at 00:20:30: there
    // the announcer's 00:30 and 00:45.
    QTest::newRow("shown") << false << 86400 - 1800 + 2;
    // Hidden, only what is heard or written wakes it: the 480 punched minutes 09:00 to 16:59, the
    // announcer's 64 quarter hours outside them, the timer's 24 rings, the start's first tick.
    QTest::newRow("hidden in the tray") << true << 480 + 64 + 24 + 1;
}

void TestDay::wholeDay() {
    QFETCH(bool, hidden);
    QFETCH(int, wakeups);
    Harness h;
    h.clock.t = QDateTime(QDate(2026, 12, 9), QTime(0, 0, 0));
    h.clock.advance(-1); // start at 23:59:59 of the day before
    QVERIFY(h.start());
    QCOMPARE(h.v->alarm.announceEvery, std::int16_t(15));
    h.press("project", 2);
    h.release("project", 2);
    QCOMPARE(h.v->punch.currentProject, std::int16_t(2));
    Tick(*h.v);
    int ticks = 1;
    if (hidden) {
        h.click("hide");
        QVERIFY(!h.window.visible);
    }
    // The instant the shell's wall-clock timer is armed for, as it re-arms after every tick and
    // every other call into the core.
    std::int64_t due = NextTickUtcMs(*h.v);

    QList<QTime> announcerRings;
    QList<QTime> timerRings;
    QList<QTime> expectedTimerRings;
    announcerRings.reserve(128); // the test's own lists must not count as growth
    timerRings.reserve(32);
    expectedTimerRings.reserve(32);
    h.sound.played.reserve(4);
    h.tray.calls.reserve(1024); // the fakes' call logs grow by design
    h.window.calls.reserve(1024);
    h.notifier.calls.reserve(64);
    std::size_t memHour1 = 0;
    int windowsOpened = 0;
    for (int s = 1; s < 86400; ++s) {
        h.clock.advance(1);
        const QTime now = h.clock.t.time();
        const bool armed = h.v->alarm.alarmOff == 0;
        h.sound.played.clear();
        h.sound.descriptions.clear();
        const bool windowWasOpen = h.v->alarmWin.open;
        if (due != 0 && h.clock.t.toMSecsSinceEpoch() >= due) {
            Tick(*h.v);
            ++ticks;
        }
        if (h.v->alarmWin.open && !windowWasOpen) ++windowsOpened;
        const int rings = h.sound.played.size();
        if (armed && h.v->alarm.alarmOff == 1) {
            timerRings << now;
            QCOMPARE(rings, now.second() == 0 && now.minute() % 15 == 0 ? 2 : 1);
            if (rings == 2) announcerRings << now;
        } else if (rings) {
            QCOMPARE(rings, 1);
            announcerRings << now;
        }
        // The alarm window's own one-second timer.
        if (h.v->alarmWin.open && !(h.v->alarmWin.open && !windowWasOpen)) AlarmWindowTick(*h.v);

        // A 10-minute timer restarted every hour at hh:05:17.
        if (now.minute() == 5 && now.second() == 17) {
            h.click("preset", 4); // 10 minutes
            expectedTimerRings << now.addSecs(600);
        }
        if (now == QTime(8, 59, 30) || now == QTime(16, 59, 30)) h.click("punch");
        if (!hidden && now == QTime(0, 20, 30)) QVERIFY(OnCloseRequest(*h.v, true));
        // The tray's left press, as the tray delivers it: a main-window move with the message in X.
        if (!hidden && now == QTime(0, 50, 30)) OnMainMouseMove(*h.v, MouseEv{0, 513, 0});
        due = NextTickUtcMs(*h.v);
        if (s == 3600) memHour1 = AllocatedBytes();
        if (s % 3600 == 0 && qEnvironmentVariableIsSet("VAKTO_DAY_MEMORY"))
            qInfo("hour %d: %zu bytes", s / 3600, AllocatedBytes());
    }
    const std::size_t memHour24 = AllocatedBytes();
    QCOMPARE(announcerRings.size(), 96);
    for (const QTime& t : announcerRings)
        QVERIFY2(t.second() == 0 && t.minute() % 15 == 0, qPrintable(t.toString()));
    QCOMPARE(timerRings, expectedTimerRings);
    QCOMPARE(timerRings.size(), 24);
    QCOMPARE(windowsOpened, 96 + 24);
    QCOMPARE(h.notifier.calls.filter(QStringLiteral("notice Timer of 10 minutes")).size(), 24); // chimes post none
    QCOMPARE(ticks, wakeups);
    QCOMPARE(h.window.visible && !h.window.minimised, !hidden);
    const ProjectRec p2 = FileRecord(h, 1);
    QCOMPARE(p2.hours * 60 + p2.minutes, 480);
    QCOMPARE(h.v->punch.projects[1].hours * 60 + h.v->punch.projects[1].minutes, 480);
    // A day of ticking leaves the heap where the first hour left it (a little slack for
    // allocator bookkeeping).
    QVERIFY2(memHour24 <= memHour1 + 4096,
             qPrintable(QStringLiteral("heap grew from %1 to %2 bytes").arg(memHour1).arg(memHour24)));
    QVERIFY(h.dialogs.messages.isEmpty());
}

void TestDay::clockChanges_data() {
    QTest::addColumn<QByteArray>("zone");      // the clock's own zone; empty: the process's (Europe/Berlin)
    QTest::addColumn<QDateTime>("start");      // when the timer is set (and the punch clock switched on)
    QTest::addColumn<int>("jumpAfter");        // seconds of normal ticking before the jump
    QTest::addColumn<int>("jump");             // seconds the wall clock jumps (negative: back)
    QTest::addColumn<bool>("suspend");         // the jump is a suspend: the awake clock stands still
    QTest::addColumn<bool>("beforeArm");       // the clock is set between a tick's reading and its re-arm
    QTest::addColumn<QByteArray>("zoneAfter"); // instead of a jump, the system moves to this zone
    QTest::addColumn<QString>("alarm");        // "hh:mm" set with the arrows; empty: preset 10
    QTest::addColumn<bool>("hidden");          // in the tray: ticks only when the core asks
    QTest::addColumn<int>("rings");            // rings of the timer or alarm within the next 2 hours
    QTest::addColumn<int>("ringAfter");        // seconds after the jump at which it rings, -1 = on time
    QTest::addColumn<int>("punched");          // minutes the punch clock counted in all; -1: it stays off
    QTest::addColumn<int>("announced");        // rings of the announcer at every quarter; -1: it is off
    const QDateTime ten(QDate(2026, 6, 1), QTime(10, 0, 5));
    const auto utc = [](int month, int day, int h, int m, int s) {
        return QDateTime(QDate(2026, month, day), QTime(h, m, s), Qt::UTC);
    };
    const QByteArray berlin("Europe/Berlin"), lordHowe("Australia/Lord_Howe"), none;
    for (const bool hidden : {false, true}) {
        const char* in = hidden ? ", hidden" : "";
        QTest::addRow("set back one hour%s", in)
            << none << ten << 60 << -3600 << false << false << none << "" << hidden << 1 << 3600 + 540 << -1 << -1;
        QTest::addRow("set forward one hour%s", in)
            << none << ten << 60 << 3600 << false << false << none << "" << hidden << 1 << 0 << -1 << -1;
        QTest::addRow("suspend 10 minutes over the alarm%s", in)
            << none << ten << 300 << 600 << true << false << none << "" << hidden << 1 << 0 << -1 << -1;
        // Spring forward: 01:59:59 is followed by 03:00:00. A timer is a length: set at 01:52 for
        // 10 minutes it rings 10 minutes later, at 03:02, not as soon as the clock passes 02:02.
        QTest::addRow("Berlin spring forward%s", in) << none << QDateTime(QDate(2026, 3, 29), QTime(1, 52, 0)) << 0 << 0
                                                     << false << false << none << "" << hidden << 1 << 600 << -1 << -1;
        // Fall back: 02:59:59 is followed by 02:00:00 again; a timer due at 02:55 rings once, although
        // the wall clock shows 02:55 twice.
        QTest::addRow("Berlin fall back%s", in) << none << QDateTime(QDate(2026, 10, 25), QTime(2, 45, 0)) << 0 << 0
                                                << false << false << none << "" << hidden << 1 << 600 << -1 << -1;
        // A timer across each switch rings after its length: 02:55 CEST plus 10 is 02:05 CET.
        QTest::addRow("Berlin fall back, timer across it%s", in)
            << berlin << utc(10, 25, 0, 55, 0) << 0 << 0 << false << false << none << "" << hidden << 1 << 600 << -1
            << -1;
        // 01:55 Lord Howe summer time plus 10 is 01:35 of its standard time, half an hour back.
        QTest::addRow("Lord Howe fall back, timer across it%s", in)
            << lordHowe << utc(4, 4, 14, 55, 0) << 0 << 0 << false << false << none << "" << hidden << 1 << 600 << -1
            << -1;
        // 01:55 plus 10 is 02:35: at 02:00 its clocks go half an hour forward.
        QTest::addRow("Lord Howe spring forward, timer across it%s", in)
            << lordHowe << utc(10, 3, 15, 25, 0) << 0 << 0 << false << false << none << "" << hidden << 1 << 600 << -1
            << -1;
        // Punched in for two hours across each switch: 120 minutes worked, whatever the wall clock
        // shows, and a ring at each of the 8 quarter hours it shows, the repeated ones included.
        QTest::addRow("Berlin fall back, punched in%s", in) << berlin << utc(10, 25, 0, 30, 10) << 0 << 0 << false
                                                            << false << none << "" << hidden << 1 << 600 << 120 << -1;
        QTest::addRow("Berlin fall back, announcer%s", in) << berlin << utc(10, 25, 0, 30, 10) << 0 << 0 << false
                                                           << false << none << "" << hidden << 1 << 600 << -1 << 8;
        QTest::addRow("Lord Howe fall back, announcer%s", in) << lordHowe << utc(4, 4, 14, 30, 10) << 0 << 0 << false
                                                              << false << none << "" << hidden << 1 << 600 << -1 << 8;
        QTest::addRow("Berlin spring forward, punched in%s", in)
            << berlin << utc(3, 29, 0, 30, 10) << 0 << 0 << false << false << none << "" << hidden << 1 << 600 << 120
            << 8;
        QTest::addRow("Lord Howe fall back, punched in%s", in)
            << lordHowe << utc(4, 4, 14, 30, 10) << 0 << 0 << false << false << none << "" << hidden << 1 << 600 << 120
            << -1;
        QTest::addRow("Lord Howe spring forward, punched in%s", in)
            << lordHowe << utc(10, 3, 15, 0, 10) << 0 << 0 << false << false << none << "" << hidden << 1 << 600 << 120
            << 8;
        // A time of day is matched on the wall clock: 02:30, shown twice by the autumn switch, rings at
        // its first showing only; 02:15, skipped by Lord Howe's spring switch, rings at 02:30, the
        // first second after the skip.
        QTest::addRow("alarm at 02:30, shown twice%s", in)
            << berlin << utc(10, 25, 0, 10, 0) << 0 << 0 << false << false << none << "02:30" << hidden << 1 << 1200
            << -1 << -1;
        QTest::addRow("alarm at 02:15, skipped%s", in) << lordHowe << utc(10, 3, 15, 0, 0) << 0 << 0 << false << false
                                                       << none << "02:15" << hidden << 1 << 1800 << -1 << -1;
        // An alarm at 14:00 on a machine in UTC that moves to Berlin at 11:30 UTC (13:30 there) rings
        // at 14:00 in Berlin, half an hour later, not at 14:00 UTC.
        QTest::addRow("alarm at 14:00, the zone changes%s", in)
            << QByteArray("UTC") << utc(6, 1, 11, 0, 0) << 1800 << 0 << false << false << berlin << "14:00" << hidden
            << 1 << 1800 << -1 << -1;
        // Set back at 10:01:00 to 09:01:30 before the tick's deadline is armed: no timer waits to be
        // cancelled, and the deadline derived from 10:01:00 lies an hour ahead of the clock.
        QTest::addRow("set back between the tick and the re-arm%s", in)
            << none << ten << 55 << -3570 << false << true << none << "" << hidden << 1 << 4115 << 121 << -1;
    }
    QTest::newRow("short late tick over the alarm")
        << none << ten << 599 << 2 << false << false << none << "" << false << 1 << 0 << -1 << -1;
}

void TestDay::clockChanges() {
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, start);
    QFETCH(int, jumpAfter);
    QFETCH(int, jump);
    QFETCH(bool, suspend);
    QFETCH(bool, beforeArm);
    QFETCH(QByteArray, zoneAfter);
    QFETCH(QString, alarm);
    QFETCH(bool, hidden);
    QFETCH(int, rings);
    QFETCH(int, ringAfter);
    QFETCH(int, punched);
    QFETCH(int, announced);
    Harness h;
    h.clock.t = zone.isEmpty() ? start : start.toTimeZone(QTimeZone(zone));
    QVERIFY(h.start());
    h.v->alarm.announceEvery = announced < 0 ? 0 : 15;
    const QDateTime punchedOn = h.clock.t;
    if (punched >= 0) {
        h.press("project", 2);
        h.release("project", 2);
        h.click("punch");
    }
    if (alarm.isEmpty())
        h.click("preset", 4); // 10 minutes
    else
        SetWithArrows(h, alarm);
    QCOMPARE(h.v->alarm.alarmOff, std::int16_t(0));
    Tick(*h.v);
    if (hidden) {
        h.click("hide");
        QVERIFY(!h.window.visible);
    }
    // Shown, a tick every second; hidden, at the wall-clock deadline the core asked for. The shell
    // arms the deadline after each tick, then finds a clock set since the tick's reading and ticks
    // again at once.
    bool setPending = false;
    int ticks = 0;
    std::int64_t due = 0;
    const auto tickNow = [&] {
        Tick(*h.v);
        ++ticks;
        if (setPending) {
            setPending = false;
            h.clock.t = h.clock.t.addSecs(jump); // set by hand: the awake clock does not move
        }
        due = NextTickUtcMs(*h.v);
        if (ClockSetSinceTick(*h.v, h.clock.t.toMSecsSinceEpoch(), h.clock.mono)) {
            Tick(*h.v);
            ++ticks;
            due = NextTickUtcMs(*h.v);
        }
    };
    due = NextTickUtcMs(*h.v);
    const auto tickIfDue = [&](bool force) {
        if (force || (due != 0 && h.clock.t.toMSecsSinceEpoch() >= due)) tickNow();
    };
    const auto timerRings = [&] { return int(h.sound.descriptions.count(QStringLiteral("Timer or alarm"))); };
    for (int i = 0; i < jumpAfter; ++i) {
        h.clock.advance(1);
        setPending = beforeArm && i == jumpAfter - 1;
        tickIfDue(false);
    }
    QVERIFY(!setPending);
    QCOMPARE(timerRings(), 0);
    if (!zoneAfter.isEmpty())
        h.clock.moveTo(QTimeZone(zoneAfter));
    else if (suspend)
        h.clock.suspend(jump);
    else if (!beforeArm)
        h.clock.advance(jump);
    int rung = 0;
    int ringAt = -2;
    for (int i = 0; i <= 2 * 3600; ++i) {
        const int before = timerRings();
        // A clock that is set, or a new zone, ends the timer's wait at once; after a suspend, a
        // deadline that passed in it fires at resume. Either way the first second after the jump ticks.
        tickIfDue(i == 0 && !beforeArm && (jump != 0 || !zoneAfter.isEmpty()));
        if (timerRings() > before) {
            rung += timerRings() - before;
            if (ringAt == -2) ringAt = i;
        }
        if (h.v->alarmWin.open) AlarmWindowTick(*h.v);
        h.clock.advance(1);
    }
    QCOMPARE(rung, rings);
    QCOMPARE(ringAt, ringAfter);
    QCOMPARE(h.v->alarm.alarmOff, std::int16_t(1));
    if (punched >= 0) {
        QCOMPARE(int(h.v->punch.punchMinutes), punched);
        // The running session's row is on disk: from the punch to its last counted minute, each end
        // with the offset the wall clock had then.
        QFile f(h.dir.path() + QStringLiteral("/worklog.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const WorkLogRead log = ParseWorkLog(f.readAll());
        QVERIFY2(log.ok, qPrintable(log.error));
        QCOMPARE(int(log.sessions.size()), 1);
        const WorkSession& s = log.sessions[0];
        QCOMPARE(s.minutes, punched);
        QCOMPARE(FormatWorkTime(s.startUtc, s.startOffset), Iso(punchedOn));
        const QDateTime lastTick = h.clock.t.addSecs(-1);
        QCOMPARE(FormatWorkTime(s.endUtc, s.endOffset),
                 Iso(lastTick.addMSecs(-(lastTick.toMSecsSinceEpoch() % 60000))));
    }
    // Hidden, it wakes at every punched minute, which goes to disk then (not only when it wakes late).
    if (hidden && punched >= 0) QVERIFY2(ticks >= 120, qPrintable(QString::number(ticks)));
    if (announced >= 0) QCOMPARE(int(h.sound.descriptions.count(QStringLiteral("Interval announcer"))), announced);
    // Asleep in the tray, nothing is due once the timer has rung.
    if (hidden && punched < 0 && announced < 0) QVERIFY2(ticks <= 4, qPrintable(QString::number(ticks)));
}

QTEST_GUILESS_MAIN(TestDay)
#include "test_day.moc"
