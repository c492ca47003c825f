// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the state of every module, the element models of the windows and the
// ports to the desktop. Procedures of each subsystem are free functions taking Vakto&. The
// constructor lives at the top (app/vakto.cpp): it builds the windows' models and installs every
// subsystem's handlers, so a Vakto is ready to start once it exists.

#include "model/elements.h"
#include "model/ledgercopy.h"
#include "model/ports.h"
#include "model/worklog.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// ---- time texts -------------------------------------------------------------------------------
struct TimeParts {
    QString hour;   // "00".."23"
    QString minute; // "00".."59"
    QString second; // "00".."59"
};

struct TimeState {
    QString curTime; // "hh:mm:ss"
    TimeParts curParts;
};

// ---- application shell ------------------------------------------------------------------------
struct AppState {
    // Local date and time (seconds since the epoch of the local wall clock) of the last second the
    // tick handled; 0 = none yet, so the first tick always acts.
    std::int64_t lastTickTime = 0;
    std::int64_t lastTickMono = 0; // the awake clock (Clock::monotonicMs) at that tick
    std::int64_t nowKey = 0;       // TickKey of the second being handled
    // The instant of the last tick's reading of the clock, milliseconds since 1970 UTC; the next
    // deadline is derived from it. nowUtc: the same in whole seconds, for the second being handled.
    std::int64_t lastTickUtcMs = 0;
    std::int64_t nowUtc = 0;
    std::int16_t trayBusy = 0;
    std::int16_t pressX = 0; // last press on the bare window, window pixels
    std::int16_t pressY = 0;
    std::int16_t arrowTop = 0;
    std::int16_t arrowDownTop = 0;
    int quitPass = 0;   // how many times QuitProgram has been entered
    bool ended = false; // the program has ended: no further event does anything
    bool unloading = false;
    Element* captured = nullptr; // element that received the last press (mouse capture)
    bool pressedBare = false;    // the last press was on the bare window
    QString programFolder;       // folder of the executable, no trailing separator
    QString dataFolder;          // holds wav/ and the supplied ledger; the program folder unless installed
    QString ledgerPath;          // the ledger in use
    // A missing ledger is created at start-up from `ledgerSeed` (the built-in records when empty)
    // instead of being a fatal error: the user's own ledger on its first start.
    bool seedLedger = false;
    QString ledgerSeed;
};

// ---- clock face -------------------------------------------------------------------------------
struct AnalogState {
    float centerX = 0; // half the dial's width, window pixels; also the horizontal radius
    float centerY = 0;
    // Device pixels of the surface per window pixel: 1, or 2 on a screen scaled by more than 1. The
    // hands' points and widths are in surface pixels; everything else on the dial (the mark, the hot
    // spots, the pointer) stays in window pixels.
    int scale = 1;
    QPoint hourStart, hourEnd, minuteStart, minuteEnd, secondStart, secondEnd;
    std::array<float, 12> hotSpotLeft{}; // fractional positions before rounding to pixels
    std::array<float, 12> hotSpotTop{};
    int dialIndex = 0;
    QImage surface;     // the dial's drawing area (Format_RGB32), what picClock shows
    int drawnDial = -1; // the dial the surface was last drawn on; -1 = not drawn yet
    // Surface pixels that changed since the shell last showed the surface, one rectangle per hand
    // (the bounds of its previous and its new line, empty while it stands still); after a new dial
    // the first one is the whole surface. The shell empties them when it repaints.
    std::array<QRect, 3> changed{};
};

// ---- alarm, timer, announcer ------------------------------------------------------------------
struct AlarmState {
    QString alarmTime;     // "hh:mm:ss"
    QString editAlarmTime; // "hh:mm:ss" while in setting mode
    std::int16_t alarmSet = 0;
    std::int16_t alarmOff = 0;
    std::int16_t colonPhase = 0;
    std::int16_t countdownMinutes = 0;
    std::int16_t announceEvery = 0;
    // The local second (see TickKey) at which an armed alarm is due, 0 when none; lets a tick that
    // skipped seconds still ring it.
    std::int64_t alarmDue = 0;
    // A timer is a length: the instant it rings, seconds since 1970 UTC, whatever the wall clock
    // shows meanwhile (summer time, a new zone). 0 while the alarm is a time of day, or off.
    std::int64_t timerDue = 0;
    bool editStepped = false; // an arrow changed editAlarmTime since setting mode began
    bool dragging = false;    // the mark is being dragged
    // Length in minutes of the armed timer (presets, hot spots, the mark); 0 when the armed ring is an
    // alarm (setting mode, the on/off toggle). Every arming resets it; it outlives the ring.
    std::int16_t timerMinutes = 0;
};

// ---- punch clock and ledger -------------------------------------------------------------------
struct ProjectRec {
    std::int16_t number = 0;
    std::int16_t hours = 0;
    std::int16_t minutes = 0;
    QString name;
};

struct PunchState {
    std::int16_t punchMinutes = 0; // 9999 = off
    std::int16_t currentProject = 0;
    std::vector<ProjectRec> projects;
    bool legacyEncoding = false; // the file was read as Windows-1252 and is written back that way
    // The ledger has been read. Until then the records in memory are not the user's: a quit during
    // start-up (a session ending while a start-up message is open) must leave the file as it is.
    bool loaded = false;
    LedgerFileMark onDisk;
    // The last save failed and was reported; every full minute and every change tries again, and
    // only a new failure after a success is reported again.
    bool saveFailing = false;
    int unsavedMinutes = 0; // punched minutes of the selected project that the file does not hold yet
    QString lastSaveError;  // why the last save failed; empty after a success
    LedgerCopy copy;        // for the way out when the display is gone; written only by the main thread
};

