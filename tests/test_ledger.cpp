// SPDX-License-Identifier: GPL-3.0-or-later
// The project ledger file: reading, writing, load and save failures, and saves that are killed.
#include "alarm/alarmstate.h"
#include "app/files.h"
#include "app/startup.h"
#include "punch/ledger.h"
#include "punch/ledgerformat.h"
#include "punch/otherversion.h"
#include "punch/punch.h"
#include "punch/worklog.h"
#include "tests/support/fakes.h"
#include "tests/support/harness.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The two lines every written ledger begins with, a column-header comment and a blank line, both
// ended by CR LF; the tests prepend it to hand-made files and check that FormatLedger output
// starts with it.
const QByteArray Header = "#\th\tm\tproject\r\n\r\n";

// The casts narrow to std::int16_t, so callers pass values in -32768 to 32767, the range the
// ledger format accepts and that rejectsBadFiles holds the parser to.
ProjectRec Rec(int number, int hours, int minutes, const QString& name) {
    ProjectRec r;
    r.number = static_cast<std::int16_t>(number);
    r.hours = static_cast<std::int16_t>(hours);
    r.minutes = static_cast<std::int16_t>(minutes);
    r.name = name;
    return r;
}

// Compares all four fields; the round-trip test uses it to name the index of the first record that
// comes back different.
bool Same(const ProjectRec& a, const ProjectRec& b) {
    return a.number == b.number && a.hours == b.hours && a.minutes == b.minutes && a.name == b.name;
}

// Records numbered 1 to count, all with the same hours and with minutes i % 60: count 3, prefix
// "P", hours 2 gives (1,2,1,"P1"), (2,2,2,"P2"), (3,2,3,"P3"); record 60 wraps to 0 minutes.
std::vector<ProjectRec> Numbered(int count, const QString& prefix, int hours) {
    std::vector<ProjectRec> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(Rec(i, hours, i % 60, prefix + QString::number(i)));
    return out;
}

// The two ledgers the fault-injection test alternates between; of different sizes, so that a torn
// file can be neither of them.
std::vector<ProjectRec> LoopLedger(int which) {
    // Ledger 0 has 600 records, ledger 1 has 900 with another prefix and hours, so their formatted
    // bytes differ in size as well as content.
    return which == 0 ? Numbered(600, QStringLiteral("Alpha project "), 1) : Numbered(900, QStringLiteral("Beta "), 2);
}

// The second ledger as the per-minute save writes it: record 1 selected and one minute punched.
std::vector<ProjectRec> LoopLedgerPunched() {
    // Record 1 of ledger 1 holds 2 h 1 min; adding one minute through the total gives 2*60 + 1 + 1
    // = 122 minutes, written back as 122 / 60 = 2 hours and 122 % 60 = 2 minutes. The killed-save
    // test expects the child's per-minute save to produce exactly these bytes.
    std::vector<ProjectRec> p = LoopLedger(1);
    const int total = p[0].hours * 60 + p[0].minutes + 1;
    p[0].hours = std::int16_t(total / 60);
    p[0].minutes = std::int16_t(total % 60);
    return p;
}

// Child side of the fault-injection test: saves the two ledgers in turn until killed, the second
// through the per-minute save of a running punch clock. It reports
// after its first save, with how long that save took (microseconds), so that the parent kills it
// inside the loop and at moments spread over a few saves, whatever the speed of the build.
int SaveLoop(const QString& folder) {
    // Works on the parent's temporary folder, so every save lands on the file the parent reads
    // after the kill.
    FakeCore core(folder);
    Vakto& v = core.v;
    v.punch.loaded = true; // this child owns the folder's ledger
    // Built once, so each round only copies a prepared ledger into the model before saving.
    const std::vector<ProjectRec> ledgers[2] = {LoopLedger(0), LoopLedger(1)};
    QElapsedTimer alive;
    alive.start();
    // The parent normally kills the child long before this; the 30-second cap ends the child if no
    // kill ever comes.
    for (int i = 0; alive.elapsed() < 30000; ++i) {
        QElapsedTimer one;
        one.start();
        // (i + 1) % 2 picks ledger 1 on even rounds and ledger 0 on odd ones, so the first save is
        // the per-minute one and the file alternates between the two contents.
        v.punch.projects = ledgers[(i + 1) % 2];
        if (i % 2 == 0) {
            // Project 1 selected with one punched minute, so the full-minute save adds that minute
            // to record 1 and writes the LoopLedgerPunched bytes.
            v.punch.currentProject = 1;
            v.punch.punchMinutes = 1;
            SaveAtFullMinute(v, 1);
            // A failed save ends the child with status 3 instead of looping on without writing.
            if (v.punch.saveFailing) return 3;
        } else {
            // Clears the selection and punch the previous round set, so this plain save writes
            // ledger 0 unchanged.
            v.punch.currentProject = 0;
            v.punch.punchMinutes = PunchOff;
            if (!SaveProjects(v)) return 3;
        }
        // Only the first round reports; the parent blocks on this line and scales its random delay
        // by the reported microseconds.
        if (i == 0) {
            // nsecsElapsed() / 1000 turns the first save's duration into microseconds.
            std::printf("%lld\n", static_cast<long long>(one.nsecsElapsed() / 1000));
            // stdout to a pipe is buffered, so without the flush the parent's waitForReadyRead
            // would time out.
            std::fflush(stdout);
        }
    }
    return 0;
}

// Child side of the work log's fault-injection test: started over the folder (the log and ledger of
// the children before it), it punches project 1 in sessions of one to three minutes through the
// tick until killed, reporting after its first counted minute like SaveLoop.
int SessionLoop(const QString& folder) {
    // Starts over whatever log and ledger the killed children before it left in the folder.
    FakeCore core(folder);
    Vakto& v = core.v;
    // A fixed UTC start half a minute past the hour, used by the first child when the log is still
    // empty.
    QDateTime t(QDate(2026, 12, 9), QTime(10, 0, 30), Qt::UTC);
    core.clock.t = t;
    // Startup reads the ledger and the work log, mending a torn log; if it fails the child ends
    // with status 3.
    if (!Startup(v)) return 3;
    // Later children resume 90 seconds after the last logged session ends, so every new session
    // starts strictly after the previous one's end, as the parent checks.
    if (!v.worklog.sessions.empty()) {
        const WorkSession& last = v.worklog.sessions.back();
        core.clock.t = QDateTime::fromSecsSinceEpoch(last.endUtc + 90, Qt::UTC);
    }
    // One tick at the new time before the project press, so the program has seen the clock before
    // the punch starts.
    Tick(v);
    ProjectButtonPress(v, 1);
    QElapsedTimer alive;
    alive.start();
    for (int i = 0; alive.elapsed() < 30000; ++i) {
        // The first click starts a session and the one after the minute loop ends it, so each
        // round logs one session.
        PunchButtonClick(v);
        // Sessions last i % 3 + 1 minutes: one for i = 0, two for i = 1, three for i = 2, one
        // again for i = 3.
        for (int m = 0; m <= i % 3; ++m) {
            // Sixty one-second ticks per minute, so each minute crosses a full-minute boundary on
            // the fake clock and counts.
            for (int s = 0; s < 60; ++s) {
                core.clock.advance(1);
                Tick(v);
            }
            // Wall-clock time per counted minute widens the window the parent's random delay of up
            // to 20 ms can land in.
            QThread::msleep(5);
            // Reports once, after the first counted minute of the first session; the parent only
            // waits for the line, not its value.
            if (i == 0 && m == 0) {
                std::printf("1\n");
                std::fflush(stdout);
            }
        }
        PunchButtonClick(v);
        // A save that failed while punching ends the child with status 3.
        if (v.punch.saveFailing) return 3;
        // Real saves are a minute apart; a few milliseconds keep each save's files apart in the file
        // system's timestamps too, which the next start compares.
        QThread::msleep(5);
        // Seven seconds between sessions keep the next session's start after this one's end.
        core.clock.advance(7);
        Tick(v);
    }
    return 0;
}

// A folder the program cannot write: a read-only tmpfs for root (which ignores permissions), no
// write permission for anyone else. `ok` is false where neither can be had.
struct ReadOnlyFolder {
    // The folder made read-only; set before construction and never changed.
    QString path;
    // True only when running as root and the tmpfs mount succeeded; it decides whether seal
    // remounts and the destructor unmounts.
    bool mounted = false;
    // Set only by seal; stays false as root when the mount failed, and the caller then skips the
    // test.
    bool ok = false;
    // As root, the empty tmpfs is mounted at construction, so files written into the folder before
    // seal land on it and vanish with it.
    explicit ReadOnlyFolder(const QString& p) : path(p) {
        if (::geteuid() == 0) mounted = ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", 0, "size=256k") == 0;
    }
    // After the folder is filled.
    void seal() {
        // As root the tmpfs is remounted read-only; otherwise write permission is dropped, leaving
        // read and search for owner and others. Root without a mount changes nothing and leaves ok
        // false.
        if (mounted)
            ok = ::mount("tmpfs", path.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        else if (::geteuid() != 0)
            ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }
    // Runs whether or not seal did: a lazy detach of the mount, or owner write restored so the
    // temporary directory can be removed.
    ~ReadOnlyFolder() {
        if (mounted)
            ::umount2(path.toLocal8Bit().constData(), MNT_DETACH);
        else
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

// Every file under `root` with its bytes, to show that a start changed nothing there.
QMap<QString, QByteArray> Snapshot(const QString& root) {
    // Keyed by full path, so two snapshots compare equal only if the same files hold the same
    // bytes.
    QMap<QString, QByteArray> out;
    // Hidden and System include dot-files and sockets such as the lock and the second-start
    // socket.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // An unopenable file still gets an entry, so a comparison notices it appearing or
        // vanishing.
        out.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArrayLiteral("(unreadable)"));
    }
    return out;
}

} // namespace

