// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window and alarm window on the offscreen platform: clicks and drags at the real
// places reach the alarm, and the alarm window looks and closes as it should. Also the real sound
// output and its fallbacks against a private audio server, and the real ring notices against a
// notification service of the test's own on a private bus.

#include "alarm/alarmsetting.h"
#include "alarm/alarmstate.h"
#include "alarm/frmalarm.h"
#include "alarm/notifications.h"
#include "alarm/sound.h"
#include "app/access.h"
#include "app/frmvakto.h"
#include "app/mainwindow.h"
#include "app/shell.h"
#include "digits/digits.h"
#include "tests/support/harness.h"
#include "tests/support/widgets.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The audio client library keeps the context of a failed server connection, and the sound library
// its loaded backend, for the life of the process; neither is ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\nleak:libcanberra\nleak:libltdl\n";
}
#endif

namespace {

// A point at `minutes` on a circle of `radius` pixels around the dial's centre, in window pixels.
QPoint DialAt(const Vakto& v, double minutes, double radius) {
    const double a = minutes * 6.0 * M_PI / 180.0;
    return DialOrigin(v) +
           QPoint(int(std::lround(68.5 + radius * std::sin(a))), int(std::lround(68.5 - radius * std::cos(a))));
}

// A mouse move with the left button held: QTest::mouseMove sends none.
void DragTo(QWidget* w, QPoint p) {
    QMouseEvent ev(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(w, &ev);
}

// A private PulseAudio server with one null sink, so that the sound tests neither depend on nor
// disturb the desktop's audio.
class AudioServer {
public:
    bool start() {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) return false;
        m_runtime = m_dir.path() + QStringLiteral("/pulse");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_runtime);
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.path() + QStringLiteral("/state"));
        m_server.setProcessEnvironment(env);
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix"), QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=nullsink")});
        if (!m_server.waitForStarted()) return false;
        // A server killed before leaves its socket behind: wait until one accepts.
        for (int i = 0; i < 100 && !listening(); ++i)
            QTest::qWait(50);
        return listening();
    }
    // Ends the server: SIGKILL, or SIGTERM as a system update or a logout does.
    void stop(int signal = SIGKILL) {
        if (m_server.state() == QProcess::NotRunning) return;
        if (signal == SIGTERM)
            m_server.terminate();
        else
            m_server.kill();
        m_server.waitForFinished();
    }
    // SIGSTOP stands for a hung server: it takes connections and answers nothing.
    void send(int signal) { ::kill(pid_t(m_server.processId()), signal); }
    ~AudioServer() { stop(); }
    QString socket() const { return m_runtime + QStringLiteral("/native"); }

private:
    bool listening() const {
        const QByteArray path = QFile::encodeName(socket());
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (std::size_t(path.size()) >= sizeof addr.sun_path) return false;
        std::memcpy(addr.sun_path, path.constData(), std::size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool ok = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        if (fd >= 0) ::close(fd);
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_runtime;
    QProcess m_server;
};

// A session bus of the test's own.
class PrivateBus {
public:
    bool start() {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) return false;
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        for (int i = 0; i < 100 && !m_daemon.canReadLine(); ++i)
            m_daemon.waitForReadyRead(50);
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !address.isEmpty();
    }
    // A connection of its own, as another process would have.
    QDBusConnection connect(const QString& name) {
        m_names << name;
        return QDBusConnection::connectToBus(address, name);
    }
    ~PrivateBus() {
        for (const QString& name : m_names)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QString address;

private:
    QProcess m_daemon;
    QStringList m_names;
};

// The desktop's notification service, recording what it is asked: "Notify(replaces_id,summary)",
// "Close(id)". Replies may be held back, as from a service still starting.
class NotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit NotificationService(QDBusConnection bus, QStringList& log) : m_bus(bus), m_log(log) {}
    bool start() {
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots) &&
               m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    bool hold = false;
    uint lastId = 0;
    void release() {
        for (const QDBusMessage& reply : std::as_const(m_held))
            m_bus.send(reply);
        m_held.clear();
    }
    void signal(QDBusConnection from, const char* name, const QVariantList& args) {
        QDBusMessage m =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.Notifications"), QString::fromLatin1(name));
        m.setArguments(args);
        from.send(m);
    }

public slots:
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap& hints, int timeout) {
        // What every notice carries: the program, its icon and entry, the action, kept until dismissed.
        const bool fixed = app == QLatin1String("Vakto") && icon == QLatin1String("org.vakto.Vakto") &&
                           actions == QStringList{"default", "Show Vakto"} &&
                           hints.value(QStringLiteral("desktop-entry")) == QStringLiteral("org.vakto.Vakto") &&
                           hints.value(QStringLiteral("resident")) == true && timeout == 0 &&
                           body == QLatin1String("Rang at 10:16");
        m_log << QStringLiteral("Notify(%1,%2)%3").arg(replaces).arg(summary, fixed ? "" : " with wrong fields");
        lastId = replaces != 0 ? replaces : ++m_nextId;
        if (hold) {
            setDelayedReply(true);
            m_held << message().createReply(lastId);
        }
        return lastId;
    }
    void CloseNotification(uint id) { m_log << QStringLiteral("Close(%1)").arg(id); }

