// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11window.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {
xcb_connection_t* Connection() {
    // The offscreen platform may also answer for X11 (for GLX), but its windows are none of the server's.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    return c && !xcb_connection_has_error(c) ? c : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr)) {
        atom = r->atom;
        std::free(r);
    }
    return atom;
}

// WM_HINTS (ICCCM 4.1.2.4): nine 32-bit fields; the second holds the initial state.
constexpr int HintsFields = 9;
constexpr quint32 StateHint = 1u << 1;
constexpr quint32 NormalState = 1;
} // namespace

void X11MapAsNormal(QWindow* window) {
    xcb_connection_t* c = Connection();
    if (!c || !window || !window->handle()) return;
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

void X11EndStartup(const QByteArray& startupId) {
    xcb_connection_t* c = Connection();
    if (!c || startupId.isEmpty()) return;
    // The startup-notification message: quoted, backslash before a quote or backslash, ending with a
    // NUL, sent to the root window in pieces of 20 bytes, the first of type _NET_STARTUP_INFO_BEGIN.
    QByteArray message = "remove: ID=\"";
    for (char ch : startupId) {
        if (ch == '"' || ch == '\\') message += '\\';
        message += ch;
    }
    message += '"';
    message += '\0';
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t begin = Atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(c, "_NET_STARTUP_INFO");
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        xcb_client_message_event_t ev{};
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 8;
        ev.window = root;
        ev.type = sent == 0 ? begin : more;
        std::memcpy(ev.data.data8, message.constData() + sent,
                    std::size_t(std::min<qsizetype>(20, message.size() - sent)));
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&ev));
    }
    xcb_flush(c);
}
