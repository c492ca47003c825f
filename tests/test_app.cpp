// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell's core: time texts, the tick, the element layout, header buttons,
// close requests and quitting.

#include "app/access.h"
#include "app/keyboard.h"
#include "app/mainwindow.h"
#include "app/pointer.h"
#include "app/startup.h"
#include "digits/digits.h"
#include "model/timetext.h"
#include "tests/support/harness.h"

#include <QTimeZone>
#include <QtTest>

namespace {
// Digits a row of five time elements shows, as text ("14:07", blanks as " ", dark colon as ".").
QString RowText(const std::array<Element, 5>& row) {
    // Maps each element's picture index to one character. The colon and blank pictures get their
    // own marks and any other index is written as its number, so a row with digits 0, 9, 0, 5
    // around a lit colon reads "09:05".
    QString s;
    for (const Element& e : row) {
        if (e.pic.index == ColonOn)
            s += QLatin1Char(':');
        else if (e.pic.index == ColonOff)
            s += QLatin1Char('.');
        else if (e.pic.index == DigitBlank)
            s += QLatin1Char(' ');
        else
            s += QString::number(e.pic.index);
    }
    return s;
}
// Runs a script of what a user (or a reader) does, words separated by spaces:
// "do:ID" the item's action, "tick:N" N seconds ticking each, "project:K=NAME,H,M" a ledger record,
// "focus:ID" the keyboard's focus put on an item, "key:NAME" a key (Space, Return, Escape, Up).
void Script(Harness& h, const QString& script) {
    // Steps are split on spaces with empty parts dropped, so an empty script runs nothing. The
    // argument is everything after the first colon, so "project:3=Website,12,30" keeps its own
    // punctuation.
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("do")) {
            // A negative index means the id is unknown, and it fails with the step's text; the
            // action itself must also report success.
            const int i = AccessIndex(*h.v, arg.toLatin1().constData());
            QVERIFY2(i >= 0, qPrintable(step));
            QVERIFY2(AccessActivate(*h.v, i), qPrintable(step));
        } else if (what == QLatin1String("focus")) {
            // Sets the focus index directly, without a key, so the "key:" steps that follow act on
            // that item.
            h.v->access.focus = AccessIndex(*h.v, arg.toLatin1().constData());
            QVERIFY2(h.v->access.focus >= 0, qPrintable(step));
        } else if (what == QLatin1String("key")) {
            // Built once and shared by every call; a key name outside these four fails the step.
            static const QHash<QString, Key> keys{{QStringLiteral("Space"), Key::Space},
                                                  {QStringLiteral("Return"), Key::Return},
                                                  {QStringLiteral("Escape"), Key::Escape},
                                                  {QStringLiteral("Up"), Key::Up}};
            QVERIFY2(keys.contains(arg), qPrintable(step));
            KeyPress(*h.v, keys.value(arg));
        } else if (what == QLatin1String("tick")) {
            // Each second moves the clock on by one before ticking. From the start-up time
            // 14:07:31, "tick:29" ends on 14:08:00 and handles the minute turn, while "tick:28"
            // stops at 14:07:59.
            for (int n = 0; n < arg.toInt(); ++n) {
                h.clock.advance(1);
                h.tick();
            }
        } else if (what == QLatin1String("project")) {
            // The number before '=' is the 1-based project slot, so "project:3=Website,12,30"
            // writes slot index 2 with name "Website", 12 hours and 30 minutes. The part after '='
            // is expected to hold three comma-separated fields.
            const QStringList f = arg.section(QLatin1Char('='), 1).split(QLatin1Char(','));
            ProjectRec& r = h.v->punch.projects[std::size_t(arg.section(QLatin1Char('='), 0, 0).toInt() - 1)];
            r.name = f[0];
            r.hours = std::int16_t(f[1].toInt());
            r.minutes = std::int16_t(f[2].toInt());
        } else {
            QFAIL(qPrintable(step));
        }
    }
}
// What a reader is told, one "id:kind" per change, in the order of the items; a key's result last,
// as id:"words" from the focused item.
QString ChangesText(Vakto& v) {
    // A change's kind is printed as kinds[c.kind], except Say changes, which print their words
    // instead.
    static const char* const kinds[] = {"name", "checked", "shown", "hidden", "focus", "say"};
    QStringList out;
    // accessChanges calls this once to set aside what was told before the action, then expects
    // only the action's changes. Each call is therefore relied on to report only what came since
    // the previous call.
    for (const AccessChange& c : AccessChanges(v)) {
        // An item index below zero stands for a change tied to no item and prints as "none".
        const QLatin1String id(c.item >= 0 ? v.access.items[std::size_t(c.item)].id : "none");
        out << (c.kind == AccessChange::Say ? QStringLiteral("%1:\"%2\"").arg(id, c.text)
                                            : QStringLiteral("%1:%2").arg(id, QLatin1String(kinds[c.kind])));
    }
    return out.join(QLatin1Char(' '));
}
// The seconds are shown by set elements 5 and 6; their picture indices are joined, so 09:05:04
// gives "04".
QString SecondsText(const MainModel& m) {
    return QString::number(m.imgSet[5].pic.index) + QString::number(m.imgSet[6].pic.index);
}
} // namespace

