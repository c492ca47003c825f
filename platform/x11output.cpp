// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11output.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

namespace {
// True when the window's visual stores red, green and blue in bits 16-23, 8-15 and 0-7 of a pixel.
bool RgbVisual(const xcb_setup_t* setup, xcb_visualid_t visual) {
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u &&
                           v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
    return false;
}

// True when the server takes pixels of `depth` as 32-bit words, rows padded to 32 bits.
bool Words(const xcb_setup_t* setup, quint8 depth) {
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) return f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    return false;
}
} // namespace

std::unique_ptr<X11Output> X11Output::create(QWindow* window) {
    if (!window || !window->handle()) return nullptr;
    // A whole device pixel ratio only: at 1.5 a window pixel has no whole device pixels of its own.
    if (window->devicePixelRatio() != std::floor(window->devicePixelRatio())) {
        qCInfo(lcOutput, "the window's scale %g is not whole: Qt repaints the window", window->devicePixelRatio());
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || xcb_connection_has_error(c)) {
        qCInfo(lcOutput, "no usable X11 connection: Qt repaints the window");
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        qCInfo(lcOutput, "the X server's byte order is not this machine's: Qt repaints the window");
        return nullptr;
    }

    const auto id = xcb_window_t(window->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool usable = geometry && attributes && (geometry->depth == 24 || geometry->depth == 32) &&
                        Words(setup, geometry->depth) && RgbVisual(setup, attributes->visual);
    const quint8 depth = geometry ? geometry->depth : 0;
    // The native window's own size: device pixels, twice the window's on a screen scaled by 2.
    const quint32 pixels = geometry ? quint32(geometry->width) * quint32(geometry->height) : 0;
    std::free(geometry);
    std::free(attributes);
    if (!usable) {
        qCInfo(lcOutput, "the X window (depth %d) does not keep 32-bit RGB words: Qt repaints the window", int(depth));
        return nullptr;
    }
    // In 4-byte units; BIG-REQUESTS, where the server has it, raises the limit.
    const quint32 maxBytes = xcb_get_maximum_request_length(c) * 4u;
    std::unique_ptr<X11Output> out(new X11Output(c, id, QRect(QPoint(0, 0), window->size()), depth, maxBytes));
    // One frame of the whole window: each half holds the puts of a great many ticks (a tick changes a
    // few kilobytes), and a put larger than a half, as a whole window, goes over the connection.
    if (qEnvironmentVariableIsSet("VAKTO_NO_SHM"))
        qCInfo(lcOutput, "VAKTO_NO_SHM is set: the pixels go over the X connection");
    else
        out->attachShared(pixels * 4u);
    return out;
}

bool X11Output::sitsOn(QWindow* window) const {
    // Qt may replace the native window (a change of window flags does).
    return window && window->handle() && quint32(window->winId()) == m_window;
}

void X11Output::attachShared(quint32 bytes) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_c, &xcb_shm_id);
    if (!ext || !ext->present) {
        qCInfo(lcOutput, "the X server has no MIT-SHM: the pixels go over the X connection");
        return;
    }
    xcb_shm_query_version_reply_t* v = xcb_shm_query_version_reply(m_c, xcb_shm_query_version(m_c), nullptr);
    const bool fds = v && (v->major_version > 1 || (v->major_version == 1 && v->minor_version >= 2));
    std::free(v);
    if (!fds) {
        qCInfo(lcOutput, "the X server's MIT-SHM takes no file descriptors: the pixels go over the X connection");
        return;
    }
    const int fd = ::memfd_create("vakto-x11", MFD_CLOEXEC);
    if (fd < 0) {
        qCInfo(lcOutput, "no memory to share with the X server (%s): the pixels go over the X connection",
               std::strerror(errno));
        return;
    }
    const quint32 half = bytes / Halves / 4u * 4u; // whole pixels
    if (half == 0) {
        ::close(fd);
        return;
    }
    const std::size_t size = std::size_t(half) * Halves;
    void* base = ::ftruncate(fd, off_t(size)) == 0 ? ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                   : MAP_FAILED;
    if (base == MAP_FAILED) {
        qCInfo(lcOutput, "no memory to share with the X server (%s): the pixels go over the X connection",
               std::strerror(errno));
        ::close(fd);
        return;
    }
    const quint32 seg = xcb_generate_id(m_c);
    // The server gets the descriptor (xcb closes ours once sent); read-only: it only reads pixels.
    xcb_generic_error_t* err = xcb_request_check(m_c, xcb_shm_attach_fd_checked(m_c, seg, fd, 1));
    if (err) {
        qCInfo(lcOutput, "the X server refused the shared memory: the pixels go over the X connection");
        std::free(err);
        ::munmap(base, size);
        return;
    }
    m_seg = seg;
    m_base = static_cast<quint8*>(base);
    m_halfBytes = half;
}

