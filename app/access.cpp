// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/access.h"

#include "about/about.h"
#include "app/mainwindow.h"
#include "app/pointer.h"
#include "digits/digits.h"
#include "punch/punch.h"

#include <QCoreApplication>
#include <QTime>
#include <cstring>

namespace {

// Indexed by the number in a preset id, so "preset4" gives 10 minutes and "preset0" gives 0; it
// must keep one entry for each of the ten PresetIds.
constexpr std::int16_t PresetMinutes[10] = {0, 1, 3, 5, 10, 15, 20, 30, 45, 60};
// Numbered from 1, unlike the other id sets: the number that Number reads back is both the
// imgPunchUp index and the 1-based project that ProjectText takes.
const char* const ProjectIds[12] = {"project1", "project2", "project3", "project4",  "project5",  "project6",
                                    "project7", "project8", "project9", "project10", "project11", "project12"};
const char* const PresetIds[10] = {"preset0", "preset1", "preset2", "preset3", "preset4",
                                   "preset5", "preset6", "preset7", "preset8", "preset9"};
// AccessName and AccessResult give each hot spot 5 times its number in minutes, so "hotspot3" is
// 15 minutes and "hotspot0" is 0.
const char* const HotSpotIds[12] = {"hotspot0", "hotspot1", "hotspot2", "hotspot3", "hotspot4",  "hotspot5",
                                    "hotspot6", "hotspot7", "hotspot8", "hotspot9", "hotspot10", "hotspot11"};
const char* const ArrowIds[4] = {"arrow0", "arrow1", "arrow2", "arrow3"};
const char* const ArrowNames[4] = {QT_TRANSLATE_NOOP("Access", "Hour tens up"), QT_TRANSLATE_NOOP("Access", "Hour up"),
                                   QT_TRANSLATE_NOOP("Access", "Minute tens up"),
                                   QT_TRANSLATE_NOOP("Access", "Minute up")};

// The English singulars have their own texts: English has no catalogue to pick a plural form from.
QString Minutes(int n) {
    // For any count but 1, "%n" takes a translated plural form, so a catalogue can still pick
    // between forms such as 2 and 5.
    return n == 1 ? QCoreApplication::translate("Access", "1 minute")
                  : QCoreApplication::translate("Access", "%n minutes", nullptr, n);
}
QString Hours(int n) {
    return n == 1 ? QCoreApplication::translate("Access", "1 hour")
                  : QCoreApplication::translate("Access", "%n hours", nullptr, n);
}

// The whole id must match; a prefix alone is not enough.
bool Is(const AccessItem& it, const char* id) {
    return std::strcmp(it.id, id) == 0;
}

// The number in an id that ends in one ("preset4" -> 4).
int Number(const AccessItem& it) {
    // Skips everything up to the first digit and parses from there, so "hotspot11" gives 11; an id
    // with no digit reaches the terminator and gives 0.
    const char* p = it.id;
    while (*p && (*p < '0' || *p > '9'))
        ++p;
    return std::atoi(p);
}

// Requires a digit right after the prefix, so the bare word or a longer word that merely begins
// with the prefix does not count.
bool Prefixed(const AccessItem& it, const char* prefix) {
    return std::strncmp(it.id, prefix, std::strlen(prefix)) == 0 && it.id[std::strlen(prefix)] >= '0' &&
           it.id[std::strlen(prefix)] <= '9';
}

// Reads the two digit elements as tens and units: tens index 2 and units index 5 give "Countdown
// 25 minutes". Either digit showing another strip or DigitBlank means no countdown.
QString CountdownText(const Vakto& v) {
    const Element& tens = v.main.imgSet[0];
    const Element& units = v.main.imgSet[1];
    if (tens.pic.strip != Strip::imgSet || units.pic.strip != Strip::imgSet || tens.pic.index == DigitBlank ||
        units.pic.index == DigitBlank)
        return QCoreApplication::translate("Access", "No countdown");
    return QCoreApplication::translate("Access", "Countdown %1").arg(Minutes(tens.pic.index * 10 + units.pic.index));
}

// k is 1-based; a k past the end of the projects list names an empty slot and is never used to
// index the list.
QString ProjectText(const Vakto& v, int k) {
    if (k > static_cast<int>(v.punch.projects.size()))
        return QCoreApplication::translate("Access", "Project %1: no project").arg(k);
    const ProjectRec& r = v.punch.projects[static_cast<std::size_t>(k - 1)];
    // Kept as its own translatable "%1 %2", so a language can reorder the hours and the minutes.
    const QString time = QCoreApplication::translate("Access", "%1 %2").arg(Hours(r.hours), Minutes(r.minutes));
    // A project still under its given name says it once.
    if (r.name.isEmpty() || r.name == QStringLiteral("Project %1").arg(k))
        return QCoreApplication::translate("Access", "Project %1, %2").arg(k).arg(time);
    return QCoreApplication::translate("Access", "Project %1: %2, %3").arg(k).arg(r.name, time);
}

// Zero or a negative interval reads as off.
QString AnnouncerText(std::int16_t every) {
    if (every <= 0) return QCoreApplication::translate("Access", "Announcer off");
    return QCoreApplication::translate("Access", "Announcer every %1").arg(Minutes(every));
}

} // namespace

