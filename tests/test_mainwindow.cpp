// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the offscreen platform: it paints the element model faithfully
// (a golden picture at a fixed time) and takes the user's clicks at the elements' places.

#include "alarm/alarmsetting.h"
#include "app/access.h"
#include "app/frmvakto.h"
#include "app/keyboard.h"
#include "app/mainwindow.h"
#include "app/shell.h"
#include "app/shellports.h"
#include "app/startup.h"
#include "model/pixmaps.h"
#include "tests/support/fakes.h"
#include "tests/support/harness.h"
#include "tests/support/widgets.h"
#include "tray/traymenu.h"

#include <QtGui/qguiapplication_platform.h>
#include <QtTest>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <xcb/xcb.h>

namespace {
// What the window said on the category "vakto.output" while a test ran.
QStringList g_said;
QtMessageHandler g_next = nullptr;
void Listen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::strcmp(context.category, "vakto.output") == 0) g_said << message;
    if (g_next) g_next(type, context, message);
}

struct Real {
    FakeClock clock;
    FakeSound sound;
    FakeBrowser browser;
    FakeDialogs dialogs;
    FakeTray tray;
    MainWindowPort window;
    FakeNotifier notifier;
    QTemporaryDir dir;
    std::unique_ptr<Vakto> v;
    std::unique_ptr<Shell> shell;

    explicit Real(QTime at) {
        QFile::copy(QStringLiteral(VAKTO_SOURCE_DIR "/assets/vakto.dat"), dir.path() + QStringLiteral("/vakto.dat"));
        clock.t = QDateTime(QDate(2026, 12, 9), at);
        v = std::make_unique<Vakto>(Ports{clock, sound, browser, dialogs, tray, window, notifier}, dir.path());
        shell = std::make_unique<Shell>(*v);
        window.attach(shell.get());
    }
    FrmVakto* w() { return shell->mainWindow(); }
    QImage grab() {
        QCoreApplication::processEvents();
        return w()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// The window at 10:15:20 as the screen shows it: at scale 1, or in the pictures painted at 2x.
QString Golden(qreal ratio = qGuiApp->devicePixelRatio()) {
    return QStringLiteral(VAKTO_SOURCE_DIR "/tests/golden/main_101520%1.png")
        .arg(ratio > 1 ? QStringLiteral("@2x") : QString());
}

// The UTC clock behind SystemClock in the zone test, milliseconds since the epoch.
qint64 g_utc = 0;
qint64 FakeUtc() {
    return g_utc;
}

// TZ set for one test, restored afterwards.
struct ZoneScope {
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray old = qgetenv("TZ");
    explicit ZoneScope(const QByteArray& zone) { set(zone); }
    ~ZoneScope() {
        if (had)
            set(old);
        else
            qunsetenv("TZ");
        tzset();
    }
    static void set(const QByteArray& zone) {
        qputenv("TZ", zone);
        tzset();
    }
};

// What the screen shows of `w`. A Wayland client cannot read the screen, and does not know where its
// window is: the compositor's screenshot tool (weston --debug) takes the whole output, and the
// window is where its header, which no tick changes, lies in it. Null when it is nowhere.
QImage OnScreen(QWidget* w, const QImage& expected) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) return QImage();
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (shots.isEmpty()) return QImage();
    const QImage screen = QImage(dir.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
    const int header = 17;
    const auto fits = [&](int x, int y) {
        for (int row = 0; row < header; ++row)
            if (std::memcmp(screen.constScanLine(y + row) + x * 4, expected.constScanLine(row),
                            std::size_t(expected.width()) * 4))
                return false;
        return true;
    };
    for (int y = 0; y + expected.height() <= screen.height(); ++y)
        for (int x = 0; x + expected.width() <= screen.width(); ++x)
            if (fits(x, y)) return screen.copy(QRect(QPoint(x, y), expected.size()));
    return QImage();
}

// The X server of this program's connection stopped (SIGSTOP) while it lives, as a desktop stalls
// when it is swapped out or busy; its process is the connection's peer. Should the program wait for
// the stopped server, a guard lets the server go after a minute, so the test ends and says so.
class StoppedServer {
public:
    StoppedServer() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ucred peer{};
        socklen_t size = sizeof peer;
        if (!x11 || getsockopt(xcb_get_file_descriptor(x11->connection()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
            return;
        m_pid = peer.pid;
        if (::kill(m_pid, SIGSTOP) != 0) {
            m_pid = 0;
            return;
        }
        m_guard = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::minutes(1), [this] { return m_ended; })) {
                m_rescued = true;
                ::kill(m_pid, SIGCONT);
            }
        });
    }
    ~StoppedServer() { resume(); }
    bool stopped() const { return m_pid > 0; }
    // Lets the server run again; true unless the guard had to.
    bool resume() {
        if (m_pid <= 0) return true;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_done.notify_one();
        m_guard.join();
        ::kill(m_pid, SIGCONT);
        m_pid = 0;
        return !m_rescued;
    }

