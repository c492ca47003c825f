// SPDX-License-Identifier: GPL-3.0-or-later
// The punch clock, the project buttons and the description line, driven through the window's
// pointer routing with a fake clock; the ledger file on disk is checked after each change.
#include "app/startup.h"
#include "punch/ledger.h"
#include "punch/punch.h"
#include "punch/worklog.h"
#include "tests/support/harness.h"

#include <QtTest>

namespace {

// Exercises the punch clock, the project buttons, the description editor and the work log through
// the Harness, which drives the program with a fake clock and records the dialogs it shows. Each
// test builds a ledger with Ledger or literal bytes, starts the Harness, and acts through presses,
// clicks, ticks and direct calls such as AdjustPunch, AddToProject or EditSession. It then checks
// memory, the shown pictures via Digits and Pressed, and the ledger and work log read back from
// disk with OnDisk and LogOnDisk. Header is the heading every rewritten ledger starts with, so
// expected file bytes are built on it.
const QByteArray Header = "#\th\tm\tproject\r\n\r\n";

// The three punch digits as "h t u", blank shown as "-".
QString Digits(const Vakto& v) {
    QStringList out;
    // Slots 2 to 4 of imgSet are the three digit pictures. A picture from any other strip becomes
    // "?", so a wrong strip fails the comparison instead of passing for a digit.
    for (int i = 2; i <= 4; ++i) {
        const PicRef p = v.main.imgSet[std::size_t(i)].pic;
        if (p.strip != Strip::imgSet)
            out << QStringLiteral("?");
        else
            out << (p.index == DigitBlank ? QStringLiteral("-") : QString::number(p.index));
    }
    return out.join(QLatin1Char(' '));
}

// Which project buttons show their pressed picture, as "3" or "3,5"; every other one must be released.
QString Pressed(const Vakto& v) {
    QStringList out;
    // Buttons 1 to 12 are checked. A button showing neither its own pressed nor its own released
    // picture is reported as "bad" plus its number: button 4 showing button 5's picture gives
    // "bad4", which fails any expected string.
    for (int k = 1; k <= 12; ++k) {
        const PicRef p = v.main.imgPunchUp[std::size_t(k)].pic;
        if (p == PicRef{Strip::imgPunchDn, std::int16_t(k)})
            out << QString::number(k);
        else if (p != PicRef{Strip::imgPunchUp, std::int16_t(k)})
            out << QStringLiteral("bad%1").arg(k);
    }
    return out.join(QLatin1Char(','));
}

ProjectRec OnDisk(const Harness& h, int k) {
    // Parses the Harness's current ledger bytes each time, so the result reflects the last save
    // and not memory.
    const LedgerRead r = ParseLedger(h.ledgerBytes());
    // An unreadable file or a k past the last record gives a default ProjectRec, so a caller's
    // comparison fails instead of indexing out of range; k counts from 1.
    if (!r.ok || k > int(r.projects.size())) return {};
    return r.projects[std::size_t(k - 1)];
}

// Builds a ledger of `records` lines numbered from 1, each with the same hours and minutes and the
// name "Project i", tab-separated and CRLF-ended after Header. Ledger(2, 1, 58) gives Header, then
// "1\t1\t58\tProject 1" and "2\t1\t58\tProject 2". Tests compare saved files against it byte for
// byte, so it also serves as the expected normalised output.
QByteArray Ledger(int records, int hours = 0, int minutes = 0) {
    QByteArray out = Header;
    for (int i = 1; i <= records; ++i)
        out += QByteArray::number(i) + '\t' + QByteArray::number(hours) + '\t' + QByteArray::number(minutes) +
               "\tProject " + QByteArray::number(i) + "\r\n";
    return out;
}

// An instant as the work log writes it: local time with the offset the clock had then.
QString Iso(const QDateTime& t) {
    // Converting to the instant's own offset keeps its wall-clock time and makes toString write
    // the offset as "+hh:mm" rather than as a zone name.
    QString s = t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
    // Qt writes a zero offset as "Z". It is rewritten to "+00:00" so the string can be compared
    // with FormatWorkTime's output.
    if (s.endsWith(QLatin1Char('Z'))) s.replace(s.size() - 1, 1, QStringLiteral("+00:00"));
    return s;
}

// The work log on disk; `ok` false when it does not read.
WorkLogRead LogOnDisk(const Harness& h) {
    // The path is fixed under the Harness's directory. A missing file counts as unreadable, not as
    // an empty log.
    QFile f(h.dir.path() + QStringLiteral("/worklog.tsv"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return ParseWorkLog(f.readAll());
}

// Minutes of a record as one number: 2 hours 1 minute gives 121. Used to compare in-memory and
// on-disk totals without caring how hours and minutes are split.
int Total(const ProjectRec& r) {
    return r.hours * 60 + r.minutes;
}

} // namespace

// Each slot is one Qt Test case. A slot with a _data companion runs once per row that companion
// adds, reading its columns with QFETCH or comparing one with QTEST.
class TestPunch : public QObject {
    Q_OBJECT
private slots:
    void startsOff();
    void adjustPunch_data();
    void adjustPunch();
    void showPunchMinutes_data();
    void showPunchMinutes();
    void addToProject_data();
    void addToProject();
    void sayProjectTime_data();
    void sayProjectTime();
    void projectButtonsFormOneGroup();
    void projectButtonsIgnoredWhilePunching();
    void shortLedgerButtons();
    void editorCommitResetsTime();
    void editorOnlyOpensWhileOff();
    void commitWithoutSelectionKeepsText();
    void punchedMinutesReachTheFile();
    void firstMinuteComesAtTheNextFullMinute();
    void onAndOffInOneMinute_data();
    void onAndOffInOneMinute();
    void quitKeepsPunchedMinutes_data();
    void quitKeepsPunchedMinutes();
    void minutesAcrossGaps_data();
    void minutesAcrossGaps();
    void workLogCorrections_data();
    void workLogCorrections();
};

void TestPunch::startsOff() {
    // The default Harness ledger is used. After a start, the punch clock must be off with no
    // project selected, punch picture 0, blank digits, no pressed button, hidden description
    // widgets, twelve records and no message.
    Harness h;
    QVERIFY(h.start());
    QCOMPARE(h.v->punch.punchMinutes, PunchOff);
    QCOMPARE(h.v->punch.currentProject, std::int16_t(0));
    QCOMPARE(h.v->main.imgPunch.pic, (PicRef{Strip::imgPunch, 0}));
    QCOMPARE(Digits(*h.v), QStringLiteral("- - -"));
    QCOMPARE(Pressed(*h.v), QString());
    QVERIFY(!h.v->main.lblDescription.visible && !h.v->main.lblDescLeft.visible);
    QVERIFY(!h.v->main.txtDescription.visible && !h.v->main.imgDescription.visible);
    QCOMPARE(int(h.v->punch.projects.size()), 12);
    QVERIFY(h.dialogs.messages.isEmpty());
}

void TestPunch::adjustPunch_data() {
    // The rows cover AdjustPunch by counter state. While off, only 0 switches on, 1 and 9999 each
    // draw their own message, and other values are ignored. While on, 9999 switches off, 1 adds a
    // minute, and 0 or negative values change nothing.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("project"); // selected before the punch clock went on; 0 = none
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("handed"); // minutes the project holds afterwards, in memory and on disk
    const QString why1 = QStringLiteral("Punchin is off, so why increase?");
    const QString why2 = QStringLiteral("Punchin is already off, so why off?");
    QTest::newRow("off, 0 switches on") << 9999 << 0 << 2 << 0 << ""
                                        << "- - 0" << 0;
    QTest::newRow("off, 1 is refused") << 9999 << 1 << 2 << 9999 << why1 << "- - -" << 0;
    QTest::newRow("off, 9999 is refused") << 9999 << 9999 << 2 << 9999 << why2 << "- - -" << 0;
    QTest::newRow("off, 5 does nothing") << 9999 << 5 << 2 << 9999 << ""
                                         << "- - -" << 0;
    QTest::newRow("on, 9999 switches off") << 45 << 9999 << 2 << 9999 << ""
                                           << "- - -" << 0;
    QTest::newRow("on, 1 adds a minute") << 45 << 1 << 2 << 46 << ""
                                         << "- 4 6" << 0;
    QTest::newRow("on, 0 does nothing") << 45 << 0 << 2 << 45 << ""
                                        << "- 4 5" << 0;
    QTest::newRow("on, -1 does nothing") << 45 << -1 << 2 << 45 << ""
                                         << "- 4 5" << 0;
    QTest::newRow("on, 998 to 999") << 998 << 1 << 2 << 999 << ""
                                    << "9 9 9" << 0;
    QTest::newRow("on, 999 to 1000 shows 999") << 999 << 1 << 2 << 1000 << ""
                                               << "9 9 9" << 0;
    QTest::newRow("on, 9997 to 9998") << 9997 << 1 << 2 << 9998 << ""
                                      << "9 9 9" << 0;
    // 9999 minutes is 166 hours 39 minutes, the time the description line is expected to show for
    // project 2, which started at 0:00.
    QTest::newRow("on, 9998 hands 9999 minutes to the project and counts on from 0") << 9998 << 1 << 2 << 0 << ""
                                                                                     << "- - 0" << 9999;
    // With no project selected, the counter still wraps to 0, but no record receives the 9999
    // minutes.
    QTest::newRow("on, 9998 without a project counts on from 0") << 9998 << 1 << 0 << 0 << ""
                                                                 << "- - 0" << 0;
}

void TestPunch::adjustPunch() {
    QFETCH(int, before);
    QFETCH(int, n);
    QFETCH(int, project);
    QFETCH(int, after);
    QFETCH(QString, message);
    QFETCH(int, handed);
    Harness h(Ledger(12, 0, 0));
    QVERIFY(h.start());
    // The project is pressed before the punch goes on, because presses are ignored while punching.
    if (project > 0) h.press("project", project);
    if (before != PunchOff) {
        // The clock is switched on through AdjustPunch(0) and then forced to `before`, so the step
        // under test starts from a counter that would otherwise take hours of ticks to reach.
        AdjustPunch(*h.v, 0);
        h.v->punch.punchMinutes = std::int16_t(before);
        // Redraws the digits for the forced value, so the compared digits show only what the step
        // under test did.
        ShowPunchMinutes(*h.v);
    }
    AdjustPunch(*h.v, std::int16_t(n));
    QCOMPARE(int(h.v->punch.punchMinutes), after);
    QCOMPARE(h.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // The punch picture is 1 while counting and 0 when off; `after` equal to PunchOff selects 0.
    QCOMPARE(h.v->main.imgPunch.pic, (PicRef{Strip::imgPunch, std::int16_t(after == PunchOff ? 0 : 1)}));
    QTEST(Digits(*h.v), "digits");
    QCOMPARE(int(h.v->punch.projects[1].hours) * 60 + h.v->punch.projects[1].minutes, handed);
    // The file is checked as well as memory, so handed minutes must have been saved, not only
    // added.
    QCOMPARE(int(OnDisk(h, 2).hours) * 60 + OnDisk(h, 2).minutes, handed);
    if (handed > 0) QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 2 [166:39]"));
    QVERIFY(h.dialogs.warnings.isEmpty()); // a session's end at the counter's limit needs no word
}

void TestPunch::showPunchMinutes_data() {
    // Leading zeros are blanked but inner zeros stay, so 10 shows "- 1 0" and 105 shows "1 0 5".
    // Any value above 999 shows "9 9 9".
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("digits");
    QTest::newRow("0 alone") << 0 << "- - 0";
    QTest::newRow("7") << 7 << "- - 7";
    QTest::newRow("10 keeps its zero") << 10 << "- 1 0";
    QTest::newRow("45") << 45 << "- 4 5";
    QTest::newRow("100") << 100 << "1 0 0";
    QTest::newRow("105") << 105 << "1 0 5";
    QTest::newRow("999") << 999 << "9 9 9";
    QTest::newRow("1099 held at 999") << 1099 << "9 9 9";
    QTest::newRow("5000 held at 999") << 5000 << "9 9 9";
}

void TestPunch::showPunchMinutes() {
    QFETCH(int, minutes);
    Harness h;
    QVERIFY(h.start());
    // The counter is set without switching the clock on, so only the drawing is under test.
    h.v->punch.punchMinutes = std::int16_t(minutes);
    ShowPunchMinutes(*h.v);
    QTEST(Digits(*h.v), "digits");
}

void TestPunch::addToProject_data() {
    // AddToProject adds the punched minutes and carries whole hours: 1:50 plus 25 is 135 minutes,
    // or 2:15. Hours stop at 32767 with 59 minutes. The last two rows add nothing but fold
    // out-of-range minutes from a hand-edited file: 1 hour 75 is 135, or 2:15, and 1 hour minus 30
    // is 30, or 0:30.
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("punched");
    QTest::addColumn<int>("newHours");
    QTest::addColumn<int>("newMinutes");
    QTest::addColumn<QString>("line");
    QTest::newRow("1:50 plus 25") << 1 << 50 << 25 << 2 << 15 << "Project 1 [2:15]";
    QTest::newRow("0:59 plus 1") << 0 << 59 << 1 << 1 << 0 << "Project 1 [1:00]";
    QTest::newRow("0:00 plus 0") << 0 << 0 << 0 << 0 << 0 << "Project 1 [0:00]";
    QTest::newRow("0:30 plus 30") << 0 << 30 << 30 << 1 << 0 << "Project 1 [1:00]";
    QTest::newRow("0:10 plus 5") << 0 << 10 << 5 << 0 << 15 << "Project 1 [0:15]";
    // 546:10 is 32770 minutes, more than a signed 16-bit value holds. The expected 546:15
    // therefore shows that the sum is not limited to 16 bits.
    QTest::newRow("546:10 plus 5, past 16 bits") << 546 << 10 << 5 << 546 << 15 << "Project 1 [546:15]";
    // 600 hours is 36000 minutes; adding 9998 gives 45998, which is 766 hours and 38 minutes.
    QTest::newRow("600:00 plus 9998") << 600 << 0 << 9998 << 766 << 38 << "Project 1 [766:38]";
    QTest::newRow("32767:59 plus 1 stops") << 32767 << 59 << 1 << 32767 << 59 << "Project 1 [32767:59]";
    // The sum would be far past the top, so it is held at 32767:59, the same result as the row
    // above.
    QTest::newRow("32767:00 plus 9998 stops") << 32767 << 0 << 9998 << 32767 << 59 << "Project 1 [32767:59]";
    QTest::newRow("75 minutes in the file") << 1 << 75 << 0 << 2 << 15 << "Project 1 [2:15]";
    QTest::newRow("negative minutes in the file") << 1 << -30 << 0 << 0 << 30 << "Project 1 [0:30]";
}

void TestPunch::addToProject() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, punched);
    QFETCH(int, newHours);
    QFETCH(int, newMinutes);
    QFETCH(QString, line);
    // A hand-edited file: the save rewrites it normalised even when nothing was added.
    const QByteArray file = "# edited by hand\r\n1\t" + QByteArray::number(hours) + "\t" + QByteArray::number(minutes) +
                            "\tProject 1\r\n2\t0\t0\tProject 2\r\n";
    Harness h(file);
    QVERIFY(h.start());
    h.press("project", 1);
    // The punch goes on for the selected project 1 before the counter is forced to `punched`, the
    // way adjustPunch prepares its state.
    AdjustPunch(*h.v, 0);
    h.v->punch.punchMinutes = std::int16_t(punched);
    AddToProject(*h.v);
    QCOMPARE(int(h.v->punch.projects[0].hours), newHours);
    QCOMPARE(int(h.v->punch.projects[0].minutes), newMinutes);
    QCOMPARE(h.v->main.lblDescription.text, line);
    // The whole file must equal Header plus both records. That proves the hand-written comment
    // line is dropped and the hours and minutes are written normalised even when 0 was added.
    const QByteArray expected = Header + "1\t" + QByteArray::number(newHours) + "\t" + QByteArray::number(newMinutes) +
                                "\tProject 1\r\n2\t0\t0\tProject 2\r\n";
    QCOMPARE(h.ledgerBytes(), expected);
    QVERIFY(h.dialogs.errors.isEmpty());
}

void TestPunch::sayProjectTime_data() {
    // The expected text has a leading space, the minutes in two digits and the hours unpadded.
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("said");
    QTest::newRow("3:07") << 3 << 7 << " [3:07]";
    QTest::newRow("12:45") << 12 << 45 << " [12:45]";
    QTest::newRow("0:00") << 0 << 0 << " [0:00]";
    QTest::newRow("hours without a leading zero") << 5 << 10 << " [5:10]";
    QTest::newRow("large hours") << 32767 << 59 << " [32767:59]";
}

void TestPunch::sayProjectTime() {
    QFETCH(int, hours);
    QFETCH(int, minutes);
    Harness h(Ledger(3));
    QVERIFY(h.start());
    h.v->punch.projects[1].hours = std::int16_t(hours);
    h.v->punch.projects[1].minutes = std::int16_t(minutes);
    // The index counts from 0, so 1 is the record whose fields were just set.
    QTEST(SayProjectTime(*h.v, 1), "said");
    // Three records exist, so index 3 is past the end; the negative index below also gives an
    // empty string.
    QCOMPARE(SayProjectTime(*h.v, 3), QString()); // no such record
    QCOMPARE(SayProjectTime(*h.v, -1), QString());
}

void TestPunch::projectButtonsFormOneGroup() {
    // Every record holds 3:07, so between buttons only the name in the description line changes.
    Harness h(Ledger(12, 3, 7));
    QVERIFY(h.start());
    // A press selects the record, lights its button and shows the description line with name and
    // time.
    h.press("project", 3);
    QCOMPARE(Pressed(*h.v), QStringLiteral("3"));
    QCOMPARE(h.v->punch.currentProject, std::int16_t(3));
    QVERIFY(h.v->main.lblDescription.visible && h.v->main.lblDescLeft.visible);
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 3 [3:07]"));
    h.release("project", 3); // only the press acts
    QCOMPARE(Pressed(*h.v), QStringLiteral("3"));
    h.click("project", 5);
    QCOMPARE(Pressed(*h.v), QStringLiteral("5"));
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 5 [3:07]"));
    // Clicking the selected button again clears the selection and hides the description line.
    h.click("project", 5);
    QCOMPARE(Pressed(*h.v), QString());
    QCOMPARE(h.v->punch.currentProject, std::int16_t(0));
    QVERIFY(!h.v->main.lblDescription.visible && !h.v->main.lblDescLeft.visible);
    h.click("project", 12);
    QCOMPARE(Pressed(*h.v), QStringLiteral("12"));
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 12 [3:07]"));
    QVERIFY(h.dialogs.messages.isEmpty());
}

void TestPunch::projectButtonsIgnoredWhilePunching() {
    // Once punching, a press on another button or on the selected one changes neither the
    // selection nor the pictures, so the running session stays with project 2.
    Harness h;
    QVERIFY(h.start());
    h.press("project", 2);
    h.click("punch");
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(0));
    h.press("project", 7);
    h.press("project", 2);
    QCOMPARE(Pressed(*h.v), QStringLiteral("2"));
    QCOMPARE(h.v->punch.currentProject, std::int16_t(2));
    QVERIFY(h.v->main.lblDescription.visible);
}

