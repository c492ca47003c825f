// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm, the timer and the announcer driven through the core with a fake clock: what the user
// clicks at the real places of the window, what the indicators show and when the sound rings.

#include "alarm/alarmsetting.h"
#include "alarm/alarmstate.h"
#include "alarm/announcer.h"
#include "tests/support/harness.h"

#include <QTimeZone>
#include <QtTest>
#include <cmath>

namespace {

// A point at `minutes` on a circle of `radius` pixels around the dial's centre, in window pixels.
QPoint DialAt(const Vakto& v, double minutes, double radius) {
    // Six degrees per minute: minute 15 is 90 degrees and minute 30 is 180, converted to radians
    // for sin and cos.
    const double a = minutes * 6.0 * M_PI / 180.0;
    // The dial's centre sits 68.5 pixels right and down from DialOrigin. Sin gives x and minus cos
    // gives y, so minute 0 points straight up and minutes run clockwise. Minute 0 at radius 34
    // lands at DialOrigin + (69, 35), because lround takes 68.5 and 34.5 up.
    return DialOrigin(v) +
           QPoint(int(std::lround(68.5 + radius * std::sin(a))), int(std::lround(68.5 - radius * std::cos(a))));
}

// Sets the alarm to hh:mm through setting mode and the arrows, as a user would.
void SetWithArrows(Harness& h, const QString& hhmm) {
    // The first click enters setting mode, which copies the alarm time into editAlarmTime; the
    // last click leaves it and applies the edit.
    h.click("alarm");
    // Character positions of the four hh:mm digits in editAlarmTime, skipping the colon at 2;
    // arrow i steps the digit at pos[i].
    const int pos[4] = {0, 1, 3, 4};
    // Digits are set left to right because stepping the hour tens can change the units (17 becomes
    // 20), so the units are settled after the tens. The guard of ten clicks ends the loop when a
    // digit never reaches its target.
    for (int i = 0; i < 4; ++i)
        for (int guard = 0; guard < 10 && h.v->alarm.editAlarmTime.at(pos[i]) != hhmm.at(pos[i]); ++guard)
            h.click("arrow", i);
    h.click("alarm");
}

// Turns one picture into a character so that rows of digits compare as strings. Any element
// outside the imgTime and imgSet strips gives '?', which no expected string contains.
QChar PicChar(const Element& e) {
    if (e.pic.strip != Strip::imgTime && e.pic.strip != Strip::imgSet) return QLatin1Char('?');
    switch (e.pic.index) {
    case DigitBlank:
        return QLatin1Char('_');
    case ColonOff:
        return QLatin1Char('.');
    case ColonOn:
        return QLatin1Char(':');
    // Any other index is a digit picture: index 7 gives '7'.
    default:
        return QChar(QLatin1Char('0').unicode() + e.pic.index);
    }
}

// "14:17" for a row of five large digits; "__.__" when blank with a dark colon.
QString Row(const std::array<Element, 5>& row) {
    // The five elements are read left to right: two hour digits, the colon and two minute digits.
    QString s;
    for (const Element& e : row)
        s += PicChar(e);
    return s;
}

// The two countdown digits on the dial: "10", "09", "__".
QString Countdown(const Vakto& v) {
    // imgSet[0] is the tens digit and imgSet[1] the units.
    return QString(PicChar(v.main.imgSet[0])) + PicChar(v.main.imgSet[1]);
}

// The notices the core posted, "summary / body" each.
QStringList Notices(const FakeNotifier& n) {
    // FakeNotifier records each call as a string. "notice " is seven characters long, so mid(7)
    // leaves "summary / body", and calls such as "withdraw" are skipped.
    QStringList out;
    for (const QString& c : n.calls)
        if (c.startsWith(QLatin1String("notice "))) out << c.mid(7);
    return out;
}

// A harness whose clock was placed before start and then ticked once, so each test's first action
// happens after the core has handled that second.
struct Started {
    Harness h;
    // At hh:mm:ss today, or at `at` (a time with its own zone) when given.
    explicit Started(int hh, int mm, int ss, const QDateTime& at = QDateTime()) {
        // A valid `at` keeps its own date and zone; otherwise only the time of day is set.
        if (at.isValid())
            h.clock.t = at;
        else
            h.clock.set(hh, mm, ss);
        h.start();
        h.tick();
    }
    Vakto& v() { return *h.v; }
};

} // namespace

class TestAlarm : public QObject {
    Q_OBJECT
private slots:
    void presetTenEndToEnd();
    void setAlarmCountdown_data();
    void setAlarmCountdown();
    void arrows_data();
    void arrows();
    void arrowPressOffset();
    void leavingSettingMode_data();
    void leavingSettingMode();
    void presetsAndHotSpots_data();
    void presetsAndHotSpots();
    void presetHover();
    void dragRules_data();
    void dragRules();
    void dragOverTheDial_data();
    void dragOverTheDial();
    void toggleAlarm();
    void ringInSettingMode();
    void alarmAndAnnouncerInOneSecond();
    void secondRingKeepsTheWindow();
    void announcerMinutes_data();
    void announcerMinutes();
    void announcerButtonCycle();
    void timerRings_data();
    void timerRings();
    void missedSecondRings_data();
    void missedSecondRings();
    void clockSetBackRingsNothingEarly();
    void countdownAfterGap_data();
    void countdownAfterGap();
    void ringNotices_data();
    void ringNotices();
};