private:
    pid_t m_pid = 0;
    std::thread m_guard;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_ended = false;
    bool m_rescued = false;
};

// Waits until the X server has handled every request sent so far, and the program has read every
// reply to them.
void WaitForServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void goldenAtFixedTime();
    void movedElementFailsTheGolden();
    void screenMatchesAFullPaintEverySecond_data();
    void screenMatchesAFullPaintEverySecond();
    void systemClockShowsTheWallClock_data();
    void systemClockShowsTheWallClock();
    void windowIsFramelessFixedSize();
    void keyboardFocus_data();
    void keyboardFocus();
    void clickOnHeaderXQuits();
    void fallbackSaidOnce_data();
    void fallbackSaidOnce();
};

void TestMainWindow::goldenAtFixedTime() {
    Real r(QTime(10, 15, 20));
    QVERIFY(Startup(*r.v));
    r.shell->sync();
    const QImage shot = r.grab();
    // On a screen scaled by 2 every window pixel has four device pixels of its own.
    const int scale = DepotPixmaps::scaleFor(r.w()->devicePixelRatioF());
    QCOMPARE(shot.size(), QSize(385, 195) * scale);
    // Each big digit shows its picture of that scale, pixel for pixel, where no later cell covers it.
    const auto& order = r.v->main.mainOrder;
    for (const Element& e : r.v->main.imgTime) {
        const QImage pic = r.shell->pixmaps().pixmap(e.pic, scale).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(pic.size(), e.rect.size() * scale);
        QRegion seen(e.rect);
        for (auto it = std::find(order.begin(), order.end(), &e) + 1; it != order.end(); ++it)
            if ((*it)->visible) seen -= (*it)->rect;
        for (const QRect& part : seen) {
            const QRect inPic((part.topLeft() - e.rect.topLeft()) * scale, part.size() * scale);
            QVERIFY2(shot.copy(QRect(part.topLeft() * scale, inPic.size())) == pic.copy(inPic),
                     qPrintable(QString::number(e.index)));
        }
    }
    // On a real display the screen shows just that: its pixels, in the device pixels of its scale.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QVERIFY(QTest::qWaitForWindowExposed(r.w()));
        QCoreApplication::processEvents();
        const QImage screen = OnScreen(r.w(), shot);
        QCOMPARE(screen.size(), shot.size());
        QCOMPARE(DifferentPixels(screen, shot), 0);
    }
    if (qEnvironmentVariableIsSet("VAKTO_UPDATE_GOLDEN")) {
        QVERIFY(shot.save(Golden()));
        QSKIP("golden picture written");
    }
    const QImage golden = QImage(Golden()).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!golden.isNull(), "golden picture missing; run with VAKTO_UPDATE_GOLDEN=1");
    const int diff = DifferentPixels(shot, golden);
    if (diff) shot.save(QDir::tempPath() + QStringLiteral("/main_101520_actual.png"));
    QCOMPARE(diff, 0);
}

void TestMainWindow::movedElementFailsTheGolden() {
    Real r(QTime(10, 15, 20));
    QVERIFY(Startup(*r.v));
    // One preset button one pixel off its place must show in the comparison.
    SetPos(r.v->main.imgFixed[3], 193, 164);
    r.shell->sync();
    const QImage golden = QImage(Golden()).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!golden.isNull());
    QVERIFY(DifferentPixels(r.grab(), golden) > 0);
}