// Appends one item per control. Every other function here takes an index into items, so those
// indices follow the order of these calls.
void BuildAccessModel(Vakto& v) {
    MainModel& m = v.main;
    auto& items = v.access.items;
    // last is set only for a row of digits; it is the last element of that row, and target is the
    // first.
    const auto add = [&items](const char* id, AccessRole role, Element* target, bool focusable,
                              Element* last = nullptr) {
        AccessItem it;
        it.id = id;
        it.role = role;
        it.target = target;
        it.last = last;
        it.focusable = focusable;
        items.push_back(it);
    };
    // Reading order: the header from left to right, the projects, the punch clock, the presets,
    // the dial's buttons, the alarm digits and their arrows. Tab follows it.
    add("alarmHeader", AccessRole::Toggle, &m.imgHeader, true);
    add("link", AccessRole::Link, &m.imgAuthor, true);
    add("quit", AccessRole::Button, &m.imgHeaderX, true);
    add("hide", AccessRole::Button, &m.imgHeaderV, true);
    // One item covers imgTime[0] to imgTime[4]; as a Label it is never clicked or given focus.
    add("time", AccessRole::Label, &m.imgTime[0], false, &m.imgTime[4]);
    for (int k = 1; k <= 12; ++k)
        add(ProjectIds[k - 1], AccessRole::Choice, &m.imgPunchUp[static_cast<std::size_t>(k)], true);
    add("description", AccessRole::Button, &m.lblDescription, true);
    add("editor", AccessRole::Editor, &m.txtDescription, true);
    // AccessToolTip skips items that are not exposed, so hovering over the text box gives no
    // tooltip.
    items.back().exposed = false;
    add("confirm", AccessRole::Button, &m.imgDescription, true);
    add("punch", AccessRole::Toggle, &m.imgPunch, true);
    for (int i = 0; i < 10; ++i)
        add(PresetIds[i], AccessRole::Button, &m.imgFixed[static_cast<std::size_t>(i)], true);
    add("alarmCentre", AccessRole::Toggle, &m.imgCenter, true);
    add("announcer", AccessRole::Button, &m.imgEach, true);
    // Covers the same two elements that CountdownText reads.
    add("countdown", AccessRole::Label, &m.imgSet[0], false, &m.imgSet[1]);
    // The dial's hot spots repeat what the presets offer: readers find them, Tab passes them by.
    for (int i = 0; i < 12; ++i)
        add(HotSpotIds[i], AccessRole::Button, &m.imgHotSpot[static_cast<std::size_t>(i)], false);
    add("alarm", AccessRole::Button, &m.imgAlarm[0], true, &m.imgAlarm[4]);
    for (int i = 0; i < 4; ++i)
        add(ArrowIds[i], AccessRole::Button, &m.imgCorrect[static_cast<std::size_t>(i)], true);
}