// Each private slot is one Qt Test case. A slot ending in _data fills the rows that the slot of
// the same name reads with QFETCH or QTEST, and that slot then runs once per row.
class TestApp : public QObject {
    Q_OBJECT
private slots:
    void timeStrings_data();
    void timeStrings();
    void padAndSplit_data();
    void padAndSplit();
    void firstTickActsSecondTickInSameSecondDoesNothing();
    void minuteWorkOnlyOnSecondZero();
    void tickAfterGapRefreshesTheTime();
    void oneClockReadingPerTick();
    void layout_data();
    void layout();
    void stackingOnTheDescriptionLine();
    void accessItems_data();
    void accessItems();
    void accessChanges_data();
    void accessChanges();
    void accessSummary_data();
    void accessSummary();
    void headerHover_data();
    void headerHover();
    void bareMoveRestoresPresets();
    void headerXQuitsOnReleaseAnywhere();
    void headerVHidesToTray();
    void userCloseHidesAndKeepsRunning();
    void quitSavesRemovesIconAndRunsSecondPass();
    void fatalStartupEndsWithoutWriting();
    void sessionEndDuringStartupKeepsTheLedger();
};

// Besides ordinary times, the rows cover midnight and the last second of the day; every part is
// expected as two digits, leading zeros included.
void TestApp::timeStrings_data() {
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("curTime");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("second");
    QTest::newRow("9:05:03") << QTime(9, 5, 3) << "09:05:03"
                             << "09"
                             << "05"
                             << "03";
    QTest::newRow("midnight") << QTime(0, 0, 0) << "00:00:00"
                              << "00"
                              << "00"
                              << "00";
    QTest::newRow("23:59:59") << QTime(23, 59, 59) << "23:59:59"
                              << "23"
                              << "59"
                              << "59";
    QTest::newRow("noon") << QTime(12, 0, 9) << "12:00:09"
                          << "12"
                          << "00"
                          << "09";
}

void TestApp::timeStrings() {
    QFETCH(QTime, time);
    QFETCH(QString, curTime);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, second);
    Harness h;
    // Only the time of day matters; UpdateTimeStrings reads the harness clock, and the fixed date
    // just completes the QDateTime.
    h.clock.t = QDateTime(QDate(2026, 3, 29), time);
    UpdateTimeStrings(*h.v);
    QCOMPARE(h.v->curTime(), curTime);
    QCOMPARE(h.v->curHour(), hour);
    QCOMPARE(h.v->curMinute(), minute);
    QCOMPARE(h.v->curSecond(), second);
    // The digit rows follow the texts, leading zeros shown as 0.
    ShowTime(*h.v, h.v->main.imgTime);
    ShowSeconds(*h.v);
    QCOMPARE(RowText(h.v->main.imgTime), hour + QLatin1Char(':') + minute);
    QCOMPARE(SecondsText(h.v->main), second);
}

void TestApp::padAndSplit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QStringList>("parts");
    // "7:30:00" gains one leading zero, while the empty and one-character rows pass through
    // unpadded.
    QTest::newRow("7:30:00") << "7:30:00"
                             << "07:30:00" << QStringList{"07", "30", "00"};
    QTest::newRow("10:00:00") << "10:00:00"
                              << "10:00:00" << QStringList{"10", "00", "00"};
    QTest::newRow("empty") << ""
                           << "" << QStringList{"", "", ""};
    // The one-character text is cut the same fixed way as below: hour and second both take its
    // only character, and the minute is empty.
    QTest::newRow("one char") << "7"
                              << "7" << QStringList{"7", "", "7"};
    QTest::newRow("14:07:00") << "14:07:00"
                              << "14:07:00" << QStringList{"14", "07", "00"};
}

void TestApp::padAndSplit() {
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QFETCH(QStringList, parts);
    QCOMPARE(PadTime(text), padded);
    const TimeParts p = SplitTime(PadTime(text));
    QCOMPARE((QStringList{p.hour, p.minute, p.second}), parts);
    // Unpadded input is cut at fixed positions, which is why callers pad first.
    const TimeParts raw = SplitTime(QStringLiteral("9:05:03"));
    // The hour is the first two characters, the minute the two starting at position 3, and the
    // second the last two. For "9:05:03" that yields "9:", "5:" and "03".
    QCOMPARE((QStringList{raw.hour, raw.minute, raw.second}), (QStringList{"9:", "5:", "03"}));
}

void TestApp::firstTickActsSecondTickInSameSecondDoesNothing() {
    Harness h;
    // Start-up handles 09:05:03; moving the clock to 09:05:04 makes the first tick fall in a new
    // second.
    h.clock.set(9, 5, 3);
    QVERIFY(h.start());
    h.clock.set(9, 5, 4);
    h.v->alarm.alarmSet = 1; // the colon blinks once per handled second
    // This tick handles 09:05:04: the time text, the seconds digits and the blinking colon all
    // change.
    h.tick();
    QCOMPARE(h.v->curTime(), QStringLiteral("09:05:04"));
    QCOMPARE(SecondsText(h.v->main), QStringLiteral("04"));
    const PicRef colon = h.v->main.imgAlarm[2].pic;
    h.tick(); // same second: nothing at all, not even the colon
    // The colon's picture is what shows the work: if it is unchanged, the second tick did nothing.
    QCOMPARE(h.v->main.imgAlarm[2].pic, colon);
    // lastTickTime holds the TickKey of the handled second, the value that a later tick in the
    // same second is compared with.
    QCOMPARE(h.v->app.lastTickTime, TickKey(h.clock.t));
}

void TestApp::minuteWorkOnlyOnSecondZero() {
    Harness h;
    // Start-up at 09:05:58 paints the hh:mm row once.
    h.clock.set(9, 5, 58);
    QVERIFY(h.start());
    QCOMPARE(RowText(h.v->main.imgTime), QStringLiteral("09:05"));
    h.clock.set(9, 6, 59); // the minute changed but this tick is not on second 00
    // A normal one-second step: make the previous second the last handled one.
    h.v->app.lastTickTime = TickKey(h.clock.t) - 1;
    // The UTC milliseconds are set back one second too. With both marks a second earlier, the jump
    // from 09:05:58 counts as a normal step, not a gap. A gap would refresh the row at once and
    // hide what is checked.
    h.v->app.lastTickUtcMs = h.clock.t.toMSecsSinceEpoch() - 1000;
    h.tick();
    // Still "09:05": on 09:06:59 the row is left alone, because only second 00 does the minute's
    // work.
    QCOMPARE(RowText(h.v->main.imgTime), QStringLiteral("09:05"));
    h.clock.set(9, 7, 0);
    h.tick();
    // On 09:07:00 the row is refreshed from the current time and goes straight from 09:05 to
    // 09:07.
    QCOMPARE(RowText(h.v->main.imgTime), QStringLiteral("09:07"));
    QCOMPARE(SecondsText(h.v->main), QStringLiteral("00"));
}