void TestMainWindow::screenMatchesAFullPaintEverySecond_data() {
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("timer");    // minutes, 0 = none
    QTest::addColumn<bool>("cover");   // then another window covers the dial and goes away
    QTest::addColumn<int>("away");     // then seconds hidden (in the tray) or minimised, no tick meanwhile
    QTest::addColumn<bool>("tray");    // hidden and shown by the tray; else minimised and restored
    QTest::addColumn<QString>("keys"); // typed first: the focus ring where the tick paints
    QTest::addColumn<int>("stalled");  // then seconds ticked while the X server is stopped
    QTest::newRow("10:15:20, across a minute") << QTime(10, 15, 20) << 45 << 0 << false << 0 << false << "" << 0;
    QTest::newRow("10:59:50, across the hour, a timer running")
        << QTime(10, 59, 50) << 15 << 3 << false << 0 << false << "" << 0;
    QTest::newRow("10:15:20, then covered and uncovered")
        << QTime(10, 15, 20) << 5 << 0 << true << 0 << false << "" << 0;
    // Asleep, no tick came; back at 10:18:57 it shows that second at once.
    QTest::newRow("10:15:20, in the tray, shown again mid-minute")
        << QTime(10, 15, 20) << 2 << 5 << false << 215 << true << "" << 0;
    QTest::newRow("10:15:20, minimised, restored mid-minute")
        << QTime(10, 15, 20) << 2 << 5 << false << 215 << false << "" << 0;
    // The punch button lies on the dial, whose hands change every second.
    QTest::newRow("10:59:50, the focus ring on the punch button, a timer running")
        << QTime(10, 59, 50) << 15 << 3 << false << 0 << false << "Tab*17" << 0;
    QTest::newRow("10:15:20, the focus ring on the centre, where the hands meet")
        << QTime(10, 15, 20) << 5 << 0 << false << 0 << false << "Shift+Tab*3" << 0;
    QTest::newRow("10:15:20, the focus ring from the centre to the announcer")
        << QTime(10, 15, 20) << 5 << 0 << false << 0 << false << "Shift+Tab*3 Tab" << 0;
    // Each tick's pixels go to the server in shared memory, which it reads only when it handles the
    // request: a minute of ticks, across the minute, fills that memory over and over; five minutes
    // more than the connection's socket holds, were the program to go on sending.
    QTest::newRow("10:15:20, the X server stopped for a minute")
        << QTime(10, 15, 20) << 1 << 0 << false << 0 << false << "" << 60;
    QTest::newRow("10:15:20, the X server stopped for five minutes")
        << QTime(10, 15, 20) << 1 << 0 << false << 0 << false << "" << 300;
}