// A linear scan for the exact id; -1 when no item has it.
int AccessIndex(const Vakto& v, const char* id) {
    const auto& items = v.access.items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (Is(items[i], id)) return static_cast<int>(i);
    return -1;
}

// Dispatches on the item's id; an id no branch knows gives an empty name.
QString AccessName(const Vakto& v, int item) {
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    if (Is(it, "alarmHeader") || Is(it, "alarmCentre")) return QCoreApplication::translate("Access", "Alarm");
    if (Is(it, "link")) return QCoreApplication::translate("Access", "Maker's web page");
    if (Is(it, "quit")) return QCoreApplication::translate("Access", "Quit");
    if (Is(it, "hide")) return QCoreApplication::translate("Access", "Hide to tray");
    if (Is(it, "time")) {
        const QString t = RowTime(v.main.imgTime);
        return t.isEmpty() ? QCoreApplication::translate("Access", "No time") : t;
    }
    if (Prefixed(it, "project")) return ProjectText(v, Number(it));
    if (Is(it, "description")) return v.main.lblDescription.text;
    if (Is(it, "editor")) return QCoreApplication::translate("Access", "Project name");
    if (Is(it, "confirm")) return QCoreApplication::translate("Access", "Confirm name");
    if (Is(it, "punch")) {
        const std::int16_t m = v.punch.punchMinutes;
        return m == PunchOff ? QCoreApplication::translate("Access", "Punch clock off")
                             : QCoreApplication::translate("Access", "Punch clock on, %1").arg(Minutes(m));
    }
    if (Prefixed(it, "preset"))
        return QCoreApplication::translate("Access", "Timer %1").arg(Minutes(PresetMinutes[Number(it)]));
    if (Is(it, "announcer")) return AnnouncerText(v.alarm.announceEvery);
    if (Is(it, "countdown")) return CountdownText(v);
    if (Prefixed(it, "hotspot"))
        return QCoreApplication::translate("Access", "Dial timer %1").arg(Minutes(5 * Number(it)));
    if (Is(it, "alarm")) {
        const QString t = RowTime(v.main.imgAlarm);
        return t.isEmpty() ? QCoreApplication::translate("Access", "Alarm time not set")
                           : QCoreApplication::translate("Access", "Alarm time %1").arg(t);
    }
    if (Prefixed(it, "arrow")) return QCoreApplication::translate("Access", ArrowNames[Number(it)]);
    return QString();
}

// Second line of text under the name; most items have none and return empty.
QString AccessDescription(const Vakto& v, int item) {
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    if (Is(it, "time")) return QCoreApplication::translate("Access", "Current time");
    if (Is(it, "description")) return QCoreApplication::translate("Access", "Rename the project");
    // A nonzero alarmSet means the digits are being edited, so the text tells the keys instead of
    // the action.
    if (Is(it, "alarm"))
        return v.alarm.alarmSet != 0 ? QCoreApplication::translate(
                                           "Access", "Setting: arrows step the digits, Return arms, Escape leaves")
                                     : QCoreApplication::translate("Access", "Set the alarm time");
    if (Is(it, "link")) return MakerAddress(v);
    return QString();
}

// A snapshot taken before an item is activated; AccessResult compares it with the state afterwards
// to tell what the activation changed.
AccessBefore AccessNoteBefore(const Vakto& v) {
    return {v.alarm.alarmSet != 0, v.punch.punchMinutes};
}