void TestPunch::shortLedgerButtons() {
    // With four records, buttons 5 to 12 have no record behind them. A press on one shows a
    // message naming the record count and changes nothing else.
    const QByteArray file = Ledger(4);
    Harness h(file);
    QVERIFY(h.start());
    h.press("project", 7);
    QCOMPARE(h.dialogs.messages.size(), 1);
    QVERIFY2(h.dialogs.messages[0].contains(QStringLiteral("holds only 4")), qPrintable(h.dialogs.messages[0]));
    QCOMPARE(h.v->punch.currentProject, std::int16_t(0));
    QCOMPARE(Pressed(*h.v), QString());
    QVERIFY(!h.v->main.lblDescription.visible);
    // A selected project stays selected when a button without a record is pressed.
    h.press("project", 4);
    h.press("project", 12);
    QCOMPARE(h.v->punch.currentProject, std::int16_t(4));
    QCOMPARE(Pressed(*h.v), QStringLiteral("4"));
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 4 [0:00]"));
    QCOMPARE(h.dialogs.messages.size(), 2);
    // A punch on and off with project 4 selected saves the ledger. The file must still hold
    // exactly four records, with record 4's name intact.
    h.click("punch");
    h.click("punch");
    QCOMPARE(OnDisk(h, 4).name, QStringLiteral("Project 4"));
    QCOMPARE(int(ParseLedger(h.ledgerBytes()).projects.size()), 4);
}