// Preset 4 is the ten-minute timer, so set at 14:07:31 it is due at 14:17:31. The test follows the
// countdown minute by minute and checks that nothing sounds one second early. When it rings, every
// indicator must flip to off, and the alarm window must close after two more ticks.
void TestAlarm::presetTenEndToEnd() {
    Started s(14, 7, 31);
    Vakto& v = s.v();
    SetAnnouncer(v, 0); // only the alarm rings in this hour
    // Before anything is set, the alarm is off.
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));

    s.h.click("preset", 4);
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:17:31"));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    // Armed: header and centre show picture 0, the tray icon is 0 and its tip says on, while the
    // tray menu item offers the opposite action.
    QCOMPARE(v.main.imgHeader.pic, (PicRef{Strip::imgHeader, 0}));
    QCOMPARE(v.main.imgCenter.pic, (PicRef{Strip::imgCenter, 0}));
    QCOMPARE(s.h.tray.iconIndex, 0);
    QCOMPARE(s.h.tray.tip, QStringLiteral("Alarm ON"));
    QCOMPARE(v.depot.mnuTray[mnuOnOff].caption, QStringLiteral("Alarm OFF"));
    QCOMPARE(s.h.window.icon, QStringLiteral("ICO0"));
    QCOMPARE(Row(v.main.imgAlarm), QStringLiteral("14:17"));
    QCOMPARE(Countdown(v), QStringLiteral("10"));
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(10));
    // Kept so the test can later show that the dial mark moved as the minutes counted down.
    const QRect markAt10 = v.main.imgMark.rect;

    // At each whole minute from 14:08 to 14:17 the countdown is 17 minus the minute: at 14:12:00
    // it shows 05, padded to two digits.
    for (int m = 8; m <= 17; ++m) {
        s.h.runTo(14, m, 0);
        QCOMPARE(v.alarm.countdownMinutes, std::int16_t(17 - m));
        QCOMPARE(Countdown(v), QStringLiteral("%1").arg(17 - m, 2, 10, QLatin1Char('0')));
    }
    QVERIFY(v.main.imgMark.rect != markAt10); // the mark followed the countdown
    s.h.runTo(14, 17, 30);
    QVERIFY(s.h.sound.played.isEmpty());
    QVERIFY(!v.alarmWin.open);

    // The second it rings: one sound, the alarm window opens with Done showing 2, and every
    // indicator returns to off.
    s.h.runTo(14, 17, 31);
    QCOMPARE(s.h.sound.played, QStringList{s.h.dir.path() + QStringLiteral("/wav/alarm.wav")});
    QVERIFY(v.alarmWin.open);
    QCOMPARE(Row(v.alarmWin.imgTime), QStringLiteral("14:17"));
    QCOMPARE(v.alarmWin.cmdDone.text, QStringLiteral("2"));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
    QCOMPARE(s.h.tray.iconIndex, 1);
    QCOMPARE(s.h.tray.tip, QStringLiteral("Alarm OFF"));
    QCOMPARE(v.depot.mnuTray[mnuOnOff].caption, QStringLiteral("Alarm ON"));
    QCOMPARE(s.h.window.icon, QStringLiteral("ICO1"));
    QCOMPARE(v.main.imgHeader.pic, (PicRef{Strip::imgHeader, 1}));
    QCOMPARE(v.main.imgCenter.pic, (PicRef{Strip::imgCenter, 1}));
    QCOMPARE(Row(v.main.imgAlarm), QStringLiteral("__.__"));
    QCOMPARE(Countdown(v), QStringLiteral("__"));
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:17:31")); // keeps the rung time

    // Each AlarmWindowTick lowers Done's count by one, from 2 to 1; the next tick closes the
    // window.
    AlarmWindowTick(v);
    QVERIFY(v.alarmWin.open);
    QCOMPARE(v.alarmWin.cmdDone.text, QStringLiteral("1"));
    AlarmWindowTick(v);
    QVERIFY(!v.alarmWin.open);
    // Running on past the due second must not ring again.
    s.h.runTo(14, 18, 40);
    QCOMPARE(s.h.sound.played.size(), 1); // it rang once
}

// With nextDay set, a time not later than now moves to tomorrow instead of leaving the alarm off.
void TestAlarm::setAlarmCountdown_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("countdown");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("nextDay"); // as leaving setting mode after an arrow was stepped
    // These rows show the countdown rule. Under an hour it is the difference of the minute fields
    // mod 60: 10:59:50 to 11:00:00 gives 1, and 10:15:30 to 11:15:00 gives 0. A distance of one to
    // two hours shows 60. Beyond that it is the minute-field difference again, so 12:45 from 10:15
    // gives 30.
    QTest::newRow("5 minutes ahead") << QTime(10, 15, 30) << "10:20:30" << 5 << true << false;
    QTest::newRow("10 seconds ahead, next minute") << QTime(10, 59, 50) << "11:00:00" << 1 << true << false;
    QTest::newRow("just under an hour, same minute field") << QTime(10, 15, 30) << "11:15:00" << 0 << true << false;
    QTest::newRow("one to two hours shows 60") << QTime(10, 15, 30) << "11:45:00" << 60 << true << false;
    QTest::newRow("two hours or more shows the minute field") << QTime(10, 15, 30) << "12:45:00" << 30 << true << false;
    QTest::newRow("one-digit hour is padded") << QTime(8, 0, 0) << "8:05:00" << 5 << true << false;
    // Without nextDay, a time equal to or before now leaves the alarm off with no countdown.
    QTest::newRow("equal to now is off") << QTime(10, 15, 30) << "10:15:30" << 0 << false << false;
    QTest::newRow("earlier today is off") << QTime(10, 15, 30) << "09:00:00" << 0 << false << false;
    // Set in setting mode, a time not later today is tomorrow's; the countdown follows the same rule
    // with the difference taken across midnight.
    QTest::newRow("02:40 at 11:18 is tomorrow") << QTime(11, 18, 0) << "02:40:00" << 22 << true << true;
    // 09:00 at 10:15:30: the minute fields give 00 − 15, which wraps to 45.
    QTest::newRow("earlier today is tomorrow") << QTime(10, 15, 30) << "09:00:00" << 45 << true << true;
    // A time equal to now lies a full day ahead, and its minute fields differ by 0.
    QTest::newRow("equal to now is tomorrow") << QTime(10, 15, 0) << "10:15:00" << 0 << true << true;
    // 23:30 to 00:45 is 75 minutes, inside the one-to-two-hour band, so it shows 60.
    QTest::newRow("00:45 at 23:30 shows 60") << QTime(23, 30, 0) << "00:45:00" << 60 << true << true;
    QTest::newRow("later today stays today") << QTime(10, 15, 30) << "11:45:00" << 60 << true << true;
}

void TestAlarm::setAlarmCountdown() {
    QFETCH(QTime, now);
    QFETCH(QString, alarm);
    QFETCH(int, countdown);
    QFETCH(bool, on);
    QFETCH(bool, nextDay);
    Started s(now.hour(), now.minute(), now.second());
    Vakto& v = s.v();
    SetAlarm(v, alarm, nextDay);
    // The stored time is always eight characters long, even when typed as "8:05:00".
    QCOMPARE(v.alarm.alarmTime.size(), 8);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(countdown));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(on ? 0 : 1));
    // An armed alarm shows its countdown and its hh:mm; an alarm that is off shows blank digits
    // and a dark colon.
    if (on) {
        QCOMPARE(Countdown(v), QStringLiteral("%1").arg(countdown, 2, 10, QLatin1Char('0')));
        QCOMPARE(Row(v.main.imgAlarm), v.alarm.alarmTime.left(5));
    } else {
        QCOMPARE(Countdown(v), QStringLiteral("__"));
        QCOMPARE(Row(v.main.imgAlarm), QStringLiteral("__.__"));
    }
}

