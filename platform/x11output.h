// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixels straight into a window on an X11 server, past Qt's backing store.
//
// Qt sends a repaint without shared memory in two steps: PutImage into a server-side copy of the
// window, then CopyArea from that copy to the window under a clip list, with the clip set and
// reset around it. For the few small rectangles the hands change each second one PutImage each,
// straight to the window, is all the server needs; it also skips Qt's repaint machinery (update
// request, paint event, painter set-up) which costs more than the pixels themselves.
//
// What goes this way bypasses Qt's copy: the window must have Qt repaint those places itself
// whenever the server asks for them again (an expose), see FrmVakto.

#include "platform/directoutput.h"

struct xcb_connection_t;

class X11Output : public DirectOutput {
public:
    // For a created window of the X11 platform whose server keeps its pixels as 32-bit words in
    // this machine's byte order (the layout of QImage::Format_RGB32), at a whole device pixel ratio
    // (1, 2, ...); null anywhere else (Wayland, other depths, fractional scales). Asks the server
    // once for the window's depth and size.
    static std::unique_ptr<X11Output> create(QWindow* window);
    ~X11Output() override;

    Layer layer() const override { return Layer::Into; }
    // The whole window.
    QRect area() const override { return m_area; }
    // While Qt keeps the X window this output draws into.
    bool sitsOn(QWindow* window) const override;
    // Split into several requests when `r` would exceed the server's request size. False, with
    // nothing sent, while the server has not yet shown it is done with the shared memory this put
    // would be written into (it is stalled or far behind).
    bool put(const QRect& r, const quint32* pixels) override;
    void flush() override;

private:
    X11Output(xcb_connection_t* c, quint32 window, const QRect& area, quint8 depth, quint32 maxRequestBytes);
    // A segment shared with the server, when it offers one (a local server with MIT-SHM 1.2).
    void attachShared(quint32 bytes);
    enum class Shared { Sent, Unfit, Busy };
    Shared putShared(const QRect& r, const quint32* pixels);
    // True once the server has answered the fence sent when `half` was last left, or none is owed.
    bool isFree(quint32 half);

    xcb_connection_t* m_c;
    quint32 m_window;
    QRect m_area; // window pixels
    quint32 m_gc;
    quint8 m_depth;
    quint32 m_maxRequestBytes;
    // The shared segment: two halves written in turn, puts packed one after the other; see putShared.
    static constexpr quint32 Halves = 2;
    quint32 m_seg = 0;
    quint8* m_base = nullptr;
    quint32 m_halfBytes = 0;
    quint32 m_half = 0; // the half being written
    quint32 m_used = 0; // its bytes taken by puts since it was entered
    struct Fence {
        quint32 sequence = 0; // of a request with a reply, sent after the half's last put
        bool owed = false;    // sent and its reply not yet seen
    };
    Fence m_fence[Halves];
    bool m_waiting = false; // puts were refused since the last one sent
};
