// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup.h"

#include "alarm/alarmsetting.h"
#include "alarm/alarmstate.h"
#include "alarm/announcer.h"
#include "clockface/analog.h"
#include "digits/digits.h"
#include "model/timetext.h"
#include "punch/ledger.h"
#include "punch/punch.h"
#include "punch/worklog.h"
#include "tray/systray.h"

#include <algorithm>

bool Startup(Vakto& v) {
    // The single-instance check runs in main(), before this object exists. The depot's pictures
    // are compiled in and decoded on first use: there is nothing to load.
    v.ports.window.show();
    AddTrayIcon(v);
    InitClock(v);
    PlaceHotSpot(v);
    UpdateTimeStrings(v);
    ShowTime(v, v.main.imgTime);
    ShowSeconds(v);
    v.alarm.alarmTime = v.curHour() + QLatin1Char(':') + v.curMinute() + QStringLiteral(":00");
    SetAlarm(v, QString());
    AdjustPunch(v, PunchOff);
    v.app.arrowTop = static_cast<std::int16_t>(v.main.imgCorrect[0].rect.top());
    v.app.arrowDownTop = static_cast<std::int16_t>(v.app.arrowTop + 2);
    SetAnnouncer(v, 15);
    ReconcileWorkLog(v);
    if (!LoadProjects(v)) return false;
    LoadWorkLog(v);
    return true;
}

void Tick(Vakto& v) {
    if (v.app.ended) return;
    // The clock is read once: the hands, the time texts, the alarm match, the minute work and the next
    // deadline all see this one second. A second reading could fall into the next second, whose "00"
    // work would then run here and again at the next tick.
    const ClockReading reading = v.ports.clock.read();
    const QDateTime& now = reading.local;
    const std::int64_t key = TickKey(now);
    if (key == v.app.lastTickTime) return;
    const std::int64_t utc = FloorSeconds(reading.utcMs);
    const std::int64_t mono = v.ports.clock.monotonicMs();
    const std::int64_t lastMono = v.app.lastTickMono;
    const std::int64_t last = v.app.lastTickTime;
    const std::int64_t lastUtc = last != 0 ? FloorSeconds(v.app.lastTickUtcMs) : 0;
    // Real time tells a late timer, a suspend or a clock set from the wall clock's own moves (summer
    // time, a new zone), which shift the local seconds only. A jump of more than one real second is
    // a gap: what was due inside it is caught up below instead of being lost.
    const bool forwardGap = last != 0 && utc - lastUtc > 1;
    const bool setBack = last != 0 && (utc < lastUtc || key < last);
    const bool zoneShift = last != 0 && key - last != utc - lastUtc;
    v.app.lastTickTime = key;
    v.app.lastTickMono = mono;
    v.app.lastTickUtcMs = reading.utcMs;
    v.app.nowKey = key;
    v.app.nowUtc = utc;

    DrawClock(v, now.time());
    UpdateTimeStrings(v, now.time());
    ShowSeconds(v);
    const bool fullMinute = v.curSecond() == QLatin1String("00");
    // After a jump the digits and the countdown catch up at once rather than at the next full minute;
    // the first tick too, which may find another zone than start-up did.
    if (fullMinute || key - last != 1) ShowTime(v, v.main.imgTime);
    if (setBack)
        CountdownAfterSetBack(v);
    else if (forwardGap)
        CountdownStep(v, FullMinutesPassed(lastUtc, utc)); // the steps the missed ticks would have made
    else if (fullMinute)
        CountdownStep(v, 1);
    if (zoneShift) ShowTimerTime(v);
    int punched = 0;
    if (v.punch.punchMinutes < PunchOff) {
        // Minutes that passed while the machine was awake count, also those of a stalled tick, and
        // the hour summer time shows twice.
        punched = forwardGap ? AwakeFullMinutes(lastUtc, utc, mono - lastMono) : fullMinute ? 1 : 0;
        for (int i = 0; i < punched; ++i)
            AdjustPunch(v, 1);
    }
    if (fullMinute || forwardGap) {
        WorkLogCounted(v, punched);
        SaveAtFullMinute(v, punched);
    }
    if (v.alarm.alarmSet == 1) ColonBlink(v);
    AlarmMatch(v, key, last != 0 && key - last > 1 ? last : 0, lastUtc);
    if (fullMinute) AnnouncerCheck(v);
}

