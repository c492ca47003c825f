// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face: colour helpers, the anti-aliased line drawer, the hands, the mark, the hot spots,
// the pointer angle and the dial change, checked pixel by pixel on real images.

#include "clockface/analog.h"
#include "clockface/pixlib.h"
#include "clockface/wuline.h"
#include "model/depot.h"
#include "tests/support/harness.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtTest>
#include <cstring>

namespace {
// Channel fields are listed in storage order blue, green, red, alpha, so this is red 200, green
// 100, blue 40. At share 0.5 over black, CheckShares expects red 100, green 50, blue 20.
const ArgbColor Ink{40, 100, 200, 255}; // red 200, green 100, blue 40
const QRgb Black = qRgb(0, 0, 0);

// Keeps only the low 24 bits, so pixels are compared by colour alone and the alpha byte plays no
// part. In colourBytes it also turns a colour number such as 0x80000105 into 0x00000105.
QRgb Rgb(QRgb p) {
    return p & 0xFFFFFFu;
}

// Expected ink shares as "x,y=s" or "x0..x1,y0..y1=s" (a rectangle); a pixel with share s holds
// back + s * (ink - back), every pixel not listed holds `back`. Shares used keep the result whole.
void CheckShares(const QImage& img, const QString& expected, QRgb back) {
    // Maps each listed pixel to its share. A pixel listed twice keeps the share of its last item,
    // because QHash::insert replaces the earlier value.
    QHash<QPoint, double> share;
    for (const QString& item : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList ps = item.split(QLatin1Char('=')), xy = ps[0].split(QLatin1Char(','));
        // A coordinate is either one number or "a..b". For a single number first() and last() are
        // the same string, so "2,0..1" covers (2,0) and (2,1).
        const QStringList xs = xy[0].split(QStringLiteral("..")), ys = xy[1].split(QStringLiteral(".."));
        // Both range ends are inclusive.
        for (int y = ys.first().toInt(); y <= ys.last().toInt(); ++y)
            for (int x = xs.first().toInt(); x <= xs.last().toInt(); ++x)
                share.insert(QPoint(x, y), ps[1].toDouble());
    }
    // Rounds to the nearest whole channel value. With back (10,20,30) and share 0.5 the expected
    // pixel is red 105, green 60, blue 35.
    const auto mix = [](int b, int i, double s) { return qRound(b + s * (i - b)); };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // An unlisted pixel gets share 0, which gives back unchanged. A stray pixel anywhere
            // on the surface therefore fails, with both values printed in hex.
            const double s = share.value(QPoint(x, y), 0.0);
            const QRgb want =
                qRgb(mix(qRed(back), Ink.red, s), mix(qGreen(back), Ink.green, s), mix(qBlue(back), Ink.blue, s));
            if (Rgb(img.pixel(x, y)) != Rgb(want))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Rgb(img.pixel(x, y)), 6, 16, QLatin1Char('0'))
                                     .arg(Rgb(want), 6, 16, QLatin1Char('0'))));
        }
}

// An opaque 32-bit surface filled with one colour. It is also used as the all-background reference
// when a row expects nothing drawn.
QImage Surface(int w, int h, QRgb back) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(back);
    return img;
}

// A background where every pixel differs, so that a blend with the wrong pixel shows.
QImage Gradient(int w, int h) {
    // Red steps by 5 per column and green by 7 per row, so a blend that picks a neighbouring pixel
    // lands on a different colour.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 5 % 256, y * 7 % 256, (x * y) % 256));
    return img;
}

// A core with the real dial pictures, initialised at a time of day.
struct Clockface {
    // Holds the core and its fakes. The constructor sets the fake clock before InitClock, so the
    // first drawing of the face already shows the requested time.
    Harness h;
    Clockface(int hh, int mm, int ss) {
        h.clock.set(hh, mm, ss);
        InitClock(*h.v);
    }
    Vakto& v() { return *h.v; }
};
} // namespace