void TestApp::tickAfterGapRefreshesTheTime() {
    // After a suspend the hh:mm digits must not keep showing the old minute until the next 00.
    Harness h;
    h.clock.set(9, 5, 10);
    QVERIFY(h.start());
    h.tick();
    // The clock jumps 40 minutes and 20 seconds, so no tick falls on a second 00 between the two
    // readings.
    h.clock.set(9, 45, 30);
    h.tick();
    // The row shows the new minute at once, although 09:45:30 is not on second 00.
    QCOMPARE(RowText(h.v->main.imgTime), QStringLiteral("09:45"));
    // The system's zone changes between start-up and the first tick: that tick shows the new hour.
    Harness z;
    // The start-up instant is 09:05:10 UTC. Moving the clock to Tokyo, nine hours ahead of UTC,
    // makes that same instant read 18:05 locally.
    z.clock.t = QDateTime(QDate(2026, 12, 9), QTime(9, 5, 10), QTimeZone("UTC"));
    QVERIFY(z.start());
    z.clock.moveTo(QTimeZone("Asia/Tokyo"));
    z.tick();
    QCOMPARE(RowText(z.v->main.imgTime), QStringLiteral("18:05"));
}

void TestApp::oneClockReadingPerTick() {
    // The clock turns 09:15:00 while a tick is under way: that tick handles 09:14:59 only, and the
    // minute's work is done once, by the next tick.
    Harness h;
    // ScriptedClock hands out its scripted times, one per reading, and counts the readings in
    // calls. The Vakto below runs on it, with the harness's other ports, so the harness's own
    // clock plays no part.
    ScriptedClock clock;
    const QDate d(2026, 12, 9);
    clock.script = {QDateTime(d, QTime(9, 14, 58))};
    Vakto v(Ports{clock, h.sound, h.browser, h.dialogs, h.tray, h.window, h.notifier}, h.dir.path());
    QVERIFY(Startup(v));
    Tick(v);
    // The point lies inside imgPunchUp1, whose rect is (8, 33, 31, 29).
    PointerPress(v, {8 + 15, 33 + 14}, 1); // project 1
    // Dial elements are placed relative to picClock at (248, 20). imgPunch lies at (0, 107) on the
    // dial with size 30, so this point is its middle.
    PointerPress(v, {248 + 15, 20 + 107 + 15}, 1);
    PointerRelease(v, {248 + 15, 20 + 107 + 15}, 1, 0); // punch on
    // The point lies inside imgFixed4, at (221, 164, 23, 24); its preset sets a 10-minute
    // countdown from 09:14:58.
    PointerPress(v, {221 + 11, 164 + 12}, 1);
    PointerRelease(v, {221 + 11, 164 + 12}, 1, 0); // preset 10: 09:24:58
    // Punching starts with no minutes counted.
    QCOMPARE(v.punch.punchMinutes, std::int16_t(0));
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(10));
    // Two readings are queued: a tick that read the clock twice would see 09:15:00 partway
    // through. calls is reset so that only this tick's readings are counted.
    clock.script = {QDateTime(d, QTime(9, 14, 59)), QDateTime(d, QTime(9, 15, 0))};
    clock.calls = 0;
    Tick(v);
    // Exactly one reading, so everything in this tick uses 09:14:59.
    QCOMPARE(clock.calls, std::size_t(1));
    QCOMPARE(v.curTime(), QStringLiteral("09:14:59"));
    QCOMPARE(v.analog.secondEnd, QPoint(63, 14)); // the hands show the same second
    // Second 59 does no minute's work, so the punched minutes are still zero.
    QCOMPARE(v.punch.punchMinutes, std::int16_t(0));
    Tick(v);
    Tick(v); // same second again: nothing
    // The second tick reads 09:15:00. The third tick finds that second already handled, so the
    // minute's work below happened only once.
    QCOMPARE(v.curTime(), QStringLiteral("09:15:00"));
    // The minute turn adds one punched minute and takes the countdown from 10 to 9.
    QCOMPARE(v.punch.punchMinutes, std::int16_t(1));
    QCOMPARE(v.alarm.countdownMinutes, std::int16_t(9));
    // 09:15 is a quarter hour, which the announcer's start-up period of 15 minutes marks with one
    // sound.
    QCOMPARE(h.sound.played.size(), 1); // the announcer's quarter, once
}