private:
    QDBusConnection m_bus;
    QStringList& m_log;
    QList<QDBusMessage> m_held;
    uint m_nextId = 0;
};

} // namespace

class TestAlarmWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clicks_data();
    void clicks();
    void arrowClick();
    void settingModeKeys_data();
    void settingModeKeys();
    void dragTheMark();
    void alarmWindowLayout();
    void toolTips_data();
    void toolTips();
    void hoverEndsWhenThePointerLeaves();
    void closing_data();
    void closing();
    void oneAlarmWindowAtATime();
    void soundFallbacks_data();
    void soundFallbacks();
    void soundFallsBackWhenTheServerGoes();
    void desktopNotices_data();
    void desktopNotices();
    void soundRecovers_data();
    void soundRecovers();

private:
    Vakto& v() { return *m_h->v; }
    FrmVakto* main() { return m_shell->mainWindow(); }
    void ring() {
        SoundAlarm(v());
        m_shell->sync();
    }

    std::unique_ptr<Harness> m_h;
    std::unique_ptr<Shell> m_shell;
};

void TestAlarmWidget::init() {
    m_h = std::make_unique<Harness>();
    m_h->clock.set(14, 7, 31);
    m_shell = std::make_unique<Shell>(*m_h->v);
    QVERIFY(m_h->start());
    m_h->tick();
    main()->show();
    m_shell->sync();
    QVERIFY(QTest::qWaitForWindowExposed(main()));
}

void TestAlarmWidget::cleanup() {
    m_shell.reset();
    m_h.reset();
}

void TestAlarmWidget::clicks_data() {
    QTest::addColumn<QString>("item"); // the element clicked, by its name in the accessible tree
    QTest::addColumn<QString>("keys"); // typed instead of the click where given
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("countdown");
    QTest::newRow("preset 10") << QStringLiteral("preset4") << QString() << "14:17:31" << 10;
    QTest::newRow("hot spot 3") << QStringLiteral("hotspot3") << QString() << "14:22:31" << 15;
    QTest::newRow("centre button") << QStringLiteral("alarmCentre") << QString() << "14:07:35" << 0;
    // Four header buttons and twelve projects, the punch button, then the presets from 00.
    QTest::newRow("preset 10 by Tab and Space") << QString() << QStringLiteral("Tab*22 Space") << "14:17:31" << 10;
    QTest::newRow("preset 10 by Shift+Tab and Return")
        << QString() << QStringLiteral("Shift+Tab*9 Return") << "14:17:31" << 10;
    QTest::newRow("preset 00 by Space, then 60")
        << QString() << QStringLiteral("Tab*18 Space Tab*9 Space") << "15:07:31" << 60;
    QTest::newRow("centre button by Space") << QString() << QStringLiteral("Shift+Tab*3 Space") << "14:07:35" << 0;
}

void TestAlarmWidget::clicks() {
    QFETCH(QString, item);
    QFETCH(QString, keys);
    QFETCH(QString, alarm);
    QFETCH(int, countdown);
    if (keys.isEmpty())
        QTest::mouseClick(main(), Qt::LeftButton, {}, PointOf(v(), qPrintable(item)));
    else
        TypeKeys(main(), keys);
    QCOMPARE(v().alarm.alarmTime, alarm);
    QCOMPARE(v().alarm.alarmOff, std::int16_t(0));
    QCOMPARE(v().alarm.countdownMinutes, std::int16_t(countdown));
    QCOMPARE(m_h->tray.tip, QStringLiteral("Alarm ON"));
    QCOMPARE(m_h->window.icon, QStringLiteral("ICO0"));
    QTest::mouseClick(main(), Qt::LeftButton, {}, PointOf(v(), "alarmCentre")); // off again
    QCOMPARE(v().alarm.alarmOff, std::int16_t(1));
}