// Each *_data slot feeds rows to the slot of the same name, which QFETCH and QTEST read by column
// name.
class TestLedger : public QObject {
    Q_OBJECT
private slots:
    void readsRecords_data();
    void readsRecords();
    void rejectsBadFiles_data();
    void rejectsBadFiles();
    void writeThenReadTwelve();
    void normalisesHandEditedFile();
    void legacyFileKeepsItsBytes();
    void legacyFileMovesToUtf8ForNewLetters();
    void legacyCommentDroppedStaysReadable();
    void suppliedLedgerIsNormalised();
    void sanitisesTypedNames_data();
    void sanitisesTypedNames();
    void loadFailureEndsProgram_data();
    void loadFailureEndsProgram();
    void failedSaveKeepsOldFile();
    void handEditIsKept_data();
    void handEditIsKept();
    void killedSaveLeavesWholeFile();
    void killedSessionsNeverTearTheLog();
    void workLogReads_data();
    void workLogReads();
    void workLogExports_data();
    void workLogExports();
    void choosesFiles_data();
    void choosesFiles();
};

void TestLedger::readsRecords_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    // The position of the parsed record the row checks; count is the number of records expected in
    // all.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("name");
    // The expected legacyEncoding flag: true when the file was read in the single-byte code page
    // instead of UTF-8.
    QTest::addColumn<bool>("legacy");

    // A run of TABs separates like one, so "1\t\t\t2" gives number 1 and hours 2.
    QTest::newRow("three TABs separate like one")
        << (Header + "1\t\t\t2\t30\tAlpha\r\n") << 1 << 0 << 1 << 2 << 30 << "Alpha" << false;
    // Up to 64 TABs still separate like one.
    QTest::newRow("64 TABs separate like one")
        << (Header + "1" + QByteArray(64, '\t') + "2\t3\tA\r\n") << 1 << 0 << 1 << 2 << 3 << "A" << false;
    // With 65 TABs after the minutes the name field is left empty and "Name" falls into a fifth
    // field, which is ignored.
    QTest::newRow("65 TABs leave an empty name")
        << QByteArray("1\t2\t3" + QByteArray(65, '\t') + "Name") << 1 << 0 << 1 << 2 << 3 << "" << false;
    // A lone "_" reads as 0 in the hours and minutes fields.
    QTest::newRow("_ number fields read as 0")
        << (Header + "4\t_\t_\tNew\r\n") << 1 << 0 << 4 << 0 << 0 << "New" << false;
    // "_" stands for a 0 digit anywhere in a number: "1_" reads 10 and "_5" reads 5.
    QTest::newRow("_ inside a number") << QByteArray("1_\t_5\t1\tX") << 1 << 0 << 10 << 5 << 1 << "X" << false;
    QTest::newRow("name keeps its underscore")
        << (Header + "5\t1\t2\tmy_site\r\n") << 1 << 0 << 5 << 1 << 2 << "my_site" << false;
    // A '#' in the first column makes a comment wherever it stands, the last line included; blank
    // lines are skipped. Index 1 checks the second record, B.
    QTest::newRow("comments anywhere") << QByteArray("# top\r\n1\t0\t0\tA\r\n#\tmiddle\r\n\r\n2\t0\t0\tB\r\n#end") << 2
                                       << 1 << 2 << 0 << 0 << "B" << false;
    // Only '#' in the first column starts a comment; a leading space makes the line a record, and
    // " 8" reads 8.
    QTest::newRow("a line starting with a space is a record")
        << QByteArray("#x\r\n 8\t1\t2\tY\r\n") << 1 << 0 << 8 << 1 << 2 << "Y" << false;
    // Spaces around number fields are ignored, while the name keeps its leading and trailing
    // spaces.
    QTest::newRow("surrounding spaces") << QByteArray("  12 \t 3 \t  4\t  spaced name ") << 1 << 0 << 12 << 3 << 4
                                        << "  spaced name " << false;
    QByteArray thirteen = Header;
    for (int i = 1; i <= 13; ++i)
        thirteen += QByteArray::number(i) + "\t0\t" + QByteArray::number(i) + "\tP" + QByteArray::number(i) + "\r\n";
    // Thirteen records all read; the one at index 12 is number 13 with 13 minutes.
    QTest::newRow("13th record kept") << thirteen << 13 << 12 << 13 << 0 << 13 << "P13" << false;
    // CR-only and LF-only line ends read like CR LF, blank lines included.
    QTest::newRow("CR-only line ends") << QByteArray("#\th\tm\tproject\r\r1\t2\t3\tA\r2\t4\t5\tB\r") << 2 << 1 << 2 << 4
                                       << 5 << "B" << false;
    QTest::newRow("LF-only line ends") << QByteArray("#\th\tm\tproject\n\n1\t2\t3\tA\n2\t4\t5\tB\n") << 2 << 1 << 2 << 4
                                       << 5 << "B" << false;
    QTest::newRow("last line without end")
        << QByteArray("1\t2\t3\tA\r\n9\t8\t7\tZ") << 2 << 1 << 9 << 8 << 7 << "Z" << false;
    QTest::newRow("fields after the fourth ignored")
        << QByteArray("1\t2\t3\tName\textra\tmore") << 1 << 0 << 1 << 2 << 3 << "Name" << false;
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, 0.5 gives 0.
    QTest::newRow("2.5 rounds to 2") << QByteArray("2.5\t3.5\t0.5\tR") << 1 << 0 << 2 << 4 << 0 << "R" << false;
    // The even rule holds for negatives too: -2.5 gives -2 and -3.5 gives -4.
    QTest::newRow("3.5 rounds to 4, -2.5 to -2")
        << QByteArray("-2.5\t3.5\t-3.5\tR") << 1 << 0 << -2 << 4 << -4 << "R" << false;
    // Anything past the half rounds away from it: 2.5000001 gives 3, 2.4999 gives 2, and ".7",
    // without a leading digit, gives 1.
    QTest::newRow("past the half rounds up")
        << QByteArray("2.5000001\t2.4999\t.7\tR") << 1 << 0 << 3 << 2 << 1 << "R" << false;
    // The int16 bounds themselves are accepted; "+00012." reads 12, with a plus sign, leading
    // zeros and a trailing point.
    QTest::newRow("-32768 and 32767 fit")
        << QByteArray("-32768\t32767\t+00012.\tR") << 1 << 0 << -32768 << 32767 << 12 << "R" << false;
    // Rounding comes before the range check: 32767.4 gives 32767, and -32768.5 rounds to even as
    // -32768, both inside the range.
    QTest::newRow("32767.4 rounds into range")
        << QByteArray("32767.4\t-32768.5\t0\tR") << 1 << 0 << 32767 << -32768 << 0 << "R" << false;
    // Valid UTF-8 names are read as they are, with legacyEncoding false.
    QTest::newRow("UTF-8 name") << QByteArray("1\t0\t0\tCaf\xc3\xa9 \xe2\x82\xac \xe6\x97\xa5") << 1 << 0 << 1 << 0 << 0
                                << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac \xe6\x97\xa5") << false;
    // A leading UTF-8 byte-order mark is skipped, so the header line still reads as a comment.
    QTest::newRow("UTF-8 byte-order mark skipped")
        << QByteArray("\xef\xbb\xbf#\th\tm\tproject\r\n1\t2\t3\tA") << 1 << 0 << 1 << 2 << 3 << "A" << false;
    // The explicit length of 42 keeps the NUL bytes, which a plain C string would end at. NULs in
    // one name do not make the file UTF-16; each reads as a space.
    QTest::newRow("UTF-16 text pasted into the first name is not a UTF-16 file")
        << QByteArray("1\t0\t0\tM\0a\0i\0l\0 \0B\0o\0x\0 \0o\0f\0 \0U\0T\0F\0-\0"
                      "1\0"
                      "6\0",
                      42)
        << 1 << 0 << 1 << 0 << 0 << "M a i l   B o x   o f   U T F - 1 6 " << false;
    // Control characters in names each read as one space, on any line; index 2 checks the third
    // record, where three such characters became three spaces.
    QTest::newRow("controls in names read as spaces, several lines") << (Header + "1\t0\t0\tA\x01"
                                                                                  "B\r\n2\t0\t0\tok\r\n3\t4\t5\t\x7f"
                                                                                  "C\xc2\x9f\x1f\r\n")
                                                                     << 3 << 2 << 3 << 4 << 5 << " C  " << false;
    // Bytes that are not valid UTF-8 make the whole file read as Windows-1252 with legacyEncoding
    // set; the one byte that code page leaves undefined reads as a control and so as a space.
    QTest::newRow("Windows-1252 name, its undefined byte a control")
        << QByteArray("1\t0\t0\tCaf\xe9 \x80 \x93q\x94 \x81") << 1 << 0 << 1 << 0 << 0
        << QString::fromUtf8("Caf\xc3\xa9 \xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d  ") << true;
}

