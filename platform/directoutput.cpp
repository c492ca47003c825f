// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/directoutput.h"

#include "platform/waylandoutput.h"
#include "platform/x11output.h"

#include <QGuiApplication>

// Off by default below warnings: a fallback is normal on many desktops and no fault of the user's.
Q_LOGGING_CATEGORY(lcOutput, "vakto.output", QtWarningMsg)

std::unique_ptr<DirectOutput> DirectOutput::create(QWindow* window, const QRect& area, int scale) {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) return X11Output::create(window);
    if (platform.startsWith(QLatin1String("wayland"))) return WaylandOutput::create(window, area, scale);
    qCInfo(lcOutput, "no direct output on the %s platform: Qt repaints the window", qPrintable(platform));
    return nullptr;
}