void TestMainWindow::screenMatchesAFullPaintEverySecond() {
    // The window repaints only what changed each second, on X11 and on Wayland past Qt's own copy of
    // the window;
    // what the screen holds must still be, pixel for pixel, what a complete repaint shows, also
    // after the server has forgotten a covered part of the window.
    QFETCH(QTime, start);
    QFETCH(int, seconds);
    QFETCH(int, timer);
    QFETCH(bool, cover);
    QFETCH(int, away);
    QFETCH(bool, tray);
    QFETCH(QString, keys);
    QFETCH(int, stalled);
    if (stalled && QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("an X server's stall");
    Real r(start);
    QVERIFY(Startup(*r.v));
    if (timer) StartTimer(*r.v, std::int16_t(timer));
    r.shell->sync();
    QVERIFY(QTest::qWaitForWindowExposed(r.w()));
    TypeKeys(r.w(), keys);
    QVERIFY(keys.isEmpty() || r.v->access.ring);
    const auto stale = [&r] {
        const QImage full = r.grab();
        const QImage screen = OnScreen(r.w(), full);
        const int diff = DifferentPixels(screen, full);
        if (diff) screen.save(QDir::tempPath() + QStringLiteral("/vakto_screen_actual.png"));
        return diff;
    };
    const auto at = [&r] { return r.clock.t.time().toString(QStringLiteral("hh:mm:ss")); };
    for (int i = 1; i <= seconds; ++i) {
        r.clock.advance(1);
        r.shell->tickNow();
        QCoreApplication::processEvents();
        const int diff = stale();
        QVERIFY2(diff == 0, qPrintable(QStringLiteral("%1 pixels stale at %2").arg(diff).arg(at())));
    }
    if (stalled) {
        StoppedServer server;
        QVERIFY(server.stopped());
        for (int i = 0; i < stalled; ++i) {
            r.clock.advance(1);
            r.shell->tickNow();
            QCoreApplication::processEvents();
        }
        QVERIFY2(server.resume(), "the window waited for the stopped X server");
        // Running again, the server works through what queued up; the next tick shows that second.
        WaitForServer();
        r.clock.advance(1);
        r.shell->tickNow();
        QCoreApplication::processEvents();
        const int diff = stale();
        QVERIFY2(diff == 0, qPrintable(QStringLiteral("%1 pixels stale at %2").arg(diff).arg(at())));
    }
    if (away) {
        r.shell->startTicking(); // the wall-clock timer: real seconds, the fake clock stands still
        if (tray) {
            QTest::mouseClick(r.w(), Qt::LeftButton, Qt::NoModifier, PointOf(*r.v, "hide")); // the header V
            QTRY_VERIFY(!r.w()->isVisible());
        } else {
            r.w()->showMinimized(); // the window manager's button
            QTRY_VERIFY(r.w()->isMinimized());
        }
        r.clock.advance(away);
        if (tray) {
            OnMainMouseMove(*r.v, MouseEv{0, TrayLeftDown, 0}); // the tray's left press
            r.shell->sync();
        } else {
            r.w()->showNormal(); // the taskbar's click, past the core
        }
        QVERIFY(QTest::qWaitForWindowExposed(r.w()));
        QCoreApplication::processEvents();
        QCOMPARE(r.v->curTime(), at());
        QCOMPARE(r.v->alarm.countdownMinutes, std::int16_t(2)); // due 10:20:22, stepped at 16, 17 and 18
        const int diff = stale();
        QVERIFY2(diff == 0, qPrintable(QStringLiteral("%1 pixels stale at %2").arg(diff).arg(at())));
    }
    if (!cover) return;
    QWidget lid(nullptr, Qt::Window | Qt::FramelessWindowHint);
    lid.setGeometry(r.w()->geometry());
    lid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lid));
    lid.hide();
    QTRY_COMPARE(stale(), 0);
}

void TestMainWindow::systemClockShowsTheWallClock_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("start");  // UTC
    QTest::addColumn<QByteArray>("later"); // the system's zone after one minute; empty = unchanged
    QTest::addColumn<bool>("told");        // the clock is told of the new zone (the zone file's watch)
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, 30), Qt::UTC);
    };
    QTest::newRow("Berlin, spring forward")
        << QByteArray("Europe/Berlin") << utc(2026, 3, 29, 0, 58) << QByteArray() << false;
    QTest::newRow("Berlin, fall back") << QByteArray("Europe/Berlin") << utc(2026, 10, 25, 0, 58) << QByteArray()
                                       << false;
    QTest::newRow("Lord Howe, half an hour back")
        << QByteArray("Australia/Lord_Howe") << utc(2026, 4, 4, 14, 58) << QByteArray() << false;
    QTest::newRow("Kolkata, across midnight")
        << QByteArray("Asia/Kolkata") << utc(2026, 12, 9, 18, 28) << QByteArray() << false;
    QTest::newRow("Berlin, then the system moves to Tokyo")
        << QByteArray("Europe/Berlin") << utc(2026, 12, 9, 8, 58) << QByteArray("Asia/Tokyo") << false;
    QTest::newRow("Berlin, then Tokyo, told at once")
        << QByteArray("Europe/Berlin") << utc(2026, 12, 9, 8, 58) << QByteArray("Asia/Tokyo") << true;
}