// Each row names an element by its name, plus its index for elements in a group. The dial rows at
// the end, such as imgMark and imgPunch, are relative to picClock's top-left corner at (248, 20).
void TestApp::layout_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("visible");
    QTest::newRow("imgHeader") << "imgHeader" << QRect(2, 0, 50, 20) << true;
    QTest::newRow("imgAuthor") << "imgAuthor" << QRect(264, 0, 25, 17) << true;
    QTest::newRow("imgHeaderX") << "imgHeaderX" << QRect(298, 0, 28, 20) << true;
    QTest::newRow("imgHeaderV") << "imgHeaderV" << QRect(326, 0, 55, 20) << true;
    QTest::newRow("imgPunchUp(1)") << "imgPunchUp1" << QRect(8, 33, 31, 29) << true;
    QTest::newRow("imgPunchUp(3)") << "imgPunchUp3" << QRect(72, 33, 31, 29) << true;
    QTest::newRow("imgPunchUp(5)") << "imgPunchUp5" << QRect(40, 62, 31, 29) << true;
    QTest::newRow("imgPunchUp(12)") << "imgPunchUp12" << QRect(72, 120, 31, 29) << true;
    QTest::newRow("imgTime(2) colon") << "imgTime2" << QRect(160, 34, 8, 50) << true;
    QTest::newRow("imgTime(4)") << "imgTime4" << QRect(192, 34, 26, 50) << true;
    QTest::newRow("imgSet(5)") << "imgSet5" << QRect(220, 25, 9, 17) << true;
    // Hidden at start-up, like the four elements of the description line below.
    QTest::newRow("imgCorrect(3)") << "imgCorrect3" << QRect(195, 84, 22, 9) << false;
    QTest::newRow("imgAlarm(0)") << "imgAlarm0" << QRect(112, 96, 26, 50) << true;
    QTest::newRow("picClock") << "picClock" << QRect(248, 20, 137, 137) << true;
    QTest::newRow("lblDescLeft") << "lblDescLeft" << QRect(8, 170, 4, 15) << false;
    QTest::newRow("lblDescription") << "lblDescription" << QRect(12, 170, 93, 15) << false;
    QTest::newRow("txtDescription") << "txtDescription" << QRect(12, 170, 76, 15) << false;
    QTest::newRow("imgDescription") << "imgDescription" << QRect(86, 170, 19, 15) << false;
    QTest::newRow("imgFixed(0)") << "imgFixed0" << QRect(106, 164, 28, 24) << true;
    QTest::newRow("imgFixed(4)") << "imgFixed4" << QRect(221, 164, 23, 24) << true;
    QTest::newRow("imgFixed(9)") << "imgFixed9" << QRect(356, 164, 28, 24) << true;
    QTest::newRow("imgSet(0) on the dial") << "imgSet0" << QRect(114, 5, 9, 17) << true;
    QTest::newRow("imgSet(2) on the dial") << "imgSet2" << QRect(-1, 5, 9, 17) << true;
    QTest::newRow("imgMark") << "imgMark" << QRect(64, 4, 9, 9) << true;
    QTest::newRow("imgCenter") << "imgCenter" << QRect(60, 60, 18, 18) << true;
    QTest::newRow("imgPunch") << "imgPunch" << QRect(0, 107, 30, 30) << true;
    QTest::newRow("imgEach") << "imgEach" << QRect(107, 107, 30, 30) << true;
}

void TestApp::layout() {
    QFETCH(QString, element);
    QFETCH(QRect, rect);
    QFETCH(bool, visible);
    // Checked on a freshly built model, without start-up.
    Harness h;
    const Element* found = nullptr;
    // Both orders are searched. An element with a negative index is matched by its name alone, and
    // a later match replaces an earlier one.
    for (auto* order : {&h.v->main.mainOrder, &h.v->main.dialOrder})
        for (const Element* e : *order)
            if (QString::fromLatin1(e->name) + (e->index >= 0 ? QString::number(e->index) : QString()) == element)
                found = e;
    QVERIFY2(found, qPrintable(element));
    QCOMPARE(found->rect, rect);
    QCOMPARE(found->visible, visible);
}

void TestApp::stackingOnTheDescriptionLine() {
    Harness h;
    MainModel& m = h.v->main;
    // The description line starts hidden, so its elements are shown first to check how they stack.
    for (Element* e : {&m.lblDescription, &m.txtDescription, &m.imgDescription})
        e->visible = true;
    // The text box lies over the label; the confirm button over the label's right end.
    QCOMPARE(HitTest(*h.v, {20, 175}), &m.txtDescription);
    // (100, 175) is past the text box's right edge at 88 but inside both the label and the confirm
    // button (x 86 to 105); the button wins.
    QCOMPARE(HitTest(*h.v, {100, 175}), &m.imgDescription);
    QCOMPARE(HitTest(*h.v, {240, 100}), nullptr); // bare skin left of the dial
    // In dial coordinates this is (68, 8), inside imgMark at (64, 4, 9, 9), which lies over
    // picClock.
    QCOMPARE(HitTest(*h.v, {248 + 64 + 4, 20 + 4 + 4}), &m.imgMark);
    // In dial coordinates this is (30, 40), which touches no dial element, so the dial picture
    // itself is hit.
    QCOMPARE(HitTest(*h.v, {248 + 30, 20 + 40}), &m.picClock);
}

