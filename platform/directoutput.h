// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixels straight to the display server, past Qt's backing store: the tick changes a few small
// rectangles a second, and Qt's repaint (update request, paint event, painter, a commit of the whole
// surface) costs more than those pixels. One implementation per windowing system; the window asks
// the factory for the one its platform has and falls back to Qt's repaint where there is none.
//
// Every reason for a fallback is said once on the logging category "vakto.output", as an info
// message: silent by default, shown with QT_LOGGING_RULES="vakto.output=true".

#include <QLoggingCategory>
#include <QRect>
#include <QtGlobal>
#include <memory>

class QWindow;

Q_DECLARE_LOGGING_CATEGORY(lcOutput)

class DirectOutput {
public:
    // How its pixels relate to Qt's copy of the window.
    enum class Layer {
        // Into the window itself, anywhere in it: Qt's copy goes stale where it drew, so Qt repaints
        // the window whenever the server asks for its pixels again (an expose). Changes may as well go
        // through Qt's repaint; only the tick's need this way.
        Into,
        // A surface of its own over area(): it hides what Qt paints there. While it exists every change
        // inside area() must come through put(), and nothing only Qt can paint (a text, the focus ring)
        // may lie there.
        Over,
    };

    // For a created window at the whole device pixel ratio `scale`, the output of its platform; `area`
    // (window pixels) is the part the caller wants covered, an Over output covers exactly it. Null,
    // with the reason said on lcOutput, where the platform or the server offers none.
    static std::unique_ptr<DirectOutput> create(QWindow* window, const QRect& area, int scale);

    virtual ~DirectOutput() = default;
    virtual Layer layer() const = 0;
    // Where put() draws, in window pixels.
    virtual QRect area() const = 0;
    // False once Qt has replaced the window's native window or surface, or dropped it: this output
    // then draws where nothing shows and must be made anew.
    virtual bool sitsOn(QWindow* window) const = 0;
    // `r` in device pixels (window pixels times the scale), inside area() so scaled; `pixels` holds
    // r.width() * r.height() words in the layout of QImage::Format_RGB32, row after row. False, with
    // nothing sent, when the server cannot take it yet: the caller puts `r` again later, with the
    // pixels of then.
    virtual bool put(const QRect& r, const quint32* pixels) = 0;
    // Hands what was put to the server.
    virtual void flush() = 0;

protected:
    DirectOutput() = default;
    DirectOutput(const DirectOutput&) = delete;
    DirectOutput& operator=(const DirectOutput&) = delete;
};