void TestPunch::editorCommitResetsTime() {
    // Committing a name from the editor resets the project's time to 0:00 and closes the editor
    // while the description line stays. Each control character becomes a space: the TAB, CR, LF,
    // NUL and U+0085 give the spaces in "Web site  _1  ".
    Harness h(Ledger(12, 3, 7));
    QVERIFY(h.start());
    h.press("project", 3);
    h.click("description");
    QVERIFY(h.v->main.txtDescription.visible && h.v->main.imgDescription.visible);
    QVERIFY(h.v->main.lblDescription.visible);
    QCOMPARE(h.v->main.txtDescription.text, QStringLiteral("Project 3"));
    // What the shell's line edit writes back; no control character (TAB, CR, LF, NUL, C1) can
    // survive into the file.
    h.v->main.txtDescription.text = QStringLiteral("Web\tsite\r\n_1").append(QChar(0)).append(QChar(0x85));
    h.click("confirm");
    // The line shows the name with the time the project has now.
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Web site  _1   [0:00]"));
    QVERIFY(!h.v->main.txtDescription.visible && !h.v->main.imgDescription.visible);
    QVERIFY(h.v->main.lblDescription.visible);
    const ProjectRec disk = OnDisk(h, 3);
    QCOMPARE(disk.name, QStringLiteral("Web site  _1  "));
    QCOMPARE(int(disk.hours), 0);
    QCOMPARE(int(disk.minutes), 0);
    // The record keeps its number 3, and the file keeps all twelve records, so only the name and
    // time changed.
    QCOMPARE(int(disk.number), 3);
    QCOMPARE(int(ParseLedger(h.ledgerBytes()).projects.size()), 12);
    // The CRLF on both sides proves record 3 is written as a whole line, with the cleaned name and
    // the reset time.
    QVERIFY(h.ledgerBytes().contains("\r\n3\t0\t0\tWeb site  _1  \r\n"));
    // The same at the next selection.
    h.press("project", 3);
    h.press("project", 3);
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Web site  _1   [0:00]"));
}

