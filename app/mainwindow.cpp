// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "alarm/alarmsetting.h"
#include "app/drag.h"
#include "app/startup.h"
#include "model/depot.h"
#include "tray/traymenu.h"

#include <QCoreApplication>

namespace {

// Sets every field of the element and starts it dirty. The index is narrowed to 16 bits, which
// holds the values used below (-1 for single elements, 0 to 12 for arrays).
void Init(Element& e, const char* name, int index, Container parent, QRect rect, PicRef pic, bool visible = true) {
    e.name = name;
    e.index = static_cast<std::int16_t>(index);
    e.parent = parent;
    e.rect = rect;
    e.pic = pic;
    e.visible = visible;
    e.dirty = true;
}

// An element showing a depot picture is as large as the picture the table of pictures gives.
void Init(Element& e, const char* name, int index, Container parent, QPoint at, PicRef pic, bool visible = true) {
    Init(e, name, index, parent, QRect(at, PictureSize(pic)), pic, visible);
}

// Left edges of the five time frames: hour digits at 112 and 136, the colon at 160, minute digits
// at 168 and 192. Frame 2 is the colon, which is why only i == 2 starts on ColonOff below.
constexpr int TimeX[5] = {112, 136, 160, 168, 192};
// One arrow per digit, none over the colon. Each arrow is 3 pixels right of its digit frame:
// 112+3=115, 136+3=139, 168+3=171, 192+3=195.
constexpr int CorrectX[4] = {115, 139, 171, 195};
// Left edges of the ten fixed buttons, all placed at y 164.
constexpr int FixedLeft[10] = {106, 135, 163, 192, 221, 245, 270, 299, 327, 356};

void OnHeaderXMove(Vakto& v, int, const MouseEv&) {
    HoverHeaderButtons(v, 1, 0);
}
void OnHeaderVMove(Vakto& v, int, const MouseEv&) {
    HoverHeaderButtons(v, 0, 1);
}
// Bound to release rather than click. PointerRelease calls onRelease on the captured element
// wherever the button is let go, so a press on X quits even when released elsewhere.
void OnHeaderXRelease(Vakto& v, int, const MouseEv&) {
    QuitProgram(v);
}
void OnHeaderVRelease(Vakto& v, int, const MouseEv&) {
    HideToTray(v);
}
// A click needs the release over the header itself, because PointerRelease checks HitTest before
// calling onClick.
void OnHeaderClick(Vakto& v, int, const MouseEv&) {
    ToggleAlarm(v);
}
// Moving onto the dial takes the hover picture off both header buttons.
void OnClockMove(Vakto& v, int, const MouseEv&) {
    HoverHeaderButtons(v, 0, 0);
}

} // namespace