// Each row starts from a stored time and clicks one arrow once (0 hour tens, 1 hour units, 2
// minute tens, 3 minute units).
void TestAlarm::arrows_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("edited");
    // The hour tens step from 1 to 2 and the units drop to 0, since 27 is no hour. From 2 the tens
    // wrap to 0 and keep the units, so 23 becomes 03.
    QTest::newRow("17 at the hour tens gives 20") << "17:30:00" << 0 << "20:30:00";
    QTest::newRow("23 at the hour tens gives 03") << "23:30:00" << 0 << "03:30:00";
    // The hour units wrap after 3 when the tens digit is 2 (23 becomes 20) and after 9 otherwise
    // (19 becomes 10).
    QTest::newRow("23 at the hour units gives 20") << "23:30:00" << 1 << "20:30:00";
    QTest::newRow("19 at the hour units gives 10") << "19:30:00" << 1 << "10:30:00";
    QTest::newRow("09:59 at the minute units gives 09:50") << "09:59:00" << 3 << "09:50:00";
    QTest::newRow("minute tens 5 wraps to 0") << "09:59:00" << 2 << "09:09:00";
    // Any arrow step zeroes the seconds: 10:20:37 becomes 10:21:00.
    QTest::newRow("seconds are dropped") << "10:20:37" << 3 << "10:21:00";
}

void TestAlarm::arrows() {
    QFETCH(QString, start);
    QFETCH(int, arrow);
    QFETCH(QString, edited);
    Started s(8, 0, 0);
    Vakto& v = s.v();
    // Set directly, so that entering setting mode copies a known value into editAlarmTime.
    v.alarm.alarmTime = start;
    s.h.click("alarm");
    // alarmSet 1 is setting mode; the arrow must be visible to be hit.
    QCOMPARE(v.alarm.alarmSet, std::int16_t(1));
    QVERIFY(v.main.imgCorrect[arrow].visible);
    QCOMPARE(v.alarm.editAlarmTime, start);
    s.h.click("arrow", arrow);
    QCOMPARE(v.alarm.editAlarmTime, edited);
    // The large digits follow the edit at once.
    QCOMPARE(Row(v.main.imgAlarm), edited.left(5));
    QCOMPARE(v.alarm.alarmTime, start); // only leaving setting mode applies the edit
}

// Pressing an arrow moves its picture down two pixels, from y 84 to 86, and releasing puts it
// back; x never changes.
void TestAlarm::arrowPressOffset() {
    Started s(8, 0, 0);
    Vakto& v = s.v();
    s.h.click("alarm");
    for (int i = 0; i < 4; ++i) {
        const QPoint at = s.h.at("arrow", i);
        const int x = v.main.imgCorrect[i].rect.left();
        s.h.press(at);
        QCOMPARE(v.main.imgCorrect[i].rect.topLeft(), QPoint(x, 86));
        s.h.release(at);
        QCOMPARE(v.main.imgCorrect[i].rect.topLeft(), QPoint(x, 84));
    }
}

// The alarm starts at 10:20:37 and the clock at 10:00:00. Each row clicks the hour-units arrow,
// then the hour-tens arrow, the given number of times, and then leaves setting mode.
void TestAlarm::leavingSettingMode_data() {
    QTest::addColumn<int>("hourUnitSteps");
    QTest::addColumn<int>("hourTensSteps");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<bool>("on");
    QTest::newRow("no step keeps the seconds") << 0 << 0 << "10:20:37" << true;
    // One step gives 11:20, which is later today, so the alarm is on; the step also dropped the
    // seconds.
    QTest::newRow("edited forward is on") << 1 << 0 << "11:20:00" << true;
    // A time set with the arrows that is not later today is tomorrow's: on, shown, counting down.
    QTest::newRow("edited past midnight rings tomorrow") << 8 << 2 << "00:20:00" << true; // 18, 20, 00
}

void TestAlarm::leavingSettingMode() {
    QFETCH(int, hourUnitSteps);
    QFETCH(int, hourTensSteps);
    QFETCH(QString, alarm);
    QFETCH(bool, on);
    Started s(10, 0, 0);
    Vakto& v = s.v();
    v.alarm.alarmTime = QStringLiteral("10:20:37");
    s.h.click("alarm");
    for (int i = 0; i < hourUnitSteps; ++i)
        s.h.click("arrow", 1);
    for (int i = 0; i < hourTensSteps; ++i)
        s.h.click("arrow", 0);
    // Leaving setting mode hides the arrows and applies the edited time.
    s.h.click("alarm");
    QCOMPARE(v.alarm.alarmSet, std::int16_t(0));
    QVERIFY(!v.main.imgCorrect[0].visible);
    QCOMPARE(v.alarm.alarmTime, alarm);
    QCOMPARE(v.alarm.alarmOff, std::int16_t(on ? 0 : 1));
    QCOMPARE(Row(v.main.imgAlarm), on ? alarm.left(5) : QStringLiteral("__.__"));
}

void TestAlarm::presetsAndHotSpots_data() {
    QTest::addColumn<bool>("hotSpot");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("countdown");
    // The minutes each preset button is expected to add, in button order.
    const int presetMinutes[10] = {0, 1, 3, 5, 10, 15, 20, 30, 45, 60};
    for (int i = 0; i < 10; ++i) {
        // Preset i adds presetMinutes[i] minutes to 14:07:31: preset 8 gives 14:52:31 with a
        // countdown of 45.
        const QTime t = QTime(14, 7, 31).addSecs(60 * presetMinutes[i]);
        QTest::addRow("preset %d", presetMinutes[i])
            << false << i << t.toString(QStringLiteral("hh:mm:ss")) << presetMinutes[i];
    }
    for (int i = 0; i < 12; ++i) {
        // Hot spot i adds 5·i minutes: spot 3 gives 14:22:31 and a countdown of 15, while spot 0
        // adds nothing, just like preset 0.
        const QTime t = QTime(14, 7, 31).addSecs(300 * i);
        QTest::addRow("hot spot %d", i) << true << i << t.toString(QStringLiteral("hh:mm:ss")) << 5 * i;
    }
}