void TestApp::accessItems_data() {
    QTest::addColumn<QString>("script"); // after start-up at 14:07:31
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("visible");
    // Roles are carried as ints so that the rows can hold them; the test compares against
    // int(role).
    const int button = int(AccessRole::Button), toggle = int(AccessRole::Toggle), label = int(AccessRole::Label),
              choice = int(AccessRole::Choice);
    QTest::newRow("the time, no seconds") << ""
                                          << "time" << label << "14:07" << false << true;
    // Preset ids count from 0: preset4 is the 10-minute timer and preset9 the 60-minute one. A
    // single minute takes the singular word.
    QTest::newRow("preset 00") << ""
                               << "preset0" << button << "Timer 0 minutes" << false << true;
    QTest::newRow("preset 01") << ""
                               << "preset1" << button << "Timer 1 minute" << false << true;
    QTest::newRow("preset 10") << ""
                               << "preset4" << button << "Timer 10 minutes" << false << true;
    QTest::newRow("preset 60") << ""
                               << "preset9" << button << "Timer 60 minutes" << false << true;
    QTest::newRow("header alarm, off") << ""
                                       << "alarmHeader" << toggle << "Alarm" << false << true;
    // A timer preset also switches the alarm on.
    QTest::newRow("header alarm, on by preset 10") << "do:preset4"
                                                   << "alarmHeader" << toggle << "Alarm" << true << true;
    QTest::newRow("centre alarm, on by its own action") << "do:alarmCentre"
                                                        << "alarmCentre" << toggle << "Alarm" << true << true;
    // Both alarm items act on one alarm: switching it on at the centre and off at the header
    // leaves the centre unchecked.
    QTest::newRow("centre alarm, off again") << "do:alarmCentre do:alarmHeader"
                                             << "alarmCentre" << toggle << "Alarm" << false << true;
    QTest::newRow("countdown, none") << ""
                                     << "countdown" << label << "No countdown" << false << true;
    QTest::newRow("countdown of preset 10") << "do:preset4"
                                            << "countdown" << label << "Countdown 10 minutes" << false << true;
    // From 14:07:31, tick:29 reaches 14:08:00, and the countdown drops from 10 to 9 minutes.
    QTest::newRow("countdown a minute later") << "do:preset4 tick:29"
                                              << "countdown" << label << "Countdown 9 minutes" << false << true;
    QTest::newRow("alarm digits, blank") << ""
                                         << "alarm" << button << "Alarm time not set" << false << true;
    // 14:07:31 plus 10 minutes shows as 14:17, with the seconds dropped.
    QTest::newRow("alarm digits of preset 10") << "do:preset4"
                                               << "alarm" << button << "Alarm time 14:17" << false << true;
    // Setting mode starts from the current time, and arrow3 steps the minute from 14:07 to 14:08.
    QTest::newRow("alarm digits in setting mode") << "do:alarm"
                                                  << "alarm" << button << "Alarm time 14:07" << false << true;
    QTest::newRow("alarm digits, minute stepped") << "do:alarm do:arrow3"
                                                  << "alarm" << button << "Alarm time 14:08" << false << true;
    // The arrows stay hidden until setting mode shows them.
    QTest::newRow("hour arrow, hidden") << ""
                                        << "arrow1" << button << "Hour up" << false << false;
    QTest::newRow("hour arrow in setting mode") << "do:alarm"
                                                << "arrow1" << button << "Hour up" << false << true;
    QTest::newRow("minute tens arrow") << "do:alarm"
                                       << "arrow2" << button << "Minute tens up" << false << true;
    QTest::newRow("project 3") << ""
                               << "project3" << choice << "Project 3, 0 hours 0 minutes" << false << true;
    // A named project is written "Project N: name"; an unnamed one only "Project N".
    QTest::newRow("project 3 with hours, selected")
        << "project:3=Website,12,30 do:project3"
        << "project3" << choice << "Project 3: Website, 12 hours 30 minutes" << true << true;
    QTest::newRow("project 1, one hour one minute")
        << "project:1=Mail,1,1"
        << "project1" << choice << "Project 1: Mail, 1 hour 1 minute" << false << true;
    // Choosing project 5 clears project 3's check, so one project is selected at a time.
    QTest::newRow("project 3 selected, then 5")
        << "do:project3 do:project5"
        << "project3" << choice << "Project 3, 0 hours 0 minutes" << false << true;
    // The line is hidden, with an empty name, until a project is selected; then it shows the
    // project and its time, "[0:00]".
    QTest::newRow("description line, hidden") << ""
                                              << "description" << button << "" << false << false;
    QTest::newRow("description line of project 3") << "do:project3"
                                                   << "description" << button << "Project 3 [0:00]" << false << true;
    QTest::newRow("punch clock, off") << ""
                                      << "punch" << toggle << "Punch clock off" << false << true;
    QTest::newRow("punch clock, on") << "do:punch"
                                     << "punch" << toggle << "Punch clock on, 0 minutes" << true << true;
    // tick:29 crosses 14:08:00 and counts one punched minute.
    QTest::newRow("punch clock, a minute on") << "do:punch tick:29"
                                              << "punch" << toggle << "Punch clock on, 1 minute" << true << true;
    QTest::newRow("announcer at start") << ""
                                        << "announcer" << button << "Announcer every 15 minutes" << false << true;
    QTest::newRow("announcer clicked") << "do:announcer"
                                       << "announcer" << button << "Announcer every 20 minutes" << false << true;
    // Four clicks step the announcer's period from 15 minutes through to off; the first click
    // lands on 20.
    QTest::newRow("announcer clicked to off") << "do:announcer do:announcer do:announcer do:announcer"
                                              << "announcer" << button << "Announcer off" << false << true;
    QTest::newRow("hot spot 3") << ""
                                << "hotspot3" << button << "Dial timer 15 minutes" << false << true;
    QTest::newRow("hot spot 0, below the mark") << ""
                                                << "hotspot0" << button << "Dial timer 0 minutes" << false << true;
    QTest::newRow("hide") << ""
                          << "hide" << button << "Hide to tray" << false << true;
    QTest::newRow("quit") << ""
                          << "quit" << button << "Quit" << false << true;
    QTest::newRow("link") << ""
                          << "link" << int(AccessRole::Link) << "Maker's web page" << false << true;
}

void TestApp::accessItems() {
    QFETCH(QString, script);
    QFETCH(QString, id);
    Harness h;
    QVERIFY(h.start());
    // Start-up at 14:07:31 and one tick; the row's script then runs from that second.
    h.tick();
    Script(h, script);
    const int i = AccessIndex(*h.v, id.toLatin1().constData());
    QVERIFY(i >= 0);
    // QTEST compares with the current row's column of the same name.
    QTEST(int(h.v->access.items[std::size_t(i)].role), "role");
    QTEST(AccessName(*h.v, i), "name");
    QTEST(AccessChecked(*h.v, i), "checked");
    QTEST(AccessVisible(*h.v, i), "visible");
    const AccessRole role = h.v->access.items[std::size_t(i)].role;
    // Only toggles and choices may report being checkable.
    QCOMPARE(AccessCheckable(*h.v, i), role == AccessRole::Toggle || role == AccessRole::Choice);
    // A shown button's action lands on the button itself, whatever lies over part of it.
    const AccessItem& it = h.v->access.items[std::size_t(i)];
    // Labels and hidden items have no click to check.
    if (it.role == AccessRole::Label || !AccessVisible(*h.v, i)) return;
    const std::optional<QPoint> at = AccessClickPoint(*h.v, i);
    QVERIFY(at);
    // The click point must hit the item's own target, so the chosen point has to avoid any part
    // covered by another element.
    QCOMPARE(HitTest(*h.v, *at), it.target);
}

