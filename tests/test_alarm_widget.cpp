// The real main window and alarm window on the offscreen platform: clicks and drags at the real
// places reach the alarm, and the alarm window looks and closes as it should. Also the real sound
// output and its fallbacks against a private audio server.

#include "alarm/alarmsetting.h"
#include "alarm/alarmstate.h"
#include "alarm/frmalarm.h"
#include "alarm/sound.h"
#include "app/frmvakto.h"
#include "app/shell.h"
#include "digits/digits.h"
#include "tests/support/harness.h"

#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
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

const QPoint DialOrigin(248, 20);

QPoint DialAt(double minutes, double radius) {
    const double a = minutes * 6.0 * M_PI / 180.0;
    return DialOrigin +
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
    void closing_data();
    void closing();
    void oneAlarmWindowAtATime();
    void soundFallbacks_data();
    void soundFallbacks();
    void soundFallsBackWhenTheServerGoes();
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
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("keys"); // typed instead of the click where given
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<int>("countdown");
    QTest::newRow("preset 10") << QPoint(221 + 11, 164 + 12) << ""
                               << "14:17:31" << 10;
    QTest::newRow("hot spot 3") << DialOrigin + QPoint(115 + 8, 60 + 8) << ""
                                << "14:22:31" << 15;
    QTest::newRow("centre button") << DialOrigin + QPoint(69, 69) << ""
                                   << "14:07:35" << 0;
    // Four header buttons and twelve projects, the punch button, then the presets from 00.
    QTest::newRow("preset 10 by Tab and Space") << QPoint() << "Tab*22 Space"
                                                << "14:17:31" << 10;
    QTest::newRow("preset 10 by Shift+Tab and Return") << QPoint() << "Shift+Tab*9 Return"
                                                       << "14:17:31" << 10;
    QTest::newRow("preset 00 by Space, then 60") << QPoint() << "Tab*18 Space Tab*9 Space"
                                                 << "15:07:31" << 60;
    QTest::newRow("centre button by Space") << QPoint() << "Shift+Tab*3 Space"
                                            << "14:07:35" << 0;
}

void TestAlarmWidget::clicks() {
    QFETCH(QPoint, at);
    QFETCH(QString, keys);
    QFETCH(QString, alarm);
    QFETCH(int, countdown);
    if (keys.isEmpty())
        QTest::mouseClick(main(), Qt::LeftButton, {}, at);
    else
        TypeKeys(main(), keys);
    QCOMPARE(v().alarm.alarmTime, alarm);
    QCOMPARE(v().alarm.alarmOff, std::int16_t(0));
    QCOMPARE(v().alarm.countdownMinutes, std::int16_t(countdown));
    QCOMPARE(m_h->tray.tip, QStringLiteral("Alarm ON"));
    QCOMPARE(m_h->window.icon, QStringLiteral("ICO0"));
    QTest::mouseClick(main(), Qt::LeftButton, {}, DialOrigin + QPoint(69, 69)); // the centre: off again
    QCOMPARE(v().alarm.alarmOff, std::int16_t(1));
}

void TestAlarmWidget::arrowClick() {
    QTest::mouseClick(main(), Qt::LeftButton, {}, QPoint(136 + 13, 96 + 25)); // the alarm digits
    QCOMPARE(v().alarm.alarmSet, std::int16_t(1));
    QCOMPARE(v().alarm.editAlarmTime, QStringLiteral("14:07:00"));
    QTest::mousePress(main(), Qt::LeftButton, {}, QPoint(195 + 11, 88));
    QCOMPARE(v().main.imgCorrect[3].rect.top(), 86);
    QTest::mouseRelease(main(), Qt::LeftButton, {}, QPoint(195 + 11, 88));
    QCOMPARE(v().main.imgCorrect[3].rect.top(), 84);
    QCOMPARE(v().alarm.editAlarmTime, QStringLiteral("14:08:00"));
    QTest::mouseClick(main(), Qt::LeftButton, {}, QPoint(192 + 13, 96 + 25)); // leave: applied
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
    const QPoint mark = v().main.imgMark.rect.translated(DialOrigin).center();
    QTest::mousePress(main(), Qt::LeftButton, {}, mark);
    for (int m = 0; m <= 15; ++m)
        DragTo(main(), DialAt(m, 34));
    QTest::mouseRelease(main(), Qt::LeftButton, {}, DialAt(15, 34));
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