void TestAlarm::presetsAndHotSpots() {
    QFETCH(bool, hotSpot);
    QFETCH(int, index);
    QFETCH(QString, alarm);
    QFETCH(int, countdown);
    Started s(14, 7, 31);
    Vakto& v = s.v();
    if (hotSpot)
        s.h.click(v.main.imgHotSpot[index]);
    else
        s.h.click("preset", index);
    QCOMPARE(v.alarm.alarmTime, alarm);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(countdown));
    // A zero countdown means the alarm time equals now, so the alarm stays off with blank digits.
    QCOMPARE(v.alarm.alarmOff, std::int16_t(countdown == 0 ? 1 : 0));
    QCOMPARE(Countdown(v),
             countdown == 0 ? QStringLiteral("__") : QStringLiteral("%1").arg(countdown, 2, 10, QLatin1Char('0')));
}

// Hovering a preset shows its lit picture (preset 6 uses picture 16). Moving to another preset
// restores the first, so only one is lit at a time, and leaving all presets restores them all.
void TestAlarm::presetHover() {
    Started s(14, 7, 31);
    Vakto& v = s.v();
    s.h.move("preset", 3);
    s.h.move("preset", 6);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(v.main.imgFixed[i].pic.index, std::int16_t(i == 6 ? 16 : i));
    s.h.move(QPoint(60, 180)); // the bare window
    for (int i = 0; i < 10; ++i)
        QCOMPARE(v.main.imgFixed[i].pic.index, std::int16_t(i));
}

// DragMinutes takes the countdown before a move and the mark's angle in degrees, and gives the new
// minutes, or -1 when the move is refused. The rows expect the angle rounded to whole degrees,
// then divided by 6 and rounded with ties going to even. So 68.5 becomes 68, and 68/6 ≈ 11.3 gives
// 11; 63/6 = 10.5 gives 10, while 69/6 = 11.5 gives 12.
void TestAlarm::dragRules_data() {
    QTest::addColumn<int>("countdown");
    QTest::addColumn<float>("angle");
    QTest::addColumn<int>("minutes");
    // At 12 o'clock the count reads 60 when coming from high minutes such as 59, and 0 when coming
    // down from 50.
    QTest::newRow("59 past 12 gives 60") << 59 << 0.0f << 60;
    QTest::newRow("59 to just past 12 gives 60") << 59 << 2.9f << 60;
    // A move that skips across 12 o'clock is refused: from 55 into 0..44, from 51 to 44, and from
    // 5 or 9 back to 46..50. A move to 45 is accepted from either 60 or 0.
    QTest::newRow("55 jumping into 0..44 is ignored") << 55 << 60.0f << -1;
    QTest::newRow("51 jumping to 44 is ignored") << 51 << 264.0f << -1;
    QTest::newRow("5 jumping back to 50 is ignored") << 5 << 300.0f << -1;
    QTest::newRow("9 jumping to 46 is ignored") << 9 << 276.0f << -1;
    QTest::newRow("45 from 60 is accepted") << 60 << 270.0f << 45;
    QTest::newRow("45 from 0 is accepted") << 0 << 270.0f << 45;
    QTest::newRow("50 counter-clockwise to 0") << 50 << 0.0f << 0;
    QTest::newRow("10 to 59") << 10 << 354.0f << 59;
    QTest::newRow("angle 68.5 rounds to 68, minute 11") << 10 << 68.5f << 11;
    QTest::newRow("63 degrees is 10.5, rounds to 10") << 10 << 63.0f << 10;
    QTest::newRow("69 degrees is 11.5, rounds to 12") << 10 << 69.0f << 12;
    QTest::newRow("359.6 degrees rounds to 60") << 59 << 359.6f << 60;
}

void TestAlarm::dragRules() {
    QFETCH(int, countdown);
    QFETCH(float, angle);
    QFETCH(int, minutes);
    // Calls the rule directly; no window is involved.
    QCOMPARE(int(DragMinutes(std::int16_t(countdown), angle)), minutes);
}

void TestAlarm::dragOverTheDial_data() {
    QTest::addColumn<int>("button");
    // The button codes the pointer calls take: 1 left, 2 right, 4 middle, matching the row names.
    QTest::newRow("left button drags") << 1;
    QTest::newRow("right button does not") << 2;
    QTest::newRow("middle button does not") << 4;
}

void TestAlarm::dragOverTheDial() {
    QFETCH(int, button);
    Started s(14, 7, 31);
    Vakto& v = s.v();
    const QPoint mark = PointOf(v, v.main.imgMark);
    s.h.press(mark, button);
    // Only the left button starts a drag on the mark. The other buttons leave the countdown at 0,
    // the alarm off and the mark at (64, 4).
    QCOMPARE(v.alarm.dragging, button == 1);
    if (button != 1) {
        for (int m = 1; m <= 15; ++m)
            s.h.move(DialAt(v, m, 34), button);
        s.h.release(DialAt(v, 15, 34), button);
        QCOMPARE(v.alarm.countdownMinutes, std::int16_t(0));
        QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
        QCOMPARE(v.main.imgMark.rect.topLeft(), QPoint(64, 4));
        return;
    }
    // Moving round the dial at radius 34 from minute 1 to 15 raises the count step by step; 15
    // minutes from 14:07:31 is 14:22:31.
    for (int m = 1; m <= 15; ++m)
        s.h.move(DialAt(v, m, 34), 1);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(15));
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:22:31"));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    // Over a hot spot, the centre button or the announcer button the mark stays where it is.
    s.h.move(PointOf(v, v.main.imgHotSpot[6]), 1);
    s.h.move(PointOf(v, v.main.imgCenter), 1);
    s.h.move(PointOf(v, v.main.imgEach), 1);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(15));
    // Back across 12 o'clock from 15 minutes is a jump and stays refused until the mark is near 45.
    s.h.move(DialAt(v, 5, 34), 1);
    s.h.move(DialAt(v, 1, 34), 1);
    s.h.move(DialAt(v, 55, 34), 1);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(1));
    // Releasing ends the drag.
    s.h.release(DialAt(v, 55, 34));
    QVERIFY(!v.alarm.dragging);
    // Button 0 means a move with no button held.
    s.h.move(DialAt(v, 30, 34), 0);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(1)); // released: moves do nothing
}

