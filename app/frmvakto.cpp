// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmvakto.h"

#include "app/access.h"
#include "app/keyboard.h"
#include "app/mainwindow.h"
#include "app/pointer.h"
#include "app/shell.h"
#include "app/startup.h"
#include "clockface/analog.h"
#include "clockface/pixlib.h"
#include "model/pixmaps.h"
#include "platform/directoutput.h"
#include "punch/ledger.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {
const QColor DescBack(41, 59, 93);
const QColor DescText(164, 212, 255);

// Keeps control characters out of the editor, typed, pasted or set by a screen reader: each becomes
// a space at once, so the user sees what will be stored. Qt's line edit takes the validator's
// changed text as its own.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = SanitiseName(input); // one character for one: the cursor stays where it was
        return Acceptable;
    }
};

// The window pixels that cover a rectangle of device pixels at `scale`.
QRect ToWindow(const QRect& r, int scale) {
    if (scale == 1 || r.isEmpty()) return r;
    const int left = r.left() / scale, top = r.top() / scale;
    return QRect(QPoint(left, top), QPoint(r.right() / scale, r.bottom() / scale));
}

QRect ToDevice(const QRect& r, int scale) {
    return QRect(r.topLeft() * scale, r.size() * scale);
}

int Buttons(const QMouseEvent* e) {
    // Qt's button bits match the mask the handlers expect: 1 left, 2 right, 4 middle.
    return int(e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}
} // namespace

FrmVakto::FrmVakto(Shell& shell)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_shell(shell), m_v(shell.vakto()) {
    setWindowTitle(QStringLiteral("Vakto"));
    setObjectName(QStringLiteral("frmVakto"));
    setFixedSize(385, 195);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A clock sits beside the window the user works in: its tooltips show while another is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowIcon(shell.pixmaps().icon(QStringLiteral("ICO1")));
    // Keys reach the window; a click does not take the keyboard from the description editor.
    setFocusPolicy(Qt::TabFocus);

    for (Element* e : m_v.main.mainOrder)
        m_all.push_back({e, QRect()});
    for (Element* e : m_v.main.dialOrder)
        m_all.push_back({e, QRect()});
}

FrmVakto::~FrmVakto() = default;

QLineEdit* FrmVakto::descriptionEditor() {
    // Built on first use: a text box loads the font database, which costs more start-up time
    // than the rest of the window together.
    if (!m_edit) {
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("txtDescription"));
        m_edit->setFrame(false);
        m_edit->setGeometry(m_v.main.txtDescription.rect);
        QPalette pal = m_edit->palette();
        pal.setColor(QPalette::Base, DescBack);
        pal.setColor(QPalette::Text, Qt::white);
        m_edit->setPalette(pal);
        QFont f = font();
        f.setPixelSize(11);
        m_edit->setFont(f);
        m_edit->setTextMargins(0, 0, 0, 0);
        m_edit->hide();
        m_edit->setAccessibleName(QCoreApplication::translate("Access", "Project name"));
        m_edit->setValidator(new NameValidator(m_edit));
        m_edit->installEventFilter(this);
        connect(m_edit, &QLineEdit::textEdited, this, [this](const QString& t) { m_v.main.txtDescription.text = t; });
    }
    return m_edit;
}

QRect FrmVakto::windowRect(const Element& e) const {
    const QRect r(WindowOrigin(m_v, e), e.rect.size());
    // Children of the dial are clipped by it.
    return e.parent == Container::Dial ? r.intersected(m_v.main.picClock.rect) : r;
}

bool FrmVakto::followScale() {
    const int scale = DepotPixmaps::scaleFor(devicePixelRatioF());
    if (scale == m_scale && m_v.analog.scale == scale) return false;
    m_scale = scale;
    SetDialScale(m_v, scale);
    // The output holds pixels of the old scale; it is made again at the next tick.
    m_out.reset();
    m_outUnavailable = false;
    update();
    return true;
}

