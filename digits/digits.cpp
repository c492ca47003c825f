// SPDX-License-Identifier: GPL-3.0-or-later
#include "digits/digits.h"

int DigitAt(const QString& s, int pos) {
    if (pos >= s.size()) return 0;
    const QChar c = s.at(pos);
    return c.isDigit() ? c.digitValue() : 0;
}

namespace {
// Reads positions 0, 1, 3 and 4 of an "hh:mm" text and skips the separator at 2, so the colon
// always shows lit; e.g. "09:45" shows 0, 9, colon, 4, 5.
void ShowRow(std::array<Element, 5>& row, const QString& source) {
    SetPic(row[0], Strip::imgTime, DigitAt(source, 0));
    SetPic(row[1], Strip::imgTime, DigitAt(source, 1));
    SetPic(row[2], Strip::imgTime, ColonOn);
    SetPic(row[3], Strip::imgTime, DigitAt(source, 3));
    SetPic(row[4], Strip::imgTime, DigitAt(source, 4));
}
} // namespace

void ShowTime(Vakto& v, std::array<Element, 5>& imgTime) {
    ShowRow(imgTime, v.time.curTime);
}

// Seconds come from their text, with a missing character counted as 0; e.g. "07" gives s = 7, so
// tens 0 and units 7.
void ShowSeconds(Vakto& v) {
    const auto s =
        static_cast<std::int16_t>(DigitAt(v.time.curParts.second, 0) * 10 + DigitAt(v.time.curParts.second, 1));
    const int tens = s / 10;
    SetPic(v.main.imgSet[5], Strip::imgSet, tens);
    SetPic(v.main.imgSet[6], Strip::imgSet, s - 10 * tens);
}

void ShowAlarmDigits(Vakto& v) {
    ShowRow(v.main.imgAlarm, v.alarm.alarmTime);
}

// Blank digits and a dark colon; RowTime of this row then returns an empty text.
void ClearAlarmDigits(Vakto& v) {
    auto& a = v.main.imgAlarm;
    SetPic(a[0], Strip::imgTime, DigitBlank);
    SetPic(a[1], Strip::imgTime, DigitBlank);
    SetPic(a[2], Strip::imgTime, ColonOff);
    SetPic(a[3], Strip::imgTime, DigitBlank);
    SetPic(a[4], Strip::imgTime, DigitBlank);
}

// E.g. 42 gives t = 4 and units 2; 7 gives 0 and 7.
void ShowTwoDigits(Element& tens, Element& units, int value) {
    const int t = value / 10;
    SetPic(tens, Strip::imgSet, t);
    SetPic(units, Strip::imgSet, value - 10 * t);
}

QString RowTime(const std::array<Element, 5>& row) {
    QString s;
    for (int i : {0, 1, 3, 4}) {
        const PicRef& p = row[static_cast<std::size_t>(i)].pic;
        // Blank (10), a colon picture or a picture of another strip ends the read with an empty
        // text; e.g. 1, 2, colon, 3, 0 gives "12:30".
        if (p.strip != Strip::imgTime || p.index < 0 || p.index > 9) return QString();
        if (i == 3) s += QLatin1Char(':');
        s += QChar(u'0' + p.index);
    }
    return s;
}