void TestAlarm::toggleAlarm() {
    Started s(14, 7, 31);
    Vakto& v = s.v();
    // The centre click arms the alarm four seconds ahead: at 14:07:31 that is 14:07:35, and the
    // equal minute fields show 00.
    s.h.click("alarmCentre");
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:07:35"));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    QCOMPARE(Countdown(v), QStringLiteral("00"));
    // The header click turns the alarm off but keeps its time.
    s.h.click("alarmHeader"); // off again
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:07:35")); // kept
    QCOMPARE(s.h.tray.tip, QStringLiteral("Alarm OFF"));
    QCOMPARE(v.depot.mnuTray[mnuOnOff].caption, QStringLiteral("Alarm ON"));
    QCOMPARE(s.h.window.icon, QStringLiteral("ICO1"));
    QCOMPARE(Row(v.main.imgAlarm), QStringLiteral("__.__"));
    s.h.runTo(14, 7, 40);
    QVERIFY(s.h.sound.played.isEmpty());

    ToggleAlarm(v); // on at 14:07:40, rings four seconds later
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:07:44"));
    // One second before the due time nothing sounds; at 14:07:44 it rings once and turns itself
    // off.
    s.h.runTo(14, 7, 43);
    QVERIFY(s.h.sound.played.isEmpty());
    s.h.runTo(14, 7, 44);
    QCOMPARE(s.h.sound.played.size(), 1);
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
}

void TestAlarm::ringInSettingMode() {
    Started s(14, 7, 31);
    Vakto& v = s.v();
    SetAnnouncer(v, 0);
    s.h.click("alarm");
    // Preset 1 adds one minute, giving 14:08:31.
    s.h.click("preset", 1); // works in setting mode too
    QCOMPARE(v.alarm.alarmTime, QStringLiteral("14:08:31"));
    s.h.runTo(14, 8, 31);
    QCOMPARE(s.h.sound.played.size(), 1);
    QVERIFY(v.alarmWin.open);
    // A ring in setting mode turns the alarm off but keeps setting mode, with the arrows still
    // shown.
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
    QCOMPARE(v.alarm.alarmSet, std::int16_t(1));
    QVERIFY(v.main.imgCorrect[0].visible);
    // The colon is removed so that only the four digits are checked; all of them are blank.
    QCOMPARE(Row(v.main.imgAlarm).remove(2, 1), QStringLiteral("____"));
    // The colon goes on blinking.
    s.h.runTo(14, 8, 32);
    const PicRef before = v.main.imgAlarm[2].pic;
    s.h.runTo(14, 8, 33);
    // Two consecutive seconds must show different colon pictures.
    QVERIFY(v.main.imgAlarm[2].pic != before);
    // Leaving setting mode applies the time copied on entry, by now in the past: off.
    s.h.click("alarm");
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
}

void TestAlarm::alarmAndAnnouncerInOneSecond() {
    Started s(10, 29, 50);
    Vakto& v = s.v();
    // The default announcer period is 15, so 10:30:00 is a chime minute, and an alarm set for that
    // second rings together with the chime.
    QCOMPARE(v.alarm.announceEvery, std::int16_t(15));
    SetAlarm(v, QStringLiteral("10:30:00"));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    s.h.runTo(10, 30, 0);
    QCOMPARE(s.h.sound.played.size(), 2); // the alarm's ring and the announcer's
    // The sounds come in order: the alarm first, then the chime.
    QCOMPARE(s.h.sound.descriptions, (QStringList{"Timer or alarm", "Interval announcer"}));
    QCOMPARE(Notices(s.h.notifier), QStringList{"Alarm / Rang at 10:30"}); // the chime posts none
    QVERIFY(v.alarmWin.open);
    // closeCountdown is the count Done shows as its caption.
    QCOMPARE(v.alarmWin.closeCountdown, std::int16_t(2));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
    QCOMPARE(AlarmWindowName(v), QStringLiteral("Alarm 10:30")); // a reader hears the alarm, not the chime
}

void TestAlarm::secondRingKeepsTheWindow() {
    Started s(10, 29, 58);
    Vakto& v = s.v();
    // The alarm rings at 10:29:59, so the 10:30:00 chime falls while its window is still open.
    SetAlarm(v, QStringLiteral("10:29:59"));
    s.h.runTo(10, 29, 59);
    QCOMPARE(s.h.sound.played.size(), 1);
    AlarmWindowTick(v);
    QCOMPARE(v.alarmWin.cmdDone.text, QStringLiteral("1"));
    s.h.runTo(10, 30, 0); // the announcer rings again within two seconds
    QCOMPARE(s.h.sound.played.size(), 2);
    // The second ring does not restart the window's count, which stays at 1, so the next tick
    // closes the window.
    QCOMPARE(v.alarmWin.cmdDone.text, QStringLiteral("1"));
    AlarmWindowTick(v);
    QVERIFY(!v.alarmWin.open);
}

void TestAlarm::announcerMinutes_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<QList<int>>("minutes");
    // 0 turns the announcer off and 7 is not one of the periods, so neither rings in the hour.
    QTest::newRow("off") << 0 << QList<int>{};
    QTest::newRow("10") << 10 << QList<int>{0, 10, 20, 30, 40, 50};
    QTest::newRow("15") << 15 << QList<int>{0, 15, 30, 45};
    QTest::newRow("20") << 20 << QList<int>{0, 20, 40};
    QTest::newRow("30") << 30 << QList<int>{0, 30};
    QTest::newRow("60") << 60 << QList<int>{0};
    QTest::newRow("not a period") << 7 << QList<int>{};
}

void TestAlarm::announcerMinutes() {
    QFETCH(int, period);
    QFETCH(QList<int>, minutes);
    Started s(9, 59, 59);
    Vakto& v = s.v();
    SetAnnouncer(v, std::int16_t(period));
    QList<int> rang;
    // Starting from 09:59:59, 3600 one-second steps cover every second from 10:00:00 to 10:59:59,
    // and the minute of each ring is recorded.
    for (int i = 0; i < 3600; ++i) {
        const int before = s.h.sound.played.size();
        s.h.clock.advance(1);
        s.h.tick();
        if (s.h.sound.played.size() > before) {
            // A chime comes only at second 00.
            QCOMPARE(v.curSecond(), QStringLiteral("00"));
            rang << v.curMinute().toInt();
            QCOMPARE(AlarmWindowName(v), v.curTime().left(5)); // the chime: the time alone
        }
        // The window's close count advances every second too, so each chime's window closes before
        // the next one.
        AlarmWindowTick(v);
    }
    QCOMPARE(rang, minutes);
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1)); // independent of the alarm
    QVERIFY(s.h.notifier.calls.isEmpty());       // a chime leaves no notice
}