// The text announced after activating an item; a negative item, as AccessIndex returns for an
// unknown id, gives nothing.
QString AccessResult(const Vakto& v, int item, const AccessBefore& before) {
    if (item < 0) return QString();
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    const QString alarm = RowTime(v.main.imgAlarm);
    // The alarm counts as on only when alarmOff is 0 and its row shows a time.
    const bool on = v.alarm.alarmOff == 0 && !alarm.isEmpty();
    const QString state = on ? QCoreApplication::translate("Access", "alarm on, %1").arg(alarm)
                             : QCoreApplication::translate("Access", "alarm off");
    if (Prefixed(it, "preset") || Prefixed(it, "hotspot")) {
        // For example "preset4" gives 10 minutes and "hotspot3" gives 5 × 3 = 15.
        const int minutes = Prefixed(it, "preset") ? PresetMinutes[Number(it)] : 5 * Number(it);
        return on ? QCoreApplication::translate("Access", "Timer %1, alarm %2").arg(Minutes(minutes), alarm)
                  : QCoreApplication::translate("Access", "Timer %1, alarm off").arg(Minutes(minutes));
    }
    if (Is(it, "alarmHeader") || Is(it, "alarmCentre")) {
        QString s = state;
        // Capitalised because the text stands alone here, "alarm off" becoming "Alarm off"; inside
        // longer texts it stays lower case.
        s[0] = s[0].toUpper();
        return s;
    }
    const bool setting = v.alarm.alarmSet != 0;
    if (Is(it, "alarm") || Prefixed(it, "arrow")) {
        // In setting mode the digits show the time being edited, which is what an arrow changed.
        if (setting && !before.setting)
            return QCoreApplication::translate("Access", "Setting the alarm, %1").arg(alarm);
        if (setting) return alarm;
        if (before.setting) return QCoreApplication::translate("Access", "Setting left, %1").arg(state);
        return QString();
    }
    if (Is(it, "announcer")) return AnnouncerText(v.alarm.announceEvery);
    const int k = v.punch.currentProject;
    if (Is(it, "punch")) {
        if (v.punch.punchMinutes != PunchOff)
            return k > 0 ? QCoreApplication::translate("Access", "Punch clock on, project %1").arg(k)
                         : QCoreApplication::translate("Access", "Punch clock on");
        // The clock was already off, so no time was added; otherwise the minutes read before the
        // press are the ones reported, for example 25 and project 3 give "Punch clock off, 25
        // minutes added to project 3".
        if (before.punch == PunchOff) return QCoreApplication::translate("Access", "Punch clock off");
        return k > 0 ? QCoreApplication::translate("Access", "Punch clock off, %1 added to project %2")
                           .arg(Minutes(before.punch))
                           .arg(k)
                     : QCoreApplication::translate("Access", "Punch clock off, %1 added").arg(Minutes(before.punch));
    }
    if (Prefixed(it, "project")) return ProjectText(v, Number(it));
    return QString();
}

// Finds the element under the point, then the first exposed item that owns it; area, when given,
// receives that item's whole rectangle.
QString AccessToolTip(Vakto& v, QPoint at, QRect* area) {
    const Element* e = HitTest(v, at);
    if (!e) return QString();
    const auto& items = v.access.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AccessItem& it = items[i];
        // A row of digits is one item: its elements lie side by side in one array.
        const bool inRow = it.last && e >= it.target && e <= it.last;
        if (!it.exposed || (it.target != e && !inRow)) continue;
        const int item = static_cast<int>(i);
        QString text = AccessName(v, item);
        if (Is(it, "alarmHeader") || Is(it, "alarmCentre"))
            text = v.depot.imgTrayIconTag[v.alarm.alarmOff == 0 ? 0 : 1];
        const QString more = AccessDescription(v, item);
        if (!more.isEmpty()) text += QLatin1Char('\n') + more;
        if (area) *area = AccessRect(v, item);
        return text;
    }
    return QString();
}