void TestAlarmWidget::arrowClick() {
    QTest::mouseClick(main(), Qt::LeftButton, {}, PointOf(v(), "alarm")); // the alarm digits
    QCOMPARE(v().alarm.alarmSet, std::int16_t(1));
    QCOMPARE(v().alarm.editAlarmTime, QStringLiteral("14:07:00"));
    const QPoint arrow = PointOf(v(), "arrow", 3);
    QTest::mousePress(main(), Qt::LeftButton, {}, arrow);
    QCOMPARE(v().main.imgCorrect[3].rect.top(), 86);
    QTest::mouseRelease(main(), Qt::LeftButton, {}, arrow);
    QCOMPARE(v().main.imgCorrect[3].rect.top(), 84);
    QCOMPARE(v().alarm.editAlarmTime, QStringLiteral("14:08:00"));
    QTest::mouseClick(main(), Qt::LeftButton, {}, PointOf(v(), "alarm")); // leave: applied
    QCOMPARE(v().alarm.alarmTime, QStringLiteral("14:08:00"));
    QCOMPARE(v().alarm.alarmOff, std::int16_t(0));
}

void TestAlarmWidget::settingModeKeys_data() {
    QTest::addColumn<QString>("keys"); // at 14:07:31, the alarm off at 14:07:00
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("off");
    QTest::addColumn<QString>("digits"); // what the alarm digits show, "" for blank
    QTest::addColumn<QString>("focus");
    // Shift+Tab from nowhere reaches the last stop, the alarm digits.
    QTest::newRow("Space on the digits: setting mode") << "Shift+Tab Space" << 1 << "14:07:00"
                                                       << "14:07:00" << 1 << "14:07"
                                                       << "alarm";
    QTest::newRow("Up steps the minute") << "Shift+Tab Space Up" << 1 << "14:08:00"
                                         << "14:07:00" << 1 << "14:08"
                                         << "arrow3";
    QTest::newRow("Left twice: the minute tens") << "Shift+Tab Space Left Left Up" << 1 << "14:17:00"
                                                 << "14:07:00" << 1 << "14:17"
                                                 << "arrow2";
    QTest::newRow("Right: the hour tens, 14 gives 20") << "Shift+Tab Space Right Up" << 1 << "20:07:00"
                                                       << "14:07:00" << 1 << "20:07"
                                                       << "arrow0";
    QTest::newRow("Right twice: the hour") << "Shift+Tab Space Right Right Up Up" << 1 << "16:07:00"
                                           << "14:07:00" << 1 << "16:07"
                                           << "arrow1";
    QTest::newRow("Space on an arrow steps it") << "Shift+Tab Space Left Space" << 1 << "14:08:00"
                                                << "14:07:00" << 1 << "14:08"
                                                << "arrow3";
    QTest::newRow("Down does nothing: the arrows count up") << "Shift+Tab Space Down" << 1 << "14:07:00"
                                                            << "14:07:00" << 1 << "14:07"
                                                            << "alarm";
    QTest::newRow("Return arms") << "Shift+Tab Space Up Return" << 0 << "14:08:00"
                                 << "14:08:00" << 0 << "14:08"
                                 << "alarm";
    QTest::newRow("Escape leaves as it was") << "Shift+Tab Space Up Up Escape" << 0 << "14:07:00"
                                             << "14:07:00" << 1 << ""
                                             << "alarm";
    QTest::newRow("Escape keeps a running timer") << "Tab*22 Space Tab*8 Space Up Escape" << 0 << "14:17:31"
                                                  << "14:17:31" << 0 << "14:17"
                                                  << "alarm";
    QTest::newRow("arrow keys outside setting mode: nothing") << "Shift+Tab Up Left" << 0 << ""
                                                              << "14:07:00" << 1 << ""
                                                              << "alarm";
}

