// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmstate.h"

#include "clockface/analog.h"
#include "digits/digits.h"
#include "model/depot.h"
#include "tray/icons.h"
#include "tray/systray.h"

#include <QCoreApplication>

namespace {

constexpr int DoneLeft = 40, DoneTop = 96, DoneWidth = 105, DoneHeight = 25;
constexpr int TimeLeft[5] = {24, 48, 72, 80, 104};

} // namespace

void ShowCountdown(Vakto& v) {
    PlaceAlarmMark(v);
    ShowTwoDigits(v.main.imgSet[0], v.main.imgSet[1], v.alarm.countdownMinutes);
}

void BlankCountdown(Vakto& v) {
    v.alarm.countdownMinutes = 0;
    PlaceAlarmMark(v);
    SetPic(v.main.imgSet[0], Strip::imgSet, DigitBlank);
    SetPic(v.main.imgSet[1], Strip::imgSet, DigitBlank);
}

void SetAlarmState(Vakto& v, std::int16_t off) {
    v.alarm.alarmOff = off;
    const int i = off != 0 ? 1 : 0;
    SetPic(v.main.imgHeader, Strip::imgHeader, i);
    // The menu offers the opposite action: its caption is the other icon's tooltip.
    v.depot.mnuTray[mnuOnOff].caption = v.depot.imgTrayIconTag[static_cast<size_t>(1 - i)];
    SetWindowIcon(v, QStringLiteral("ICO%1").arg(i), -1);
    SetPic(v.main.imgCenter, Strip::imgCenter, i);
    v.tray.iconIndex = i;
    v.tray.tip = v.depot.imgTrayIconTag[static_cast<size_t>(i)];
    ChangeTrayIcon(v);
    if (off == 0) {
        // Armed anew: an alarm until a timer says otherwise, and the last ring's notice is done with.
        v.alarm.timerMinutes = 0;
        v.ports.notifier.withdraw();
    } else {
        v.alarm.alarmDue = 0;
        v.alarm.timerDue = 0;
        BlankCountdown(v);
        ClearAlarmDigits(v);
    }
}

void SoundAlarm(Vakto& v, Ring ring) {
    PlaySound(v, QStringLiteral("alarm"), 1, ring);
    if (!v.alarmWin.open) v.alarmWin.chime = ring == Ring::Announcer;
    OpenAlarmWindow(v);
}

QString AlarmWindowName(const Vakto& v) {
    const QString at = RowTime(v.alarmWin.imgTime);
    if (at.isEmpty()) return QCoreApplication::translate("Alarm", "Alarm");
    // The announcer's chime comes often: the time alone, which is all it tells.
    return v.alarmWin.chime ? at : QCoreApplication::translate("Alarm", "Alarm %1").arg(at);
}

QString RingDescription(Ring ring) {
    return ring == Ring::Announcer ? QCoreApplication::translate("Alarm", "Interval announcer")
                                   : QCoreApplication::translate("Alarm", "Timer or alarm");
}

void PlaySound(Vakto& v, const QString& name, std::int16_t flags, Ring ring) {
    // Asynchronous play is the only mode the sound port has; the flags have nothing left to select.
    Q_UNUSED(flags)
    v.ports.sound.play(v.app.dataFolder + QStringLiteral("/wav/") + name + QStringLiteral(".wav"),
                       RingDescription(ring));
}

void ColonBlink(Vakto& v) {
    Element& colon = v.main.imgAlarm[2];
    if (v.alarm.colonPhase == 0) {
        v.alarm.colonPhase = 1;
        SetPic(colon, Strip::imgTime, ColonOff);
    } else {
        v.alarm.colonPhase = 0;
        SetPic(colon, Strip::imgTime, ColonOn);
    }
}

void AlarmMatch(Vakto& v, std::int64_t nowKey, std::int64_t gapFrom, std::int64_t utcFrom) {
    const AlarmState& a = v.alarm;
    if (a.alarmOff != 0) return;
    bool late = false; // rung after its second (a late tick, a suspend): the notice says both times
    if (a.timerDue != 0) {
        // A timer rings when real time passes its instant, late ticks and suspends included; a
        // clock set back makes it wait until the clock reaches that instant again.
        if (a.timerDue <= utcFrom || a.timerDue > v.app.nowUtc) return;
        late = v.app.nowUtc > a.timerDue;
    } else {
        const bool onTime = a.alarmTime == v.curTime();
        // A forward jump over the due second still rings, once; a jump back never does.
        const bool missed = gapFrom != 0 && a.alarmDue > gapFrom && a.alarmDue <= nowKey;
        if (!onTime && !missed) return;
        late = !onTime;
    }
    SoundAlarm(v);
    v.ports.notifier.ringNotice(RingNoticeFor(v, late));
    SetAlarmState(v, 1);
    BlankCountdown(v);
}

RingNotice RingNoticeFor(const Vakto& v, bool late) {
    RingNotice n;
    const std::int16_t minutes = v.alarm.timerMinutes;
    // The English singular has its own text: English has no catalogue to pick a plural form from.
    if (minutes == 1)
        n.summary = QCoreApplication::translate("Alarm", "Timer of 1 minute");
    else if (minutes > 1)
        n.summary = QCoreApplication::translate("Alarm", "Timer of %n minutes", nullptr, minutes);
    else
        n.summary = QCoreApplication::translate("Alarm", "Alarm");
    const QString rang = v.curTime().left(5);
    const QString due = v.alarm.alarmTime.left(5);
    n.body = late && due != rang ? QCoreApplication::translate("Alarm", "Due at %1, rang at %2").arg(due, rang)
                                 : QCoreApplication::translate("Alarm", "Rang at %1").arg(rang);
    // The tray menu's own words for the same thing.
    n.showAction = QString(v.depot.mnuTray[mnuShow].caption).remove(QLatin1Char('&'));
    return n;
}

void BuildAlarmWindowModel(AlarmWindowModel& m) {
    for (int i = 0; i < 5; ++i) {
        Element& e = m.imgTime[static_cast<size_t>(i)];
        e.name = "imgTime";
        e.index = static_cast<std::int16_t>(i);
        e.parent = Container::Alarm;
        e.pic = PicRef{Strip::imgTime, i == 2 ? ColonOn : DigitBlank};
        // Relative to the frame the digits sit in.
        e.rect = QRect(QPoint(TimeLeft[i], 24), PictureSize(e.pic));
    }
    m.cmdDone.name = "cmdDone";
    m.cmdDone.parent = Container::Alarm;
    m.cmdDone.rect = QRect(DoneLeft, DoneTop, DoneWidth, DoneHeight);
    m.cmdDone.text = QCoreApplication::translate("Alarm", "Done");
    m.open = false;
    m.closeCountdown = 0;
}

void OpenAlarmWindow(Vakto& v) {
    AlarmWindowModel& w = v.alarmWin;
    // One alarm window at a time; an open one keeps its remaining time.
    if (w.open) return;
    w.open = true;
    w.closeCountdown = 2;
    SetText(w.cmdDone, QString::number(w.closeCountdown));
    ShowTime(v, w.imgTime);
}

void AlarmWindowTick(Vakto& v) {
    AlarmWindowModel& w = v.alarmWin;
    if (!w.open) return;
    if (w.closeCountdown <= 1) {
        w.open = false;
        return;
    }
    --w.closeCountdown;
    SetText(w.cmdDone, QString::number(w.closeCountdown));
}

void AlarmWindowDone(Vakto& v) {
    v.alarmWin.open = false;
}