void TestAlarm::announcerButtonCycle() {
    Started s(9, 0, 30);
    Vakto& v = s.v();
    QCOMPARE(v.alarm.announceEvery, std::int16_t(15));
    QCOMPARE(v.main.imgEach.pic, (PicRef{Strip::imgEach, 2}));
    // Starting from 15, six clicks go 20, 30, 60, off, 10 and back to 15. Each period has one
    // picture index, shared by the button, the dial picture and dialIndex: 0 off, 1 for 10, 2 for
    // 15, 3 for 20, 4 for 30, 5 for 60.
    const int cycle[6] = {20, 30, 60, 0, 10, 15};
    const int dial[6] = {3, 4, 5, 0, 1, 2};
    for (int i = 0; i < 6; ++i) {
        s.h.click("announcer");
        QCOMPARE(v.alarm.announceEvery, std::int16_t(cycle[i]));
        QCOMPARE(v.main.imgEach.pic, (PicRef{Strip::imgEach, std::int16_t(dial[i])}));
        QCOMPARE(v.main.picClock.pic, (PicRef{Strip::imgDial, std::int16_t(dial[i])}));
        QCOMPARE(v.analog.dialIndex, dial[i]);
    }
    // A value outside the cycle comes back unchanged.
    QCOMPARE(NextAnnouncePeriod(7), std::int16_t(7));
}

void TestAlarm::timerRings_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("preset"); // -1: ToggleAlarm, 100+i: hot spot i, 200: the arrows to the alarm's hh:mm
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("countdown");
    QTest::addColumn<bool>("settingMode"); // the alarm digits clicked twice, no arrow touched
    QTest::addColumn<QDateTime>("at");     // a day and zone of its own; none: today, the process's zone
    QTest::addColumn<QString>("notice");   // what the ring leaves on the desktop
    // A default QDateTime is invalid, so Started uses `now` on today's date.
    const QDateTime today;
    // The toggle arms four seconds ahead, so 14:07:58 gives 14:08:02, and the minute fields differ
    // by 1.
    QTest::newRow("toggle at 14:07:58 crosses a minute")
        << QTime(14, 7, 58) << -1 << "14:08:02" << 1 << false << today << "Alarm / Rang at 14:08";
    // The timer runs past midnight: 23:50:20 plus 15 minutes is 00:05:20 on the next day.
    QTest::newRow("23:50:20 plus 15") << QTime(23, 50, 20) << 5 << "00:05:20" << 15 << false << today
                                      << "Timer of 15 minutes / Rang at 00:05";
    QTest::newRow("23:30:20 plus 60") << QTime(23, 30, 20) << 9 << "00:30:20" << 60 << false << today
                                      << "Timer of 60 minutes / Rang at 00:30";
    QTest::newRow("hot spot 2 at 23:58:00")
        << QTime(23, 58, 0) << 102 << "00:08:00" << 10 << false << today << "Timer of 10 minutes / Rang at 00:08";
    QTest::newRow("toggle at 23:59:58") << QTime(23, 59, 58) << -1 << "00:00:02" << 1 << false << today
                                        << "Alarm / Rang at 00:00";
    // Preset 0 and hot spot 0 set the alarm to now, so it stays off and leaves no notice.
    QTest::newRow("preset 0 at 23:50:20 stays off")
        << QTime(23, 50, 20) << 0 << "23:50:20" << 0 << false << today << "";
    // The notice names a timer by its minutes, singular for one minute; an alarm set by the toggle
    // or the arrows is just "Alarm".
    QTest::newRow("preset 1 at 14:07:31")
        << QTime(14, 7, 31) << 1 << "14:08:31" << 1 << false << today << "Timer of 1 minute / Rang at 14:08";
    QTest::newRow("23:55:10 plus 10, setting mode in and out")
        << QTime(23, 55, 10) << 4 << "00:05:10" << 10 << true << today << "Timer of 10 minutes / Rang at 00:05";
    QTest::newRow("23:30:20 plus 60, setting mode in and out")
        << QTime(23, 30, 20) << 9 << "00:30:20" << 60 << true << today << "Timer of 60 minutes / Rang at 00:30";
    QTest::newRow("14:07:31 plus 45, setting mode in and out")
        << QTime(14, 7, 31) << 8 << "14:52:31" << 45 << true << today << "Timer of 45 minutes / Rang at 14:52";
    QTest::newRow("hot spot 0 at 23:50:20 stays off")
        << QTime(23, 50, 20) << 100 << "23:50:20" << 0 << false << today << "";
    // "Wake me at 7": with the arrows, a time not later today rings tomorrow at its second.
    QTest::newRow("arrows to 02:40 at 11:18 ring tomorrow")
        << QTime(11, 18, 0) << 200 << "02:40:00" << 22 << false << today << "Alarm / Rang at 02:40";
    QTest::newRow("arrows to 00:45 at 23:30:20, across midnight")
        << QTime(23, 30, 20) << 200 << "00:45:00" << 60 << false << today << "Alarm / Rang at 00:45";
    QTest::newRow("arrows to 02:40, setting mode in and out again")
        << QTime(11, 18, 0) << 200 << "02:40:00" << 22 << true << today << "Alarm / Rang at 02:40";
    // The night the clocks go forward: 08:00 the next morning is 8:00 on the wall clock.
    const QTimeZone berlin("Europe/Berlin");
    // On a night when Europe/Berlin changes its clocks, 08:00 set at 23:10 rings at 08:00 local
    // time the next morning. The countdown is still the minute-field difference, 00 − 10, which
    // wraps to 50.
    QTest::newRow("arrows to 08:00 at 23:10, summer time begins")
        << QTime(23, 10, 0) << 200 << "08:00:00" << 50 << false << QDateTime(QDate(2026, 3, 28), QTime(23, 10), berlin)
        << "Alarm / Rang at 08:00";
    QTest::newRow("arrows to 08:00 at 23:10, summer time ends")
        << QTime(23, 10, 0) << 200 << "08:00:00" << 50 << false << QDateTime(QDate(2026, 10, 24), QTime(23, 10), berlin)
        << "Alarm / Rang at 08:00";
}