X11Output::X11Output(xcb_connection_t* c, quint32 window, const QRect& area, quint8 depth, quint32 maxRequestBytes)
    : m_c(c), m_window(window), m_area(area), m_gc(xcb_generate_id(c)), m_depth(depth),
      m_maxRequestBytes(maxRequestBytes) {
    // A plain context: copy, all planes, no clip; exposures are Qt's business, not this one's.
    const quint32 noExposures = 0;
    xcb_create_gc(m_c, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

X11Output::~X11Output() {
    if (!xcb_connection_has_error(m_c)) {
        // The server reads what was put before the detach; the segment lives on in its mapping.
        if (m_seg) xcb_shm_detach(m_c, m_seg);
        xcb_free_gc(m_c, m_gc);
    }
    for (Fence& f : m_fence)
        if (f.owed) xcb_discard_reply(m_c, f.sequence);
    if (m_base) ::munmap(m_base, std::size_t(m_halfBytes) * Halves);
}

// The server reads a put's pixels from the segment only when it handles the request, which may be
// much later than it was sent: a stalled server (stopped, swapped out, busy with another client) has
// them queued. Memory that a sent put uses may be written again only once the server has answered a
// request sent after it: it handles one client's requests in order. Puts go one after the other into
// one half; leaving it sends such a request (a fence: GetInputFocus, whose reply is 32 bytes) and
// enters the other half, whose own fence went out when it was left, half a lap of puts ago. While
// the server keeps up that reply has long arrived, so the ticks never wait and the only wakeup is
// Qt's event thread reading one reply a half (a few every minute). Where it has not, the put is
// refused, nothing is written and nothing more is sent until it has: the caller tries again later.
X11Output::Shared X11Output::putShared(const QRect& r, const quint32* pixels) {
    const quint32 bytes = quint32(r.width()) * quint32(r.height()) * 4u;
    if (!m_seg || bytes > m_halfBytes) return Shared::Unfit;
    // A half whose fence has gone out is closed: a put after the fence would not be covered by it.
    if (m_used + bytes > m_halfBytes || m_fence[m_half].owed) {
        Fence& left = m_fence[m_half];
        if (!left.owed) {
            left.sequence = xcb_get_input_focus(m_c).sequence;
            left.owed = true;
        }
        const quint32 next = (m_half + 1) % Halves;
        if (!isFree(next)) {
            if (!m_waiting) qCDebug(lcOutput) << "the X server is behind: puts wait for it";
            m_waiting = true;
            return Shared::Busy;
        }
        if (m_waiting) qCDebug(lcOutput) << "the X server has caught up";
        m_waiting = false;
        m_half = next;
        m_used = 0;
    }
    const quint32 offset = m_half * m_halfBytes + m_used;
    std::memcpy(m_base + offset, pixels, bytes);
    xcb_shm_put_image(m_c, m_window, m_gc, quint16(r.width()), quint16(r.height()), 0, 0, quint16(r.width()),
                      quint16(r.height()), qint16(r.x()), qint16(r.y()), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, m_seg,
                      offset);
    m_used += bytes;
    return Shared::Sent;
}

bool X11Output::isFree(quint32 half) {
    Fence& f = m_fence[half];
    if (!f.owed) return true;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // Never blocks: looks at what has been read (Qt's event thread reads the socket), or reads what
    // is there. A broken connection counts as an answer: nothing is drawn any more.
    if (!xcb_poll_for_reply(m_c, f.sequence, &reply, &error)) return false;
    std::free(reply);
    std::free(error);
    f.owed = false;
    return true;
}

bool X11Output::put(const QRect& r, const quint32* pixels) {
    if (r.isEmpty()) return true;
    switch (putShared(r, pixels)) {
    case Shared::Sent:
        return true;
    case Shared::Busy:
        return false;
    case Shared::Unfit:
        break;
    }
    const auto rowBytes = quint32(r.width()) * 4u;
    const quint32 room = m_maxRequestBytes > sizeof(xcb_put_image_request_t)
                             ? m_maxRequestBytes - quint32(sizeof(xcb_put_image_request_t))
                             : 0;
    const int rowsPerPut = int(std::min<quint32>(room / rowBytes, quint32(r.height())));
    if (rowsPerPut < 1) return true; // a row wider than a request: nothing this window ever sends
    for (int y = 0; y < r.height(); y += rowsPerPut) {
        const int rows = std::min(rowsPerPut, r.height() - y);
        xcb_put_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc, quint16(r.width()), quint16(rows), qint16(r.x()),
                      qint16(r.y() + y), 0, m_depth, rowBytes * quint32(rows),
                      reinterpret_cast<const quint8*>(pixels + std::ptrdiff_t(y) * r.width()));
    }
    return true;
}

void X11Output::flush() {
    xcb_flush(m_c);
}