void TestPunch::editorOnlyOpensWhileOff() {
    // The editor opens from the description click only while the punch clock is off. Once open, it
    // is not closed by punching on.
    Harness h;
    QVERIFY(h.start());
    h.press("project", 1);
    h.click("punch");
    h.click("description");
    QVERIFY(!h.v->main.txtDescription.visible && !h.v->main.imgDescription.visible);
    h.click("punch");
    h.click("description");
    QVERIFY(h.v->main.txtDescription.visible && h.v->main.imgDescription.visible);
    // The editor stays open while punching; the commit does not check the punch clock.
    h.click("punch");
    QVERIFY(h.v->main.txtDescription.visible);
    h.v->main.txtDescription.text = QStringLiteral("Renamed while on");
    // The new name reaches the file while the counter is at 0 and still running.
    h.click("confirm");
    QCOMPARE(OnDisk(h, 1).name, QStringLiteral("Renamed while on"));
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(0));
}

void TestPunch::commitWithoutSelectionKeepsText() {
    // Confirming with no project selected shows one message and keeps the editor open with the
    // typed text, and the ledger bytes stay as they were.
    Harness h;
    QVERIFY(h.start());
    h.press("project", 6);
    h.click("description");
    h.v->main.txtDescription.text = QStringLiteral("Typed name");
    h.press("project", 6); // clears the selection; the editor stays open
    const QByteArray before = h.ledgerBytes();
    h.click("confirm");
    QCOMPARE(h.dialogs.messages.size(), 1);
    QVERIFY(h.v->main.txtDescription.visible && h.v->main.imgDescription.visible);
    QCOMPARE(h.v->main.txtDescription.text, QStringLiteral("Typed name"));
    QCOMPARE(h.ledgerBytes(), before);
    // Selecting a project lets the same text go to it.
    h.press("project", 2);
    // The text kept from the refused commit goes to project 2, while project 6 keeps its old name.
    h.click("confirm");
    QCOMPARE(OnDisk(h, 2).name, QStringLiteral("Typed name"));
    QCOMPARE(OnDisk(h, 6).name, QStringLiteral("Project 6"));
}

