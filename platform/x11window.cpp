#include "platform/x11window.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
// WM_HINTS (ICCCM 4.1.2.4): nine 32-bit fields; the second holds the initial state.
constexpr int HintsFields = 9;
constexpr quint32 StateHint = 1u << 1;
constexpr quint32 NormalState = 1;
} // namespace

void X11MapAsNormal(QWindow* window) {
    // The offscreen platform may also answer for X11 (for GLX), but its windows are none of the server's.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->handle()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c)) return;
    const auto id = xcb_window_t(window->winId());
    quint32 hints[HintsFields] = {};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(c, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, HintsFields);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32) {
            const int n = std::min(xcb_get_property_value_length(reply) / 4, HintsFields);
            std::memcpy(hints, xcb_get_property_value(reply), std::size_t(n) * 4);
        }
        std::free(reply);
    }
    hints[0] |= StateHint;
    hints[2] = NormalState;
    // On Qt's own connection, so the server sees it before the map request Qt sends next.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, HintsFields, hints);
}