void TestAlarmWidget::settingModeKeys() {
    QFETCH(QString, keys);
    TypeKeys(main(), keys);
    QTEST(int(v().alarm.alarmSet), "setting");
    QTEST(v().alarm.editAlarmTime, "edit");
    QTEST(v().alarm.alarmTime, "alarm");
    QTEST(int(v().alarm.alarmOff), "off");
    QTEST(RowTime(v().main.imgAlarm), "digits");
    QTEST(QString::fromLatin1(v().access.items[std::size_t(v().access.focus)].id), "focus");
    // The arrows show exactly in setting mode.
    for (const Element& e : v().main.imgCorrect)
        QCOMPARE(e.visible, v().alarm.alarmSet != 0);
}

void TestAlarmWidget::dragTheMark() {
    const QPoint mark = PointOf(v(), v().main.imgMark);
    QTest::mousePress(main(), Qt::LeftButton, {}, mark);
    for (int m = 0; m <= 15; ++m)
        DragTo(main(), DialAt(v(), m, 34));
    QTest::mouseRelease(main(), Qt::LeftButton, {}, DialAt(v(), 15, 34));
    QCOMPARE(v().alarm.countdownMinutes, std::int16_t(15));
    QCOMPARE(v().alarm.alarmTime, QStringLiteral("14:22:31"));
    QCOMPARE(v().alarm.alarmOff, std::int16_t(0));
    QVERIFY(!v().alarm.dragging);
    // The mark now sits at a quarter past, on the right of the dial.
    QVERIFY(v().main.imgMark.rect.center().x() > 110);
}

void TestAlarmWidget::alarmWindowLayout() {
    ring();
    FrmAlarm* w = m_shell->alarmWindow();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QStringLiteral("Alarm"));
    QCOMPARE(w->accessibleName(), QStringLiteral("Alarm 14:07")); // what a reader says of its digits
    QCOMPARE(w->size(), QSize(182, 129));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->frame()->title(), QStringLiteral("Alarm"));
    QCOMPARE(w->frame()->geometry(), QRect(16, 8, 153, 97));
    QCOMPARE(w->doneButton()->text(), QStringLiteral("2"));
    QCOMPARE(w->doneButton()->geometry(), QRect(40, 96, 105, 25));
    QCOMPARE(w->focusWidget(), w->doneButton());
    QVERIFY(!w->windowIcon().isNull());
    // The five digits of the time it opened, inside the frame.
    const QList<PictureBox*> digits = w->frame()->findChildren<PictureBox*>();
    QCOMPARE(digits.size(), 5);
    QCOMPARE(digits[2]->geometry(), QRect(72, 24, 8, 50));
    QCOMPARE(digits[4]->geometry(), QRect(104, 24, 26, 50));
    const QImage shot = w->grab().toImage();
    const QImage one = m_shell->pixmaps().pixmap({Strip::imgTime, 1}).toImage().convertToFormat(shot.format());
    QCOMPARE(shot.copy(16 + 24, 8 + 24, 26, 50).pixel(13, 25), one.pixel(13, 25)); // "1" of 14:07
}

void TestAlarmWidget::toolTips_data() {
    QTest::addColumn<QString>("item"); // the accessible id of what the pointer rests on; "" = bare skin
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("tip"); // "" = no tooltip
    QTest::newRow("preset 10") << "preset4"
                               << ""
                               << "Timer 10 minutes";
    QTest::newRow("preset 1, one minute") << "preset1"
                                          << ""
                                          << "Timer 1 minute";
    QTest::newRow("announcer at start") << "announcer"
                                        << ""
                                        << "Announcer every 15 minutes";
    QTest::newRow("announcer off") << "announcer"
                                   << "announcer off"
                                   << "Announcer off";
    QTest::newRow("punch clock off") << "punch"
                                     << ""
                                     << "Punch clock off";
    QTest::newRow("punch clock on") << "punch"
                                    << "punch"
                                    << "Punch clock on, 0 minutes";
    QTest::newRow("project 3 with its time") << "project3"
                                             << ""
                                             << "Project 3, 0 hours 0 minutes";
    QTest::newRow("header bell, alarm off") << "alarmHeader"
                                            << ""
                                            << "Alarm OFF";
    QTest::newRow("dial centre, alarm on") << "alarmCentre"
                                           << "timer"
                                           << "Alarm ON";
    QTest::newRow("header X") << "quit"
                              << ""
                              << "Quit";
    QTest::newRow("header V") << "hide"
                              << ""
                              << "Hide to tray";
    QTest::newRow("alarm digits, timer armed") << "alarm"
                                               << "timer"
                                               << "Alarm time 14:17\nSet the alarm time";
    QTest::newRow("alarm digits, not set") << "alarm"
                                           << ""
                                           << "Alarm time not set\nSet the alarm time";
    QTest::newRow("an arrow in setting mode") << "arrow1"
                                              << "setting"
                                              << "Hour up";
    QTest::newRow("bare skin") << ""
                               << ""
                               << "";
    QTest::newRow("preset 10 while a button is held") << "preset4"
                                                      << "held"
                                                      << "";
}