void FrmVakto::sync(bool now) {
    followScale();
    // A region of the changed rectangles, not their bounding box: the seconds digits and the
    // second hand lie apart, and a box around both sends several times the pixels to the screen.
    QRegion changed;
    for (Painted& p : m_all) {
        Element& e = *p.e;
        if (!e.dirty) continue;
        e.dirty = false;
        m_accessStale = m_accessStale || AccessHeard(m_v, e);
        const QRect r = windowRect(e);
        if (&e == &m_v.main.picClock && p.rect == r && !m_v.analog.surface.isNull()) {
            // The dial stayed in place: only where the hands moved did its pixels change.
            for (const QRect& c : m_v.analog.changed)
                changed |= ToWindow(c, m_v.analog.scale).translated(r.topLeft());
        } else {
            changed |= p.rect;
            changed |= r;
        }
        p.rect = r;
    }
    m_v.analog.changed.fill(QRect());
    changed |= focusRingChange();
    // A tick's changes go to the display server at once; what cannot go that way Qt repaints. Under
    // an output over the window every change goes to it, or it would hide the change.
    const bool over = m_out && m_out->layer() == DirectOutput::Layer::Over;
    if ((now || over) && !(changed.isEmpty() && m_late.isEmpty())) changed = showDirect(changed);
    if (!changed.isEmpty()) {
        if (now)
            repaint(changed);
        else
            update(changed);
    }
    // Dragging the mark shows a closed hand, so the user sees the drag has started.
    if (m_v.alarm.dragging != m_dragCursor) {
        m_dragCursor = m_v.alarm.dragging;
        if (m_dragCursor)
            setCursor(Qt::ClosedHandCursor);
        else
            unsetCursor();
    }
    Element& t = m_v.main.txtDescription;
    if (!m_edit && !t.visible) return;
    QLineEdit* edit = descriptionEditor();
    if (edit->text() != t.text) edit->setText(t.text);
    if (edit->isVisible() != t.visible) {
        // The window takes the keyboard back first: Qt would hand it on as if Tab were pressed.
        if (!t.visible && edit->hasFocus()) setFocus(Qt::OtherFocusReason);
        edit->setVisible(t.visible);
        if (t.visible) edit->setFocus();
    }
}

void FrmVakto::paintElement(QPainter& p, const Element& e) {
    const QRect r(WindowOrigin(m_v, e), e.rect.size());
    if (&e == &m_v.main.picClock) {
        if (!m_v.analog.surface.isNull())
            p.drawImage(r.topLeft(), m_v.analog.surface);
        else
            p.drawPixmap(r.topLeft(), m_shell.pixmaps().pixmap(e.pic, m_scale));
        return;
    }
    if (&e == &m_v.main.lblDescLeft || &e == &m_v.main.lblDescription) {
        p.fillRect(r, DescBack);
        if (!e.text.isEmpty()) {
            QFont f = font();
            f.setPixelSize(11);
            p.setFont(f);
            p.setPen(DescText);
            p.drawText(r.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, e.text);
        }
        return;
    }
    if (e.pic.strip != Strip::None) p.drawPixmap(r.topLeft(), m_shell.pixmaps().pixmap(e.pic, m_scale));
}

void FrmVakto::paintEvent(QPaintEvent* ev) {
    m_paintedSinceShow = true;
    // A new ratio (the window moved to another screen, the desktop's scale changed) brings a
    // repaint of the whole window, which comes here first.
    followScale();
    QPainter p(this);
    // At 1.25 or 1.5 the 2x pictures are scaled down to the device pixels.
    if (devicePixelRatioF() != qreal(m_scale)) p.setRenderHint(QPainter::SmoothPixmapTransform);
    // One rectangle at a time: a clip of several rectangles sends the raster engine down its span
    // path, which splits larger fills over a thread pool.
    for (const QRect& clip : ev->region())
        paintRect(p, clip);
    paintFocusRing(p, ev->region());
}

template <typename Draw> bool FrmVakto::forEachLayer(const QRect& clip, Draw&& draw) const {
    if (!draw(nullptr, clip)) return false;
    for (const Element* e : m_v.main.mainOrder) {
        if (!e->visible) continue;
        const QRect r = windowRect(*e);
        if (!r.intersects(clip)) continue;
        if (!draw(e, clip)) return false;
        if (e != &m_v.main.picClock) continue;
        // Children of the dial are clipped by it.
        const QRect onDial = r.intersected(clip);
        for (const Element* c : m_v.main.dialOrder)
            if (c->visible && windowRect(*c).intersects(clip) && !draw(c, onDial)) return false;
    }
    return true;
}

void FrmVakto::paintRect(QPainter& p, const QRect& clip) {
    QRect current = clip;
    p.setClipRect(clip);
    forEachLayer(clip, [&](const Element* e, const QRect& within) {
        if (within != current) p.setClipRect(current = within);
        if (e)
            paintElement(p, *e);
        else
            p.drawPixmap(QRectF(clip), m_shell.pixmaps().skin(m_scale), QRectF(ToDevice(clip, m_scale)));
        return true;
    });
}