void TestAlarm::timerRings() {
    QFETCH(QTime, now);
    QFETCH(int, preset);
    QFETCH(QString, alarm);
    QFETCH(int, countdown);
    QFETCH(QDateTime, at);
    Started s(now.hour(), now.minute(), now.second(), at);
    Vakto& v = s.v();
    // The start date is kept to check which day the ring falls on.
    const QDate today = s.h.clock.t.date();
    // With the announcer off, the only sound and notice are the alarm's.
    SetAnnouncer(v, 0);
    // 200 sets the alarm's hh:mm with the arrows, so the seconds come out as 00.
    if (preset == 200)
        SetWithArrows(s.h, alarm.left(5));
    else if (preset < 0)
        ToggleAlarm(v);
    else if (preset >= 100)
        s.h.click(v.main.imgHotSpot[preset - 100]);
    else
        s.h.click("preset", preset);
    QFETCH(bool, settingMode);
    if (settingMode) {
        // The due values are read before the visit to setting mode; leaving without touching an
        // arrow must keep them unchanged.
        const std::int64_t due = v.alarm.alarmDue, timerDue = v.alarm.timerDue;
        const auto runFor = [&](int seconds) {
            // QTime::addSecs wraps at midnight, so 23:59:58 plus 5 gives 00:00:03.
            const QTime t = s.h.clock.t.time().addSecs(seconds);
            s.h.runTo(t.hour(), t.minute(), t.second());
        };
        runFor(5);
        s.h.click("alarm");
        QCOMPARE(v.alarm.alarmSet, std::int16_t(1));
        runFor(3); // the colon blinks meanwhile
        s.h.click("alarm");
        QCOMPARE(v.alarm.alarmSet, std::int16_t(0));
        QCOMPARE(Row(v.main.imgAlarm), alarm.left(5)); // shown with the lit colon, as armed
        QCOMPARE(v.alarm.alarmDue, due);
        QCOMPARE(v.alarm.timerDue, timerDue);
    }
    QCOMPARE(v.alarm.alarmTime, alarm);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(countdown));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(countdown == 0 ? 1 : 0));
    QFETCH(QString, notice);
    // An alarm that stayed off never touches the notifier.
    if (countdown == 0) {
        QVERIFY(s.h.notifier.calls.isEmpty());
        return;
    }
    const QTime due = QTime::fromString(alarm, QStringLiteral("hh:mm:ss"));
    // One second before the due time: silent, no notice, and still armed.
    s.h.runTo(due.addSecs(-1).hour(), due.addSecs(-1).minute(), due.addSecs(-1).second());
    QVERIFY(s.h.sound.played.isEmpty());
    QVERIFY(Notices(s.h.notifier).isEmpty());
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    s.h.runTo(due.hour(), due.minute(), due.second());
    QCOMPARE(s.h.sound.played.size(), 1);
    QCOMPARE(Notices(s.h.notifier), QStringList{notice});
    QVERIFY(s.h.notifier.showing);
    QCOMPARE(s.h.notifier.shown.showAction, QStringLiteral("Show Vakto"));
    // The ring falls on the next day whenever its time of day is earlier than the start: 02:40
    // after 11:18, or 00:05:20 after 23:50:20.
    QCOMPARE(s.h.clock.t.date(), today.addDays(due < now ? 1 : 0));
    QCOMPARE(s.h.clock.t.time(), due); // at its second on the wall clock
}

void TestAlarm::missedSecondRings_data() {
    // Each row jumps the clock past the 14:17:31 due time of a ten-minute timer within a single
    // tick.
    QTest::addColumn<int>("jump"); // seconds skipped from 14:17:25
    QTest::addColumn<QString>("notice");
    QTest::newRow("late timer, 15 s") << 15 << "Timer of 10 minutes / Rang at 14:17";
    // Two hours late, the notice gives both the due time and the ringing time; the 15-second and
    // the 3-day rows expect the plain form.
    QTest::newRow("suspended 2 hours") << 7200 << "Timer of 10 minutes / Due at 14:17, rang at 16:17";
    QTest::newRow("suspended 3 days") << 3 * 86400 << "Timer of 10 minutes / Rang at 14:17";
}

void TestAlarm::missedSecondRings() {
    QFETCH(int, jump);
    Started s(14, 7, 31);
    Vakto& v = s.v();
    SetAnnouncer(v, 0);
    s.h.click("preset", 4);
    s.h.runTo(14, 17, 25);
    QVERIFY(s.h.sound.played.isEmpty());
    // One advance and one tick stand for all the missed seconds.
    s.h.clock.advance(jump);
    s.h.tick();
    QCOMPARE(s.h.sound.played.size(), 1);
    QFETCH(QString, notice);
    QCOMPARE(Notices(s.h.notifier), QStringList{notice});
    QVERIFY(v.alarmWin.open);
    QCOMPARE(v.alarm.alarmOff, std::int16_t(1));
    QCOMPARE(Countdown(v), QStringLiteral("__"));
    QCOMPARE(Row(v.main.imgAlarm), QStringLiteral("__.__"));
    // Ninety more seconds pass, and there must be no second ring.
    for (int i = 0; i < 90; ++i) {
        s.h.clock.advance(1);
        s.h.tick();
    }
    QCOMPARE(s.h.sound.played.size(), 1); // once
}

void TestAlarm::clockSetBackRingsNothingEarly() {
    Started s(14, 7, 31);
    Vakto& v = s.v();
    SetAnnouncer(v, 0);
    s.h.click("preset", 4);
    s.h.runTo(14, 17, 25);
    // The clock goes back from 14:17:25 to 13:00:00; the alarm must not ring and must stay on.
    s.h.clock.set(13, 0, 0);
    s.h.tick();
    QVERIFY(s.h.sound.played.isEmpty());
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(60)); // 1 h 17 min ahead again
    // A forward jump that stays short of the alarm's time rings nothing either.
    s.h.clock.set(14, 10, 0);
    s.h.tick();
    QVERIFY(s.h.sound.played.isEmpty());
    // 70 full minutes passed: the steps from 60 would have reached 00 at 14:00.
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(0));
    s.h.runTo(14, 17, 31);
    QCOMPARE(s.h.sound.played.size(), 1);
}

void TestAlarm::countdownAfterGap_data() {
    // Each row arms a timer or an alarm at 14:07:31, runs to gapFrom, jumps the clock to `after`
    // in one tick and checks the countdown then.
    QTest::addColumn<QString>("alarm"); // hh:mm set with the arrows; empty: preset 45, 14:52:31
    QTest::addColumn<QTime>("gapFrom");
    QTest::addColumn<QTime>("after");
    QTest::addColumn<int>("countdown");
    // Within an hour the count is the minutes left until 14:52: 14:30:10 gives 22, 14:40:00 gives
    // 12, and going back to 14:00:10 gives 52.
    QTest::newRow("forward 22 minutes, mid-minute") << "" << QTime(14, 7, 40) << QTime(14, 30, 10) << 22;
    QTest::newRow("forward onto a full minute") << "" << QTime(14, 7, 40) << QTime(14, 40, 0) << 12;
    QTest::newRow("back 7 minutes") << "" << QTime(14, 7, 40) << QTime(14, 0, 10) << 52;
    // More than an hour ahead: the steps the missed minutes would have made, not SetAlarm's formula.
    QTest::newRow("90 minutes ahead, 3 minutes lost after reaching 00")
        << "15:37" << QTime(15, 10, 20) << QTime(15, 13, 20) << 0;
    // 15:37 armed at 14:07:31 starts at 60 and steps down to 37 by 14:30, so ten missed minutes
    // take it to 27.
    QTest::newRow("90 minutes ahead, 10 minutes lost while counting")
        << "15:37" << QTime(14, 30, 10) << QTime(14, 40, 10) << 27;
    // 16:37 starts at 30, so it already reaches 0 at 14:37 and stays there across the gap.
    QTest::newRow("2 h 30 ahead, 30 minutes lost after reaching 00")
        << "16:37" << QTime(14, 50, 10) << QTime(15, 20, 10) << 0;
    // From 15:37 the count is 17 at 14:50; thirty missed steps would go below zero, so it stops at
    // 0.
    QTest::newRow("90 minutes ahead, a 30-minute gap across the 00 stops at 00")
        << "15:37" << QTime(14, 50, 10) << QTime(15, 20, 10) << 0;
}