void TestAlarmWidget::toolTips() {
    QFETCH(QString, item);
    QFETCH(QString, setUp);
    QFETCH(QString, tip);
    const auto clickItem = [this](const char* id) {
        QTest::mouseClick(main(), Qt::LeftButton, {}, AccessRect(v(), AccessIndex(v(), id)).center());
    };
    if (setUp == QLatin1String("timer")) clickItem("preset4");
    if (setUp == QLatin1String("setting")) clickItem("alarm");
    if (setUp == QLatin1String("punch")) {
        clickItem("project2");
        clickItem("punch");
    }
    if (setUp == QLatin1String("announcer off"))
        for (int i = 0; i < 4; ++i) // 15 -> 20 -> 30 -> 60 -> off
            clickItem("announcer");
    const QPoint at = item.isEmpty() ? QPoint(60, 150) : AccessRect(v(), AccessIndex(v(), qPrintable(item))).center();
    if (item.isEmpty()) QVERIFY(!HitTest(v(), at)); // truly the bare skin
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    if (setUp == QLatin1String("held")) QTest::mousePress(main(), Qt::LeftButton, {}, QPoint(60, 150));
    QHelpEvent help(QEvent::ToolTip, at, main()->mapToGlobal(at));
    QCoreApplication::sendEvent(main(), &help);
    if (tip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
    }
    if (setUp == QLatin1String("held")) QTest::mouseRelease(main(), Qt::LeftButton, {}, QPoint(60, 150));
}

void TestAlarmWidget::hoverEndsWhenThePointerLeaves() {
    const QPoint preset = AccessRect(v(), AccessIndex(v(), "preset3")).center();
    const QPoint quit = AccessRect(v(), AccessIndex(v(), "quit")).center();
    QTest::mouseMove(main(), preset);
    QCOMPARE(v().main.imgFixed[3].pic, (PicRef{Strip::imgFixed, 13}));
    QTest::mouseMove(main(), quit);
    QCOMPARE(v().main.imgHeaderX.pic, (PicRef{Strip::imgHeaderX, 1}));
    // Straight out of the window from the button: the bare skin never saw the pointer.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(main(), &leave);
    QCOMPARE(v().main.imgHeaderX.pic, (PicRef{Strip::imgHeaderX, 0}));
    QTest::mouseMove(main(), preset);
    QCoreApplication::sendEvent(main(), &leave);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(v().main.imgFixed[static_cast<size_t>(i)].pic, (PicRef{Strip::imgFixed, std::int16_t(i)}));
    // And the screen shows it.
    const QImage shot = main()->grab().toImage();
    const QImage normal = m_shell->pixmaps().pixmap({Strip::imgFixed, 3}).toImage().convertToFormat(shot.format());
    const QRect r = v().main.imgFixed[3].rect;
    QCOMPARE(shot.copy(r).convertToFormat(normal.format()), normal);
}

void TestAlarmWidget::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("by itself on its second tick") << "timer";
    QTest::newRow("Done") << "done";
    QTest::newRow("title-bar close") << "close";
    QTest::newRow("escape key") << "escape";
}