// Joins the current time, the alarm with the time left until it, and the punch clock state, with
// commas between them.
QString AccessSummary(const Vakto& v) {
    QStringList parts;
    const QString now = RowTime(v.main.imgTime);
    if (!now.isEmpty()) parts << now;
    const QString alarm = RowTime(v.main.imgAlarm);
    if (v.alarm.alarmOff == 0 && !alarm.isEmpty()) {
        QString s = QCoreApplication::translate("Access", "alarm %1").arg(alarm);
        // Whole minutes on the clock's face, as a glance at both times would tell; an alarm for a
        // time already past today is tomorrow's.
        const QTime at = QTime::fromString(alarm, QStringLiteral("hh:mm"));
        // Takes the first five characters of the current time, its hours and minutes, so seconds
        // do not count.
        const QTime clock = QTime::fromString(v.curTime().left(5), QStringLiteral("hh:mm"));
        if (at.isValid() && clock.isValid()) {
            // Minutes until the alarm, wrapped into one day; the second modulo makes a negative
            // difference positive. For alarm 07:00 at clock 23:30: 420 − 1410 = −990, and (−990 %
            // 1440 + 1440) % 1440 = 450, which is read as 7 hours 30 minutes.
            const int m = ((at.hour() * 60 + at.minute() - clock.hour() * 60 - clock.minute()) % 1440 + 1440) % 1440;
            const QString alarmIn = QCoreApplication::translate("Access", "alarm %1 in %2");
            // With m equal to 0, the alarm in the current minute, the plain "alarm hh:mm" stays; a
            // whole number of hours leaves out "0 minutes".
            if (m >= 60)
                s = alarmIn.arg(
                    alarm, m % 60 ? QCoreApplication::translate("Access", "%1 %2").arg(Hours(m / 60), Minutes(m % 60))
                                  : Hours(m / 60));
            else if (m > 0)
                s = alarmIn.arg(alarm, Minutes(m));
        }
        parts << s;
    } else {
        parts << QCoreApplication::translate("Access", "alarm off");
    }
    const int k = v.punch.currentProject;
    if (v.punch.punchMinutes != PunchOff)
        parts << (k > 0 ? QCoreApplication::translate("Access", "punch clock on project %1").arg(k)
                        : QCoreApplication::translate("Access", "punch clock on"));
    else if (k > 0)
        parts << QCoreApplication::translate("Access", "project %1 selected").arg(k);
    return parts.join(QStringLiteral(", "));
}

// Only Toggle and Choice roles carry a checked state; AccessChecked returns false for all others.
bool AccessCheckable(const Vakto& v, int item) {
    const AccessRole r = v.access.items[static_cast<std::size_t>(item)].role;
    return r == AccessRole::Toggle || r == AccessRole::Choice;
}

bool AccessChecked(const Vakto& v, int item) {
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    if (Is(it, "alarmHeader") || Is(it, "alarmCentre")) return v.alarm.alarmOff == 0;
    if (Is(it, "punch")) return v.punch.punchMinutes != PunchOff;
    // Only one project is checked at a time: the one whose number equals currentProject.
    if (Prefixed(it, "project")) return v.punch.currentProject == Number(it);
    return false;
}

// Judged by the item's first element; an element on the dial is also hidden while picClock is.
bool AccessVisible(const Vakto& v, int item) {
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    if (!it.target->visible) return false;
    return it.target->parent != Container::Dial || v.main.picClock.visible;
}

// Window coordinates; parts on the dial are clipped to picClock, and a row is united with its last
// element. An empty rectangle means the item is not visible.
QRect AccessRect(const Vakto& v, int item) {
    if (!AccessVisible(v, item)) return QRect();
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    const auto place = [&v](const Element& e) {
        const QRect r(WindowOrigin(v, e), e.rect.size());
        return e.parent == Container::Dial ? r & v.main.picClock.rect : r;
    };
    QRect r = place(*it.target);
    if (it.last) r |= place(*it.last);
    return r;
}

