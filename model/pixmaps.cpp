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
        QPixmap pm(DepotPath(ref, 32, scale));
        pm.setDevicePixelRatio(scale); // drawn at its window size whatever its file says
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

QIcon DepotPixmaps::icon(const QString& name) {
    QIcon icon;
    for (int size : {16, 32}) {
        if (name.startsWith(QLatin1String("imgTrayIcon")))
            icon.addFile(DepotPath({Strip::imgTrayIcon, std::int16_t(name.right(1).toInt())}, size));
        else
            icon.addFile(QStringLiteral(":/icons/%1_%2.png").arg(name).arg(size));
    }
    return icon;
}