void TestLedger::readsRecords() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(int, index);
    const LedgerRead r = ParseLedger(bytes);
    // On failure the parser's error text is printed, which names the line and field.
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(int(r.projects.size()), count);
    // The record at the row's index; QTEST then compares each field with the column of that name.
    const ProjectRec& p = r.projects[std::size_t(index)];
    QTEST(int(p.number), "number");
    QTEST(int(p.hours), "hours");
    QTEST(int(p.minutes), "minutes");
    QTEST(p.name, "name");
    QTEST(r.legacyEncoding, "legacy");
}

void TestLedger::rejectsBadFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault");

    // Zero bytes hold no record, so an empty file fails like a file of comments only.
    QTest::newRow("empty file") << QByteArray() << "no project line";
    {
        const QString text = QStringLiteral("1\t2\t3\tAlpha\r\n");
        // The string's UTF-16 code units are copied in the host's byte order behind an FF FE
        // byte-order mark.
        QByteArray le("\xff\xfe", 2);
        le.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 with a byte order mark") << le << "the file is UTF-16 text (little-endian)";
        // Built by hand, high byte before low, with no mark, so detecting big-endian UTF-16 cannot
        // rest on a byte-order mark.
        QByteArray be;
        for (QChar ch : text)
            be.append(char(ch.unicode() >> 8)).append(char(ch.unicode() & 0xff));
        QTest::newRow("UTF-16 big-endian without a mark") << be << "the file is UTF-16 text (big-endian)";
    }
    QTest::newRow("header and comments only") << QByteArray(Header + "# nothing\r\n\r\n") << "no project line";
    QTest::newRow("fewer than four fields") << QByteArray(Header + "1\t2\t3\r\n") << "line 3: fewer than four fields";
    // A line of spaces is not blank: it counts as a record with fewer than four fields.
    QTest::newRow("a line of spaces") << QByteArray(Header + "1\t2\t3\tA\r\n   \r\n") << "line 4: fewer than four";
    // TAB runs collapse only between fields; a TAB at the start leaves an empty number field
    // before it.
    QTest::newRow("leading TAB leaves the number empty")
        << QByteArray(Header + "\t1\t2\tA\r\n") << "line 3: the number field \"\" is not a number";
    QTest::newRow("letters") << QByteArray("1\t2\tabc\tA") << "line 1: the minutes field \"abc\" is not a number";
    QTest::newRow("sign alone") << QByteArray("-\t2\t3\tA") << "the number field \"-\" is not a number";
    QTest::newRow("two points") << QByteArray("1\t1.2.3\t3\tA") << "the hours field \"1.2.3\" is not a number";
    // Exponent notation is not accepted as a number.
    QTest::newRow("exponent") << QByteArray("1\t1e3\t3\tA") << "is not a number";
    QTest::newRow("32768 out of range") << QByteArray("# c\r\n\r\n1\t32768\t0\tA")
                                        << "line 3: the hours field \"32768\" is outside -32768 to 32767";
    QTest::newRow("-32769 out of range") << QByteArray("-32769\t0\t0\tA") << "outside -32768 to 32767";
    // 32767.5 rounds to even, which gives 32768, one past the top.
    QTest::newRow("32767.5 rounds out of range") << QByteArray("1\t32767.5\t0\tA") << "outside -32768 to 32767";
    // Leading zeros do not help: the value is too large however it is spelt.
    QTest::newRow("many digits") << QByteArray("1\t0000000000099999999999\t0\tA") << "outside -32768 to 32767";
    QTest::newRow("second record bad, CR ends") << QByteArray("1\t0\t0\tA\r2\tx\t0\tB") << "line 2: the hours field";
}

void TestLedger::rejectsBadFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    // fault need only be part of the error, so rows can check just its line and field.
    const LedgerRead r = ParseLedger(bytes);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains(fault), qPrintable(r.error));
}

void TestLedger::writeThenReadTwelve() {
    std::vector<ProjectRec> twelve;
    // The names cover an empty one, a leading '#', which must not be taken for a comment since it
    // is the fourth field, spaces at both ends, an underscore and multi-byte letters.
    const char* names[12] = {"Website", "Ünïcode ✓", "#hash",  "  spaced ", "",      "under_score",
                             "x",       "€uro",      "日本語", "-1",        "a b c", "Last one"};
    // Numbers include both int16 extremes and negatives; minutes reach 59 and hours go up to
    // 32767.
    const int values[12][3] = {{1, 0, 0}, {2, 3, 7}, {3, 12, 45}, {4, 546, 59}, {5, 32767, 59}, {-6, -32768, 0},
                               {7, 0, 5}, {0, 1, 1}, {9, 100, 0}, {10, 0, 59},  {32767, 7, 7},  {-32768, 2, 2}};
    for (int i = 0; i < 12; ++i)
        twelve.push_back(Rec(values[i][0], values[i][1], values[i][2], QString::fromUtf8(names[i])));
    const QByteArray bytes = FormatLedger(twelve);
    // The file starts with the header and ends with the last record plus CR LF.
    QVERIFY(bytes.startsWith(Header));
    QVERIFY(bytes.endsWith("Last one\r\n"));
    const LedgerRead r = ParseLedger(bytes);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.projects.size(), twelve.size());
    for (std::size_t i = 0; i < twelve.size(); ++i)
        QVERIFY2(Same(r.projects[i], twelve[i]), qPrintable(QString::number(i)));
    // Formatting what was parsed gives the same bytes, so a second save of an unchanged ledger
    // writes nothing new.
    QCOMPARE(FormatLedger(r.projects), bytes);
}

void TestLedger::normalisesHandEditedFile() {
    // Mixes every liberty the parser allows: an LF comment, TAB runs, spaced numbers, a fifth
    // field, a CR-only comment, underscores, halves, a negative zero, a plus sign and no final
    // line end.
    const QByteArray edited = "# my projects\n"
                              "#\th\tm\tproject\r\n"
                              "\r\n"
                              "1\t\t\t 02 \t  7\tWebsite\textra\r\n"
                              "# paused\r"
                              "2\t_\t_\tmy_site\r\n"
                              "\r\n"
                              "3\t12.5\t44.5\tRounded\n"
                              "-4\t0\t-0\t\r\n"
                              "5\t+1\t00\tLast";
    // Comments are dropped and only the header written; numbers come out in plain form, 12.5
    // giving 12 and 44.5 giving 44 by the even rule, -0 giving 0, all with CR LF.
    const QByteArray expected = "#\th\tm\tproject\r\n"
                                "\r\n"
                                "1\t2\t7\tWebsite\r\n"
                                "2\t0\t0\tmy_site\r\n"
                                "3\t12\t44\tRounded\r\n"
                                "-4\t0\t0\t\r\n"
                                "5\t1\t0\tLast\r\n";
    const LedgerRead r = ParseLedger(edited);
    QVERIFY2(r.ok, qPrintable(r.error));
    // The read encoding is passed back, false here since the input is pure ASCII.
    QCOMPARE(FormatLedger(r.projects, r.legacyEncoding), expected);
}

void TestLedger::legacyFileKeepsItsBytes() {
    // Every byte from 0x80 up comes back exactly, but the five the code page leaves undefined: they
    // read as C1 controls, which no name holds, and come back as spaces.
    QByteArray name, back;
    // One name holding every byte from 0x80 up; back holds the same bytes with the five undefined
    // ones replaced by spaces, as they will be written.
    for (int b = 0x80; b <= 0xFF; ++b) {
        name += char(b);
        back += b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D ? ' ' : char(b);
    }
    const QByteArray file = Header + "1\t2\t3\t" + name + "\r\n2\t0\t0\tplain\r\n";
    const LedgerRead r = ParseLedger(file);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Bytes that do not form UTF-8 make the file read as Windows-1252.
    QVERIFY(r.legacyEncoding);
    QCOMPARE(r.projects[0].name.at(0), QChar(0x20AC));
    QCOMPARE(r.cleanedLines, std::vector<int>{3});
    // Written back in the legacy encoding, every defined byte comes out as it went in.
    QCOMPARE(FormatLedger(r.projects, true), Header + "1\t2\t3\t" + back + "\r\n2\t0\t0\tplain\r\n");
    // Without them, every byte comes back exactly.
    const QByteArray clean = Header + "1\t2\t3\t" + back + "\r\n2\t0\t0\tplain\r\n";
    const LedgerRead again = ParseLedger(clean);
    QVERIFY(again.cleanedLines.empty());
    QCOMPARE(FormatLedger(again.projects, true), clean);
}

void TestLedger::legacyFileMovesToUtf8ForNewLetters() {
    // A legacy file, since one name holds a byte that is not UTF-8.
    Harness h(Header + "1\t0\t0\tCaf\xe9\r\n2\t0\t0\tTwo\r\n");
    QVERIFY(h.start());
    QVERIFY(h.v->punch.legacyEncoding);
    QVERIFY(SaveProjects(*h.v));
    // A save with nothing the code page lacks keeps the single-byte encoding and the file's exact
    // bytes.
    QCOMPARE(h.ledgerBytes(), Header + "1\t0\t0\tCaf\xe9\r\n2\t0\t0\tTwo\r\n");
    // A name the code page cannot hold: the file becomes UTF-8 as a whole, no letter is lost.
    h.v->punch.projects[1].name = QString::fromUtf8("T\xc5\x8dky\xc5\x8d");
    // The new name cannot be written in the code page, so the whole file, the first name too,
    // comes out in UTF-8.
    QVERIFY(SaveProjects(*h.v));
    QCOMPARE(h.ledgerBytes(), Header + "1\t0\t0\tCaf\xc3\xa9\r\n2\t0\t0\tT\xc5\x8dky\xc5\x8d\r\n");
    const LedgerRead back = ParseLedger(h.ledgerBytes());
    QVERIFY(!back.legacyEncoding);
    // The first name, once a single code-page byte, now reads back from UTF-8 as the same text.
    QCOMPARE(back.projects[0].name, QString::fromUtf8("Caf\xc3\xa9"));
}