void TestAlarmWidget::closing() {
    QFETCH(QString, how);
    ring();
    QPointer<FrmAlarm> w = m_shell->alarmWindow();
    QVERIFY(w);
    if (how == QLatin1String("timer")) {
        QTRY_COMPARE_WITH_TIMEOUT(w->doneButton()->text(), QStringLiteral("1"), 1600);
        QVERIFY(m_shell->alarmWindow());
        QTRY_VERIFY_WITH_TIMEOUT(!m_shell->alarmWindow(), 1600);
    } else if (how == QLatin1String("done")) {
        QTest::mouseClick(w->doneButton(), Qt::LeftButton);
    } else if (how == QLatin1String("close")) {
        w->close();
    } else {
        QTest::keyClick(w, Qt::Key_Escape);
    }
    QVERIFY(!m_shell->alarmWindow());
    QVERIFY(!v().alarmWin.open);
    QTRY_VERIFY(!w);                       // deleted
    QCOMPARE(m_h->sound.played.size(), 1); // closing leaves the sound alone
    ring();                                // the next ring opens a new window
    QVERIFY(m_shell->alarmWindow());
    QCOMPARE(m_shell->alarmWindow()->doneButton()->text(), QStringLiteral("2"));
}

void TestAlarmWidget::oneAlarmWindowAtATime() {
    ring();
    FrmAlarm* first = m_shell->alarmWindow();
    QTRY_COMPARE_WITH_TIMEOUT(first->doneButton()->text(), QStringLiteral("1"), 1600);
    ring();
    QCOMPARE(m_shell->alarmWindow(), first);
    QCOMPARE(first->doneButton()->text(), QStringLiteral("1"));
    const QWidgetList tops = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(tops.begin(), tops.end(),
                           [](QWidget* t) { return qobject_cast<FrmAlarm*>(t) && t->isVisible(); }),
             1);
}

void TestAlarmWidget::soundFallbacks_data() {
    QTest::addColumn<QString>("file"); // relative to a temporary folder, or "alarm" for the real chime
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("outcome");
    const int file = int(CanberraSound::Outcome::File);
    const int theme = int(CanberraSound::Outcome::ThemeEvent);
    const int beep = int(CanberraSound::Outcome::Beep);
    QTest::newRow("the chime plays") << "alarm" << QByteArray() << true << file;
    QTest::newRow("missing WAV: the theme's alarm") << "wav/missing.wav" << QByteArray() << true << theme;
    QTest::newRow("empty WAV: the theme's alarm") << "empty.wav" << QByteArray("") << true << theme;
    QTest::newRow("not a sound: the theme's alarm") << "text.wav" << QByteArray("RIFF? no.\n") << true << theme;
    QTest::newRow("a folder named like the WAV") << "folder.wav" << QByteArray() << true << theme;
    QTest::newRow("no audio server: beep") << "alarm" << QByteArray() << false << beep;
    QTest::newRow("no audio server, missing WAV: beep") << "wav/missing.wav" << QByteArray() << false << beep;
}

void TestAlarmWidget::soundFallbacks() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, server);
    AudioServer audio;
    if (server && !audio.start()) QSKIP("pulseaudio cannot run here (scripts/install-deps installs it)");
    // Read when the sound's context is created, at its first ring: only this private server is reached.
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", ("unix:" + (server ? audio.socket() : m_h->dir.path() + QStringLiteral("/none"))).toUtf8());
    QString path = m_h->dir.path() + QLatin1Char('/') + file;
    if (file == QLatin1String("alarm")) path = QStringLiteral(VAKTO_SOURCE_DIR "/assets/wav/alarm.wav");
    if (file == QLatin1String("folder.wav")) QVERIFY(QDir(m_h->dir.path()).mkdir(file));
    if (!bytes.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QFETCH(int, outcome);
    CanberraSound sound;
    QCOMPARE(sound.contexts(), 0); // nothing reaches the audio server before the first ring
    sound.play(path, QStringLiteral("Timer or alarm"));
    QTRY_COMPARE_WITH_TIMEOUT(int(sound.outcome()), outcome, 10000);
    QCOMPARE(sound.beeps(), server ? 0 : 1);
    // A second ring replaces the first; the chime's end then arrives as success and changes nothing.
    sound.play(path, QStringLiteral("Timer or alarm"));
    QTRY_COMPARE_WITH_TIMEOUT(int(sound.outcome()), outcome, 10000);
    QTest::qWait(!server ? 0 : file == QLatin1String("alarm") ? 2500 : 300);
    QCOMPARE(int(sound.outcome()), outcome);
    QCOMPARE(sound.beeps(), server ? 0 : 2);
}

