// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString MakerAddress(const Vakto& v) {
    const QString folder = v.app.programFolder;
    QString page = folder + QStringLiteral("/doc/index.html");
    // The installed copy is used whether or not it exists; cleanPath then folds the "..", e.g.
    // /usr/bin/../share/doc/vakto/index.html becomes /usr/share/doc/vakto/index.html.
    if (!QFileInfo(page).isFile()) page = folder + QStringLiteral("/../share/doc/vakto/index.html");
    return QUrl::fromLocalFile(QDir::cleanPath(page)).toString();
}

void OpenMakerPage(Vakto& v, bool fromHeader) {
    QString url = MakerAddress(v);
    if (fromHeader) url += QLatin1String(FromVaktoQuery);
    v.ports.browser.open(url);
}

void InstallAboutHandlers(Vakto& v) {
    // A click on the header image marks the visit as coming from the header; the About box's
    // button passes false instead.
    v.main.imgAuthor.onClick = [](Vakto& vv, int, const MouseEv&) { OpenMakerPage(vv, true); };
}