void BuildMainModel(Vakto& v) {
    MainModel& m = v.main;
    const Container M = Container::Main;
    const Container D = Container::Dial;

    // Single elements get index -1. Handlers receive it but have no array slot to tell apart.
    Init(m.imgHeader, "imgHeader", -1, M, QPoint(2, 0), {Strip::imgHeader, 1});
    // Has no picture, so its size comes from the explicit rectangle.
    Init(m.imgAuthor, "imgAuthor", -1, M, {264, 0, 25, 17}, {});
    Init(m.imgHeaderX, "imgHeaderX", -1, M, QPoint(298, 0), {Strip::imgHeaderX, 0});
    Init(m.imgHeaderV, "imgHeaderV", -1, M, QPoint(326, 0), {Strip::imgHeaderV, 0});
    // The tag holds each button's hover state as the text "0" or "1", which HoverHeaderButtons
    // reads with toInt. "0" matches the start frame 0.
    m.imgHeaderX.tag = QStringLiteral("0");
    m.imgHeaderV.tag = QStringLiteral("0");
    m.imgHeader.onClick = OnHeaderClick;
    m.imgHeaderX.onMove = OnHeaderXMove;
    m.imgHeaderV.onMove = OnHeaderVMove;
    m.imgHeaderX.onRelease = OnHeaderXRelease;
    m.imgHeaderV.onRelease = OnHeaderVRelease;

    // Twelve buttons in a grid of three columns and four rows. For example, i = 5 gives col 1, row
    // 1, so the button sits at (40, 62).
    for (int i = 1; i <= 12; ++i) {
        const int col = (i - 1) % 3;
        const int row = (i - 1) / 3;
        Init(m.imgPunchUp[i], "imgPunchUp", i, M, QPoint(8 + 32 * col, 33 + 29 * row),
             {Strip::imgPunchUp, std::int16_t(i)});
    }
    // Slot 0 is built but never shown, and it is left out of mainOrder, so it is never drawn in
    // order or hit.
    m.imgPunchUp[0].visible = false;
    for (int i = 0; i < 5; ++i) {
        // The time row (y 34) and the alarm row (y 96) start with the same pictures.
        const PicRef start{Strip::imgTime, i == 2 ? ColonOff : DigitBlank};
        Init(m.imgTime[i], "imgTime", i, M, QPoint(TimeX[i], 34), start);
        Init(m.imgAlarm[i], "imgAlarm", i, M, QPoint(TimeX[i], 96), start);
    }
    for (int i = 0; i < 4; ++i)
        Init(m.imgCorrect[i], "imgCorrect", i, M, QPoint(CorrectX[i], 84), {Strip::arrow, 0}, false);

    // Small digits: frames 9 wide at an 8-pixel pitch; the 8-pixel pictures fill them.
    Init(m.imgSet[0], "imgSet", 0, D, {114, 5, 9, 17}, {});
    Init(m.imgSet[1], "imgSet", 1, D, {122, 5, 9, 17}, {});
    // Dial coordinates are relative to picClock's top-left (248, 20), so x -1 lies at window x
    // 247, one pixel left of the dial.
    Init(m.imgSet[2], "imgSet", 2, D, {-1, 5, 9, 17}, {});
    Init(m.imgSet[3], "imgSet", 3, D, {7, 5, 9, 17}, {});
    Init(m.imgSet[4], "imgSet", 4, D, {15, 5, 9, 17}, {});
    // Digits 5 and 6 belong to the main window, not the dial, and so go into mainOrder rather than
    // dialOrder.
    Init(m.imgSet[5], "imgSet", 5, M, {220, 25, 9, 17}, {});
    Init(m.imgSet[6], "imgSet", 6, M, {228, 25, 9, 17}, {});

    // Its top-left offsets every Dial element, both in WindowOrigin and in HitTest.
    Init(m.picClock, "picClock", -1, M, QPoint(248, 20), {Strip::imgDial, 0});
    m.picClock.onMove = OnClockMove;

    Init(m.lblDescLeft, "lblDescLeft", -1, M, {8, 170, 4, 15}, {}, false);
    Init(m.lblDescription, "lblDescription", -1, M, {12, 170, 93, 15}, {}, false);
    Init(m.txtDescription, "txtDescription", -1, M, {12, 170, 76, 15}, {}, false);
    Init(m.imgDescription, "imgDescription", -1, M, QPoint(86, 170), {Strip::description, 0}, false);

    for (int i = 0; i < 10; ++i)
        Init(m.imgFixed[i], "imgFixed", i, M, QPoint(FixedLeft[i], 164), {Strip::imgFixed, std::int16_t(i)});

    // Only hot spot 0 exists at design time; PlaceHotSpot creates and places the others.
    for (int i = 0; i < 12; ++i)
        Init(m.imgHotSpot[i], "imgHotSpot", i, D, {60, 12, 17, 17}, {}, i == 0);
    Init(m.imgMark, "imgMark", -1, D, QPoint(64, 4), {Strip::mark, 0});
    Init(m.imgCenter, "imgCenter", -1, D, QPoint(60, 60), {Strip::imgCenter, 1});
    Init(m.imgPunch, "imgPunch", -1, D, QPoint(0, 107), {Strip::imgPunch, 0});
    Init(m.imgEach, "imgEach", -1, D, QPoint(107, 107), {Strip::imgEach, 2});

    // mainOrder runs from back to front. HitTest walks it in reverse, so an element pushed later
    // wins where two overlap.
    m.mainOrder = {&m.imgHeader, &m.imgAuthor, &m.imgHeaderX, &m.imgHeaderV};
    for (int i = 1; i <= 12; ++i)
        m.mainOrder.push_back(&m.imgPunchUp[i]);
    for (auto& e : m.imgTime)
        m.mainOrder.push_back(&e);
    m.mainOrder.push_back(&m.imgSet[5]);
    m.mainOrder.push_back(&m.imgSet[6]);
    for (auto& e : m.imgCorrect)
        m.mainOrder.push_back(&e);
    for (auto& e : m.imgAlarm)
        m.mainOrder.push_back(&e);
    // One entry stands for the whole dial. HitTest looks into dialOrder only after a point falls
    // inside picClock.
    m.mainOrder.push_back(&m.picClock);
    // The text box lies above the label it edits, the confirm button above the label's right end.
    m.mainOrder.insert(m.mainOrder.end(), {&m.lblDescLeft, &m.lblDescription, &m.imgDescription, &m.txtDescription});
    for (auto& e : m.imgFixed)
        m.mainOrder.push_back(&e);

    // On the dial: the hot spots lowest, so that the mark, which sits over hot spot 0 at rest,
    // stays pressable; the mark topmost.
    for (auto& e : m.imgHotSpot)
        m.dialOrder.push_back(&e);
    // Only digits 0 to 4 lie on the dial. Digits 5 and 6 were pushed to mainOrder.
    for (int i = 0; i < 5; ++i)
        m.dialOrder.push_back(&m.imgSet[i]);
    m.dialOrder.insert(m.dialOrder.end(), {&m.imgCenter, &m.imgPunch, &m.imgEach, &m.imgMark});
}