void TestAlarmWidget::soundFallsBackWhenTheServerGoes() {
    AudioServer audio;
    if (!audio.start()) QSKIP("pulseaudio cannot run here (scripts/install-deps installs it)");
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", ("unix:" + audio.socket()).toUtf8());
    CanberraSound sound;
    sound.play(QStringLiteral(VAKTO_SOURCE_DIR "/assets/wav/alarm.wav"), QStringLiteral("Timer or alarm"));
    QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::File, 10000);
    // The server goes while the chime plays: the failure arrives later on the library's thread, the
    // theme's alarm cannot play either, and the ring ends as the beep.
    audio.stop();
    QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::Beep, 5000);
    QCOMPARE(sound.beeps(), 1);
}

void TestAlarmWidget::desktopNotices_data() {
    // Steps: "ring:X" posts a notice of summary X; "withdraw"; "hold" / "release" the service's
    // answers; the service's signals for its last notice: "closed", "action:TOKEN" (the token, then
    // the default action), "foreign:TOKEN" (the same from another program on the bus).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("log"); // what the service was asked, and "show(TOKEN)" for each show
    QTest::newRow("a ring posts a notice") << "ring:Alarm" << QStringList{"Notify(0,Alarm)"};
    QTest::newRow("the next ring replaces it") << "ring:A ring:B" << QStringList{"Notify(0,A)", "Notify(1,B)"};
    QTest::newRow("a new timer withdraws it") << "ring:A withdraw" << QStringList{"Notify(0,A)", "Close(1)"};
    QTest::newRow("withdrawn before the service answered")
        << "hold ring:A withdraw release" << QStringList{"Notify(0,A)", "Close(1)"};
    QTest::newRow("a second ring before the service answered")
        << "hold ring:A ring:B release" << QStringList{"Notify(0,A)", "Notify(1,B)"};
    QTest::newRow("nothing to withdraw") << "withdraw" << QStringList{};
    QTest::newRow("dismissed by the user: nothing to withdraw")
        << "ring:A closed withdraw ring:B" << QStringList{"Notify(0,A)", "Notify(0,B)"};
    QTest::newRow("its action shows the window with the desktop's token")
        << "ring:A action:t1" << QStringList{"Notify(0,A)", "show(t1)"};
    QTest::newRow("another program's signals are not the service's")
        << "ring:A foreign:x action:t2" << QStringList{"Notify(0,A)", "show(t2)"};
    QTest::newRow("no action after the notice was withdrawn")
        << "ring:A withdraw action:t3 ring:B action:t4"
        << QStringList{"Notify(0,A)", "Close(1)", "Notify(0,B)", "show(t4)"};
}

void TestAlarmWidget::desktopNotices() {
    QFETCH(QString, steps);
    QFETCH(QStringList, log);
    PrivateBus bus;
    if (!bus.start()) QSKIP("dbus-daemon cannot run here (scripts/install-deps installs dbus)");
    QStringList seen;
    NotificationService service(bus.connect(QStringLiteral("service")), seen);
    QVERIFY(service.start());
    QDBusConnection other = bus.connect(QStringLiteral("other"));
    DesktopNotifier notifier(bus.connect(QStringLiteral("program")));
    int shows = 0;
    notifier.setOnShow([&](const QString& token) {
        seen << QStringLiteral("show(%1)").arg(token);
        ++shows;
    });
    QDBusConnection serviceBus = QDBusConnection(QStringLiteral("service"));
    int rings = 0;
    bool live = false; // a notice was posted and neither withdrawn nor closed since
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("ring:"))) {
            notifier.ringNotice(RingNotice{arg, QStringLiteral("Rang at 10:16"), QStringLiteral("Show Vakto")});
            ++rings;
            live = true;
        } else if (step == QLatin1String("withdraw")) {
            notifier.withdraw();
            // What follows is about a notice the service has closed: wait until it has.
            if (live && !service.hold) QTRY_VERIFY(seen.filter(QStringLiteral("Close(")).size() == 1);
            live = false;
        } else if (step == QLatin1String("hold")) {
            service.hold = true;
        } else if (step == QLatin1String("release")) {
            QTRY_VERIFY(!seen.isEmpty());
            service.hold = false;
            service.release();
        } else if (step == QLatin1String("closed")) {
            QTRY_VERIFY(notifier.shownId() != 0);
            service.signal(serviceBus, "NotificationClosed", {service.lastId, 2u});
            QTRY_COMPARE(notifier.shownId(), 0u);
            live = false;
        } else if (step.startsWith(QLatin1String("action:")) || step.startsWith(QLatin1String("foreign:"))) {
            const bool foreign = step.startsWith(QLatin1String("foreign:"));
            // The signals name the service's last notice, once it has one.
            QTRY_COMPARE(int(seen.filter(QStringLiteral("Notify(")).size()), rings);
            if (live) QTRY_VERIFY(notifier.shownId() != 0);
            const int before = shows;
            service.signal(foreign ? other : serviceBus, "ActivationToken", {service.lastId, arg});
            service.signal(foreign ? other : serviceBus, "ActionInvoked", {service.lastId, QStringLiteral("default")});
            // A show that counts is waited for; one that must not come shows up in the log later.
            if (!foreign && live) QTRY_COMPARE(shows, before + 1);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QTRY_COMPARE(seen, log);
}