// Each row lists the told changes in item order, with the said result of a key last.
void TestApp::accessChanges_data() {
    QTest::addColumn<QString>("before"); // after start-up at 14:07:31
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told");
    QTest::newRow("alarm switched on") << ""
                                       << "do:alarmHeader"
                                       << "alarmHeader:checked alarmCentre:checked countdown:name alarm:name";
    QTest::newRow("alarm switched off") << "do:preset4"
                                        << "do:alarmCentre"
                                        << "alarmHeader:checked alarmCentre:checked countdown:name alarm:name";
    // tick:60 ends at 14:08:31, past the 1-minute timer set at 14:07:31. The minute turn
    // (time:name) and the alarm's checked changes are told together.
    QTest::newRow("the alarm rings") << "do:preset1"
                                     << "tick:60"
                                     << "alarmHeader:checked time:name alarmCentre:checked countdown:name alarm:name";
    QTest::newRow("project selected") << ""
                                      << "do:project3"
                                      << "project3:checked description:shown description:name";
    QTest::newRow("another project") << "do:project3"
                                     << "do:project5"
                                     << "project3:checked project5:checked description:name";
    QTest::newRow("punch clock started") << ""
                                         << "do:punch"
                                         << "punch:name punch:checked";
    // From 14:07:31, tick:40 crosses 14:08:00, so one minute is on the punch clock when it stops.
    QTest::newRow("punch clock stopped") << "do:punch tick:40"
                                         << "do:punch"
                                         << "punch:name punch:checked";
    QTest::newRow("a punched minute") << "do:punch"
                                      << "tick:29"
                                      << "time:name punch:name";
    // 28 seconds end at 14:07:59: the seconds change on every tick, but none of that is told.
    QTest::newRow("seconds pass: nothing") << ""
                                           << "tick:28"
                                           << "";
    // The 28 seconds before end on 14:07:59, so the one tick reaches 14:08:00 and only the time's
    // name changes.
    QTest::newRow("the minute turns") << "tick:28"
                                      << "tick:1"
                                      << "time:name";
    QTest::newRow("a timer's seconds: nothing") << "do:preset4"
                                                << "tick:28"
                                                << "";
    // The colon blinks in setting mode, but no reader is told.
    QTest::newRow("setting mode's blinking colon: nothing") << "do:alarm"
                                                            << "tick:5"
                                                            << "";
    QTest::newRow("setting mode shows the arrows") << ""
                                                   << "do:alarm"
                                                   << "alarm:name arrow0:shown arrow1:shown arrow2:shown arrow3:shown";
    // A key's result, said once from the focus, after what the reader is told anyway.
    QTest::newRow("Space on preset 10: the timer and its alarm time")
        << "focus:preset4"
        << "key:Space"
        << "alarmHeader:checked alarmCentre:checked countdown:name alarm:name preset4:\"Timer 10 minutes, alarm "
           "14:17\"";
    QTest::newRow("Space on the alarm switch: on, with its time")
        << "focus:alarmCentre"
        << "key:Space"
        << "alarmHeader:checked alarmCentre:checked countdown:name alarm:name alarmCentre:\"Alarm on, 14:07\"";
    QTest::newRow("Space on the header's alarm: off")
        << "do:preset4 focus:alarmHeader"
        << "key:Space"
        << "alarmHeader:checked alarmCentre:checked countdown:name alarm:name alarmHeader:\"Alarm off\"";
    QTest::newRow("Space on the digits: setting mode entered")
        << "focus:alarm"
        << "key:Space"
        << "alarm:name arrow0:shown arrow1:shown arrow2:shown arrow3:shown alarm:\"Setting the alarm, 14:07\"";
    // Up steps the minute from 14:07 to 14:08 and moves the focus to arrow3, which says the new
    // time.
    QTest::newRow("Up: the new time") << "focus:alarm key:Space"
                                      << "key:Up"
                                      << "alarm:name arrow3:focus arrow3:\"14:08\"";
    // Return leaves setting mode with the alarm on at 14:08 and hides the arrows, so the focus
    // goes back to the digits.
    QTest::newRow("Return: setting mode left, the alarm on")
        << "focus:alarm key:Space key:Up"
        << "key:Return"
        << "alarmHeader:checked alarmCentre:checked countdown:name arrow0:hidden arrow1:hidden arrow2:hidden "
           "arrow3:hidden alarm:focus alarm:\"Setting left, alarm on, 14:08\"";
    // Escape leaves the alarm off, and the digits' name changes back.
    QTest::newRow("Escape: setting mode left as it was")
        << "focus:alarm key:Space key:Up"
        << "key:Escape"
        << "alarm:name arrow0:hidden arrow1:hidden arrow2:hidden arrow3:hidden alarm:focus alarm:\"Setting left, alarm "
           "off\"";
    QTest::newRow("Space on the announcer: its new period")
        << "focus:announcer"
        << "key:Space"
        << "announcer:name announcer:\"Announcer every 20 minutes\"";
    QTest::newRow("Space on the punch clock: started on the project")
        << "do:project3 focus:punch"
        << "key:Space"
        << "punch:name punch:checked punch:\"Punch clock on, project 3\"";
    // tick:40 crosses 14:08:00, so stopping adds one minute to project 3, which changes its name
    // and the description line.
    QTest::newRow("Space on the punch clock: stopped, the minutes added")
        << "do:project3 do:punch tick:40 focus:punch"
        << "key:Space"
        << "project3:name description:name punch:name punch:checked punch:\"Punch clock off, 1 minute added to project "
           "3\"";
    QTest::newRow("Space on a project: its name and time")
        << "project:3=Website,12,30 focus:project3"
        << "key:Space"
        << "project3:checked description:shown description:name project3:\"Project 3: Website, 12 hours 30 minutes\"";
    // Cancelling hides both the editor and its confirm button and puts the focus back on the
    // description line.
    QTest::newRow("Escape in the name: the rename cancelled")
        << "do:project3 do:description focus:editor"
        << "key:Escape"
        << "editor:hidden confirm:hidden description:focus description:\"Rename cancelled\"";
    QTest::newRow("Return in the name: the name kept")
        << "project:3=Website,0,0 do:project3 do:description focus:editor"
        << "key:Return"
        << "editor:hidden confirm:hidden description:focus description:\"Name kept: Website\"";
    // The next tick does not repeat the result the key already said.
    QTest::newRow("a result is said once, not again a second later") << "focus:preset4 key:Space"
                                                                     << "tick:1"
                                                                     << "";
}

