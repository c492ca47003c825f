// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/depot.h"

QString PictureFile(const PictureRun& run, int index, int scale) {
    QString file = QString::fromLatin1(run.file).replace(QLatin1String("%i"), QString::number(index));
    if (scale == 2 && run.twice) file.insert(file.size() - 4, QLatin1String("@2x")); // before ".png"
    return file;
}

QString DepotPath(PicRef ref, int iconSize, int scale) {
    const PictureRun* run = FindPicture(ref.strip, ref.index, ref.strip == Strip::imgTrayIcon ? iconSize : 0);
    if (!run) return {};
    return QStringLiteral(":/") + PictureFile(*run, ref.index, scale);
}

QSize PictureSize(PicRef ref) {
    const PictureRun* run = FindPicture(ref.strip, ref.index);
    return run ? QSize(run->width, run->height) : QSize();
}

const QImage& DialImage(Vakto& v, int i) {
    QImage& img = v.depot.imgDial[std::size_t(i)];
    if (img.isNull()) {
        // RGB32 so that the line drawer reads and writes whole 32-bit pixels; a missing picture
        // becomes a black dial rather than no clock at all.
        const int scale = v.analog.scale;
        const QImage file(DepotPath({Strip::imgDial, std::int16_t(i)}, 32, scale));
        img = file.isNull() ? QImage(PictureSize({Strip::imgDial, 0}) * scale, QImage::Format_RGB32)
                            : file.convertToFormat(QImage::Format_RGB32);
        if (file.isNull()) img.fill(Qt::black);
        img.setDevicePixelRatio(scale);
    }
    return img;
}