void TestAlarmWidget::soundRecovers_data() {
    QTest::addColumn<QString>("what"); // what happens to the audio server after a ring was heard
    QTest::newRow("restarted (SIGTERM) between rings") << "term";
    QTest::newRow("killed (SIGKILL) between rings") << "kill";
    QTest::newRow("killed mid-ring") << "kill mid-ring";
    QTest::newRow("hung (SIGSTOP) mid-ring, then continued") << "stop";
}

// The audio server goes away and comes back (an update restarts it), or hangs: the rings while it is
// gone beep, the event loop never waits on it, and the first ring after its return is heard.
void TestAlarmWidget::soundRecovers() {
    QFETCH(QString, what);
    AudioServer audio;
    if (!audio.start()) QSKIP("pulseaudio cannot run here (scripts/install-deps installs it)");
    qputenv("CANBERRA_DRIVER", "pulse");
    qputenv("PULSE_SERVER", ("unix:" + audio.socket()).toUtf8());
    const QString chime = QStringLiteral(VAKTO_SOURCE_DIR "/assets/wav/alarm.wav");
    const QString why = QStringLiteral("Timer or alarm");
    CanberraSound sound;
    sound.play(chime, why);
    QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::File, 10000);
    QCOMPARE(sound.contexts(), 1);
    if (!what.endsWith(QLatin1String("mid-ring")) && what != QLatin1String("stop"))
        QTest::qWait(2500); // the chime (1.7 s) has ended

    if (what == QLatin1String("stop")) {
        audio.send(SIGSTOP);
        // The next ring returns before the server could have answered, and beeps once it has not
        // answered within the bound; a ring after it, with the sound thread still waiting, too.
        sound.play(chime, why);
        QCOMPARE(sound.outcome(), CanberraSound::Outcome::None);
        QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::Beep, 15000);
        QCOMPARE(sound.beeps(), 1);
        sound.play(chime, why);
        QCOMPARE(sound.outcome(), CanberraSound::Outcome::None);
        QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::Beep, 15000);
        QCOMPARE(sound.beeps(), 2);
        audio.send(SIGCONT);
    } else {
        audio.stop(what == QLatin1String("term") ? SIGTERM : SIGKILL);
        if (what.endsWith(QLatin1String("mid-ring"))) {
            // The chime is cut short: the theme's alarm cannot play either, the ring ends as the beep.
            QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::Beep, 10000);
        } else {
            sound.play(chime, why); // nobody there: the beep
            QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::Beep, 10000);
        }
        QCOMPARE(sound.beeps(), 1);
        QVERIFY(audio.start()); // on the same socket, as a restart does
    }
    const int beeps = sound.beeps();
    const int contexts = sound.contexts();
    sound.play(chime, why);
    QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::File, 15000);
    QCOMPARE(sound.beeps(), beeps);
    // Heard again, and from then on without a new connection each ring.
    sound.play(chime, why);
    QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::File, 10000);
    QVERIFY(sound.contexts() > 1 || what == QLatin1String("stop"));
    const int settled = sound.contexts();
    sound.play(chime, why);
    QTRY_COMPARE_WITH_TIMEOUT(sound.outcome(), CanberraSound::Outcome::File, 10000);
    QCOMPARE(sound.contexts(), settled);
    QVERIFY(settled >= contexts);
}

QTEST_MAIN(TestAlarmWidget)
#include "test_alarm_widget.moc"