void TestMainWindow::systemClockShowsTheWallClock() {
    // Four minutes of readings, one a second, against the C library's local time. The zone is
    // looked up once a minute, so after a change of zone the reading may lag until the next minute.
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, start);
    QFETCH(QByteArray, later);
    QFETCH(bool, told);
    ZoneScope scope(zone);
    SystemClock clock(&FakeUtc);
    int lagging = 0;
    for (int s = 0; s < 240; ++s) {
        g_utc = start.toMSecsSinceEpoch() + s * 1000 + 250;
        if (s == 60 && !later.isEmpty()) {
            ZoneScope::set(later);
            if (told) clock.forgetZone();
        }
        const QDateTime want = QDateTime::fromMSecsSinceEpoch(g_utc, Qt::LocalTime);
        const QDateTime got = clock.now();
        if (got.date() == want.date() && got.time() == want.time()) continue;
        QVERIFY2(!later.isEmpty() && !told && s >= 60 && s < 90,
                 qPrintable(QStringLiteral("%1 shows %2").arg(want.toString(Qt::ISODate), got.toString(Qt::ISODate))));
        ++lagging;
    }
    QVERIFY(lagging <= 30);
}

void TestMainWindow::windowIsFramelessFixedSize() {
    Real r(QTime(9, 0, 0));
    QVERIFY(Startup(*r.v));
    QVERIFY(r.w()->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(r.w()->size(), QSize(385, 195));
    QCOMPARE(r.w()->minimumSize(), r.w()->maximumSize());
    QCOMPARE(r.w()->windowTitle(), QStringLiteral("Vakto"));
}

void TestMainWindow::keyboardFocus_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("mouse"); // then a mouse press on the bare skin
    // Reading order: the header, the projects, the punch button, the presets, the dial's
    // buttons, the alarm digits (their arrows only in setting mode).
    QTest::newRow("Tab: the header's alarm") << "Tab"
                                             << "alarmHeader" << false;
    QTest::newRow("Tab 2: the link") << "Tab*2"
                                     << "link" << false;
    QTest::newRow("Tab 4: hide") << "Tab*4"
                                 << "hide" << false;
    QTest::newRow("Tab 5: project 1") << "Tab*5"
                                      << "project1" << false;
    QTest::newRow("Tab 16: project 12") << "Tab*16"
                                        << "project12" << false;
    QTest::newRow("Tab 17: the punch button") << "Tab*17"
                                              << "punch" << false;
    QTest::newRow("Tab 18: preset 00") << "Tab*18"
                                       << "preset0" << false;
    QTest::newRow("Tab 27: preset 60") << "Tab*27"
                                       << "preset9" << false;
    QTest::newRow("Tab 28: the centre button") << "Tab*28"
                                               << "alarmCentre" << false;
    QTest::newRow("Tab 29: the announcer") << "Tab*29"
                                           << "announcer" << false;
    QTest::newRow("Tab 30: the alarm digits") << "Tab*30"
                                              << "alarm" << false;
    QTest::newRow("Tab 31: round to the header") << "Tab*31"
                                                 << "alarmHeader" << false;
    QTest::newRow("Shift+Tab: the alarm digits") << "Shift+Tab"
                                                 << "alarm" << false;
    QTest::newRow("Tab, Shift+Tab: round to the alarm digits") << "Tab Shift+Tab"
                                                               << "alarm" << false;
    QTest::newRow("Tab 5, Shift+Tab: back to hide") << "Tab*5 Shift+Tab"
                                                    << "hide" << false;
    QTest::newRow("project 3 selected: its description line next") << "Tab*7 Space Tab*10"
                                                                   << "description" << false;
    QTest::newRow("a mouse press hides the ring") << "Tab*5"
                                                  << "project1" << true;
}

