// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "model/vakto.h"

#include <QSize>
#include <QString>

// File of picture `index` of a run below assets/ and below the resource root, e.g.
// "depot/imgTime_3.png"; with scale 2, and where the run comes at twice the size, its "@2x" file
// ("depot/imgTime_3@2x.png"), which QImageReader loads with device pixel ratio 2.
QString PictureFile(const PictureRun& run, int index, int scale = 1);
// Resource path of a depot picture, e.g. ":/depot/imgTime_3.png"; tray icons take a size (one of
// IconSizes), the other pictures a scale: 2 gives the "@2x" picture, any other the 1x one.
// Empty for a picture the table of pictures does not hold.
QString DepotPath(PicRef ref, int iconSize = 32, int scale = 1);
// Size of a depot picture in window pixels, as the table of pictures gives it (at every scale);
// empty for a picture it does not hold.
QSize PictureSize(PicRef ref);
// Dial face i (0..5) as Format_RGB32, decoded the first time it is asked for (one or two of the six
// are shown in a typical run); the other pictures are the shell's, decoded as it paints them.
const QImage& DialImage(Vakto& v, int i);
