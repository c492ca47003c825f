// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// Painters for every picture of the skin. Each returns a finished image at its exact size;
// opaque pictures come back without an alpha channel, see `Picture::alpha`.
namespace art {

struct Picture {
    QString file;  // path relative to the assets folder, e.g. "depot/imgTime_0.png"
    QString group; // heading on the contact sheet
    QImage image;
    bool alpha; // false: written as 24-bit RGB
};

// Loads DejaVu Sans Bold; returns false when the font file is missing.
bool loadFonts();

// Each painter of the skin paints at scale `s`: 1 gives the picture at its size in window pixels,
// 2 the same design at twice the size, drawn for that size (strokes, fonts, pixel-snapped edges).
QImage skin(int s = 1);
QImage bigDigit(int index, int s = 1);   // 0..9 digits, 10 blank, 11 dark colon, 12 lit colon
QImage smallDigit(int index, int s = 1); // 0..9 digits, 10 blank
QImage headerAlarm(bool on, int s = 1);
QImage headerQuit(bool hover, int s = 1);
QImage headerHide(bool hover, int s = 1);
QImage preset(int index, bool hover, int s = 1); // index 0..9
QImage project(int number, bool pressed, int s = 1);
QImage dial(int index, int s = 1); // 0 plain, 1..5 the announced ticks stand out
QImage punch(bool on, int s = 1);
QImage centre(bool alarmOn, int s = 1);
QImage announcer(int index, int s = 1);
QImage mark(int s = 1);
QImage arrow(int s = 1);
QImage confirm(int s = 1);
// Icons are painted for their pixel size (16 to 256), small sizes simplified.
QImage alarmClockIcon(int size, bool alarmOn);
QImage ringingIcon(int size);
QImage aboutIcon(int size);
QImage appIcon(int size);
// The application icon as a scalable SVG document, from the same geometry as appIcon().
QByteArray appIconSvg();

// Hours of the ticks that dial `index` highlights (12 o'clock is 0).
QList<int> announcedHours(int index);

// Whole-window previews at scale s: `busy` shows a running timer with the adjust arrows and some state.
QImage mockup(bool busy, int s = 1);

// Contact sheet of `pictures`, each at 1x and 4x zoom, under `title`.
QImage contactSheet(const QList<Picture>& pictures, const QString& title);

} // namespace art