void TestMainWindow::keyboardFocus() {
    QFETCH(QString, keys);
    QFETCH(bool, mouse);
    Real r(QTime(10, 15, 20));
    QVERIFY(Startup(*r.v));
    r.shell->sync();
    QVERIFY(QTest::qWaitForWindowExposed(r.w()));
    const QImage before = r.grab();
    TypeKeys(r.w(), keys);
    QTEST(QString::fromLatin1(r.v->access.items[std::size_t(r.v->access.focus)].id), "focus");
    const QRect ring = FocusRingRect(*r.v);
    QCOMPARE(ring, AccessRect(*r.v, r.v->access.focus).adjusted(-1, -1, 1, 1));
    QImage shot = r.grab();
    // Two pixels of the accent cyan along the ring's straight edges, sharp: no blend, at 1x and at
    // a device pixel ratio of 2 (where each of them is two device pixels).
    const QColor cyan(40, 190, 230);
    const int dpr = int(shot.devicePixelRatio());
    QCOMPARE(shot.size(), QSize(385, 195) * dpr);
    QCOMPARE(qreal(dpr), r.w()->devicePixelRatio());
    const int midX = ring.center().x(), midY = ring.center().y();
    const QRect window(0, 0, 385, 195);
    for (const QPoint p : {QPoint(midX, ring.top()), QPoint(midX, ring.top() + 1), QPoint(ring.left(), midY),
                           QPoint(ring.left() + 1, midY), QPoint(ring.right() - 1, midY), QPoint(ring.right(), midY),
                           QPoint(midX, ring.bottom() - 1), QPoint(midX, ring.bottom())}) {
        if (!window.contains(p)) continue;
        for (int dy = 0; dy < dpr; ++dy)
            for (int dx = 0; dx < dpr; ++dx)
                QCOMPARE(shot.pixelColor(p.x() * dpr + dx, p.y() * dpr + dy), cyan);
    }
    // Nothing else changed but the ring (and what the keys did inside it).
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!ring.contains(x / dpr, y / dpr) && shot.pixel(x, y) != before.pixel(x, y) &&
                !keys.contains(QLatin1String("Space")))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 changed outside the ring").arg(x).arg(y)));
    if (!mouse) return;
    QTest::mousePress(r.w(), Qt::LeftButton, {}, QPoint(240, 100)); // the bare skin left of the dial
    QTest::mouseRelease(r.w(), Qt::LeftButton, {}, QPoint(240, 100));
    QVERIFY(FocusRingRect(*r.v).isEmpty());
    QCOMPARE(DifferentPixels(r.grab(), before), 0);
}

void TestMainWindow::clickOnHeaderXQuits() {
    Real r(QTime(9, 0, 0));
    QVERIFY(Startup(*r.v));
    r.shell->sync();
    QTest::mouseClick(r.w(), Qt::LeftButton, Qt::NoModifier, PointOf(*r.v, "quit"));
    QVERIFY(r.window.ended());
    QCOMPARE(r.window.status(), 0);
}

void TestMainWindow::fallbackSaidOnce_data() {
    QTest::addColumn<QString>("rules");
    QTest::addColumn<int>("said");
    QTest::newRow("by default nothing on standard error") << "" << 0;
    QTest::newRow("vakto.output=true: the reason, once") << "vakto.output=true" << 1;
    QTest::newRow("its infos alone") << "vakto.output.info=true" << 1;
}

void TestMainWindow::fallbackSaidOnce() {
    // Where the platform has no direct output the window falls back to Qt's repaint, and says why
    // once for whoever asks for that category, not at every tick.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) QSKIP("a platform with a direct output");
    QFETCH(QString, rules);
    QFETCH(int, said);
    QLoggingCategory::setFilterRules(rules);
    g_said.clear();
    g_next = qInstallMessageHandler(Listen);
    Real r(QTime(10, 15, 20));
    QVERIFY(Startup(*r.v));
    r.shell->sync();
    QVERIFY(QTest::qWaitForWindowExposed(r.w()));
    r.grab();
    for (int i = 0; i < 5; ++i) {
        r.clock.advance(1);
        r.shell->tickNow();
        QCoreApplication::processEvents();
    }
    qInstallMessageHandler(g_next);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(g_said.size(), said);
    if (said) QVERIFY2(g_said.first().contains(QLatin1String("offscreen")), qPrintable(g_said.first()));
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