void TestLedger::legacyCommentDroppedStaysReadable() {
    // The only byte that is not UTF-8 sits in a comment; the name's bytes C3 A9 are "Ã©" in the old
    // code page. Written back without the comment, they must not turn into "é".
    const LedgerRead r = ParseLedger("# M\xfcller\r\n1\t0\t0\tA\xc3\xa9\r\n");
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.legacyEncoding);
    QCOMPARE(r.projects[0].name, QString::fromUtf8("A\xc3\x83\xc2\xa9"));
    // Whatever encoding the writer picks once the comment is gone, reading its output back must
    // give the same two characters.
    const LedgerRead again = ParseLedger(FormatLedger(r.projects, true));
    QVERIFY(again.ok);
    QCOMPARE(again.projects[0].name, r.projects[0].name);
}

void TestLedger::suppliedLedgerIsNormalised() {
    // Twelve records numbered 1 to 12, each with no time and the name "Project" plus its number.
    const std::vector<ProjectRec> twelve = [] {
        std::vector<ProjectRec> out;
        for (int i = 1; i <= 12; ++i)
            out.push_back(Rec(i, 0, 0, QStringLiteral("Project %1").arg(i)));
        return out;
    }();
    // The supplied ledger must already be in the form FormatLedger writes, so a first save changes
    // nothing but the counts.
    QCOMPARE(SuppliedLedger(), FormatLedger(twelve));
}

void TestLedger::sanitisesTypedNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Every TAB, CR or LF becomes one space, so "\r\n" becomes two spaces.
    QTest::newRow("TAB") << "a\tb"
                         << "a b";
    QTest::newRow("CR LF") << "line\r\nbreak"
                           << "line  break";
    QTest::newRow("lone LF and CR") << "\nx\r"
                                    << " x ";
    QTest::newRow("other text untouched") << "Ünï_#c"
                                          << "Ünï_#c";
    // A NUL inside the name becomes one space rather than ending it.
    QTest::newRow("NUL") << QStringLiteral("Mail").append(QChar(0)).append(QStringLiteral("Box")) << "Mail Box";
    // Each C0 control, DEL and C1 control becomes one space; the printable rest of an escape
    // sequence stays.
    QTest::newRow("C0, DEL and C1 controls") << QString::fromUtf8("\x01"
                                                                  "a\x1b[0m\x7f\xc2\x80"
                                                                  "b\xc2\x85\xc2\x9f")
                                             << " a [0m  b  ";
    // NULs between letters, as UTF-16 pasted byte by byte leaves them, each become a space.
    QTest::newRow("UTF-16 text pasted as bytes") << QString::fromLatin1("M\0a\0i\0l\0", 8) << "M a i l ";
    // Printable characters just outside the control ranges are left as they are.
    QTest::newRow("printable neighbours of the controls kept")
        << QString::fromUtf8(" ~\xc2\xa0\xc2\xa1\xe2\x80\xa8") << QString::fromUtf8(" ~\xc2\xa0\xc2\xa1\xe2\x80\xa8");
}

void TestLedger::sanitisesTypedNames() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // SanitiseName is what the program applies to a name the user types.
    QCOMPARE(SanitiseName(typed), stored);
    // Whatever reached a record, the written file keeps one record per line and four fields.
    const QByteArray bytes = FormatLedger({Rec(1, 2, 3, typed), Rec(2, 0, 0, QStringLiteral("next"))});
    const LedgerRead r = ParseLedger(bytes);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(int(r.projects.size()), 2);
    QCOMPARE(r.projects[0].name, stored);
    // A file that already holds the name as an older version wrote it starts all the same: the
    // controls read as spaces, the user is told which line, and the file stays as it is until a save.
    if (typed.contains(QRegularExpression(QStringLiteral("[\t\r\n]")))) return; // they end a field or a line
    const QByteArray old = Header + "1\t2\t3\t" + typed.toUtf8() + "\r\n2\t0\t0\tnext\r\n";
    Harness h(old);
    QVERIFY(h.start());
    QCOMPARE(h.v->punch.projects[0].name, stored);
    QVERIFY(h.dialogs.errors.isEmpty());
    // A warning only when sanitising changed the name, and just one for the file.
    QCOMPARE(h.dialogs.warnings.size(), typed == stored ? 0 : 1);
    if (typed != stored) {
        const QString msg = h.dialogs.warnings.first();
        QVERIFY2(msg.startsWith(QDir::toNativeSeparators(h.ledgerPath())) && msg.contains(QStringLiteral("line 3 ")),
                 qPrintable(msg));
    }
    // Reading changes nothing on disk: the old bytes stay until a save.
    QCOMPARE(h.ledgerBytes(), old);
    QVERIFY(SaveProjects(*h.v));
    QCOMPARE(ParseLedger(h.ledgerBytes()).projects[0].name, stored);
    // After a save, the file holds the sanitised name in the canonical form.
    QCOMPARE(h.ledgerBytes(), FormatLedger({Rec(1, 2, 3, stored), Rec(2, 0, 0, QStringLiteral("next"))}));
}

void TestLedger::loadFailureEndsProgram_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind"); // 0 bytes as given, 1 no file, 2 a folder in its place
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing file") << QByteArray() << 1 << "does not exist";
    // A folder at the ledger's path exists but cannot be opened as a file.
    QTest::newRow("cannot be opened") << QByteArray() << 2 << "cannot be opened";
    QTest::newRow("no record line") << QByteArray(Header + "# all commented\r\n") << 0 << "no project line";
    QTest::newRow("three fields") << QByteArray(Header + "1\t0\t0\tA\r\n2\t0\t0\r\n") << 0
                                  << "line 4: fewer than four fields";
    QTest::newRow("not a number") << QByteArray(Header + "1\tone\t0\tA\r\n") << 0
                                  << "line 3: the hours field \"one\" is not a number";
    QTest::newRow("out of range") << QByteArray(Header + "1\t0\t60000\tA\r\n") << 0
                                  << "line 3: the minutes field \"60000\" is outside";
}

void TestLedger::loadFailureEndsProgram() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, fault);
    // The second argument is true only for kind 0, the one kind whose bytes are to be on disk.
    Harness h(bytes, kind == 0);
    // Kind 2 puts a directory where the ledger should be.
    if (kind == 2) QVERIFY(QDir(h.dir.path()).mkdir(QStringLiteral("vakto.dat")));
    // Start-up fails with exactly one error, which begins with the ledger's native path and ": ",
    // and the window ends with a non-zero status.
    QVERIFY(!h.start());
    QCOMPARE(h.dialogs.errors.size(), 1);
    const QString msg = h.dialogs.errors.first();
    QVERIFY2(msg.startsWith(QDir::toNativeSeparators(h.ledgerPath()) + QStringLiteral(": ")), qPrintable(msg));
    QVERIFY2(msg.contains(fault), qPrintable(msg));
    QVERIFY(h.window.ended);
    QVERIFY(h.window.status != 0);
    // Nothing afterwards writes the file: not a quit, not a punch.
    QuitProgram(*h.v);
    AddToProject(*h.v);
    if (kind == 0)
        QCOMPARE(h.ledgerBytes(), bytes);
    else
        QCOMPARE(QFileInfo(h.ledgerPath()).isFile(), false);
    // QDir::Files excludes kind 2's directory; one file for kind 0 and none otherwise means no
    // lock, temporary or copy was left.
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kind == 0 ? 1 : 0);
}