void TestPunch::punchedMinutesReachTheFile() {
    // The ledger starts at 1:58, or 118 minutes. The clock starts at 10:00:30 and the punch goes
    // on at 10:00:40; minutes count at 10:01:00, 10:02:00 and 10:03:00, and the file gains each
    // one at once.
    Harness h(Ledger(12, 1, 58));
    h.clock.set(10, 0, 30);
    QVERIFY(h.start());
    h.tick();
    h.press("project", 3);
    h.runTo(10, 0, 40);
    h.click("punch");
    QCOMPARE(Digits(*h.v), QStringLiteral("- - 0"));
    h.runTo(10, 0, 59);
    QCOMPARE(OnDisk(h, 3).minutes, std::int16_t(58)); // no minute counted yet
    h.runTo(10, 1, 0);
    QCOMPARE(OnDisk(h, 3).minutes, std::int16_t(59));
    h.runTo(10, 2, 0);
    QCOMPARE(int(OnDisk(h, 3).hours) * 60 + OnDisk(h, 3).minutes, 118 + 2); // each minute as it is counted
    h.runTo(10, 3, 40);
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(3));
    QCOMPARE(Digits(*h.v), QStringLiteral("- - 3"));
    QCOMPARE(int(OnDisk(h, 3).hours) * 60 + OnDisk(h, 3).minutes, 118 + 3);
    // In memory the record and its line wait for the punch clock to stop.
    QCOMPARE(int(h.v->punch.projects[2].minutes), 58);
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 3 [1:58]"));
    // Punching off moves the 3 counted minutes into the record: 118 plus 3 is 121 minutes, or
    // 2:01.
    h.click("punch");
    QCOMPARE(Digits(*h.v), QStringLiteral("- - -"));
    QCOMPARE(h.v->main.imgPunch.pic, (PicRef{Strip::imgPunch, 0}));
    const ProjectRec disk = OnDisk(h, 3);
    QCOMPARE(int(disk.hours), 2);
    QCOMPARE(int(disk.minutes), 1);
    // Project 2 is unchanged, so the save touched only the selected record.
    QCOMPARE(OnDisk(h, 2).minutes, std::int16_t(58));
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 3 [2:01]"));
    QCOMPARE(h.v->punch.projects[2].minutes, std::int16_t(1)); // handed over once
    // Counting continues undisturbed far past three digits.
    h.click("punch");
    h.runTo(10, 4, 0);
    // From 10:04:00, each tick(60) passes one full minute, so 1005 ticks count 1005 minutes while
    // the digits stay at 999.
    for (int i = 0; i < 1005; ++i)
        h.tick(60);
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(1005));
    QCOMPARE(Digits(*h.v), QStringLiteral("9 9 9"));
    // A week without a punch off: at the counter's limit the session goes into the project and a
    // new one counts on; every minute reaches the file as it is counted, none twice.
    const int week = 121 + 1005 + (9997 - 1005);
    h.v->punch.punchMinutes = 9997;
    for (int minute = 1; minute <= 3; ++minute) {
        h.tick(60);
        QCOMPARE(int(OnDisk(h, 3).hours) * 60 + OnDisk(h, 3).minutes, week + minute);
    }
    // Minute 2 takes the counter from 9998 to its limit, hands 9999 to the record and restarts at
    // 0. Minute 3 then brings it to 1.
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(1));
    QCOMPARE(Digits(*h.v), QStringLiteral("- - 1"));
    // 121 plus 9999 is 10120 minutes, which is 168 hours 40 minutes, matching the line below.
    QCOMPARE(int(h.v->punch.projects[2].hours) * 60 + h.v->punch.projects[2].minutes, week + 2);
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 3 [168:40]"));
    // Punching off hands over the one minute of the new session, so memory and file agree at week
    // + 3.
    h.click("punch");
    QCOMPARE(int(h.v->punch.projects[2].hours) * 60 + h.v->punch.projects[2].minutes, week + 3);
    QCOMPARE(int(OnDisk(h, 3).hours) * 60 + OnDisk(h, 3).minutes, week + 3);
    QVERIFY(h.dialogs.messages.isEmpty() && h.dialogs.warnings.isEmpty());
}