void TestAlarm::countdownAfterGap() {
    QFETCH(QString, alarm);
    QFETCH(QTime, gapFrom);
    QFETCH(QTime, after);
    QFETCH(int, countdown);
    Started s(14, 7, 31);
    Vakto& v = s.v();
    SetAnnouncer(v, 0);
    if (alarm.isEmpty())
        s.h.click("preset", 8);
    else
        SetWithArrows(s.h, alarm);
    const QString due = alarm.isEmpty() ? QStringLiteral("14:52:31") : alarm + QStringLiteral(":00");
    QCOMPARE(v.alarm.alarmTime, due);
    // The starting counts are 45 for the preset, 60 for 15:37 (just under 90 minutes away) and 30
    // for 16:37 (minute fields 37 − 07).
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(alarm.isEmpty() ? 45 : alarm == "15:37" ? 60 : 30));
    s.h.runTo(gapFrom.hour(), gapFrom.minute(), gapFrom.second());
    // The clock is set and ticked once, so the core sees the whole gap in one tick.
    s.h.clock.set(after.hour(), after.minute(), after.second());
    s.h.tick();
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(countdown));
    QCOMPARE(Countdown(v), QStringLiteral("%1").arg(countdown, 2, 10, QLatin1Char('0')));
    QCOMPARE(v.alarm.alarmOff, std::int16_t(0));
    // From there it steps once a minute again, and the alarm rings at its time, once.
    const QTime next = QTime(after.hour(), after.minute()).addSecs(60);
    s.h.runTo(next.hour(), next.minute(), 0);
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(std::max(0, countdown - 1)));
    const QTime ring = QTime::fromString(due, QStringLiteral("hh:mm:ss"));
    s.h.runTo(ring.addSecs(-1).hour(), ring.addSecs(-1).minute(), ring.addSecs(-1).second());
    QVERIFY(s.h.sound.played.isEmpty());
    s.h.runTo(ring.hour(), ring.minute(), ring.second());
    QCOMPARE(s.h.sound.played.size(), 1);
    // The notice kind follows how the alarm was armed: the 45-minute preset is a timer, and the
    // arrows give an alarm.
    QCOMPARE(Notices(s.h.notifier),
             QStringList{(alarm.isEmpty() ? QStringLiteral("Timer of 45 minutes") : QStringLiteral("Alarm")) +
                         QStringLiteral(" / Rang at ") + due.left(5)});
}

void TestAlarm::ringNotices_data() {
    // Each row acts after a one-minute timer rang at 14:08:31, then checks which notice is still
    // showing at 14:15:00.
    QTest::addColumn<QString>("then");  // what the user does after a timer of 1 minute rang at 14:08:31
    QTest::addColumn<QString>("shown"); // the notice left on the desktop, "" = none
    QTest::newRow("a new timer withdraws it") << "preset 10"
                                              << "";
    QTest::newRow("a timer from a hot spot withdraws it") << "hot spot 2"
                                                          << "";
    QTest::newRow("an alarm set with the arrows withdraws it") << "arrows 15:00"
                                                               << "";
    // The toggle at 14:08:31 arms 14:08:35, which rings, and its notice replaces the timer's.
    QTest::newRow("the toggle's alarm rings and replaces it") << "toggle"
                                                              << "Alarm / Rang at 14:08";
    QTest::newRow("preset 0 sets nothing and keeps it") << "preset 0"
                                                        << "Timer of 1 minute / Rang at 14:08";
    // "chime" matches none of the actions below, so the only later event is the 14:15 chime
    // itself.
    QTest::newRow("a quarter-hour chime keeps it") << "chime"
                                                   << "Timer of 1 minute / Rang at 14:08";
}

void TestAlarm::ringNotices() {
    QFETCH(QString, then);
    QFETCH(QString, shown);
    Started s(14, 7, 31);
    Vakto& v = s.v();
    // The announcer is at its default of 15, so 14:15:00 chimes.
    QCOMPARE(v.alarm.announceEvery, std::int16_t(15));
    const FakeNotifier& n = s.h.notifier;
    s.h.click("preset", 1);
    s.h.runTo(14, 8, 31);
    // The notifier sees exactly one withdraw before the ring's notice.
    QCOMPARE(n.calls, (QStringList{"withdraw", "notice Timer of 1 minute / Rang at 14:08"}));
    QVERIFY(n.showing);
    if (then == QLatin1String("preset 10"))
        s.h.click("preset", 4);
    else if (then == QLatin1String("hot spot 2"))
        s.h.click(v.main.imgHotSpot[2]);
    else if (then == QLatin1String("arrows 15:00"))
        SetWithArrows(s.h, QStringLiteral("15:00"));
    else if (then == QLatin1String("toggle"))
        s.h.click("alarmCentre");
    else if (then == QLatin1String("preset 0"))
        s.h.click("preset", 0);
    // Preset 10 and hot spot 2 are due at 14:18:31 and 15:00 is later still, so none of them rings
    // before this check.
    s.h.runTo(14, 15, 0);
    QCOMPARE(s.h.sound.played.size(), then == QLatin1String("toggle") ? 3 : 2); // the chime at 14:15 too
    QCOMPARE(n.showing, !shown.isEmpty());
    if (!shown.isEmpty()) QCOMPARE(n.shown.summary + QStringLiteral(" / ") + n.shown.body, shown);
}

// QTEST_GUILESS_MAIN creates no GUI application; these tests drive the core through the harness
// only.
QTEST_GUILESS_MAIN(TestAlarm)
#include "test_alarm.moc"