DirectOutput* FrmVakto::directOutput() {
    QWindow* win = windowHandle();
    if (m_out && !m_out->sitsOn(win)) dropOutput();
    const bool whole = devicePixelRatioF() == qreal(m_scale);
    const bool ready = win && isVisible() && win->isExposed() && whole;
    // An output over the window hides Qt's pixels there: while it exists every change goes to it.
    if (m_out) return ready || m_out->layer() == DirectOutput::Layer::Over ? m_out.get() : nullptr;
    if (!whole && !m_saidFractional) {
        m_saidFractional = true;
        qCInfo(lcOutput, "the window's scale %g is not whole: Qt repaints the window", devicePixelRatioF());
    }
    // Made once Qt has shown the window's first picture: before, an output over it would sit on a
    // surface the compositor has not mapped yet.
    if (m_outUnavailable || !ready || isMinimized() || !m_paintedSinceShow) return nullptr;
    // The places every tick changes: the seconds, the digits and the dial (no text lies there).
    QRect area = windowRect(m_v.main.picClock) | windowRect(m_v.main.imgSet[5]) | windowRect(m_v.main.imgSet[6]);
    for (const Element& e : m_v.main.imgTime)
        area |= windowRect(e);
    area &= rect();
    // The focus ring is Qt's to paint: while it lies there, no output may cover the area (one that
    // draws into the window composes around it); an output over it comes once the ring has moved on.
    const bool ringThere = m_ring.intersects(area);
    m_out = DirectOutput::create(win, ringThere ? QRect() : area, m_scale);
    if (!m_out) {
        m_outUnavailable = !ringThere;
        return nullptr;
    }
    if (m_out->layer() == DirectOutput::Layer::Into) {
        // The server forgets what a covered or unmapped window showed and asks for it again; what
        // went past Qt's copy of the window must then be painted anew, not taken from that copy.
        win->installEventFilter(this);
        return m_out.get();
    }
    // From here on the output hides Qt's pixels of the area: it starts with all of them. A picture
    // there of a kind compose() cannot draw stays so: Qt paints the window from then on.
    if (!compose(m_out->area())) {
        qCInfo(lcOutput, "something under the direct output only Qt can paint: Qt repaints the window");
        m_out.reset();
        m_outUnavailable = true;
        return nullptr;
    }
    m_out->put(ToDevice(m_out->area(), m_scale), m_scratch.data());
    return m_out.get();
}

bool FrmVakto::eventFilter(QObject* watched, QEvent* e) {
    if (m_edit && watched == m_edit) return editorEvent(e);
    if (e->type() == QEvent::Expose && watched == windowHandle()) update();
    return QWidget::eventFilter(watched, e);
}

void FrmVakto::dropOutput() {
    if (!m_out) return;
    m_out.reset();
    m_late = QRegion(); // the whole window is repainted
    update();
}

void FrmVakto::hideEvent(QHideEvent* e) {
    // Qt may have dropped the window's surface (it does on Wayland), and an output on it shows
    // nothing any more.
    m_paintedSinceShow = false;
    if (m_out && !m_out->sitsOn(windowHandle())) dropOutput();
    QWidget::hideEvent(e);
}

QRegion FrmVakto::showDirect(const QRegion& changes) {
    if (m_out && m_out->layer() == DirectOutput::Layer::Over && m_ring.intersects(m_out->area())) {
        dropOutput(); // Qt repaints the area, ring included
        return changes;
    }
    DirectOutput* out = directOutput();
    // What the server could not take at an earlier tick goes now, with the pixels of now.
    const QRegion todo = changes | std::exchange(m_late, QRegion());
    if (!out) return todo;
    QRegion rest;
    for (const QRect& r : todo) {
        const QRect inside = r & out->area();
        // Qt paints the rest; what it paints under an output over the window stays hidden there.
        if (inside != r) rest |= r;
        if (inside.isEmpty()) continue;
        if (!compose(inside)) {
            if (out->layer() == DirectOutput::Layer::Into) {
                rest |= r;
                continue;
            }
            // Something there only Qt can paint: Qt shows it all again, from then on.
            qCInfo(lcOutput, "something under the direct output only Qt can paint: Qt repaints the window");
            dropOutput();
            m_outUnavailable = true;
            return todo;
        }
        // Once one place waits for the server, the others of this tick wait with it: the screen
        // then shows one whole tick or the other, not a hand at both places.
        if (!m_late.isEmpty() || !out->put(ToDevice(inside, m_scale), m_scratch.data())) m_late |= inside;
    }
    out->flush();
    return rest;
}