void TestPunch::firstMinuteComesAtTheNextFullMinute() {
    // Counting follows the wall clock's full minutes, not 60 seconds from the punch. One second
    // after the punch goes on, the counter stays at 0; the next tick lands on 09:15:00 and brings
    // it to 1.
    Harness h;
    h.clock.set(9, 14, 58);
    QVERIFY(h.start());
    h.tick(1);
    h.click("punch");
    h.tick(1); // 09:14:59
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(0));
    h.tick(1); // 09:15:00
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(1));
    QCOMPARE(Digits(*h.v), QStringLiteral("- - 1"));
}

void TestPunch::onAndOffInOneMinute_data() {
    QTest::addColumn<bool>("selected");
    QTest::newRow("with a project: 0 minutes, file saved") << true;
    QTest::newRow("without a project: nothing written") << false;
}

void TestPunch::onAndOffInOneMinute() {
    QFETCH(bool, selected);
    // The hand-made comment line before the ledger shows whether a save happened: any save writes
    // the file back as plain Ledger output.
    const QByteArray file = "# hand-made\r\n" + Ledger(12, 4, 4);
    Harness h(file);
    QVERIFY(h.start());
    if (selected) h.press("project", 8);
    h.click("punch");
    h.tick(5);
    h.click("punch");
    QCOMPARE(h.v->punch.punchMinutes, PunchOff);
    // With a project selected, punching off saves even with 0 minutes, which drops the comment
    // line. Without a project, the file is left byte for byte.
    QCOMPARE(h.ledgerBytes(), selected ? Ledger(12, 4, 4) : file);
    if (selected) QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 8 [4:04]"));
    // No minute counted, none added: the log has no session to keep.
    QVERIFY(!QFileInfo::exists(h.dir.path() + QStringLiteral("/worklog.tsv")));
}

void TestPunch::quitKeepsPunchedMinutes_data() {
    // The punch goes on at 17:58:20 and runs to 18:00:05, counting 17:59:00 and 18:00:00 for 2
    // minutes. Each row with a session save then runs to 18:02:05 before quitting, so it ends with
    // 4 minutes.
    QTest::addColumn<int>("path"); // 0 header X, 1 session end, 2 QuitProgram (tray Exit)
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("minutes");
    // Session saves at 18:00:05 (and 18:01:05) before the quit at 18:02:05; they must not stop
    // the program or the punch clock, nor count a minute twice.
    QTest::addColumn<int>("sessionSaves");
    QTest::newRow("header X, project 2") << 0 << true << 2 << 0;
    QTest::newRow("session end, project 2") << 1 << true << 2 << 0;
    QTest::newRow("tray exit, project 2") << 2 << true << 2 << 0;
    QTest::newRow("header X, no project") << 0 << false << 0 << 0;
    QTest::newRow("session save, then header X") << 0 << true << 4 << 1;
    QTest::newRow("two session saves, then session end") << 1 << true << 4 << 2;
    QTest::newRow("session save, no project") << 0 << false << 0 << 1;
}

void TestPunch::quitKeepsPunchedMinutes() {
    QFETCH(int, path);
    QFETCH(bool, selected);
    // Every record starts at 0:59, so the expected total is 59 plus the counted minutes. Record 1
    // keeping 59 shows that only the selected project changed.
    Harness h(Ledger(12, 0, 59));
    h.clock.set(17, 58, 20);
    QVERIFY(h.start());
    if (selected) h.press("project", 2);
    h.click("punch");
    h.runTo(18, 0, 5);
    QCOMPARE(h.v->punch.punchMinutes, std::int16_t(2));
    QFETCH(int, sessionSaves);
    for (int i = 0; i < sessionSaves; ++i) {
        // Each save must leave the program running, with the counter, the digits and the lit punch
        // picture unchanged.
        OnSessionSave(*h.v);
        QVERIFY(!h.window.ended);
        QCOMPARE(h.v->punch.punchMinutes, std::int16_t(2 + i));
        QCOMPARE(Digits(*h.v), QStringLiteral("- - %1").arg(2 + i));
        QCOMPARE(h.v->main.imgPunch.pic, (PicRef{Strip::imgPunch, 1}));
        // The file holds the minutes so far; the description line still shows the time at selection.
        const ProjectRec saved = OnDisk(h, 2);
        QCOMPARE(int(saved.hours) * 60 + saved.minutes, 59 + (selected ? 2 + i : 0));
        if (selected) QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 2 [0:59]"));
        // Each pass moves on one minute, so the next save sees one more counted minute.
        h.runTo(18, 1 + i, 5);
    }
    // A single save's loop stops at 18:01:05, so this runs on to 18:02:05. After two saves it is
    // already there and nothing more is counted.
    if (sessionSaves > 0) h.runTo(18, 2, 5);
    // Path 0 is a full press and release on the header's quit button, path 1 the session-end
    // handler, and path 2 QuitProgram directly.
    if (path == 0) {
        h.press("quit");
        h.release("quit");
    } else if (path == 1) {
        OnSessionEnd(*h.v);
    } else {
        QuitProgram(*h.v);
    }
    // Every path must end the program with status 0 and leave the counted minutes in the ledger.
    QVERIFY(h.window.ended);
    QCOMPARE(h.window.status, 0);
    QFETCH(int, minutes);
    const ProjectRec disk = OnDisk(h, 2);
    QCOMPARE(int(disk.hours) * 60 + disk.minutes, 59 + minutes);
    QCOMPARE(OnDisk(h, 1).minutes, std::int16_t(59));
    // The quit closes the session in the log with the minutes the ledger got, once.
    const WorkLogRead log = LogOnDisk(h);
    QCOMPARE(int(log.sessions.size()), minutes > 0 ? 1 : 0);
    if (minutes > 0) {
        QCOMPARE(log.sessions[0].minutes, minutes);
        // The session's end in the log is the instant of the quit, written with that instant's
        // offset.
        QCOMPARE(FormatWorkTime(log.sessions[0].endUtc, log.sessions[0].endOffset), Iso(h.clock.t));
    }
}