void TestLedger::failedSaveKeepsOldFile() {
    // Works as root too: a file-size limit makes every write past a few bytes fail with EFBIG.
    const QByteArray original = Header + "1\t1\t50\tAlpha\r\n2\t0\t0\tBeta\r\n";
    Harness h(original);
    QVERIFY(h.start());
    // Screen coordinates inside the first project button.
    h.click({8 + 5, 33 + 5}); // project 1
    // The punch button, turning the punch on before the limit is set.
    h.click({248 + 15, 20 + 107 + 15});
    // Sets the punched minutes directly instead of ticking 25 minutes through.
    h.v->punch.punchMinutes = 25;
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tiny = old;
    // A 16-byte file-size limit: even Header is 17 bytes, so the save's first write already goes
    // past it.
    tiny.rlim_cur = 16;
    // SIGXFSZ is ignored so the write fails with EFBIG instead of the signal ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    h.click({248 + 15, 20 + 107 + 15}); // punch off: AddToProject saves
    // Limit and handler are restored straight after the one failing click, so the retry below can
    // write.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // Reported once, not fatal: the program runs on with the minutes in memory.
    QVERIFY(h.dialogs.errors.isEmpty());
    QCOMPARE(h.dialogs.warnings.size(), 1);
    const QString msg = h.dialogs.warnings.first();
    QVERIFY2(msg.contains(QStringLiteral("cannot be written")), qPrintable(msg));
    QVERIFY2(msg.contains(QStringLiteral("vakto.dat")), qPrintable(msg));
    // The warning carries the system's text for EFBIG.
    QVERIFY2(msg.contains(QStringLiteral("File too large")), qPrintable(msg));
    QVERIFY(!h.window.ended);
    // The failed save leaves the old file byte for byte.
    QCOMPARE(h.ledgerBytes(), original);
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
    // The minutes stay in memory: 110 + 25 = 135.
    QCOMPARE(int(h.v->punch.projects[0].hours) * 60 + h.v->punch.projects[0].minutes, 110 + 25);
    // The next full minute tries again and succeeds; no second report.
    const QTime next = h.clock.t.time().addSecs(60 - h.clock.t.time().second());
    h.runTo(next.hour(), next.minute(), 0);
    QCOMPARE(h.dialogs.warnings.size(), 1);
    // 135 minutes are written as 2 h 15 min.
    QVERIFY2(h.ledgerBytes().contains("1\t2\t15\tAlpha"), h.ledgerBytes().constData());
    QCOMPARE(QDir(h.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestLedger::handEditIsKept_data() {
    QTest::addColumn<QString>("how"); // what another program does to the file while Vakto runs
    QTest::addColumn<int>("rounds");  // how often it does so, each time before one of Vakto's saves
    QTest::addColumn<int>("copies");  // copies of their versions kept beside ours at the end
    QTest::addColumn<int>("told");    // how often the user was told
    // Each row gives the other program's action, how many rounds it repeats, the copies of their
    // versions expected beside the ledger at the end, and the number of warnings.
    QTest::newRow("edited in place") << "write" << 1 << 1 << 1;
    QTest::newRow("replaced by a rename, as sync tools do") << "rename" << 1 << 1 << 1;
    QTest::newRow("only touched") << "touch" << 1 << 0 << 0;
    QTest::newRow("deleted") << "delete" << 1 << 0 << 0;
    QTest::newRow("saved again with LF line ends, before every save") << "lf" << 10 << 0 << 0;
    QTest::newRow("saved again with a byte-order mark, blank lines, no last line end") << "respell" << 3 << 0 << 0;
    QTest::newRow("saved again in Windows-1252, comments' trailing blanks gone") << "recode" << 3 << 0 << 0;
    QTest::newRow("their version put back before every save: kept once") << "same" << 8 << 1 << 1;
    QTest::newRow("two versions of theirs in turn: each kept once") << "alternate" << 8 << 2 << 2;
    // Eight different versions, each reported, but only the newest KeptVersionsMax stay on disk.
    QTest::newRow("a new version before every save: the newest five kept") << "new" << 8 << KeptVersionsMax << 8;
}

void TestLedger::handEditIsKept() {
    QFETCH(QString, how);
    QFETCH(int, rounds);
    QFETCH(int, copies);
    QFETCH(int, told);
    // The comment with a trailing blank and the non-ASCII name let the "recode" and "respell" rows
    // rewrite the same projects differently.
    const QByteArray original = Header + "# Mine \r\n1\t1\t50\tAlpha\r\n2\t0\t0\tBeta Caf\xc3\xa9\r\n";
    Harness h(original);
    QVERIFY(h.start());
    const QDir folder(h.dir.path());
    QStringList keptNames;
    for (int round = 1; round <= rounds; ++round) {
        // Their versions, all of another content than ours.
        const QByteArray theirs = Header + "1\t9\t0\tAlpha edited " +
                                  QByteArray::number(how == QLatin1String("new")         ? round
                                                     : how == QLatin1String("alternate") ? round % 2
                                                                                         : 0) +
                                  "\r\n2\t0\t0\tBeta\r\n";
        // Waits so the other program's modification time is later than the last save's.
        QTest::qWait(20); // a later modification time than the last save's
        QByteArray ours = h.ledgerBytes();
        QByteArray write;
        if (how == QLatin1String("lf")) {
            // Only the line ends change: the same projects, which the program must not take for an
            // edit.
            write = ours.replace("\r\n", "\n");
        } else if (how == QLatin1String("respell")) {
            // The same projects spelt otherwise: decomposed letters, TAB runs, "_" and "050" for numbers,
            // blank lines, no last line end.
            write = "\xef\xbb\xbf" + QString::fromUtf8(ours).normalized(QString::NormalizationForm_D).toUtf8();
            // Blank lines between records, a TAB run with "_" for each zero hours field, and "050"
            // for 50.
            write.replace("\r\n", "\n\n").replace("\t0\t", "\t\t_\t").replace("\t50\t", "\t050\t");
            // Drops the final pair of LFs, leaving the last record without a line end.
            write.chop(2);
            QVERIFY(write.contains("Cafe\xcc\x81"));
        } else if (how == QLatin1String("recode")) {
            // The blank after the "Mine" comment goes, then the text is encoded in Windows-1252.
            const QString text = QString::fromUtf8(ours).replace(QStringLiteral(" \r\n"), QStringLiteral("\r\n"));
            QVERIFY(EncodeWindows1252(text, &write));
            QVERIFY(write.contains("Caf\xe9"));
        } else if (how != QLatin1String("touch") && how != QLatin1String("delete")) {
            write = theirs;
        }
        if (how == QLatin1String("touch")) {
            // A later modification time with unchanged content, not counted as an edit.
            QFile f(h.ledgerPath());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        } else if (how == QLatin1String("delete")) {
            QVERIFY(QFile::remove(h.ledgerPath()));
        } else {
            // In place for "write", as a sync tool does for the others: a new file renamed over ours.
            const QString target =
                how == QLatin1String("write") ? h.ledgerPath() : h.ledgerPath() + QStringLiteral(".tmp");
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(write);
            f.close();
            if (target != h.ledgerPath())
                QVERIFY(::rename(QFile::encodeName(target), QFile::encodeName(h.ledgerPath())) == 0);
        }
        // Kept copies are named by the clock to the second; 61 seconds keep each round's name
        // apart.
        h.clock.advance(61); // each copy under a name of its own minute
        h.press("project", 2);
        h.click("punch");
        h.v->punch.punchMinutes = 5;
        // Punch on, five minutes set, punch off: the off click saves and finds their version on
        // disk.
        h.click("punch"); // punch off: the save
        h.press("project", 2);
        // The name a kept copy gets: the ledger's path, ".edited-" and the clock time at the save.
        const QString expectedKept =
            h.ledgerPath() + QStringLiteral(".edited-") + h.clock.now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        if (QFileInfo::exists(expectedKept)) {
            // Prepended, so keptNames runs newest first.
            keptNames.prepend(QFileInfo(expectedKept).fileName());
            QFile f(expectedKept);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The copy holds their bytes exactly, and the latest warning names its native path.
            QCOMPARE(f.readAll(), theirs);
            QVERIFY2(h.dialogs.warnings.last().contains(QDir::toNativeSeparators(expectedKept)),
                     qPrintable(h.dialogs.warnings.last()));
        }
        // Beta gains five minutes per round, so round 3 shows 15: our counts win over the version
        // on disk.
        QVERIFY2(h.ledgerBytes().contains("2\t0\t" + QByteArray::number(5 * round) + "\tBeta"),
                 h.ledgerBytes().constData());
    }
    QCOMPARE(h.dialogs.warnings.size(), told);
    // Every report is of one topic: the shell shows it in one box however often it comes.
    QCOMPARE(h.dialogs.latestTopics.size(), told);
    QCOMPARE(h.dialogs.latestTopics.removeDuplicates(), std::max(told - 1, 0));
    if (told > 0) QVERIFY(h.dialogs.warnings.last().contains(QStringLiteral("keeps the 5 newest")));
    // The names sort by timestamp, so reversed name order is newest first and matches keptNames.
    const QStringList onDisk =
        folder.entryList({QStringLiteral("vakto.dat.edited-*")}, QDir::Files, QDir::Name | QDir::Reversed);
    QCOMPARE(onDisk, keptNames.mid(0, copies));
    // Ours from now on: the next save keeps nothing more and says nothing more.
    h.press("project", 1);
    h.click("punch");
    h.v->punch.punchMinutes = 1;
    h.click("punch");
    QCOMPARE(h.dialogs.warnings.size(), told);
    // Only the ledger and the kept copies remain in the folder.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden).size(), 1 + copies);
}

void TestLedger::killedSaveLeavesWholeFile() {
    // Two hundred kills at random moments in the child's saves.
    constexpr int Kills = 200;
    QTemporaryDir dir;
    // The only two contents a save can leave: ledger 0 as the plain save writes it, ledger 1 as
    // the per-minute save writes it.
    const QByteArray bytesA = FormatLedger(LoopLedger(0));
    const QByteArray bytesB = FormatLedger(LoopLedgerPunched());
    const QString path = dir.path() + QStringLiteral("/vakto.dat");
    {
        // Starts from ledger 0, which the first kill may still find if the first save had not
        // completed.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytesA);
    }
    int seenA = 0;
    int seenB = 0;
    for (int round = 0; round < Kills; ++round) {
        QProcess child;
        // The test binary itself runs the loop, since main hands the "--save-loop" arguments to
        // SaveLoop before Qt Test starts.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), dir.path()});
        QVERIFY(child.waitForStarted(5000));
        // The child's first line comes only after its first complete save.
        QVERIFY2(child.waitForReadyRead(10000), "the saving child never finished a save");
        // At least 100 µs, so a very fast save still spreads the delay.
        const auto saveMicros = std::max<qint64>(child.readLine().trimmed().toLongLong(), 100);
        // A random delay below four save durations: with a 2000 µs save the kill comes within 8
        // ms, somewhere in the next few saves.
        QThread::usleep(QRandomGenerator::global()->bounded(quint32(4 * saveMicros)));
        child.kill(); // SIGKILL: no handler, no flush, no clean-up
        QVERIFY(child.waitForFinished(5000));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        // Anything but one whole ledger means the kill left a file with parts of both, or a
        // cut-off file.
        QVERIFY2(now == bytesA || now == bytesB,
                 qPrintable(QStringLiteral("torn file after kill %1: %2 bytes").arg(round).arg(now.size())));
        (now == bytesA ? seenA : seenB)++;
        QVERIFY(ParseLedger(now).ok);
        // Temporary files of killed saves are left over; clear them so each round starts alike.
        for (const QString& stray : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (stray != QLatin1String("vakto.dat")) QFile::remove(dir.path() + QLatin1Char('/') + stray);
    }
    qInfo("after %d kills: %d times the first ledger, %d times the second", Kills, seenA, seenB);
    // Both contents seen shows the kills landed before and after completed saves, not always at
    // the same point.
    QVERIFY(seenA > 0 && seenB > 0);
}

void TestLedger::killedSessionsNeverTearTheLog() {
    constexpr int Kills = 200;
    QTemporaryDir dir;
    const QString ledger = dir.path() + QStringLiteral("/vakto.dat");
    {
        QFile f(ledger);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Each child starts over this ledger and whatever log earlier children wrote.
        f.write(DefaultLedger());
    }
    int lastCount = 0;
    for (int round = 0; round < Kills; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--session-loop"), dir.path()});
        QVERIFY(child.waitForStarted(5000));
        // The child's first line comes after its first counted minute.
        QVERIFY2(child.waitForReadyRead(10000), "the punching child never counted a minute");
        // Killed anywhere in its next few minutes: in a save, between the log's rename and the ledger's,
        // or between saves.
        QThread::usleep(QRandomGenerator::global()->bounded(quint32(20000)));
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        // The next start: the log reads whole, holds every session once, and agrees with the ledger.
        FakeCore c(dir.path());
        QVERIFY(Startup(c.v));
        // A fresh start over the killed child's files must read the log without complaint and keep
        // it enabled.
        QVERIFY2(c.v.worklog.enabled && c.dialogs.warnings.isEmpty(), qPrintable(c.dialogs.warnings.join("\n")));
        QFile f(dir.path() + QStringLiteral("/worklog.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Reads the file itself after Startup, which removes a torn last line, so what is on disk
        // must now be whole.
        const WorkLogRead log = ParseWorkLog(f.readAll());
        QVERIFY2(log.ok && !log.torn, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(log.error)));
        int sum = 0;
        for (std::size_t i = 0; i < log.sessions.size(); ++i) {
            sum += log.sessions[i].minutes;
            // Each session starts after the previous one ends, so none is logged twice or
            // overlaps.
            if (i > 0)
                QVERIFY2(log.sessions[i].startUtc > log.sessions[i - 1].endUtc, "a session doubled or overlapping");
        }
        // A kill never loses sessions that earlier starts had seen.
        QVERIFY(int(log.sessions.size()) >= lastCount);
        lastCount = int(log.sessions.size());
        const ProjectRec& p = c.v.punch.projects[0];
        // Project 1's total minutes equal the logged minutes: log and ledger agree whatever moment
        // the kill hit.
        QCOMPARE(p.hours * 60 + p.minutes, sum);
        // The start clears the temporary files of killed saves.
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.new-*")}, QDir::Files | QDir::Hidden).isEmpty());
    }
    qInfo("after %d kills: %d sessions", Kills, lastCount);
    QVERIFY(lastCount > 0);
}

void TestLedger::workLogReads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fault"); // empty: it reads
    QTest::addColumn<int>("sessions");
    QTest::addColumn<QByteArray>("mended"); // the file after a start; empty: as it was
    const QByteArray head = WorkLogHeader;
    // Logged as 74 minutes though the times span 74 and a half.
    const QByteArray a = "2026-12-14T09:00:31+01:00\t2026-12-14T10:15:00+01:00\t74\t3\tWebsite\n";
    // Start and end carry different UTC offsets; the name's comma and quotes stand unquoted in the
    // TAB-separated log.
    const QByteArray b = "2026-10-25T01:30:10+02:00\t2026-10-25T02:30:00+01:00\t120\t12\tNight, \"shift\"\n";
    QTest::newRow("two sessions, one across the autumn switch") << head + a + b << "" << 2 << QByteArray();
    QTest::newRow("header only") << head << "" << 0 << QByteArray();
    // "Z" is accepted for UTC, but rows written back use an offset, so the byte check below skips
    // such files.
    QTest::newRow("UTC as Z") << head + "2026-12-14T09:00:31Z\t2026-12-14T09:01:00Z\t1\t1\tX\n"
                              << "" << 1 << QByteArray();
    // CR LF rows are accepted; the writer uses LF, so the byte check skips these too.
    QTest::newRow("CR LF from an editor")
        << QByteArray(head).replace("\n", "\r\n") + QByteArray(a).replace("\n", "\r\n") << "" << 1 << QByteArray();
    // A cut-off last line, left by a save killed mid-write, is removed at start-up and the
    // sessions before it kept.
    QTest::newRow("a torn last line is removed") << head + a + b.left(30) << "" << 1 << head + a;
    // A complete last row missing only its LF gets one.
    QTest::newRow("a whole last line without its end is ended") << head + a + b.chopped(1) << "" << 2 << head + a + b;
    // A cut-off header is rewritten whole.
    QTest::newRow("a torn header") << head.left(12) << "" << 0 << head;
    QTest::newRow("no header") << a << "line 1: the header" << 0 << QByteArray();
    // A TAB inside a name gives six fields instead of five.
    QTest::newRow("a TAB in a name") << head + a + "2026-12-14T11:00:00+01:00\t2026-12-14T11:30:00+01:00\t30\t3\tA\tB\n"
                                     << "line 3: 6 fields" << 0 << QByteArray();
    QTest::newRow("four fields") << head + "2026-12-14T11:00:00+01:00\t2026-12-14T11:30:00+01:00\t30\t3\n" + a
                                 << "line 2: 4 fields" << 0 << QByteArray();
    QTest::newRow("no offset") << head + "2026-12-14T11:00:00\t2026-12-14T11:30:00+01:00\t30\t3\tA\n"
                               << "line 2: the start" << 0 << QByteArray();
    QTest::newRow("31 November") << head + "2026-11-31T11:00:00+01:00\t2026-12-14T11:30:00+01:00\t30\t3\tA\n"
                                 << "line 2: the start" << 0 << QByteArray();
    QTest::newRow("an end before the start")
        << head + "2026-12-14T11:00:00+01:00\t2026-12-14T10:30:00+01:00\t30\t3\tA\n"
        << "line 2: the session ends before it starts" << 0 << QByteArray();
    QTest::newRow("negative minutes") << head + "2026-12-14T11:00:00+01:00\t2026-12-14T11:30:00+01:00\t-3\t3\tA\n"
                                      << "line 2: the minutes" << 0 << QByteArray();
    // Projects run from 1 to 12, so 13 is refused.
    QTest::newRow("project 13") << head + "2026-12-14T11:00:00+01:00\t2026-12-14T11:30:00+01:00\t30\t13\tA\n"
                                << "line 2: the project" << 0 << QByteArray();
}

void TestLedger::workLogReads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fault);
    QFETCH(int, sessions);
    QFETCH(QByteArray, mended);
    Harness h(DefaultLedger());
    const QString path = h.dir.path() + QStringLiteral("/worklog.tsv");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A log that does not read never stops the clock nor costs the ledger: it is left as it was.
    QVERIFY(h.start());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray after = f.readAll();
    if (!fault.isEmpty()) {
        // The log is disabled for the run and the one warning names both the fault and the log's
        // path.
        QVERIFY(!h.v->worklog.enabled);
        QCOMPARE(h.dialogs.warnings.size(), 1);
        QVERIFY2(h.dialogs.warnings[0].contains(fault) && h.dialogs.warnings[0].contains(path),
                 qPrintable(h.dialogs.warnings[0]));
        QCOMPARE(after, bytes);
        // Punching on writes the ledger and leaves the log as it is.
        h.press("project", 1);
        h.click("punch");
        h.tick(60);
        // Ticks past one full minute so one minute is counted before the punch goes off.
        h.tick();
        h.click("punch");
        // The ledger still gets the minute while the log stays untouched.
        QCOMPARE(ParseLedger(h.ledgerBytes()).projects[0].minutes, std::int16_t(1));
        f.seek(0);
        QCOMPARE(f.readAll(), bytes);
        return;
    }
    QVERIFY2(h.dialogs.warnings.isEmpty(), qPrintable(h.dialogs.warnings.join("\n")));
    QCOMPARE(int(h.v->worklog.sessions.size()), sessions);
    // A mended file must match mended exactly; others stay as they were.
    QCOMPARE(after, mended.isEmpty() ? bytes : mended);
    // Rows written back are byte for byte what was read.
    QByteArray again = WorkLogHeader;
    for (const WorkSession& s : h.v->worklog.sessions)
        again += FormatWorkRow(s);
    // Rows written back reproduce the file byte for byte, except where it used CR LF or "Z".
    if (!bytes.contains('\r') && !bytes.contains("Z\t")) QCOMPARE(again, mended.isEmpty() ? bytes : mended);
}

void TestLedger::workLogExports_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QByteArray>("sessions");
    QTest::addColumn<QByteArray>("totals");
    // Headers of the two CSV exports, both with CR LF ends.
    const QByteArray sh = "start,end,minutes,project,name\r\n", th = "project,name,minutes,hours\r\n";
    // A session running past midnight belongs to the day it starts; a name with a comma is quoted
    // and its quotes doubled.
    QTest::newRow("one day") << "2026-12-14"
                             << "2026-12-14"
                             << sh + "2026-12-14T09:00:31+01:00,2026-12-14T10:15:00+01:00,74,3,Website\r\n" +
                                    "2026-12-14T23:30:00+01:00,2026-12-15T00:30:00+01:00,60,3,\"Web, \"\"new\"\"\"\r\n"
                             << th + "3,Website,74,1.23\r\n3,\"Web, \"\"new\"\"\",60,1.00\r\n";
    // The session that started the day before and ended today is not in today's export.
    QTest::newRow("the next day: a session belongs to the day it starts")
        << "2026-12-15"
        << "2026-12-15" << sh + "2026-12-15T08:00:00+01:00,2026-12-15T08:45:00+01:00,45,1,Ünï\r\n"
        << th + "1,Ünï,45,0.75\r\n";
    QTest::newRow("a week") << "2026-12-14"
                            << "2026-12-20"
                            << sh + "2026-12-14T09:00:31+01:00,2026-12-14T10:15:00+01:00,74,3,Website\r\n" +
                                   "2026-12-14T23:30:00+01:00,2026-12-15T00:30:00+01:00,60,3,\"Web, \"\"new\"\"\"\r\n" +
                                   "2026-12-15T08:00:00+01:00,2026-12-15T08:45:00+01:00,45,1,Ünï\r\n"
                            << th + "1,Ünï,45,0.75\r\n3,Website,74,1.23\r\n3,\"Web, \"\"new\"\"\",60,1.00\r\n";
    // A day without sessions gives just the headers.
    QTest::newRow("an empty range") << "2026-12-16"
                                    << "2026-12-16" << sh << th;
}

void TestLedger::workLogExports() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QByteArray, sessions);
    QFETCH(QByteArray, totals);
    Harness h(DefaultLedger());
    QFile f(h.dir.path() + QStringLiteral("/worklog.tsv"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The first session lies on the day before every range, so no row shows it.
    f.write(QByteArray(WorkLogHeader) + "2026-12-13T09:00:00+01:00\t2026-12-13T09:10:00+01:00\t10\t2\tSunday\n" +
            "2026-12-14T09:00:31+01:00\t2026-12-14T10:15:00+01:00\t74\t3\tWebsite\n" +
            "2026-12-14T23:30:00+01:00\t2026-12-15T00:30:00+01:00\t60\t3\tWeb, \"new\"\n" +
            "2026-12-15T08:00:00+01:00\t2026-12-15T08:45:00+01:00\t45\t1\tÜnï\n");
    f.close();
    QVERIFY(h.start());
    // Dates in ISO form, taken as the first and last day of the export, both included.
    const QDate from = QDate::fromString(first, Qt::ISODate), to = QDate::fromString(last, Qt::ISODate);
    QCOMPARE(SessionsCsv(*h.v, from, to), sessions);
    QCOMPARE(TotalsCsv(*h.v, from, to), totals);
}

void TestLedger::choosesFiles_data() {
    // Paths relative to a private root: "bin" is the program folder, "home/.local/share" the
    // user's data folder. Files are "path=content" with content one of the ledgers below, "path/"
    // for a folder, "path/:777" for a folder of that mode, or "path->target" for a symbolic link.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("readOnly"); // the program folder cannot be written
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("ledger");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QString>("result"); // the ledger in use after start-up, or "error: <fault>"
    QTest::addColumn<QString>("lock");   // "" for none
    // $XDG_RUNTIME_DIR: "private" (mode 700), "shared" (777), "" (unset) or a path as it is.
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("socket"); // "runtime", "ledger" (beside the lock) or "" (none)
    // The lock is the ledger's file name behind a dot and before ".lock", beside the ledger.
    const QString user = QStringLiteral("home/.local/share/vakto/vakto.dat");
    const QString userLock = QStringLiteral("home/.local/share/vakto/.vakto.dat.lock");
    const QString binLock = QStringLiteral("bin/.vakto.dat.lock");
    // A writable program folder with a wav folder keeps the ledger there, leaving the supplied one
    // unused.
    QTest::newRow("portable and writable: the ledger beside the program")
        << QStringList{"bin/vakto.dat=own", "bin/wav/", "share/vakto/vakto.dat=supplied"} << false << "bin"
        << "bin/vakto.dat"
        << ""
        << "own" << binLock << "private"
        << "runtime";
    // The read-only program folder sends the ledger to the user's data folder, seeded from the
    // program folder's file.
    QTest::newRow("portable but read-only: the user's ledger, seeded from the program's")
        << QStringList{"bin/vakto.dat=own", "bin/wav/"} << true << "bin" << user << "bin/vakto.dat"
        << "own" << userLock << "private"
        << "runtime";
    QTest::newRow("installed: the user's ledger, seeded from share/vakto")
        << QStringList{"share/vakto/vakto.dat=supplied", "share/vakto/wav/"} << false << "share/vakto" << user
        << "share/vakto/vakto.dat"
        << "supplied" << userLock << "private"
        << "runtime";
    // No supplied file: the built-in ledger, which the "default" contents stand for.
    QTest::newRow("installed without a supplied ledger: the built-in records")
        << QStringList{"share/vakto/wav/"} << false << "share/vakto" << user << ""
        << "default" << userLock << "private"
        << "runtime";
    // With no wav folder anywhere the data folder stays the program folder, so the sound is looked
    // for beside the program.
    QTest::newRow("nothing anywhere: the built-in records, the sound beside the program")
        << QStringList{} << false << "bin" << user << ""
        << "default" << userLock << "private"
        << "runtime";
    // The seed is named but the user's existing ledger is kept as it is.
    QTest::newRow("later starts: the user's ledger stays as it is")
        << QStringList{"share/vakto/vakto.dat=supplied", "home/.local/share/vakto/vakto.dat=own"} << false
        << "share/vakto" << user << "share/vakto/vakto.dat"
        << "own" << userLock << "private"
        << "runtime";
    QTest::newRow("a broken supplied ledger is reported, no ledger is created")
        << QStringList{"share/vakto/vakto.dat=broken"} << false << "share/vakto" << user << "share/vakto/vakto.dat"
        << "error: share/vakto/vakto.dat: line 3: the hours field" << userLock << "private"
        << "runtime";
    // A plain file where the data folder's parent should be: no folder, no ledger, no lock.
    QTest::newRow("the data folder cannot be made: no lock")
        << QStringList{"share/vakto/vakto.dat=supplied", "home/.local/share=own"} << false << "share/vakto" << user
        << "share/vakto/vakto.dat"
        << "error: vakto/vakto.dat: the project file cannot be created"
        << ""
        << "private"
        << "";
    // The data home is a link to another folder; the lock follows it.
    QTest::newRow("a linked data folder: the lock of the real one")
        << QStringList{"real/vakto/vakto.dat=own", "home/.local/", "home/.local/share->real"} << false << "bin" << user
        << ""
        << "own"
        << "real/vakto/.vakto.dat.lock"
        << "private"
        << "runtime";
    // The ledger is a link; the lock goes beside its target under the target's name.
    QTest::newRow("a ledger linked to another file: the lock of the target")
        << QStringList{"elsewhere/mine.dat=own", "home/.local/share/vakto/vakto.dat->elsewhere/mine.dat"} << false
        << "bin" << user << ""
        << "own"
        << "elsewhere/.mine.dat.lock"
        << "private"
        << "runtime";
    // A link to a file not yet there: the seed is written at the target.
    QTest::newRow("a link to a ledger not made yet: seeded at the target, its lock")
        << QStringList{"share/vakto/vakto.dat=supplied", "elsewhere/",
                       "home/.local/share/vakto/vakto.dat->elsewhere/mine.dat"}
        << false << "share/vakto" << user << "share/vakto/vakto.dat"
        << "supplied"
        << "elsewhere/.mine.dat.lock"
        << "private"
        << "runtime";
    // Without a runtime folder, one others can write, or the shared temporary folder, the socket
    // goes beside the lock.
    QTest::newRow("no runtime folder: the socket beside the ledger")
        << QStringList{"share/vakto/wav/"} << false << "share/vakto" << user << ""
        << "default" << userLock << ""
        << "ledger";
    QTest::newRow("a runtime folder others can write: beside the ledger")
        << QStringList{"share/vakto/wav/"} << false << "share/vakto" << user << ""
        << "default" << userLock << "shared"
        << "ledger";
    QTest::newRow("/tmp as the runtime folder: beside the ledger")
        << QStringList{"share/vakto/wav/"} << false << "share/vakto" << user << ""
        << "default" << userLock << "/tmp"
        << "ledger";
    // A data folder others can write and a shared runtime folder leave no private place, so no
    // socket.
    QTest::newRow("no private folder at all: no socket")
        << QStringList{"home/.local/share/vakto/:777", "home/.local/share/vakto/vakto.dat=own"} << false << "bin"
        << user << ""
        << "own" << userLock << "shared"
        << "";
    // A folder name of 100 characters makes a socket path beside the ledger longer than a Unix
    // socket address holds.
    const QString deep = QStringLiteral("deep/") + QString(100, QLatin1Char('d'));
    QTest::newRow("the ledger's folder too deep for a socket path: the runtime folder")
        << QStringList{deep + "/", "home/.local/", "home/.local/share->" + deep} << false << "bin" << user << ""
        << "default" << deep + "/vakto/.vakto.dat.lock"
        << "private"
        << "runtime";
    QTest::newRow("too deep, and no runtime folder: no socket")
        << QStringList{deep + "/", "home/.local/", "home/.local/share->" + deep} << false << "bin" << user << ""
        << "default" << deep + "/vakto/.vakto.dat.lock"
        << ""
        << "";
}

void TestLedger::choosesFiles() {
    QFETCH(QStringList, files);
    QFETCH(bool, readOnly);
    QFETCH(QString, dataFolder);
    QFETCH(QString, ledger);
    QFETCH(QString, seed);
    QFETCH(QString, result);
    QFETCH(QString, lock);
    QFETCH(QString, runtime);
    QFETCH(QString, socket);
    // The file contents the rows name; "default" is the built-in ledger.
    const QMap<QString, QByteArray> contents{
        {QStringLiteral("own"), Header + "1\t7\t5\tOwn\r\n"},
        {QStringLiteral("supplied"), Header + "1\t0\t0\tSupplied\r\n2\t0\t0\tTwo\r\n"},
        {QStringLiteral("broken"), Header + "1\tx\t0\tBroken\r\n"},
        {QStringLiteral("default"), SuppliedLedger()},
    };
    QTemporaryDir tmp;
    // The canonical root, so paths compared with resolved ones match even if the temporary folder
    // lies behind a link.
    const QString root = QFileInfo(tmp.path()).canonicalFilePath() + QStringLiteral("/");
    QVERIFY(QDir().mkpath(root + QStringLiteral("bin")));
    // Made before the files are written, so as root they land on the tmpfs mounted here.
    ReadOnlyFolder ro(root + QStringLiteral("bin"));
    for (const QString& entry : files) {
        if (entry.contains(QLatin1String("->"))) {
            // "a->b" makes a link at a pointing to b, both under the root.
            const QString link = root + entry.section(QLatin1String("->"), 0, 0);
            QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
            QVERIFY(QFile::link(root + entry.section(QLatin1String("->"), 1), link));
            continue;
        }
        const QString path = root + entry.section(QLatin1Char('='), 0, 0);
        // "folder/:mode" makes the folder and sets the mode parsed as octal: "777" gives 0777.
        if (path.contains(QLatin1String("/:"))) {
            QVERIFY(QDir().mkpath(path.section(QLatin1String("/:"), 0, 0)));
            QCOMPARE(::chmod(QFile::encodeName(path.section(QLatin1String("/:"), 0, 0)).constData(),
                             mode_t(path.section(QLatin1String("/:"), 1).toUInt(nullptr, 8))),
                     0);
            continue;
        }
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents.value(entry.section(QLatin1Char('='), 1)));
    }
    if (readOnly) {
        ro.seal();
        // Without root's mount or an ordinary user's permissions the folder cannot be made
        // read-only, and the row is skipped.
        if (!ro.ok) QSKIP("cannot make a read-only folder here");
    }
    // Taken before start-up, to show that per-user starts leave the program and share folders
    // alone.
    const QMap<QString, QByteArray> before = Snapshot(root + QStringLiteral("bin"));
    const QMap<QString, QByteArray> shareBefore = Snapshot(root + QStringLiteral("share"));
    QString runtimeDir = runtime;
    // "private" and "shared" become a fresh folder of mode 0700 or 0777; any other value, empty or
    // a path, is used as it stands.
    if (runtime == QLatin1String("private") || runtime == QLatin1String("shared")) {
        runtimeDir = root + QStringLiteral("run");
        QVERIFY(QDir().mkpath(runtimeDir));
        QCOMPARE(::chmod(QFile::encodeName(runtimeDir).constData(), runtime == QLatin1String("private") ? 0700 : 0777),
                 0);
    }
    // Every entry under the root, links and sockets included, to show that ChooseFiles creates
    // nothing.
    const auto entries = [&] {
        QStringList out;
        QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << it.next();
        return out;
    };
    const QStringList beforeChoosing = entries();

    const QString dataHome = root + QStringLiteral("home/.local/share");
    FileLayout f = ChooseFiles(root + QStringLiteral("bin"), dataHome);
    QCOMPARE(entries(), beforeChoosing); // choosing changes nothing
    QCOMPARE(f.programFolder, root + QStringLiteral("bin"));
    QCOMPARE(f.dataFolder, root + dataFolder);
    QCOMPARE(f.ledger, root + ledger);
    QCOMPARE(f.seed, seed.isEmpty() ? QString() : root + seed);
    // Per-user exactly when the ledger is not the one beside the program.
    QCOMPARE(f.perUser, ledger != QLatin1String("bin/vakto.dat"));

    // The lock goes beside the file the ledger resolves to; a user's data folder is made for it,
    // every new folder private.
    const QString why = ResolveLock(f, runtimeDir);
    QCOMPARE(why.isEmpty(), !lock.isEmpty());
    QCOMPARE(f.lock, lock.isEmpty() ? QString() : root + lock);
    // Walks up from the ledger's folder to the root; folders that existed before or do not exist
    // are skipped, and each new one must be a directory of mode 0700.
    for (QString folder = QFileInfo(f.ledger).absolutePath(); folder.size() > root.size();
         folder = QFileInfo(folder).absolutePath()) {
        // lstat, so a link is checked as a link and not followed.
        struct stat st {};
        if (beforeChoosing.contains(QFileInfo(folder).canonicalFilePath()) ||
            ::lstat(QFile::encodeName(folder).constData(), &st) != 0)
            continue;
        QVERIFY2(S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700, qPrintable(folder));
    }
    // The second-start socket only in a private folder, never in the shared temporary folder.
    if (socket == QLatin1String("runtime"))
        QVERIFY2(f.socket.startsWith(runtimeDir + QStringLiteral("/vakto-")), qPrintable(f.socket));
    else if (socket == QLatin1String("ledger"))
        QCOMPARE(f.socket, f.lock.chopped(5) + QStringLiteral(".socket"));
    else
        QCOMPARE(f.socket, QString());
    QVERIFY(QFileInfo(f.socket).absolutePath() != QDir::tempPath());
    QVERIFY(f.socket.isEmpty() || f.socket != f.lock);
    // Every path to this ledger leads to the same lock and socket; another ledger to others.
    if (f.perUser && !f.lock.isEmpty()) {
        FileLayout real = ChooseFiles(root + QStringLiteral("bin"), QFileInfo(dataHome).canonicalFilePath());
        // When the data home is a link, its canonical path gives another ledger path, yet the lock
        // and socket below must be the same.
        QVERIFY(real.ledger != f.ledger || !QFileInfo(dataHome).isSymLink());
        QCOMPARE(ResolveLock(real, runtimeDir), QString());
        QCOMPARE(real.lock, f.lock);
        QCOMPARE(real.socket, f.socket);
        // A different data home means a different ledger, so its lock and any socket must differ.
        FileLayout other = ChooseFiles(root + QStringLiteral("bin"), root + QStringLiteral("other"));
        QCOMPARE(ResolveLock(other, runtimeDir), QString());
        QVERIFY(other.lock != f.lock && (other.socket != f.socket || f.socket.isEmpty()));
    }

    // Recorded before start-up, so the save below can be checked to keep the link.
    const bool linkedLedger = QFileInfo(root + ledger).isSymLink();
    FakeCore c(f.programFolder);
    UseFiles(c.v, f);
    const bool started = Startup(c.v);
    if (result.startsWith(QLatin1String("error: "))) {
        QVERIFY(!started);
        QCOMPARE(c.dialogs.errors.size(), 1);
        QVERIFY2(c.dialogs.errors.first().contains(result.mid(7)), qPrintable(c.dialogs.errors.first()));
        QVERIFY(c.window.status != 0);
        // A failed start creates no ledger.
        QVERIFY(!QFileInfo::exists(root + ledger));
    } else {
        QVERIFY2(started, qPrintable(c.dialogs.errors.join(QLatin1Char('\n'))));
        QFile in(root + ledger);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), contents.value(result));
        // Punched minutes go to the ledger in use.
        const int minutes = c.v.punch.projects[0].hours * 60 + c.v.punch.projects[0].minutes;
        c.v.punch.currentProject = 1;
        c.v.punch.punchMinutes = 3;
        AddToProject(c.v);
        in.close();
        QVERIFY(in.open(QIODevice::ReadOnly));
        const LedgerRead back = ParseLedger(in.readAll());
        QVERIFY(back.ok);
        QCOMPARE(back.projects[0].hours * 60 + back.projects[0].minutes, minutes + 3);
        // A save replaces the file a link leads to, which its lock guards, and keeps the link.
        QCOMPARE(QFileInfo(root + ledger).isSymLink(), linkedLedger);
        // The ring plays the sound of the data folder.
        SoundAlarm(c.v);
        // The first sound played is alarm.wav in the chosen data folder's wav folder.
        QCOMPARE(c.sound.played.value(0), root + dataFolder + QStringLiteral("/wav/alarm.wav"));
    }
    // A per-user start may only write in the user's folder: the program and share folders are byte
    // for byte as before.
    if (f.perUser) {
        QCOMPARE(Snapshot(root + QStringLiteral("bin")), before);
        QCOMPARE(Snapshot(root + QStringLiteral("share")), shareBefore);
    }
}

int main(int argc, char** argv) {
    // The child modes run before any QCoreApplication or Qt Test setup, so a child is only its
    // save or punch loop.
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0) return SaveLoop(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--session-loop") == 0) return SessionLoop(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestLedger t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "test_ledger.moc"