namespace {
// Draws `pic`, placed with its top left at `at`, over the composed rectangle `r` (pixels `out`, row
// after row), inside `clip` only: a plain copy for an opaque picture, Qt's blend for a premultiplied
// one. All in device pixels at `scale`, the picture's own. False for a picture of any other kind.
bool DrawPicture(quint32* out, const QRect& r, const QImage& pic, QPoint at, const QRect& clip, int scale) {
    const bool opaque = pic.format() == QImage::Format_RGB32;
    if ((!opaque && pic.format() != QImage::Format_ARGB32_Premultiplied) || pic.devicePixelRatio() != qreal(scale))
        return false;
    const QRect part = QRect(at, pic.size()) & clip & r;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* src = reinterpret_cast<const quint32*>(pic.constScanLine(y - at.y())) + (part.left() - at.x());
        quint32* dst = out + std::ptrdiff_t(y - r.top()) * r.width() + (part.left() - r.left());
        if (opaque) {
            std::memcpy(dst, src, std::size_t(part.width()) * 4);
            continue;
        }
        for (int x = 0; x < part.width(); ++x)
            dst[x] = OverPremultiplied(dst[x], src[x]);
    }
    return true;
}
} // namespace

bool FrmVakto::compose(const QRect& r) {
    // The layers paintRect paints, without a painter. Texts are left to paintRect.
    if (!rect().contains(r)) return false;
    if (m_edit && m_edit->isVisible() && m_edit->geometry().intersects(r)) return false;
    if (m_ring.intersects(r)) return false;
    // Room for the whole window, made once per scale: a tick neither allocates nor clears it.
    const int s = m_scale;
    const std::size_t whole = std::size_t(width() * s) * std::size_t(height() * s);
    if (m_scratch.size() < whole) m_scratch.resize(whole);
    quint32* out = m_scratch.data();
    DepotPixmaps& pixmaps = m_shell.pixmaps();
    const QRect dr = ToDevice(r, s);
    return forEachLayer(r, [&](const Element* e, const QRect& within) {
        if (!e) {
            // The skin is opaque and covers the rectangle: nothing of Qt's copy of the window
            // shows through.
            const QImage skin = pixmaps.skin(s).toImage(); // toImage shares a pixmap's pixels
            return skin.format() == QImage::Format_RGB32 && skin.rect().contains(dr) &&
                   DrawPicture(out, dr, skin, QPoint(0, 0), dr, s);
        }
        if (e == &m_v.main.lblDescLeft || e == &m_v.main.lblDescription) return false;
        const QPoint at = WindowOrigin(m_v, *e) * s;
        const QRect clip = ToDevice(within, s);
        if (e == &m_v.main.picClock && !m_v.analog.surface.isNull())
            return DrawPicture(out, dr, m_v.analog.surface, at, clip, s);
        return e->pic.strip == Strip::None || DrawPicture(out, dr, pixmaps.pixmap(e->pic, s).toImage(), at, clip, s);
    });
}

void FrmVakto::mousePressEvent(QMouseEvent* ev) {
    MousePressed(m_v);
    PointerPress(m_v, ev->position().toPoint(), int(ev->button()));
    m_shell.sync();
}

void FrmVakto::mouseMoveEvent(QMouseEvent* ev) {
    PointerMove(m_v, ev->position().toPoint(), Buttons(ev));
    m_shell.sync();
}

void FrmVakto::leaveEvent(QEvent* ev) {
    OnMainMouseLeave(m_v);
    m_shell.sync();
    QWidget::leaveEvent(ev);
}

bool FrmVakto::event(QEvent* ev) {
    if (ev->type() != QEvent::ToolTip) return QWidget::event(ev);
    // Qt asks after the desktop's hover delay. Nothing is said while a button is held: the mark or
    // the window is being dragged.
    const auto* help = static_cast<QHelpEvent*>(ev);
    QRect area;
    const QString text = QApplication::mouseButtons() == Qt::NoButton && !m_v.alarm.dragging
                             ? AccessToolTip(m_v, help->pos(), &area)
                             : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
        ev->ignore();
    } else {
        // Tied to the element's place: the tip goes when the pointer leaves it.
        QToolTip::showText(help->globalPos(), text, this, area);
    }
    return true;
}

void FrmVakto::mouseReleaseEvent(QMouseEvent* ev) {
    PointerRelease(m_v, ev->position().toPoint(), int(ev->button()), Buttons(ev));
    if (!m_v.app.ended) m_shell.sync();
}

void FrmVakto::closeEvent(QCloseEvent* ev) {
    const bool user = !m_systemClose;
    if (OnCloseRequest(m_v, user)) {
        ev->ignore();
        m_shell.sync();
        return;
    }
    ev->accept();
}
