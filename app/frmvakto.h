// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: paints the skin and the element model, and turns pointer events into calls
// of the elements' handlers. It decides nothing itself.

#include "model/vakto.h"

#include <QWidget>
#include <memory>
#include <vector>

class DirectOutput;
class Shell;
class QLineEdit;

class FrmVakto : public QWidget {
    Q_OBJECT
public:
    explicit FrmVakto(Shell& shell);
    ~FrmVakto() override;

    // Repaints what changed since the last call: at once, or (now = false) with the next batch of
    // window updates, which merges the many calls of a pointer drag into one repaint.
    void sync(bool now = false);
    QLineEdit* descriptionEditor();
    // True while the next close comes from the program itself (unload), not from the user.
    void setSystemClose(bool on) { m_systemClose = on; }
    Vakto& vakto() { return m_v; }
    // An accessible action: what a click on the core's access item does, then the repaint.
    void activateItem(int item);
    // After sync(): the keyboard's widget (the editor or the window) and the reader's events.
    void syncKeyboard();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab and Shift+Tab, also from the editor: they move the core's focus, not Qt's.
    bool focusNextPrevChild(bool next) override;

private:
    struct Painted {
        Element* e;
        QRect rect; // window rect when last painted
    };
    QRect windowRect(const Element& e) const;
    void paintElement(QPainter& p, const Element& e);
    // Calls draw(element, within) for every layer of the window that meets `clip`, bottom first:
    // the skin (element null), then each visible element that meets it; `within` is the part
    // the layer may paint (a dial element's is also inside the dial). Stops at a false.
    template <typename Draw> bool forEachLayer(const QRect& clip, Draw&& draw) const;
    // Paints the skin and every element that meets `clip`, clipped to it.
    void paintRect(QPainter& p, const QRect& clip);
    // Sends the changed places straight to the display server; returns what it could not send that
    // way, for Qt's repaint.
    QRegion showDirect(const QRegion& changes);
    // The window's direct output, made when first needed; null while it cannot draw.
    DirectOutput* directOutput();
    // Takes the output away; Qt repaints the window, its copy may be old where the output drew.
    void dropOutput();
    // The window's pixels of `r` (window pixels) into m_scratch, in device pixels at the pictures'
    // scale, as paintRect paints them; false where paintRect is needed: a text, the text box, a
    // picture of a kind other than plain or premultiplied 32-bit or of another scale.
    bool compose(const QRect& r);
    // Follows the window's device pixel ratio: the pictures' scale and the dial's surface. True
    // when it changed (the whole window is then repainted).
    bool followScale();

    Shell& m_shell;
    Vakto& m_v;
    std::vector<Painted> m_all;
    QLineEdit* m_edit = nullptr;
    bool m_systemClose = false;
    bool m_dragCursor = false;
    // Null where the platform has none, at a fractional scale, or while hidden (an output over the
    // window goes with its surface).
    std::unique_ptr<DirectOutput> m_out;
    bool m_outUnavailable = false; // the platform or the server offers none; tried again at a new scale
    bool m_saidFractional = false; // the fallback at a fractional scale was logged
    // Changed places the server was not ready to take (it had not caught up with the shared memory
    // they needed); they go with the next tick. Window pixels.
    QRegion m_late;
    bool m_paintedSinceShow = false;
    std::vector<quint32> m_scratch; // one rectangle of composed pixels, row after row
    int m_scale = 1;                // of the pictures drawn: 1 or 2 device pixels per window pixel
    // The focus ring as last painted, window pixels; empty while none shows. Qt paints it, so
    // nothing past Qt may paint there.
    QRect m_ring;
    // Something a reader may hear of changed since the last announcement round (or none ran yet).
    bool m_accessStale = true;
    // Where the ring was and is now, when it moved, came or went since the last call.
    QRegion focusRingChange();
    void paintFocusRing(QPainter& p, const QRegion& region);
    // The description editor's events: its focus, Escape and Return. True where it is done with one.
    bool editorEvent(QEvent* e);
};