// ---- tray -------------------------------------------------------------------------------------
struct TrayState {
    int iconIndex = 0;
    QString tip;
    bool added = false;
    // Where the icon's messages go: the main window's mouse move (x = message, y = 0), set by app/.
    void (*onMessage)(Vakto&, const MouseEv&) = nullptr;
};

// ---- windows ----------------------------------------------------------------------------------
struct MainModel {
    Element imgHeader, imgAuthor, imgHeaderX, imgHeaderV;
    std::array<Element, 13> imgPunchUp; // 1..12; 0 unused
    std::array<Element, 5> imgTime;
    std::array<Element, 7> imgSet;
    std::array<Element, 4> imgCorrect;
    std::array<Element, 5> imgAlarm;
    Element picClock;
    Element lblDescLeft, lblDescription, txtDescription, imgDescription;
    std::array<Element, 10> imgFixed;
    // children of picClock
    std::array<Element, 12> imgHotSpot;
    Element imgMark, imgCenter, imgPunch, imgEach;

    // Stacking, bottom to top, of the window's own elements and of the dial's children.
    std::vector<Element*> mainOrder;
    std::vector<Element*> dialOrder;
};

struct AlarmWindowModel {
    bool open = false;
    bool chime = false; // opened by the interval announcer rather than a timer or an alarm
    std::int16_t closeCountdown = 0;
    std::array<Element, 5> imgTime;
    Element cmdDone;
};

struct MenuItem {
    const char* name = "";
    QString caption;
    bool visible = true;
    bool enabled = true;
    bool isDefault = false;
    bool separator = false;
    // What choosing the item does; null for separators and inert items. Installed by app/, because
    // the actions (the alarm, quitting) lie above the tray that runs them.
    void (*onClick)(Vakto&) = nullptr;
};

enum MenuIndex {
    mnuOnOff,
    mnuState0,
    mnuState1,
    mnuTray1,
    mnuShow,
    mnuWorkLog,
    mnuAbout,
    mnuTray2,
    mnuExit,
    MenuCount
};

struct DepotModel {
    std::array<QString, 2> imgTrayIconTag{QStringLiteral("Alarm ON"), QStringLiteral("Alarm OFF")};
    std::array<MenuItem, MenuCount> mnuTray;
    std::array<QImage, 6> imgDial; // the dial faces, kept in core: DrawClock restores from them
};

// ---- keyboard and screen reader ----------------------------------------------------------------
// What an item of the accessible tree is to a listener.
// Choice: one of a group of which one at most is selected (the projects).
enum class AccessRole : std::uint8_t { Button, Toggle, Choice, Label, Link, Editor };

// One item of the main window's accessible tree. Items never come or go: an element that is hidden
// stays an item with an invisible state, so that its place (its id for the reader) holds for the
// window's life.
struct AccessItem {
    const char* id = ""; // stable, for tests and readers: "preset4", "time", "arrow2"
    AccessRole role = AccessRole::Button;
    Element* target = nullptr; // the element that is clicked, and whose place is the item's
    Element* last = nullptr;   // a label spanning a row of elements: the row's last one
    bool focusable = false;    // a stop of Tab and Shift+Tab
    bool exposed = true;       // false where the shell has a real widget for it (the text box)
};

// What a reader was last told about each item, to announce only what changed.
struct AccessSeen {
    QString name;
    bool checked = false;
    bool visible = false;
};

struct AccessModel {
    std::vector<AccessItem> items; // reading order; Tab follows it through the focusable ones
    int focus = -1;                // index into items, -1 = none yet
    bool ring = false;             // the focus ring shows: the keyboard was used since the last mouse press
    std::vector<AccessSeen> seen;  // empty until the first announcement round
    int seenFocus = -1;            // the focus a reader was last told of
    QString say;                   // what the last key did, in a listener's words; told once, then emptied
};

constexpr std::int64_t SecondsPerDay = 86400;

// A local wall-clock second as one number: days since the Julian epoch * 86400 + seconds of the day.
std::int64_t TickKey(const QDateTime& localTime);
// The TickKey of 1970-01-01 00:00:00: a key minus this is the wall clock's seconds since 1970, and
// that minus the zone's offset is the instant (UTC seconds).
constexpr std::int64_t EpochKey = 2440588LL * SecondsPerDay;
// Whole seconds of a millisecond count, rounded down also before 1970.
constexpr std::int64_t FloorSeconds(std::int64_t ms) {
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

struct Vakto {
    explicit Vakto(Ports p, QString programFolder);
    Vakto(const Vakto&) = delete;
    Vakto& operator=(const Vakto&) = delete;

    Ports ports;
    AppState app;
    TimeState time;
    AnalogState analog;
    AlarmState alarm;
    PunchState punch;
    WorkLogState worklog;
    TrayState tray;
    MainModel main;
    AlarmWindowModel alarmWin;
    DepotModel depot;
    AccessModel access;

    QString& curHour() { return time.curParts.hour; }
    QString& curMinute() { return time.curParts.minute; }
    QString& curSecond() { return time.curParts.second; }
    const QString& curTime() const { return time.curTime; }
};

// Fatal failure: report it (message box and standard error), end with a non-zero status, write nothing.
void Fail(Vakto& v, const QString& message);