// Each slot with a _data companion runs once per row that the companion adds, fetching the columns
// by name.
class TestClockface : public QObject {
    Q_OBJECT
private slots:
    void colourBytes_data() {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<int>("keepAlpha");
        QTest::addColumn<QString>("bytes"); // storage order blue, green, red, alpha
        // The colour number keeps red in its low byte, green in the next and blue in the third:
        // 0x28 is 40 red, 0xBE is 190 green, 0xE6 is 230 blue. Without keepAlpha the alpha byte
        // becomes 255.
        QTest::newRow("cyan") << 0x00E6BE28u << 0 << "230 190 40 255";
        QTest::newRow("white") << 0x00FFFFFFu << 0 << "255 255 255 255";
        QTest::newRow("black") << 0x00000000u << 0 << "0 0 0 255";
        // With keepAlpha the number's top byte becomes alpha, here 0.
        QTest::newRow("plain value keeps alpha 0") << 0x00030201u << 1 << "3 2 1 0";
        // Bit 31 is set, but the bits above the low byte are not the system pattern alone, so the
        // value is read as a plain colour. With keepAlpha its top byte 0x80 gives alpha 128.
        QTest::newRow("bit 31 and bit 8: plain") << 0x80000105u << 0 << "0 1 5 255";
        QTest::newRow("bit 31 and bit 8: plain, alpha") << 0x80000105u << 1 << "0 1 5 128";
        // System index 5 resolves to the palette's Base colour, which colourBytes sets to (1,2,3).
        // The result is opaque whether or not keepAlpha is given.
        QTest::newRow("system 5 = window base") << 0x80000005u << 0 << "3 2 1 255";
        QTest::newRow("system 5 with keepAlpha") << 0x80000005u << 1 << "3 2 1 255";
        QTest::newRow("system 8 = window text") << 0x80000008u << 0 << "30 20 10 255";
        // Indexes with no palette role give opaque black.
        QTest::newRow("system 25 names nothing") << 0x80000019u << 0 << "0 0 0 255";
        QTest::newRow("system 200 names nothing") << 0x800000C8u << 0 << "0 0 0 255";
    }
    void colourBytes() {
        QFETCH(quint32, color);
        QFETCH(int, keepAlpha);
        QFETCH(QString, bytes);
        // Base and Text are set to known colours so that system indexes 5 and 8 resolve to
        // predictable bytes. The default palette is put back at the end.
        QPalette pal = QGuiApplication::palette();
        pal.setColor(QPalette::Base, QColor(1, 2, 3));
        pal.setColor(QPalette::Text, QColor(10, 20, 30));
        QGuiApplication::setPalette(pal);

        const std::uint32_t n = ColorToArgb(static_cast<std::int32_t>(color), std::int16_t(keepAlpha));
        const ArgbColor rec = ArgbFromNumber(n);
        std::uint8_t raw[4];
        // Copying the record's raw bytes checks the field layout in memory, not just the field
        // values.
        std::memcpy(raw, &rec, 4);
        QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(raw[0]).arg(raw[1]).arg(raw[2]).arg(raw[3]), bytes);
        QCOMPARE(MakeArgb(rec.red, rec.green, rec.blue, rec.alpha), n);
        // With keepAlpha 0 the record goes back to the number layout with no alpha: red in bits
        // 0-7, green in 8-15, blue in 16-23.
        QCOMPARE(ArgbToColor(rec, 0), quint32(raw[2]) | quint32(raw[1]) << 8 | quint32(raw[0]) << 16);
        // Plain colours come back unchanged; the dropped alpha returns only with keepAlpha.
        if ((color & 0xFFFFFF00u) != SysColorFlag)
            QCOMPARE(ArgbToColor(rec, std::int16_t(keepAlpha)), keepAlpha ? color : Rgb(color));
        QGuiApplication::setPalette(QPalette());
    }

    void blendChannel_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<float>("weight");
        QTest::addColumn<int>("result");
        // The three tie rows (127.5 to 128, 2.5 to 2, 68.5 to 68) all round to the even neighbour.
        QTest::newRow("0/255 at 0.5: 127.5 -> 128") << 0 << 255 << 0.5f << 128;
        QTest::newRow("2/3 at 0.5: 2.5 -> 2") << 2 << 3 << 0.5f << 2;
        QTest::newRow("68/69 at 0.5: 68.5 -> 68") << 68 << 69 << 0.5f << 68;
        // 40 + 0.25 * (200 - 40) = 80.
        QTest::newRow("40/200 at 0.25") << 40 << 200 << 0.25f << 80;
        QTest::newRow("weight 0 keeps the first") << 17 << 240 << 0.0f << 17;
        QTest::newRow("weight 1 takes the second") << 17 << 240 << 1.0f << 240;
        // 0.1f is a little above 0.1: 5 * 0.1f is 0.500000007 in double, but exactly 0.5 in float.
        QTest::newRow("double precision: 0/5 at 0.1f") << 0 << 5 << 0.1f << 1;
        // Weights outside 0..1 extrapolate and are clamped to the channel range 0..255.
        QTest::newRow("weight above 1 saturates") << 0 << 255 << 1.5f << 255;
        QTest::newRow("weight above 1 saturates low") << 255 << 0 << 2.0f << 0;
    }
    void blendChannel() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(float, weight);
        QFETCH(int, result);
        const auto a = std::uint8_t(first), b = std::uint8_t(second);
        QCOMPARE(int(BlendChannel(a, b, weight)), result);
        // BlendArgb blends every channel, alpha included, with the same weight.
        const ArgbColor m = ArgbFromNumber(BlendArgb(ArgbColor{a, b, a, b}, ArgbColor{b, a, b, a}, weight));
        QCOMPARE(int(m.blue), result);
        QCOMPARE(int(m.red), result);
        QCOMPARE(int(m.green), int(BlendChannel(b, a, weight)));
        QCOMPARE(int(m.alpha), int(m.green));
        // Restricted to weights in 0..1, so the rows with weights above 1 skip this check.
        if (weight >= 0 && weight <= 1) // a colour blended with itself stays itself
            for (const std::uint32_t n : {0xFF28BEE6u, 0x00000000u, 0xFFFFFFFFu, 0x7F010203u})
                QCOMPARE(BlendArgb(ArgbFromNumber(n), ArgbFromNumber(n), weight), n);
    }

    void lines_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRgb>("back");
        QTest::addColumn<QString>("shares");
        // The slope is 1/4. At x 1 the exact y is 0.25, so row 0 gets 0.75 and row 1 gets 0.25. At
        // x 2 the ink splits evenly. Both endpoints get full ink.
        QTest::newRow("w1 (0,0)-(4,1)") << QPoint(0, 0) << QPoint(4, 1) << 1 << Black
                                        << "0,0=1 1,0=.75 1,1=.25 2,0..1=.5 3,0=.25 3,1=.75 4,1=1";
        QTest::newRow("w1 (0,2)-(4,1): (0,0)-(4,-1) moved down 2")
            << QPoint(0, 2) << QPoint(4, 1) << 1 << Black << "0,2=1 1,1=.25 1,2=.75 2,1..2=.5 3,1=.75 3,2=.25 4,1=1";
        // The same pixels in row 0 as the unclipped line. Only the row -1 pixels are dropped.
        QTest::newRow("w1 (0,0)-(4,-1): row -1 is off the surface")
            << QPoint(0, 0) << QPoint(4, -1) << 1 << Black << "0,0=1 1,0=.75 2,0=.5 3,0=.25";
        // Width 3 spreads one pixel to each side of the centre, and every row from 0 to 5
        // inclusive is drawn.
        QTest::newRow("w3 vertical (10,0)-(10,5): x 9..11")
            << QPoint(10, 0) << QPoint(10, 5) << 3 << Black << "9..11,0..5=1";
        // For width 5 the rows run from the centre's whole y minus 2 to plus 3. The first gets 1 -
        // f, the last gets f, and the rows between are full, where f is the fraction of the exact
        // y. With f 0 that is rows 3..7 full and row 8 untouched.
        QTest::newRow("w5 f=0: -2..+2, far edge +3 unchanged")
            << QPoint(0, 5) << QPoint(2, 5) << 5 << Black << "0..2,3..7=1";
        // (0,5)-(2,6): at x = 1, t = 0.5: the edges y 3 and 8 take half the ink.
        QTest::newRow("w5 f=0.5: edges -2 and +3 half")
            << QPoint(0, 5) << QPoint(2, 6) << 5 << qRgb(10, 20, 30) << "0,3..7=1 1,3=.5 1,4..7=1 1,8=.5 2,4..8=1";
        // A slope of exactly 1 is drawn as y-major, so the width spreads along x: each row holds x
        // - 1 .. x + 1 around the centre.
        QTest::newRow("w3 45 degrees is y-major: rows of three")
            << QPoint(2, 2) << QPoint(4, 4) << 3 << Black << "1..3,2=1 2..4,3=1 3..5,4=1";
        // Equal endpoints give no direction, and nothing is drawn at either width.
        QTest::newRow("identical points w1 draw nothing") << QPoint(3, 3) << QPoint(3, 3) << 1 << Black << "";
        QTest::newRow("identical points w5 draw nothing") << QPoint(3, 3) << QPoint(3, 3) << 5 << Black << "";
        // Width 3 around y 3 covers rows 2..4 across all 16 columns.
        QTest::newRow("far beyond the surface: clipped")
            << QPoint(-2000000000, 3) << QPoint(2000000000, 3) << 3 << Black << "0..15,2..4=1";
    }
    void lines() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        QFETCH(QRgb, back);
        QFETCH(QString, shares);
        // A 16 x 10 surface: every row's shares must fit inside it, and the rest must stay `back`.
        QImage img = Surface(16, 10, back);
        DrawWuLine(img, from, to, Ink, std::int16_t(width));
        CheckShares(img, shares, back);
    }

    void lineBlendsWithWhatIsDrawn() {
        // The second pass blends each edge with the first pass's result: 0.75 * 200 + 0.25 * 150 = 187.5.
        QImage img = Surface(8, 4, Black);
        DrawWuLine(img, {0, 0}, {4, 1}, Ink, 1);
        DrawWuLine(img, {0, 0}, {4, 1}, Ink, 1);
        QCOMPARE(Rgb(img.pixel(1, 0)), Rgb(qRgb(188, 94, 38)));
        // Pixel (2,1) has share 0.5. The first pass gives (100,50,20); the second gives 100 + 0.5
        // * 100 = 150, 50 + 0.5 * 50 = 75 and 20 + 0.5 * 20 = 30.
        QCOMPARE(Rgb(img.pixel(2, 1)), Rgb(qRgb(150, 75, 30)));
    }

    void lineSymmetryAndClipping_data() {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<int>("width");
        QTest::newRow("x-major down w5") << QPoint(3, 17) << QPoint(40, 29) << 5;
        QTest::newRow("x-major up w3") << QPoint(5, 40) << QPoint(45, 5) << 3;
        QTest::newRow("y-major w3") << QPoint(20, 2) << QPoint(8, 44) << 3;
        QTest::newRow("diagonal w1") << QPoint(1, 1) << QPoint(30, 30) << 1;
        QTest::newRow("crosses the top-left corner w5") << QPoint(-10, -3) << QPoint(20, 8) << 5;
        QTest::newRow("through top and bottom w3") << QPoint(5, -20) << QPoint(9, 50) << 3;
        QTest::newRow("wholly outside w5") << QPoint(-20, -20) << QPoint(-5, -9) << 5;
    }
    void lineSymmetryAndClipping() {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(int, width);
        // A to B equals B to A on the whole surface.
        QImage ab = Gradient(48, 48), ba = Gradient(48, 48);
        DrawWuLine(ab, a, b, Ink, std::int16_t(width));
        DrawWuLine(ba, b, a, Ink, std::int16_t(width));
        QCOMPARE(ab, ba);
        // Drawing on a surface equals drawing on a larger one and cutting the surface out.
        const QPoint off(30, 30);
        QImage big = Gradient(110, 110);
        // Cut before drawing, so both images start from the same background.
        QImage small = big.copy(off.x(), off.y(), 48, 48);
        DrawWuLine(big, a + off, b + off, Ink, std::int16_t(width));
        DrawWuLine(small, a, b, Ink, std::int16_t(width));
        QCOMPARE(small, big.copy(off.x(), off.y(), 48, 48));
        // Every pixel the line changed lies within its bounds.
        const QRect bounds = WuLineBounds(a + off, b + off, std::int16_t(width));
        const QImage untouched = Gradient(110, 110);
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                if (big.pixel(x, y) != untouched.pixel(x, y))
                    QVERIFY2(bounds.contains(x, y), qPrintable(QStringLiteral("%1,%2 outside").arg(x).arg(y)));
        // A 24-bit surface goes through the general pixel path and must agree.
        QImage rgb888 = Gradient(48, 48).convertToFormat(QImage::Format_RGB888);
        DrawWuLine(rgb888, a, b, Ink, std::int16_t(width));
        QCOMPARE(rgb888.convertToFormat(QImage::Format_RGB32), ab);
    }

    void overPremultiplied_data() {
        QTest::addColumn<quint32>("under");
        QTest::newRow("black") << 0xFF000000u;
        QTest::newRow("white") << 0xFFFFFFFFu;
        QTest::newRow("the hands' cyan") << 0xFF28BEE6u;
        QTest::newRow("nearly black") << 0xFF010203u;
        QTest::newRow("mid grey") << 0xFF808080u;
    }
    void overPremultiplied() {
        // Every alpha with channel values up to it: the window's own compositing gives exactly the
        // pixels Qt's painter gives for a premultiplied picture over the opaque window.
        QFETCH(quint32, under);
        // Column a holds alpha a. Each channel is a * ((i * 7 + k * 23) % 64) / 63, which never
        // exceeds a, so every pixel is a valid premultiplied value. For example, a 255, i 9 and k
        // 0 give 63, so the channel is 255.
        QImage pic(256, 64, QImage::Format_ARGB32_Premultiplied);
        for (int a = 0; a < 256; ++a)
            for (int i = 0; i < 64; ++i) {
                const auto c = [a, i](int k) { return quint32((a * ((i * 7 + k * 23) % 64)) / 63); };
                pic.setPixel(a, i, quint32(a) << 24 | c(0) << 16 | c(1) << 8 | c(2));
            }
        QImage painted(pic.size(), QImage::Format_RGB32);
        painted.fill(under);
        // The temporary painter ends at the end of the statement, which finishes painting before
        // `painted` is read.
        QPainter(&painted).drawImage(0, 0, pic);
        for (int a = 0; a < 256; ++a)
            for (int i = 0; i < 64; ++i) {
                const quint32 p = pic.pixel(a, i);
                // Exact equality per pixel is required, with no tolerance.
                QVERIFY2(OverPremultiplied(under, p) == painted.pixel(a, i),
                         qPrintable(QStringLiteral("%1 over %2").arg(p, 8, 16).arg(under, 8, 16)));
            }
    }

    void drawHand_data() {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QRgb>("core"); // colour on the line (68,68)-(68,20) at y 50; 0 = nothing drawn
        QTest::addColumn<int>("half");  // the pure core spans x 68 - half .. 68 + half
        // H draws five pixels wide, M three, and S one with its own colour. The rows below show
        // that only a single upper-case H, M or S draws.
        QTest::newRow("H") << "H" << qRgb(40, 190, 230) << 2;
        QTest::newRow("M") << "M" << qRgb(40, 190, 230) << 1;
        QTest::newRow("S") << "S" << qRgb(40, 220, 240) << 0;
        QTest::newRow("lower-case h") << "h" << QRgb(0) << 0;
        QTest::newRow("empty") << "" << QRgb(0) << 0;
        QTest::newRow("HM") << "HM" << QRgb(0) << 0;
    }
    void drawHand() {
        QFETCH(QString, letter);
        QFETCH(QRgb, core);
        QFETCH(int, half);
        Clockface c(0, 0, 0);
        Vakto& v = c.v();
        v.analog.surface.fill(Black);
        // Every tip is put straight above the start at (68,68), so the hand is vertical. Row 50
        // then crosses it with no anti-aliased edge.
        v.analog.hourEnd = v.analog.minuteEnd = v.analog.secondEnd = QPoint(68, 20);
        DrawHand(v, letter);
        if (core == 0) {
            // When nothing is drawn, the whole surface must still equal a fresh black 137 x 137
            // surface.
            QCOMPARE(v.analog.surface, Surface(137, 137, Black));
            return;
        }
        // The pixel just beyond the core on each side must stay black.
        for (int x = 68 - half - 1; x <= 68 + half + 1; ++x)
            QCOMPARE(Rgb(v.analog.surface.pixel(x, 50)), qAbs(x - 68) <= half ? Rgb(core) : 0u);
    }

    void handTips_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QPoint>("hourEnd");
        QTest::addColumn<QPoint>("minuteEnd");
        QTest::addColumn<QPoint>("secondEnd");
        // At 00:00 the tips lie 34, 47 and 54 pixels above the centre row for the hour, minute and
        // second hands.
        QTest::newRow("00:00:00 (float angle just past 90 degrees)")
            << QTime(0, 0, 0) << QPoint(68, 34) << QPoint(68, 21) << QPoint(68, 14);
        // 01:10:59 and 13:59:59 share the hour tip (86,39), and 01:10:59 and 12:10:00 share the
        // minute tip (110,45). The hour tip follows whole hours only, and the minute tip whole
        // minutes.
        QTest::newRow("01:10:59") << QTime(1, 10, 59) << QPoint(86, 39) << QPoint(110, 45) << QPoint(63, 14);
        QTest::newRow("03:15:00") << QTime(3, 15, 0) << QPoint(103, 69) << QPoint(116, 69) << QPoint(68, 14);
        QTest::newRow("09:15:59") << QTime(9, 15, 59) << QPoint(34, 68) << QPoint(116, 69) << QPoint(63, 14);
        QTest::newRow("12:10:00 (one pixel right of hour 0)")
            << QTime(12, 10, 0) << QPoint(69, 34) << QPoint(110, 45) << QPoint(68, 14);
        QTest::newRow("13:59:59: whole hours only")
            << QTime(13, 59, 59) << QPoint(86, 39) << QPoint(63, 21) << QPoint(63, 14);
    }
    void handTips() {
        QFETCH(QTime, time);
        QFETCH(QPoint, hourEnd);
        QFETCH(QPoint, minuteEnd);
        QFETCH(QPoint, secondEnd);
        Clockface c(time.hour(), time.minute(), time.second());
        const AnalogState& a = c.v().analog;
        // For a 137-pixel surface the centre is 68.5, while the hands start at the whole pixel
        // (68,68).
        QCOMPARE(a.centerX, 68.5f);
        QCOMPARE(a.hourStart, QPoint(68, 68));
        QCOMPARE(a.secondStart, QPoint(68, 68));
        QCOMPARE(a.hourEnd, hourEnd);
        QCOMPARE(a.minuteEnd, minuteEnd);
        QCOMPARE(a.secondEnd, secondEnd);
    }

    void handsShowOneReading() {
        // The clock turns 02:00:00 while the face is drawn: all three hands still show 01:59:59.
        Harness h;
        ScriptedClock clock;
        const QDate d(2026, 12, 9);
        clock.script = {QDateTime(d, QTime(1, 59, 59)), QDateTime(d, QTime(2, 0, 0))};
        // The core is built directly on the harness's fakes but with the scripted clock. The clock
        // yields 01:59:59 first and 02:00:00 only on a second read.
        Vakto v(Ports{clock, h.sound, h.browser, h.dialogs, h.tray, h.window, h.notifier}, h.dir.path());
        InitClock(v);
        // The clock is read only once, so all three tips below match the 01:59:59 reading.
        QCOMPARE(clock.calls, std::size_t(1));
        QCOMPARE(v.analog.hourEnd, QPoint(86, 39));
        QCOMPARE(v.analog.minuteEnd, QPoint(63, 21));
        QCOMPARE(v.analog.secondEnd, QPoint(63, 14));
    }

    void redrawErasesOldHandsInPlace() {
        Clockface a(10, 15, 20);
        Vakto& v = a.v();
        // The buffer address is recorded so a later comparison can show that redraws and dial
        // switches reuse it.
        const uchar* buffer = v.analog.surface.constBits();
        a.h.clock.set(3, 40, 50);
        // Cleared first, so the check below shows that DrawClock itself marks the clock picture as
        // needing a repaint.
        v.main.picClock.dirty = false;
        DrawClock(v);
        QVERIFY(v.main.picClock.dirty);
        SetDial(v, 4);
        SetDial(v, 0);
        // The same buffer throughout: no new image per redraw, and nothing left of 10:15:20.
        QCOMPARE(v.analog.surface.constBits(), buffer);
        Clockface fresh(3, 40, 50);
        // Switching the dial away and back, after a redraw at 03:40:50, leaves exactly the face of
        // a clock started at 03:40:50.
        QCOMPARE(v.analog.surface, fresh.v().analog.surface);
    }

    void repaintCoversTheChange_data() {
        QTest::addColumn<QTime>("from");
        QTest::addColumn<QTime>("to");
        QTest::addColumn<int>("walk");  // then so many more seconds, each checked against a whole drawing
        QTest::addColumn<int>("scale"); // surface pixels per window pixel
        QTest::newRow("second hand leaves 12") << QTime(10, 16, 0) << QTime(10, 16, 1) << 0 << 1;
        QTest::newRow("second hand reaches 3") << QTime(10, 15, 14) << QTime(10, 15, 15) << 0 << 1;
        QTest::newRow("second hand reaches 6") << QTime(10, 15, 29) << QTime(10, 15, 30) << 0 << 1;
        QTest::newRow("second hand reaches 9") << QTime(10, 15, 44) << QTime(10, 15, 45) << 0 << 1;
        QTest::newRow("steepest step, 37 to 38") << QTime(10, 15, 37) << QTime(10, 15, 38) << 0 << 1;
        QTest::newRow("minute change: 12 and the minute hand") << QTime(10, 15, 59) << QTime(10, 16, 0) << 0 << 1;
        QTest::newRow("hour change: all three hands") << QTime(10, 59, 59) << QTime(11, 0, 0) << 0 << 1;
        QTest::newRow("midnight") << QTime(23, 59, 59) << QTime(0, 0, 0) << 0 << 1;
        QTest::newRow("a late tick, three seconds") << QTime(10, 15, 20) << QTime(10, 15, 23) << 0 << 1;
        // The same second again must change no pixel and report no rectangle.
        QTest::newRow("the same second again: nothing") << QTime(10, 15, 20) << QTime(10, 15, 20) << 0 << 1;
        // Every second of twelve hours: the hands cross each other at every angle, and the face
        // redrawn only where they moved stays the face drawn whole.
        QTest::newRow("twelve hours, second by second") << QTime(11, 59, 0) << QTime(11, 59, 1) << 12 * 3600 << 1;
        // On a screen scaled by 2: the same geometry doubled, hands twice as long and wide.
        QTest::newRow("scale 2: hour change") << QTime(10, 59, 59) << QTime(11, 0, 0) << 0 << 2;
        QTest::newRow("scale 2: twelve hours, second by second")
            << QTime(11, 59, 0) << QTime(11, 59, 1) << 12 * 3600 << 2;
    }
    void repaintCoversTheChange() {
        // Two consecutive full drawings: every pixel that differs lies in the rectangles the second
        // drawing reports, and they stay small: the screen gets them instead of the whole dial.
        QFETCH(QTime, from);
        QFETCH(QTime, to);
        QFETCH(int, walk);
        QFETCH(int, scale);
        Clockface c(from.hour(), from.minute(), from.second());
        Vakto& v = c.v();
        // The scale is set before the dial, and the surface is then 137 x 137 times the scale.
        SetDialScale(v, scale);
        SetDial(v, 2);
        QCOMPARE(v.analog.surface.size(), QSize(137, 137) * scale);
        // copy() takes a detached copy, so the surface keeps sole ownership of its buffer while
        // DrawClock writes into it.
        const QImage before = v.analog.surface.copy();
        // The reports are cleared so that only the next drawing's rectangles count.
        v.analog.changed.fill(QRect());
        c.h.clock.set(to.hour(), to.minute(), to.second());
        DrawClock(v);
        QRegion covered;
        for (const QRect& r : v.analog.changed)
            covered |= r;
        int differ = 0;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != v.analog.surface.pixel(x, y)) {
                    ++differ;
                    QVERIFY2(covered.contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("%1,%2 not covered").arg(x).arg(y)));
                }
        // Some pixel changes exactly when the time changes, and some rectangle is reported exactly
        // then.
        QCOMPARE(differ > 0, from != to);
        QCOMPARE(covered.isEmpty(), from == to);
        // The redraw over the old face equals a drawing from scratch.
        Clockface fresh(to.hour(), to.minute(), to.second());
        SetDialScale(fresh.v(), scale);
        SetDial(fresh.v(), 2);
        QCOMPARE(v.analog.surface, fresh.v().analog.surface);
        // Even three hands turning together send less than an eighth of the dial.
        int area = 0;
        // Overlapping rectangles are counted twice, so the sum is never below the area actually
        // covered. At scale 1 the limit is 137 * 137 / 8, about 2346 pixels.
        for (const QRect& r : covered)
            area += r.width() * r.height();
        QVERIFY2(area * 8 <= before.width() * before.height(), qPrintable(QString::number(area)));
        // The walk redraws the old face one second at a time; the fresh clock is drawn whole by a
        // new dial each time. Both must match at every second.
        for (int i = 1; i <= walk; ++i) {
            const QTime t = to.addSecs(i);
            c.h.clock.set(t.hour(), t.minute(), t.second());
            DrawClock(v);
            fresh.h.clock.set(t.hour(), t.minute(), t.second());
            SetDial(fresh.v(), 2); // a new dial: drawn whole
            QVERIFY2(v.analog.surface == fresh.v().analog.surface, qPrintable(t.toString()));
        }
    }

    void alarmMark_data() {
        QTest::addColumn<int>("countdown");
        QTest::addColumn<QPoint>("topLeft");
        // The mark is 9 x 9, so its top left is its centre minus 4 on each axis: (68,8) gives
        // (64,4).
        QTest::newRow("0: centre (68, 8)") << 0 << QPoint(64, 4);
        QTest::newRow("15: centre (129, 69)") << 15 << QPoint(125, 65);
        QTest::newRow("30: centre (68, 129)") << 30 << QPoint(64, 125);
        QTest::newRow("60: float angle, one pixel right of 0") << 60 << QPoint(65, 4);
    }
    void alarmMark() {
        QFETCH(int, countdown);
        QFETCH(QPoint, topLeft);
        Clockface c(14, 7, 31);
        c.v().alarm.countdownMinutes = std::int16_t(countdown);
        PlaceAlarmMark(c.v());
        // Only the mark's rectangle is checked; its pixels are not.
        QCOMPARE(c.v().main.imgMark.rect, QRect(topLeft, QSize(9, 9)));
    }

    void hotSpots_data() {
        QTest::addColumn<int>("spot");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<QPoint>("pixels"); // nearest, ties to even
        // Each hot spot is a 17 x 17 rectangle whose top left is the rounded float position.
        QTest::newRow("0 (12 o'clock)") << 0 << 60.5f << 5.7f << QPoint(60, 6);
        QTest::newRow("3 (15 minutes)") << 3 << 115.3f << 60.5f << QPoint(115, 61);
        QTest::newRow("6 (30 minutes)") << 6 << 60.5f << 115.3f << QPoint(60, 115);
        QTest::newRow("9 (45 minutes)") << 9 << 5.7f << 60.5f << QPoint(6, 60);
    }
    void hotSpots() {
        QFETCH(int, spot);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(QPoint, pixels);
        Clockface c(14, 7, 31);
        Vakto& v = c.v();
        PlaceHotSpot(v);
        // The float positions need only match within 1e-3.
        QVERIFY(qAbs(v.analog.hotSpotLeft[std::size_t(spot)] - left) < 1e-3f);
        QVERIFY(qAbs(v.analog.hotSpotTop[std::size_t(spot)] - top) < 1e-3f);
        QCOMPARE(v.main.imgHotSpot[std::size_t(spot)].rect, QRect(pixels, QSize(17, 17)));
        // All the hot spots are visible, have the same size and share spot 0's click handler.
        for (const Element& e : v.main.imgHotSpot) {
            QVERIFY(e.visible);
            QCOMPARE(e.rect.size(), QSize(17, 17));
            QVERIFY(e.onClick == v.main.imgHotSpot[0].onClick);
        }
    }

    void angleOfPoint_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("angle");
        QTest::newRow("upper left") << 30.0f << 30.0f << 315.0f;
        QTest::newRow("lower right: 136, not 135") << 100.0f << 100.0f << 136.0f;
        // Angles run clockwise from 12 o'clock. Here dx is 31.5 and dy is -38.5, and atan(31.5 /
        // 38.5) is about 39.29 degrees.
        QTest::newRow("upper right") << 100.0f << 30.0f << 39.29f;
        QTest::newRow("just below, right") << 69.0f << 127.0f << 180.51f;
        // The rows pin the result 0 for points on either centre line.
        QTest::newRow("vertical centre line") << 68.5f << 10.0f << 0.0f;
        QTest::newRow("horizontal centre line") << 120.0f << 68.5f << 0.0f;
    }
    void angleOfPoint() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, angle);
        const float got = AngleOfPoint(68.5f, 68.5f, x, y);
        QVERIFY2(qAbs(got - angle) < 0.01f, qPrintable(QString::number(double(got))));
    }

    void dialChange_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("dial");
        QTest::newRow("off") << 0 << 0;
        // Announcer periods 10, 15, 20, 30 and 60 select dials 1 to 5. Off, 25 and negative
        // periods select dial 0.
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("15") << 15 << 2;
        QTest::newRow("20") << 20 << 3;
        QTest::newRow("30") << 30 << 4;
        QTest::newRow("60") << 60 << 5;
        QTest::newRow("25 shows dial 0") << 25 << 0;
        QTest::newRow("-10 shows dial 0") << -10 << 0;
    }
    void dialChange() {
        QFETCH(int, period);
        QFETCH(int, dial);
        Clockface c(14, 7, 31);
        Vakto& v = c.v();
        for (int i = 0; i < 6; ++i) {
            DialImage(v, i);
            // Each dial picture is filled with its own colour (10 * i, 20 + i, 30). The surface's
            // corner pixel then shows which picture was used.
            v.depot.imgDial[std::size_t(i)].fill(qRgb(10 * i, 20 + i, 30));
        }
        // Cleared, so changed[0] below must come from SetDial.
        v.analog.changed.fill(QRect());
        SetDial(v, DialIndexFor(std::int16_t(period)));
        QCOMPARE(v.analog.dialIndex, dial);
        // The clock picture points at the chosen dial in the imgDial strip.
        QCOMPARE(v.main.picClock.pic, (PicRef{Strip::imgDial, std::int16_t(dial)}));
        QCOMPARE(v.analog.surface.pixel(0, 0), qRgb(10 * dial, 20 + dial, 30));
        // A new dial picture changes the whole surface, and the repaint says so.
        QCOMPARE(v.analog.changed[0], v.analog.surface.rect());
        // An index with no dial picture falls back to dial 0.
        SetDial(v, 9); // not a dial: the plain one
        QCOMPARE(v.analog.dialIndex, 0);
    }

    void golden_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("file");
        QTest::newRow("1x") << 1 << "dial_101520.png";
        QTest::newRow("2x") << 2 << "dial_101520@2x.png";
    }
    void golden() {
        // The start-up dial (announcer 15) at 10:15:20 against the stored picture;
        // VAKTO_UPDATE_GOLDEN=1 rewrites the picture after a change of the dial art.
        QFETCH(int, scale);
        QFETCH(QString, file);
        Clockface c(10, 15, 20);
        SetDialScale(c.v(), scale);
        // Dial 2 is the one that period 15 selects.
        SetDial(c.v(), 2);
        const QImage& got = c.v().analog.surface;
        QCOMPARE(got.size(), QSize(137, 137) * scale);
        // At scale 2 each 1x pixel is compared with the rounded mean of its 2 x 2 block, channel
        // by channel.
        if (scale == 2) {
            // The same clock, not another design: the 2x face averaged over 2 x 2 blocks is the 1x
            // face but for the anti-aliased edges, which fall on other sub-pixels.
            Clockface one(10, 15, 20);
            SetDial(one.v(), 2);
            const QImage& small = one.v().analog.surface;
            int far = 0;
            double sum = 0;
            for (int y = 0; y < small.height(); ++y)
                for (int x = 0; x < small.width(); ++x) {
                    int worst = 0;
                    for (int shift : {16, 8, 0}) {
                        int box = 0;
                        for (int k = 0; k < 4; ++k)
                            box += int((got.pixel(2 * x + k % 2, 2 * y + k / 2) >> shift) & 0xFF);
                        // Adding 2 before dividing by 4 rounds the block mean to the nearest whole
                        // value.
                        const int d = qAbs((box + 2) / 4 - int((small.pixel(x, y) >> shift) & 0xFF));
                        worst = std::max(worst, d);
                        sum += d;
                    }
                    // A pixel counts as far when any of its channels differs by more than 64.
                    far += worst > 64;
                }
            const double mean = sum / (3.0 * small.width() * small.height());
            // The mean difference per channel must stay under 3, and under 1% of pixels may be
            // far.
            QVERIFY2(mean < 3.0, qPrintable(QString::number(mean)));
            QVERIFY2(far * 100 < small.width() * small.height(), qPrintable(QString::number(far)));
        }
        // VAKTO_SOURCE_DIR is pasted in as a string literal, so the picture is read from the
        // source tree, not the build directory.
        const QString path = QStringLiteral(VAKTO_SOURCE_DIR "/tests/golden/") + file;
        // The picture is rewritten first and then read back, so the comparison below passes on the
        // rewritten file.
        if (qEnvironmentVariable("VAKTO_UPDATE_GOLDEN") == QLatin1String("1")) QVERIFY(got.save(path));
        // Converted because a loaded PNG may come in another pixel format.
        const QImage want = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!want.isNull(), "golden picture missing: run once with VAKTO_UPDATE_GOLDEN=1");
        QCOMPARE(want.size(), got.size());
        int differ = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                differ += Rgb(got.pixel(x, y)) != Rgb(want.pixel(x, y));
        // On any difference the drawn face is saved in the temporary directory under the same file
        // name, prefixed with "actual-".
        if (differ) got.save(QDir::tempPath() + QStringLiteral("/actual-") + file);
        QCOMPARE(differ, 0);
    }
};

// A GUI application is needed here because colourBytes changes the application palette.
QTEST_MAIN(TestClockface)
#include "test_clockface.moc"