void TestPunch::minutesAcrossGaps_data() {
    // Punch on at `on`, tick every second up to `gapAt`; then the gap: the wall clock moves on by
    // `gap` seconds with the machine awake (a stalled program), asleep, or set by hand; then ticks
    // every second up to `until` and punch off.
    QTest::addColumn<QTime>("on");
    QTest::addColumn<QTime>("gapAt");
    QTest::addColumn<QString>("kind"); // "stall", "suspend", "set"
    QTest::addColumn<int>("gap");
    QTest::addColumn<QTime>("until");
    QTest::addColumn<int>("minutes");
    // From 23:58:30 to 00:02:30 the full minutes are 23:59, 00:00, 00:01 and 00:02, so 4.
    QTest::newRow("across midnight") << QTime(23, 58, 30) << QTime(23, 59, 0) << "stall" << 0 << QTime(0, 2, 30) << 4;
    // The stall takes 10:01:50 to 10:03:15, skipping 10:02 and 10:03. With 10:01 and 10:04
    // counted, the total is 4, so a stall with the machine awake loses no minute.
    QTest::newRow("a stall over two minute boundaries")
        << QTime(10, 0, 30) << QTime(10, 1, 50) << "stall" << 15 + 60 + 10 << QTime(10, 4, 30) << 4;
    // 10:00:58 plus 62 seconds lands on 10:02:00 exactly, so both 10:01 and 10:02 count, giving 2.
    QTest::newRow("a stall that ends on a full minute")
        << QTime(10, 0, 30) << QTime(10, 0, 58) << "stall" << 62 << QTime(10, 2, 30) << 2;
    // 10:00:40 plus an hour is 11:00:40, so every full minute from 10:01 to 11:00 counts, giving
    // 60.
    QTest::newRow("a stall of an hour") << QTime(10, 0, 30) << QTime(10, 0, 40) << "stall" << 3600 << QTime(11, 0, 50)
                                        << 60;
    // Only 10:01 was counted before the hour asleep. No full minute follows by 11:01:30, so the
    // total stays 1.
    QTest::newRow("a suspend counts nothing")
        << QTime(10, 0, 30) << QTime(10, 1, 10) << "suspend" << 3600 << QTime(11, 1, 30) << 1;
    // The wake lands on 11:01:00, yet that minute does not count.
    QTest::newRow("a suspend that ends on a full minute")
        << QTime(10, 0, 30) << QTime(10, 1, 10) << "suspend" << 3590 << QTime(11, 1, 30) << 1;
    // 10:01 counts before the jump and 11:02 after it, so 2. The hour skipped by setting the clock
    // adds nothing.
    QTest::newRow("the clock set forward an hour counts nothing")
        << QTime(10, 0, 30) << QTime(10, 1, 10) << "set" << 3600 << QTime(11, 2, 30) << 2;
}

void TestPunch::minutesAcrossGaps() {
    QFETCH(QTime, on);
    QFETCH(QTime, gapAt);
    QFETCH(QString, kind);
    QFETCH(int, gap);
    QFETCH(QTime, until);
    QFETCH(int, minutes);
    Harness h(Ledger(12, 1, 0));
    // The date is set with the time, so the midnight row crosses into the next day.
    h.clock.t = QDateTime(QDate(2026, 12, 9), on);
    QVERIFY(h.start());
    h.tick();
    h.press("project", 4);
    h.click("punch");
    const QDateTime started = h.clock.t;
    h.runTo(gapAt.hour(), gapAt.minute(), gapAt.second());
    if (kind == QLatin1String("stall"))
        h.clock.advance(gap); // no tick ran in it
    else if (kind == QLatin1String("suspend"))
        h.clock.suspend(gap);
    else
        h.clock.t = h.clock.t.addSecs(gap);
    // One tick right after the gap is the first the program sees of the jump, before ticking every
    // second resumes.
    h.tick();
    h.runTo(until.hour(), until.minute(), until.second());
    QCOMPARE(int(h.v->punch.punchMinutes), minutes);
    QCOMPARE(int(OnDisk(h, 4).hours) * 60 + OnDisk(h, 4).minutes, 60 + minutes); // already on disk
    // The log's row is on disk too, open: up to the last counted minute.
    WorkLogRead log = LogOnDisk(h);
    QVERIFY2(log.ok, qPrintable(log.error));
    QCOMPARE(int(log.sessions.size()), 1);
    QCOMPARE(log.sessions[0].minutes, minutes);
    h.click("punch");
    // Memory receives the minutes only at punch off, and the total then matches the file.
    QCOMPARE(int(h.v->punch.projects[3].hours) * 60 + h.v->punch.projects[3].minutes, 60 + minutes);
    QCOMPARE(int(OnDisk(h, 4).hours) * 60 + OnDisk(h, 4).minutes, 60 + minutes);
    QVERIFY(h.dialogs.messages.isEmpty() && h.dialogs.warnings.isEmpty());
    // Closed at the punch's end, with the minutes the project got and each end's own offset.
    log = LogOnDisk(h);
    QCOMPARE(int(log.sessions.size()), 1);
    const WorkSession& s = log.sessions[0];
    QCOMPARE(s.minutes, minutes);
    QCOMPARE(s.project, 4);
    QCOMPARE(s.name, QStringLiteral("Project 4"));
    QCOMPARE(FormatWorkTime(s.startUtc, s.startOffset), Iso(started));
    QCOMPARE(FormatWorkTime(s.endUtc, s.endOffset), Iso(h.clock.t));
}

