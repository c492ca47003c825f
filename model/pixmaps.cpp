// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/pixmaps.h"

#include "model/depot.h"

#include <QIcon>

int DepotPixmaps::scaleFor(qreal devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}

const QPixmap& DepotPixmaps::pixmap(PicRef ref, int scale) {
    if (ref.strip == Strip::None) return m_none;
    scale = scale == 2 ? 2 : 1;
    const quint32 key = (quint32(scale) << 24) | (quint32(ref.strip) << 16) | quint16(ref.index);
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        const QString path = DepotPath(ref, 32, scale);
        QPixmap pm(path);
        // Drawn at its window size whatever the file's own ratio says; a picture without a 2x
        // version stays 1x.
        pm.setDevicePixelRatio(path.endsWith(QLatin1String("@2x.png")) ? 2 : 1);
        it = m_cache.insert(key, pm);
    }
    return *it;
}

const QPixmap& DepotPixmaps::skin(int scale) {
    QPixmap& skin = scale == 2 ? m_skin2 : m_skin;
    if (skin.isNull()) {
        skin = QPixmap(scale == 2 ? QStringLiteral(":/skin@2x.png") : QStringLiteral(":/skin.png"));
        skin.setDevicePixelRatio(scale == 2 ? 2 : 1);
    }
    return skin;
}

const QIcon& DepotPixmaps::icon(const QString& name) {
    auto it = m_icons.find(name);
    if (it != m_icons.end()) return *it;
    // Every size the generator paints: the platform picks the one that fits the panel or title bar
    // (a panel of scale 2 asks for 44 to 64 pixels) instead of scaling the nearest.
    QIcon icon;
    for (int size : IconSizes) {
        if (name.startsWith(QLatin1String("imgTrayIcon")))
            icon.addFile(DepotPath({Strip::imgTrayIcon, std::int16_t(name.right(1).toInt())}, size));
        else
            icon.addFile(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(size));
    }
    return *m_icons.insert(name, icon);
}
