// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmsetting.h"

#include "alarm/alarmstate.h"
#include "clockface/analog.h"
#include "digits/digits.h"
#include "model/timetext.h"

#include <QTime>
#include <cmath>

namespace {

constexpr std::int16_t PresetMinutes[10] = {0, 1, 3, 5, 10, 15, 20, 30, 45, 60};

} // namespace

int SecondsOfDay(const QString& hhmmss) {
    const TimeParts p = SplitTime(hhmmss);
    return p.hour.toInt() * 3600 + p.minute.toInt() * 60 + p.second.toInt();
}

std::int64_t CurrentKey(const Vakto& v) {
    std::int64_t key = v.app.nowKey != 0 ? v.app.nowKey : TickKey(v.ports.clock.now());
    // Align with curTime, the second every time text was read at (a click arrives between ticks).
    std::int64_t d = SecondsOfDay(v.curTime()) - key % SecondsPerDay;
    if (d > SecondsPerDay / 2)
        d -= SecondsPerDay;
    else if (d < -SecondsPerDay / 2)
        d += SecondsPerDay;
    return key + d;
}

std::int64_t CurrentUtc(const Vakto& v) {
    if (v.app.nowKey != 0) return v.app.nowUtc + (CurrentKey(v) - v.app.nowKey);
    const ClockReading r = v.ports.clock.read();
    return FloorSeconds(r.utcMs) + (CurrentKey(v) - TickKey(r.local));
}