void CatchUp(Vakto& v) {
    if (v.app.ended || v.app.lastTickTime == 0) return;
    if (v.ports.window.isVisible() && !v.ports.window.isMinimised()) return;
    Tick(v); // acts only when the second differs from the last one handled
}

namespace {

// The first minute start after the instant `after` (UTC seconds) whose minute the announcer rings
// with `period`, or any minute start with period 0. offset0 is the zone's offset at `after`.
std::int64_t NextMinuteStart(const Clock& clock, std::int64_t after, int offset0, std::int16_t period) {
    const auto matches = [period](std::int64_t local) {
        return local % 60 == 0 && (period == 0 || IsAnnounceMinute(period, int(local / 60 % 60)));
    };
    std::int64_t u = ((after + offset0) / 60 + 1) * 60 - offset0;
    for (int i = 0; i < 60 && !matches(u + offset0); ++i)
        u += 60;
    if (clock.offsetAt(u * 1000) == offset0) return u;
    // The offset changes before that minute (summer time, Lord Howe's half hour): walk the minutes
    // with the offset each of them has. Offsets are whole minutes, so minute starts are UTC's.
    for (std::int64_t w = (after / 60 + 1) * 60; w <= after + 3 * 3600; w += 60)
        if (matches(w + clock.offsetAt(w * 1000))) return w;
    return u;
}

// The first instant after `after` (UTC seconds) at which the wall clock shows the second of the day
// `sod`: in the hour shown twice its first showing still ahead, and where the zone skips the time
// (spring forward) the first instant after the skip, whose tick finds the time jumped over.
std::int64_t NextShowing(const Clock& clock, std::int64_t after, int offset0, int sod) {
    const auto offsetAt = [&clock](std::int64_t u) { return clock.offsetAt(u * 1000); };
    const std::int64_t today = (after + offset0) / SecondsPerDay;
    // From the day before: a switch back can show a time of yesterday again.
    for (std::int64_t day = today - 1; day <= today + 2; ++day) {
        const std::int64_t local = day * SecondsPerDay + sod; // wall-clock seconds since 1970
        // Every instant showing it lies within 14 hours before and 12 after (the offsets in use);
        // one change of offset at most lies between (no zone changes twice a day).
        const int before = offsetAt(local - 14 * 3600), afterOff = offsetAt(local + 12 * 3600);
        std::int64_t best = 0;
        for (const int off : {before, afterOff}) {
            const std::int64_t u = local - off;
            if (u > after && (best == 0 || u < best) && (before == afterOff || offsetAt(u) == off)) best = u;
        }
        if (best == 0 && afterOff > before) {
            // Skipped: the first instant with the new offset, found by halving.
            std::int64_t lo = local - afterOff, hi = local - before;
            if (offsetAt(lo) == before && offsetAt(hi) == afterOff) {
                while (hi - lo > 1) {
                    const std::int64_t mid = lo + (hi - lo) / 2;
                    (offsetAt(mid) == afterOff ? hi : lo) = mid;
                }
                if (hi > after) best = hi;
            }
        }
        if (best != 0) return best;
    }
    return 0;
}

} // namespace