void BuildDepotMenu(DepotModel& d) {
    // In the user's language from here on: the catalogue is installed before the model is built.
    // One context for the whole menu, so that its accelerators can be kept unique per language.
    const auto translated = [](const char* text) { return QCoreApplication::translate("TrayMenu", text); };
    // Its two strings come from the same source texts as the menu's "Alarm ON" item, so each
    // language translates them once.
    d.imgTrayIconTag = {translated(QT_TRANSLATE_NOOP("TrayMenu", "Alarm ON")),
                        translated(QT_TRANSLATE_NOOP("TrayMenu", "Alarm OFF"))};
    // A null caption makes a separator with the caption "-". Any other caption is translated in
    // the TrayMenu context.
    auto item = [&](MenuIndex i, const char* name, const char* caption) {
        d.mnuTray[i].name = name;
        d.mnuTray[i].separator = caption == nullptr;
        d.mnuTray[i].caption = caption ? translated(caption) : QStringLiteral("-");
    };
    // "Alarm ON" and "Alarm &ON" differ in the accelerator mark, so they are separate entries in
    // the catalogue.
    item(mnuOnOff, "mnuOnOff", QT_TRANSLATE_NOOP("TrayMenu", "Alarm ON"));
    item(mnuState0, "mnuState0", QT_TRANSLATE_NOOP("TrayMenu", "Alarm &ON"));
    item(mnuState1, "mnuState1", QT_TRANSLATE_NOOP("TrayMenu", "Alarm O&FF"));
    item(mnuTray1, "mnuTray1", nullptr);
    item(mnuShow, "mnuShow", QT_TRANSLATE_NOOP("TrayMenu", "&Show Vakto"));
    item(mnuWorkLog, "mnuWorkLog", QT_TRANSLATE_NOOP("TrayMenu", "Work &log"));
    item(mnuAbout, "mnuAbout", QT_TRANSLATE_NOOP("TrayMenu", "&About"));
    item(mnuTray2, "mnuTray2", nullptr);
    item(mnuExit, "mnuExit", QT_TRANSLATE_NOOP("TrayMenu", "E&xit"));
    // Both state items start hidden and disabled. Nothing in this function turns them on.
    for (MenuIndex i : {mnuState0, mnuState1}) {
        d.mnuTray[i].visible = false;
        d.mnuTray[i].enabled = false;
    }
    d.mnuTray[mnuShow].isDefault = true;
    // The menu works while the window sleeps hidden: the tick due this second comes first.
    d.mnuTray[mnuOnOff].onClick = [](Vakto& v) {
        CatchUp(v);
        ToggleAlarm(v);
    };
    d.mnuTray[mnuShow].onClick = [](Vakto& v) {
        CatchUp(v);
        ShowMainWindow(v, true);
    };
    // Only About opens its window without running CatchUp first.
    d.mnuTray[mnuAbout].onClick = [](Vakto& v) { v.ports.window.showAbout(); };
    // The window shows the minutes of this very minute: a tick due while hidden comes first.
    d.mnuTray[mnuWorkLog].onClick = [](Vakto& v) {
        CatchUp(v);
        v.ports.window.showWorkLog();
    };
    d.mnuTray[mnuExit].onClick = [](Vakto& v) {
        CatchUp(v);
        QuitProgram(v);
    };
}