// Labels and the editor are never clicked, so they have no point. A non-dial element is clipped to
// the fixed rectangle at the window's origin.
std::optional<QPoint> AccessClickPoint(Vakto& v, int item) {
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    if (it.role == AccessRole::Label || it.role == AccessRole::Editor || !AccessVisible(v, item)) return std::nullopt;
    const QRect r = QRect(WindowOrigin(v, *it.target), it.target->rect.size()) &
                    (it.target->parent == Container::Dial ? v.main.picClock.rect : QRect(0, 0, 385, 195));
    if (r.isEmpty()) return std::nullopt;
    // The centre is used whenever the hit test there finds this same element.
    if (HitTest(v, r.center()) == it.target) return r.center();
    // Something lies over the centre (the text box over the description line): any point of the
    // element that still takes the click, nearest the centre row first; none when it is all covered.
    for (int dy = 0; dy <= r.height(); ++dy)
        for (int y : {r.center().y() - dy, r.center().y() + dy})
            for (int x = r.left(); x <= r.right(); ++x)
                if (r.contains(x, y) && HitTest(v, QPoint(x, y)) == it.target) return QPoint(x, y);
    return std::nullopt;
}

// The editor has no click point yet still takes focus; every other item needs a point that a click
// would reach.
bool AccessReachable(Vakto& v, int item) {
    const AccessItem& it = v.access.items[static_cast<std::size_t>(item)];
    if (!it.focusable || !AccessVisible(v, item)) return false;
    return it.role == AccessRole::Editor || AccessClickPoint(v, item).has_value();
}

// Clicks through the same pointer path as the mouse, a press followed by a release at one point;
// false when there is no such point or the app has ended.
bool AccessActivate(Vakto& v, int item) {
    const std::optional<QPoint> at = AccessClickPoint(v, item);
    if (!at || v.app.ended) return false;
    PointerPress(v, *at, 1);
    PointerRelease(v, *at, 1, 0);
    return true;
}

// Every element counts except picClock, imgSet[5], imgSet[6], imgTime[2] and imgAlarm[2].
bool AccessHeard(const Vakto& v, const Element& e) {
    const MainModel& m = v.main;
    return &e != &m.picClock && &e != &m.imgSet[5] && &e != &m.imgSet[6] && &e != &m.imgTime[2] && &e != &m.imgAlarm[2];
}

// Compares each item's name, checked state and visibility with what was seen at the last call. The
// first call, with seen still empty, only records them and reports nothing.
std::vector<AccessChange> AccessChanges(Vakto& v) {
    std::vector<AccessChange> out;
    auto& seen = v.access.seen;
    const int n = static_cast<int>(v.access.items.size());
    const bool first = seen.empty();
    // Keeps earlier entries; items added since the last call get default ones.
    seen.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        AccessSeen& s = seen[static_cast<std::size_t>(i)];
        const QString name = AccessName(v, i);
        const bool checked = AccessChecked(v, i);
        const bool visible = AccessVisible(v, i);
        if (!first) {
            if (visible != s.visible) out.push_back({i, visible ? AccessChange::Shown : AccessChange::Hidden, {}});
            if (name != s.name) out.push_back({i, AccessChange::Name, {}});
            if (checked != s.checked) out.push_back({i, AccessChange::Checked, {}});
        }
        s.name = name;
        s.checked = checked;
        s.visible = visible;
    }
    if (v.access.focus != v.access.seenFocus && v.access.focus >= 0)
        out.push_back({v.access.focus, AccessChange::Focus, {}});
    v.access.seenFocus = v.access.focus;
    // Last: a reader speaks it after the focus it moved to, from that focus.
    if (!v.access.say.isEmpty()) out.push_back({v.access.focus, AccessChange::Say, v.access.say});
    // Cleared so each text is said only once.
    v.access.say.clear();
    return out;
}
