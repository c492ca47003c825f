// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell.h"

#include "about/frmabout.h"
#include "alarm/frmalarm.h"
#include "app/accessibleui.h"
#include "app/frmvakto.h"
#include "app/startup.h"
#include "punch/frmworklog.h"

#include <QAccessible>
#include <QDateTime>
#include <QEvent>
#include <algorithm>

Shell::Shell(Vakto& v) : m_v(v) {
    InstallVaktoAccessibility();
    m_main = new FrmVakto(*this);
    m_timer1.setSingleShot(true);
    m_timer1.setTimerType(Qt::PreciseTimer);
    connect(&m_timer1, &QTimer::timeout, this, &Shell::tickNow);
    // A clock set forward or back, or a new time zone, ends the wait as well: the tick then reads
    // the new time, and the core's gap rules decide what was due.
    connect(&m_wall, &WallTimer::fired, this, [this](bool clockChanged) {
        // A new zone, or a set clock that may have crossed into another offset: looked up afresh.
        if (clockChanged) m_v.ports.clock.forgetZone();
        tickNow();
    });
    m_main->installEventFilter(this);
}

Shell::~Shell() {
    delete m_alarm.data();
    delete m_about.data();
    delete m_workLog.data();
    delete m_main;
}

FrmAlarm* Shell::alarmWindow() {
    return m_alarm;
}
FrmAbout* Shell::aboutWindow() {
    return m_about;
}

void Shell::sync() {
    syncWith(false);
    // Hidden, the deadline depends on what is on (an alarm switched from the tray menu, a punch
    // clock stopped); shown, the next second is armed anyway.
    if (m_ticking && !(m_main->isVisible() && !m_main->isMinimized())) armTick();
}

void Shell::syncNow() {
    syncWith(true);
}

void Shell::syncWith(bool now) {
    m_main->sync(now);
    m_main->syncKeyboard();
    if (m_v.alarmWin.open && !m_alarm) {
        m_alarm = new FrmAlarm(*this);
        m_alarm->show();
        // A reader says an alert at once, whatever it was reading: the alarm rings.
        if (QAccessible::isActive()) {
            QAccessibleEvent ring(m_alarm.data(), QAccessible::Alert);
            QAccessible::updateAccessibility(&ring);
        }
    } else if (!m_v.alarmWin.open && m_alarm) {
        m_alarm->close();
        m_alarm->deleteLater();
        m_alarm = nullptr;
    }
    if (m_alarm) m_alarm->sync();
}

void Shell::startTicking() {
    m_ticking = true;
    armTick();
}

void Shell::armTick() {
    if (m_v.app.ended) {
        m_wall.disarm();
        m_timer1.stop();
        return;
    }
    // A periodic 1000 ms timer drifts against the wall clock and sooner or later skips a second;
    // re-arming for just after the next boundary sees every second exactly once. The deadline comes
    // from the last tick's own reading of the clock.
    std::int64_t at = NextTickUtcMs(m_v);
    if (m_v.app.lastTickTime == 0) at = (QDateTime::currentMSecsSinceEpoch() / 1000 + 1) * 1000;
    if (at == 0) {
        // Nothing is due until the user does something (and then sync() arms again).
        m_wall.disarm();
        m_timer1.stop();
        return;
    }
    at += 5;
    if (m_wall.isValid()) {
        m_wall.armAt(at);
        // A clock set after the arming ends the wait (TFD_TIMER_CANCEL_ON_SET); one set between the
        // tick's reading and the arming is found here, and the tick runs again at once, once: a tick
        // that finds the same second keeps the reading the check compares with.
        if (!m_reticking &&
            ClockSetSinceTick(m_v, QDateTime::currentMSecsSinceEpoch(), m_v.ports.clock.monotonicMs())) {
            m_reticking = true;
            m_v.ports.clock.forgetZone();
            tickNow();
            m_reticking = false;
        }
    } else {
        const std::int64_t nowMs = QDateTime::currentMSecsSinceEpoch();
        m_timer1.start(int(std::clamp<std::int64_t>(at - nowMs, 0, 24 * 3600 * 1000)));
    }
}

void Shell::tickNow() {
    Tick(m_v);
    // Painted and sent within this wakeup: a deferred update would post an event and go round the
    // event loop once more, every second.
    syncNow();
    armTick();
}

bool Shell::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_main && m_ticking &&
        (e->type() == QEvent::Show || (e->type() == QEvent::WindowStateChange && !m_main->isMinimized()))) {
        // Posted: a show comes from inside a core procedure (the tray's click), which must end
        // before the tick runs. The window system's first expose comes later still.
        if (!m_wakePosted) {
            m_wakePosted = true;
            QMetaObject::invokeMethod(this, &Shell::wake, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, e);
}

void Shell::wake() {
    m_wakePosted = false;
    Tick(m_v);
    syncNow();
    armTick();
}

void Shell::showAbout() {
    if (!m_about) m_about = new FrmAbout(*this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

FrmWorkLog* Shell::workLogWindow() {
    return m_workLog;
}

void Shell::showWorkLog() {
    if (!m_workLog) m_workLog = new FrmWorkLog(*this);
    m_workLog->showCurrentWeek();
    m_workLog->show();
    m_workLog->raise();
    m_workLog->activateWindow();
}

void Shell::unloadAbout() {
    delete m_about.data();
    m_about = nullptr;
}