void TestApp::accessChanges() {
    QFETCH(QString, before);
    QFETCH(QString, action);
    Harness h;
    QVERIFY(h.start());
    h.tick();
    Script(h, before);
    ChangesText(*h.v); // what a reader was told up to here
    MainModel& m = h.v->main;
    // Gathers the elements of both the window and the dial, so that any changed element counts.
    std::vector<Element*> all = m.mainOrder;
    all.insert(all.end(), m.dialOrder.begin(), m.dialOrder.end());
    for (Element* e : all)
        e->dirty = false; // painted, as the window does every second
    Script(h, action);
    // The window asks only after a change of an element a reader may hear of: such a change comes
    // with everything a reader is told, and with nothing else.
    const bool heard =
        std::any_of(all.begin(), all.end(), [&](Element* e) { return e->dirty && AccessHeard(*h.v, *e); });
    QFETCH(QString, told);
    QCOMPARE(heard, !told.isEmpty());
    // Only the changes since the earlier call, in the order the row expects.
    QTEST(ChangesText(*h.v), "told");
}

void TestApp::accessSummary_data() {
    QTest::addColumn<QString>("script"); // after start-up at 14:07:31
    QTest::addColumn<QString>("summary");
    QTest::newRow("at start") << ""
                              << "14:07, alarm off";
    QTest::newRow("a timer of 10 minutes") << "do:preset4"
                                           << "14:07, alarm 14:17 in 10 minutes";
    // preset2 sets an alarm shown as 14:10. tick:89 ends at 14:09:00, one minute before it.
    QTest::newRow("one minute left") << "do:preset2 tick:89"
                                     << "14:09, alarm 14:10 in 1 minute";
    // preset9 is 60 minutes, so the alarm is 15:07, "in 1 hour"; the selected project is appended.
    QTest::newRow("an hour and more") << "do:preset9 do:project3"
                                      << "14:07, alarm 15:07 in 1 hour, project 3 selected";
    // Three hour steps in setting mode, then do:alarm again to leave it, take the alarm to 17:07,
    // 3 hours ahead.
    QTest::newRow("an alarm set later today") << "do:alarm do:arrow1 do:arrow1 do:arrow1 do:alarm"
                                              << "14:07, alarm 17:07 in 3 hours";
    // Two arrow0 steps give 00:07. That time lies on the next day and counts as 10 hours ahead of
    // 14:07.
    QTest::newRow("tomorrow's alarm, past midnight") << "do:alarm do:arrow0 do:arrow0 do:alarm"
                                                     << "14:07, alarm 00:07 in 10 hours";
    // With the alarm off, the punch clock's project is appended.
    QTest::newRow("the punch clock on project 3") << "do:project3 do:punch"
                                                  << "14:07, alarm off, punch clock on project 3";
}

void TestApp::accessSummary() {
    QFETCH(QString, script);
    Harness h;
    QVERIFY(h.start());
    h.tick();
    Script(h, script);
    QTEST(AccessSummary(*h.v), "summary");
}

void TestApp::headerHover_data() {
    // The path is a list of window points visited in order. xPic and vPic are the expected picture
    // indices: 1 while hovered, 0 otherwise.
    QTest::addColumn<QList<QPoint>>("path");
    QTest::addColumn<int>("xPic");
    QTest::addColumn<int>("vPic");
    QTest::newRow("over X") << QList<QPoint>{{300, 5}} << 1 << 0;
    // Moving straight from X to V clears X's hover as V's is set.
    QTest::newRow("X straight onto V") << QList<QPoint>{{300, 5}, {330, 5}} << 0 << 1;
    QTest::newRow("V then bare window") << QList<QPoint>{{330, 5}, {240, 100}} << 0 << 0;
    // (280, 60) lies on the dial, which also clears the header's hover.
    QTest::newRow("X then dial surface") << QList<QPoint>{{300, 5}, {280, 60}} << 0 << 0;
    // Leaving the window sends no move to it, so the hover picture stays until the pointer is back.
    QTest::newRow("X then out through the top edge")
        << QList<QPoint>{{300, 5}, {300, 0}, {300, -1}, {301, -20}} << 1 << 0;
    // The hover lasts through the points outside, and the first move back over the bare window
    // clears it.
    QTest::newRow("V, out through the top, back over the bare window")
        << QList<QPoint>{{330, 3}, {330, -1}, {240, -5}, {240, 100}} << 0 << 0;
}