// Takes 1 for a hovered button and 0 for one not hovered. Any other value changes nothing.
// Example: a call with (1, 0) while X's tag is "0" shows frame 1 and stores "1". A repeat of the
// same call finds "1" and does nothing.
void HoverHeaderButtons(Vakto& v, std::int16_t xHover, std::int16_t vHover) {
    Element& x = v.main.imgHeaderX;
    Element& vv = v.main.imgHeaderV;
    // Pictures are copied only when a button's state changes, not on every move.
    if (x.tag.toInt() == 0 && xHover == 1) {
        x.tag = QStringLiteral("1");
        SetPic(x, Strip::imgHeaderX, 1);
    }
    // The check reads the tag again after the first branch. An xHover of 1 cannot undo that
    // branch, because this one needs 0.
    if (x.tag.toInt() == 1 && xHover == 0) {
        x.tag = QStringLiteral("0");
        SetPic(x, Strip::imgHeaderX, 0);
    }
    if (vv.tag.toInt() == 0 && vHover == 1) {
        vv.tag = QStringLiteral("1");
        SetPic(vv, Strip::imgHeaderV, 1);
    }
    if (vv.tag.toInt() == 1 && vHover == 0) {
        vv.tag = QStringLiteral("0");
        SetPic(vv, Strip::imgHeaderV, 0);
    }
}

void OnMainMouseDown(Vakto& v, const MouseEv& e) {
    // PointerPress calls this only for a press on the bare window. The point is in window pixels.
    v.app.pressX = static_cast<std::int16_t>(e.x);
    v.app.pressY = static_cast<std::int16_t>(e.y);
}

void OnMainMouseMove(Vakto& v, const MouseEv& e) {
    // Once the program has ended, moves reach nothing.
    if (v.app.ended) return;
    CatchUp(v); // the tray's messages come this way, also while the window sleeps hidden
    // Dragging is skipped while minimised. Hover and tray handling below still run.
    if (!v.ports.window.isMinimised()) DragAndSnap(v, e.button, 0, e.x, e.y);
    HoverHeaderButtons(v, 0, 0);
    // Puts every fixed button back on its rest picture, whose frame number equals the button's
    // index.
    for (int i = 0; i < 10; ++i)
        SetPic(v.main.imgFixed[i], Strip::imgFixed, i);
    TrayStep(v, e);
}

void OnMainMouseLeave(Vakto& v) {
    if (v.app.ended) return;
    HoverHeaderButtons(v, 0, 0);
    for (int i = 0; i < 10; ++i)
        SetPic(v.main.imgFixed[i], Strip::imgFixed, i);
}

// Only one level of nesting exists. For example, imgPunch at dial (0, 107) starts at window (248,
// 127).
QPoint WindowOrigin(const Vakto& v, const Element& e) {
    if (e.parent == Container::Dial) return v.main.picClock.rect.topLeft() + e.rect.topLeft();
    return e.rect.topLeft();
}

// When a point is inside picClock but no visible dial child contains it, the loop falls through
// and returns picClock itself. Hidden elements, such as hot spots 1 to 11 at build time, are never
// returned.
Element* HitTest(Vakto& v, QPoint p, QPoint* local) {
    const auto& order = v.main.mainOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Element* e = *it;
        if (!e->visible || !e->rect.contains(p)) continue;
        if (e == &v.main.picClock) {
            const QPoint d = p - e->rect.topLeft();
            const auto& dial = v.main.dialOrder;
            for (auto jt = dial.rbegin(); jt != dial.rend(); ++jt) {
                Element* c = *jt;
                if (c->visible && c->rect.contains(d)) {
                    if (local) *local = d - c->rect.topLeft();
                    return c;
                }
            }
        }
        if (local) *local = p - e->rect.topLeft();
        return e;
    }
    // On the bare window, the local point is the window point unchanged.
    if (local) *local = p;
    return nullptr;
}