QString TimeTextAt(const Vakto& v, std::int64_t utc) {
    const std::int64_t local = utc + v.ports.clock.offsetAt(utc * 1000);
    const std::int64_t sod = (local % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    return FormatTime(QTime(0, 0).addSecs(int(sod)));
}

std::int16_t CountdownMinutes(std::int64_t from, std::int64_t to) {
    // Minute starts passed on the way, modulo 60: the minute fields' difference on one clock.
    std::int64_t minutes = (to / 60 - from / 60) % 60;
    if (minutes < 0) minutes += 60;
    // One to two hours ahead cannot be told by the minute field alone: the full hour is shown.
    if ((to - from) / 3600 == 1) minutes = 60;
    return static_cast<std::int16_t>(minutes);
}

std::int16_t CountdownFor(const Vakto& v, std::int64_t secondsAhead) {
    const int now = SecondsOfDay(v.curTime());
    return CountdownMinutes(now, now + secondsAhead);
}

void SetAlarm(Vakto& v, const QString& text, bool nextDay, std::int64_t dueUtc) {
    QString t = text;
    if (t.isEmpty()) t = v.curHour() + QLatin1Char(':') + v.curMinute() + QStringLiteral(":00");
    v.alarm.alarmTime = PadTime(t);
    ShowAlarmDigits(v);

    const std::int64_t from = dueUtc != 0 ? CurrentUtc(v) : 0;
    std::int64_t ahead = dueUtc != 0 ? dueUtc - from : SecondsOfDay(v.alarm.alarmTime) - SecondsOfDay(v.curTime());
    if (ahead <= 0 && nextDay && dueUtc == 0) ahead += SecondsPerDay;
    if (ahead <= 0) {
        SetAlarmState(v, 1);
        BlankCountdown(v);
        return;
    }
    SetAlarmState(v, 0);
    v.alarm.timerDue = dueUtc;
    // A timer is matched by its instant; alarmDue is the local second a time of day is due at.
    v.alarm.alarmDue = dueUtc != 0 ? 0 : CurrentKey(v) + ahead;
    v.alarm.countdownMinutes = dueUtc != 0 ? CountdownMinutes(from, dueUtc) : CountdownFor(v, ahead);
    ShowCountdown(v);
}

void SetTimer(Vakto& v, int seconds) {
    const std::int64_t due = CurrentUtc(v) + seconds;
    v.alarm.alarmTime = TimeTextAt(v, due);
    SetAlarm(v, v.alarm.alarmTime, false, due);
}

void ShowTimerTime(Vakto& v) {
    AlarmState& a = v.alarm;
    if (a.alarmOff != 0 || a.timerDue == 0) return;
    a.alarmTime = TimeTextAt(v, a.timerDue);
    if (a.alarmSet == 0) ShowAlarmDigits(v);
}

void ToggleAlarm(Vakto& v) {
    if (v.alarm.alarmOff == 0) {
        SetAlarmState(v, 1);
        return;
    }
    // About four seconds' grace: a quick way to hear the sound and see the alarm window.
    SetTimer(v, 4);
}

void StartTimer(Vakto& v, std::int16_t minutes) {
    v.alarm.countdownMinutes = minutes;
    PlaceAlarmMark(v);
    SetTimer(v, minutes * 60);
    if (v.alarm.alarmOff == 0) v.alarm.timerMinutes = minutes; // after the arming, which resets it
}

void ToggleSettingMode(Vakto& v) {
    if (v.alarm.alarmSet == 0) {
        v.alarm.alarmSet = 1;
        ShowAlarmDigits(v);
        for (Element& e : v.main.imgCorrect)
            SetVisible(e, true);
        v.alarm.editAlarmTime = v.alarm.alarmTime;
        v.alarm.editStepped = false;
        return;
    }
    v.alarm.alarmSet = 0;
    ClearAlarmDigits(v);
    for (Element& e : v.main.imgCorrect)
        SetVisible(e, false);
    // An armed alarm whose time was not changed stays exactly as it is: applying the same-day rule
    // again would switch off a timer that runs past midnight, and would recompute a countdown
    // that has been stepped down minute by minute.
    if (v.alarm.alarmOff == 0 && v.alarm.editAlarmTime == v.alarm.alarmTime) {
        ShowAlarmDigits(v);
        return;
    }
    // A time set with the arrows that does not lie later today is tomorrow's (an alarm for the
    // morning, set the evening before). Left untouched, the time copied on entry keeps the same-day
    // rule: clicking in and out of setting mode arms nothing that was not armed.
    SetAlarm(v, v.alarm.editAlarmTime, v.alarm.editStepped);
}

void CancelSettingMode(Vakto& v) {
    if (v.alarm.alarmSet == 0) return;
    v.alarm.alarmSet = 0;
    v.alarm.editAlarmTime = v.alarm.alarmTime;
    for (Element& e : v.main.imgCorrect) {
        SetVisible(e, false);
        SetPos(e, e.rect.left(), v.app.arrowTop);
    }
    // The digits show what they showed before setting mode: the armed time, or nothing.
    if (v.alarm.alarmOff == 0)
        ShowAlarmDigits(v);
    else
        ClearAlarmDigits(v);
}

void StepAlarmDigit(Vakto& v, int i) {
    const QString& s = v.alarm.editAlarmTime;
    int d[4] = {DigitAt(s, 0), DigitAt(s, 1), DigitAt(s, 3), DigitAt(s, 4)};
    if (i < 0 || i > 3) return;
    ++d[i];
    // The order matters: the hour units are checked after the tens wrapped, so 17 -> 20, 23 -> 03.
    if (d[0] == 3) d[0] = 0;
    if (d[1] == 10) d[1] = 0;
    if (d[0] == 2 && d[1] > 3) d[1] = 0;
    if (d[2] == 6) d[2] = 0;
    if (d[3] == 10) d[3] = 0;
    v.alarm.editAlarmTime = QStringLiteral("%1%2:%3%4:00").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
    v.alarm.editStepped = true;
    auto& a = v.main.imgAlarm;
    SetPic(a[0], Strip::imgTime, d[0]);
    SetPic(a[1], Strip::imgTime, d[1]);
    SetPic(a[2], Strip::imgTime, ColonOn);
    SetPic(a[3], Strip::imgTime, d[2]);
    SetPic(a[4], Strip::imgTime, d[3]);
}

std::int16_t DragMinutes(std::int16_t countdown, float angle) {
    const double a = std::nearbyint(static_cast<double>(angle));
    auto m = static_cast<std::int16_t>(std::nearbyint(a / 6.0));
    if (m == 0 && countdown == 59) m = 60;
    // The mark may not jump across 12 o'clock; 45 lies on neither side and is always taken.
    if (countdown >= 51 && m >= 0 && m <= 44) return -1;
    if (countdown <= 9 && m >= 46 && m <= 60) return -1;
    return m;
}

void DragMarkTo(Vakto& v, int x, int y) {
    const float a = AngleOfPoint(v.analog.centerX, v.analog.centerY, static_cast<float>(x), static_cast<float>(y));
    const std::int16_t m = DragMinutes(v.alarm.countdownMinutes, a);
    if (m < 0) return;
    StartTimer(v, m);
}

namespace {

void OnAlarmDigitClick(Vakto& v, int, const MouseEv&) {
    ToggleSettingMode(v);
}
void OnArrowClick(Vakto& v, int i, const MouseEv&) {
    StepAlarmDigit(v, i);
}
// Pressed arrows sit two pixels lower; only the top moves.
void OnArrowPress(Vakto& v, int i, const MouseEv&) {
    Element& e = v.main.imgCorrect[static_cast<size_t>(i)];
    SetPos(e, e.rect.left(), v.app.arrowDownTop);
}
void OnArrowRelease(Vakto& v, int i, const MouseEv&) {
    Element& e = v.main.imgCorrect[static_cast<size_t>(i)];
    SetPos(e, e.rect.left(), v.app.arrowTop);
}
void OnPresetClick(Vakto& v, int i, const MouseEv&) {
    StartTimer(v, PresetMinutes[i]);
}
void OnPresetMove(Vakto& v, int i, const MouseEv&) {
    for (int k = 0; k < 10; ++k)
        SetPic(v.main.imgFixed[static_cast<size_t>(k)], Strip::imgFixed, k);
    SetPic(v.main.imgFixed[static_cast<size_t>(i)], Strip::imgFixed, i + 10);
}
void OnHotSpotClick(Vakto& v, int i, const MouseEv&) {
    StartTimer(v, static_cast<std::int16_t>(5 * i));
}
void OnDialDragOver(Vakto& v, int, const MouseEv& e) {
    DragMarkTo(v, e.x, e.y);
}
void OnCenterClick(Vakto& v, int, const MouseEv&) {
    ToggleAlarm(v);
}

} // namespace

void InstallAlarmSettingHandlers(Vakto& v) {
    MainModel& m = v.main;
    for (Element& e : m.imgAlarm)
        e.onClick = OnAlarmDigitClick;
    for (Element& e : m.imgCorrect) {
        e.onClick = OnArrowClick;
        e.onPress = OnArrowPress;
        e.onRelease = OnArrowRelease;
    }
    for (Element& e : m.imgFixed) {
        e.onClick = OnPresetClick;
        e.onMove = OnPresetMove;
    }
    // Hot spots and the other images on the dial have no drag-over handler: a drag over them
    // stops there and does not move the mark.
    for (Element& e : m.imgHotSpot)
        e.onClick = OnHotSpotClick;
    m.imgMark.dragSource = true;
    m.picClock.onDragOver = OnDialDragOver;
    m.imgCenter.onClick = OnCenterClick;
}