void TestApp::headerHover() {
    QFETCH(QList<QPoint>, path);
    QFETCH(int, xPic);
    QFETCH(int, vPic);
    Harness h;
    QVERIFY(h.start());
    for (const QPoint& p : path)
        h.move(p);
    QCOMPARE(h.v->main.imgHeaderX.pic, (PicRef{Strip::imgHeaderX, std::int16_t(xPic)}));
    QCOMPARE(h.v->main.imgHeaderV.pic, (PicRef{Strip::imgHeaderV, std::int16_t(vPic)}));
    // The tag carries the same index as text.
    QCOMPARE(h.v->main.imgHeaderX.tag, QString::number(xPic));
    QCOMPARE(h.v->main.imgHeaderV.tag, QString::number(vPic));
}

void TestApp::bareMoveRestoresPresets() {
    Harness h;
    QVERIFY(h.start());
    for (int i = 0; i < 10; ++i)
        SetPic(h.v->main.imgFixed[i], Strip::imgFixed, i + 10);
    // (240, 100) is bare skin that hits no element, as stackingOnTheDescriptionLine checks.
    h.move({240, 100});
    for (int i = 0; i < 10; ++i)
        QCOMPARE(h.v->main.imgFixed[i].pic, (PicRef{Strip::imgFixed, std::int16_t(i)}));
}

void TestApp::headerXQuitsOnReleaseAnywhere() {
    Harness h;
    QVERIFY(h.start());
    // Press on the quit item.
    h.press("quit");
    h.move({100, 100}, 1);
    // The press and a move elsewhere do not end the program yet.
    QVERIFY(!h.window.ended);
    // Releasing away from X still quits.
    h.release({100, 100});
    QVERIFY(h.window.ended);
    QCOMPARE(h.window.status, 0);
    // The tray icon is removed on the way out.
    QVERIFY(h.tray.calls.contains(QStringLiteral("remove")));
}

void TestApp::headerVHidesToTray() {
    Harness h;
    QVERIFY(h.start());
    h.press("hide", -1, 2); // any button
    // Releasing at (5, 190), away from V, still hides the window.
    h.release({5, 190}, 2);
    QVERIFY(h.window.minimised);
    QVERIFY(!h.window.visible);
    // Hidden to the tray, not ended.
    QVERIFY(!h.window.ended);
}

void TestApp::userCloseHidesAndKeepsRunning() {
    Harness h;
    QVERIFY(h.start());
    // A user close returns true and hides the window instead of ending the program.
    QVERIFY(OnCloseRequest(*h.v, true));
    QVERIFY(!h.window.visible);
    QVERIFY(h.window.minimised);
    h.clock.advance(1);
    h.tick(); // the tick goes on while hidden
    // After the hidden tick, curTime follows the clock.
    QCOMPARE(h.v->curTime(), FormatTime(h.clock.t.time()));
    QVERIFY(!h.window.ended);
}

void TestApp::quitSavesRemovesIconAndRunsSecondPass() {
    Harness h;
    QVERIFY(h.start());
    // The real shell's unload raises the (non-user) close request and the unload.
    h.window.onUnload = [&] {
        // The non-user close request returns false.
        QVERIFY(!OnCloseRequest(*h.v, false));
        OnUnload(*h.v);
    };
    // Removing the ledger first shows that quitting writes it.
    QFile::remove(h.ledgerPath());
    QuitProgram(*h.v);
    // quitPass reaches 2 with a single unload, so the second pass ran without unloading again.
    QCOMPARE(h.v->app.quitPass, 2);
    QCOMPARE(h.window.unloads, 1);
    QVERIFY(h.window.ended);
    // remove is called twice during the quit.
    QCOMPARE(h.tray.calls.count(QStringLiteral("remove")), 2);
    QVERIFY(h.dialogs.messages.isEmpty());
    QCOMPARE(h.ledgerBytes(), SuppliedLedger()); // written again on the way out
    // Nothing runs after the end.
    const QString before = h.v->curTime();
    h.clock.advance(5);
    // A tick after the end leaves curTime unchanged.
    h.tick();
    QCOMPARE(h.v->curTime(), before);
}

void TestApp::fatalStartupEndsWithoutWriting() {
    Harness h(QByteArray(), false); // no ledger at all
    // Start-up reports failure.
    QVERIFY(!h.start());
    QVERIFY(h.window.ended);
    // The program ends with a nonzero status.
    QVERIFY(h.window.status != 0);
    QCOMPARE(h.dialogs.errors.size(), 1);
    // The failed start-up creates no ledger file.
    QVERIFY(!QFile::exists(h.ledgerPath()));
}

void TestApp::sessionEndDuringStartupKeepsTheLedger() {
    // A tray that refuses the icon: start-up stops at its message, before the ledger is read; the
    // session ends meanwhile.
    const QByteArray mine = SuppliedLedger().replace("0\t0\t", "7\t42\t");
    // Confirms that the supplied ledger held the pattern, so the two really differ.
    QVERIFY(mine != SuppliedLedger());
    Harness h(mine);
    h.tray.refuses = true;
    // The session ends while the tray's message is open.
    h.dialogs.whileMessageOpen = [&] { OnSessionEnd(*h.v); };
    // Start-up may report either result, as long as the program has ended.
    QVERIFY(!h.start() || h.window.ended);
    QCOMPARE(h.dialogs.messages, QStringList{QStringLiteral("Unable to add icon to system tray")});
    QVERIFY(h.window.ended);
    // A session end exits with status 0.
    QCOMPARE(h.window.status, 0);
    QVERIFY(h.dialogs.errors.isEmpty());
    // The bytes are unchanged, so the ledger was not written.
    QCOMPARE(h.ledgerBytes(), mine);
}

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication. The .moc include supplies the
// meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestApp)
#include "test_app.moc"