std::int64_t NextTickUtcMs(const Vakto& v) {
    if (v.app.ended || v.app.lastTickTime == 0) return 0;
    const std::int64_t utc = FloorSeconds(v.app.lastTickUtcMs);
    if (v.ports.window.isVisible() && !v.ports.window.isMinimised()) return (utc + 1) * 1000;
    // The offset at the reading comes with it: what the wall clock showed, less the instant.
    const int offset0 = int(v.app.lastTickTime - EpochKey - utc);
    const Clock& clock = v.ports.clock;
    std::int64_t next = 0;
    const auto consider = [&](std::int64_t u) {
        if (u > utc && (next == 0 || u < next)) next = u;
    };
    if (v.punch.punchMinutes < PunchOff || v.punch.saveFailing) consider(NextMinuteStart(clock, utc, offset0, 0));
    if (v.alarm.announceEvery > 0) consider(NextMinuteStart(clock, utc, offset0, v.alarm.announceEvery));
    if (v.alarm.alarmOff == 0) {
        if (v.alarm.timerDue != 0) {
            consider(std::max(v.alarm.timerDue, utc + 1));
        } else {
            // A time of day rings when the clock shows it, in whatever zone the clock is in by then.
            const QTime at = QTime::fromString(v.alarm.alarmTime, QStringLiteral("hh:mm:ss"));
            if (at.isValid()) consider(NextShowing(clock, utc, offset0, at.msecsSinceStartOfDay() / 1000));
        }
    }
    return next * 1000;
}

bool ClockSetSinceTick(const Vakto& v, std::int64_t utcNowMs, std::int64_t monoNowMs) {
    if (v.app.lastTickTime == 0) return false;
    // Both clocks run at one rate (a time server slews them alike); only a set (or a suspend) parts
    // them. Less than a second moves a deadline by less than a second, which skips no second.
    const std::int64_t parted = (utcNowMs - v.app.lastTickUtcMs) - (monoNowMs - v.app.lastTickMono);
    return parted >= 1000 || parted <= -1000;
}

int AwakeFullMinutes(std::int64_t lastKey, std::int64_t key, std::int64_t awakeMs) {
    // The awake clock stands still in a suspend and does not follow a clock set forward: only the
    // seconds it saw pass were worked. Where in the gap they lay is unknown; they are taken from its
    // start (a machine suspends while the program sleeps between ticks, so little of it lies on
    // either side). A stall (blocked disk, swapping, SIGSTOP) sees the whole gap and counts it all.
    const std::int64_t awake = std::clamp<std::int64_t>((awakeMs + 500) / 1000, 0, key - lastKey);
    return int(std::min<std::int64_t>(FullMinutesPassed(lastKey, lastKey + awake), PunchMax));
}

void HideToTray(Vakto& v) {
    // Without a tray icon nothing could bring a hidden window back: minimise to the taskbar only.
    v.ports.window.setMinimised(true);
    if (v.ports.tray.isShown()) v.ports.window.hide();
}

bool OnCloseRequest(Vakto& v, bool userClose) {
    if (userClose && !v.app.ended) {
        HideToTray(v);
        return true;
    }
    v.ports.window.setMinimised(true);
    v.ports.window.hide();
    return false;
}

void OnUnload(Vakto& v) {
    QuitProgram(v);
}

void OnSessionEnd(Vakto& v) {
    QuitProgram(v);
}

void OnSessionSave(Vakto& v) {
    if (v.app.ended) return;
    SaveProjectsWithPunched(v);
}

void QuitProgram(Vakto& v) {
    if (v.app.ended) return;
    ++v.app.quitPass;
    // Minutes counted by a running punch clock belong to the selected project: hand them over
    // before the final save instead of dropping them.
    if (v.punch.punchMinutes != PunchOff && v.punch.currentProject > 0 &&
        v.punch.currentProject <= static_cast<int>(v.punch.projects.size())) {
        WorkLogPunchOff(v);
        AddToProject(v);
        if (v.app.ended) return;
        v.punch.punchMinutes = PunchOff;
    }
    if (!SaveProjectsAtQuit(v)) return; // reported, and the program has ended
    RemoveTrayIcon(v);
    v.ports.window.unloadAbout();
    if (!v.app.unloading) {
        v.app.unloading = true;
        // Raises the close request and the unload, which enters here a second time and ends.
        v.ports.window.unload();
    }
    if (!v.app.ended) {
        v.app.ended = true;
        v.punch.copy.withdraw(); // the last save is done: the way out has nothing left to write
        v.ports.window.endProgram(0);
    }
}