void TestPunch::workLogCorrections_data() {
    // Two sessions of project 2 ("Project 2" 09:00:30-09:30:10, 30 minutes; renamed "Beta" between
    // them, then 10:00:30-10:20:10, 20 minutes), a restart, then one correction in the work log.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("totals");   // project=minutes in the ledger afterwards
    QTest::addColumn<QStringList>("rows"); // the log's rows afterwards, "project name minutes"
    QTest::addColumn<bool>("refused");
    // The old session keeps its name "Project 2" with 30 minutes. The rename resets project 2's
    // time, so its ledger total is only the second session's 20 minutes.
    const QString old = QStringLiteral("2 Project 2 30"), beta = QStringLiteral("2 Beta 20");
    QTest::newRow("a rename between sessions keeps the old name") << "none"
                                                                  << "2=20 5=60" << QStringList{old, beta} << false;
    QTest::newRow("the end ten minutes later") << "later"
                                               << "2=29 5=60" << QStringList{old, "2 Beta 29"} << false;
    // Moving the second session takes its 20 minutes from project 2, leaving 0, and gives them to
    // project 5: 60 plus 20 is 80.
    QTest::newRow("moved to project 5") << "move"
                                        << "2=0 5=80" << QStringList{old, "5 Project 5 20"} << false;
    QTest::newRow("deleted") << "delete"
                             << "2=0 5=60" << QStringList{old} << false;
    // Deleting the first session leaves project 2 at 20, because its 30 minutes belonged to the
    // name the rename reset.
    QTest::newRow("a session of the old name deleted: its minutes went with that name")
        << "deleteOld"
        << "2=20 5=60" << QStringList{beta} << false;
    // The added session is 90 minutes on project 5, so 60 plus 90 is 150. It starts earliest, so
    // it is listed first.
    QTest::newRow("a forgotten session added, sorted by its start")
        << "add"
        << "2=20 5=150" << QStringList{"5 Project 5 90", old, beta} << false;
    // Refused rows must leave the log and both totals exactly as in the "none" row.
    QTest::newRow("an end before its start is refused") << "backwards"
                                                        << "2=20 5=60" << QStringList{old, beta} << true;
    QTest::newRow("project 13 is refused") << "project13"
                                           << "2=20 5=60" << QStringList{old, beta} << true;
}

void TestPunch::workLogCorrections() {
    QFETCH(QString, action);
    QFETCH(QString, totals);
    QFETCH(QStringList, rows);
    QFETCH(bool, refused);
    // Both sessions are recorded on project 2 with the rename in between, the program is
    // restarted, and one correction is applied. The log on disk, the in-memory and on-disk ledger
    // totals, and a third start must then agree.
    Harness h(Ledger(12, 1, 0));
    h.clock.set(9, 0, 30);
    QVERIFY(h.start());
    h.tick();
    h.press("project", 2);
    h.click("punch");
    h.runTo(9, 30, 10);
    h.click("punch");
    h.click("description");
    h.v->main.txtDescription.text = QStringLiteral("Beta");
    h.click("confirm");
    h.runTo(10, 0, 30);
    h.click("punch");
    h.runTo(10, 20, 10);
    h.click("punch");
    // Started again: the sessions are read back, none doubled.
    h.v = std::make_unique<Vakto>(h.ports(), h.dir.path());
    QVERIFY(h.start());
    QCOMPARE(int(h.v->worklog.sessions.size()), 2);
    Vakto& v = *h.v;
    WorkSession s = v.worklog.sessions[1];
    QString why;
    if (action == QLatin1String("later")) {
        // endUtc counts seconds, so adding 600 moves the end ten minutes later.
        s.endUtc += 600;
        why = EditSession(v, 1, s);
    } else if (action == QLatin1String("move")) {
        s.project = 5;
        why = EditSession(v, 1, s);
    } else if (action == QLatin1String("delete")) {
        why = DeleteSession(v, 1);
    } else if (action == QLatin1String("deleteOld")) {
        why = DeleteSession(v, 0);
    } else if (action == QLatin1String("add")) {
        s.project = 5;
        // Starting three hours before the first session and lasting 90 minutes, the added session
        // ends before the first one starts.
        s.startUtc = v.worklog.sessions[0].startUtc - 3 * 3600;
        s.endUtc = s.startUtc + 90 * 60;
        why = AddSession(v, s);
    } else if (action == QLatin1String("backwards")) {
        s.endUtc = s.startUtc - 60;
        why = EditSession(v, 1, s);
    } else if (action == QLatin1String("project13")) {
        s.project = 13;
        why = EditSession(v, 1, s);
    }
    // An empty reason means the change was accepted; any text means it was refused.
    QCOMPARE(!why.isEmpty(), refused);
    // Memory, the ledger and the log on disk, and a third start all agree.
    QStringList got;
    for (const WorkSession& w : LogOnDisk(h).sessions)
        got << QStringLiteral("%1 %2 %3").arg(w.project).arg(w.name).arg(w.minutes);
    QCOMPARE(got, rows);
    for (const QString& t : totals.split(QLatin1Char(' '))) {
        const int k = t.section(QLatin1Char('='), 0, 0).toInt();
        const int minutes = t.section(QLatin1Char('='), 1).toInt();
        QCOMPARE(Total(v.punch.projects[std::size_t(k - 1)]), minutes);
        QCOMPARE(Total(OnDisk(h, k)), minutes);
    }
    h.v = std::make_unique<Vakto>(h.ports(), h.dir.path());
    QVERIFY(h.start());
    // A third start must read back as many sessions as the log rows just checked, with no warning
    // shown.
    QCOMPARE(int(h.v->worklog.sessions.size()), rows.size());
    QVERIFY(h.dialogs.warnings.isEmpty());
}

// Runs the tests under a QCoreApplication, with no GUI application created.
QTEST_GUILESS_MAIN(TestPunch)
#include "test_punch.moc"
