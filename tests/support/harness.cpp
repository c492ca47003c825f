// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/harness.h"

#include "app/access.h"
#include "app/mainwindow.h"
#include "app/pointer.h"
#include "app/startup.h"
#include "punch/ledger.h"

#include <QFile>
#include <QTest>

// Reads the ledger shipped in the source tree's assets; gives an empty array when that file cannot
// be opened.
QByteArray SuppliedLedger() {
    QFile f(QStringLiteral(VAKTO_SOURCE_DIR "/assets/vakto.dat"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

Harness::Harness(const QByteArray& ledger, bool writeLedger) {
    if (writeLedger) {
        QFile f(dir.path() + QStringLiteral("/vakto.dat"));
        // Only a null array picks the supplied ledger; an empty but non-null one writes an empty
        // ledger file. With writeLedger false the folder gets no ledger at all.
        if (f.open(QIODevice::WriteOnly)) f.write(ledger.isNull() ? SuppliedLedger() : ledger);
    }
    v = std::make_unique<Vakto>(ports(), dir.path());
}

bool Harness::start() {
    return Startup(*v);
}

// Tick runs at the clock's current time before the clock moves, so the advance is first seen by
// the next tick.
void Harness::tick(int advance) {
    Tick(*v);
    clock.advance(advance);
}

void Harness::runTo(int h, int m, int s) {
    const QTime target(h, m, s);
    // The guard caps the walk at two days of seconds (172800), so a wall time the clock never
    // shows ends the loop instead of hanging it. The clock moves before each tick, so the tick at
    // the target itself runs; if the clock already shows the target, nothing ticks.
    for (int guard = 0; guard < 2 * 86400 && clock.t.time() != target; ++guard) {
        clock.advance(1);
        Tick(*v);
    }
}

void Harness::press(QPoint p, int button) {
    PointerPress(*v, p, button);
}
void Harness::release(QPoint p, int button) {
    PointerRelease(*v, p, button, 0);
}
void Harness::move(QPoint p, int buttons) {
    PointerMove(*v, p, buttons);
}

void Harness::click(QPoint p, int button) {
    press(p, button);
    release(p, button);
}

QString Harness::ledgerPath() const {
    return dir.path() + QStringLiteral("/vakto.dat");
}

QByteArray Harness::ledgerBytes() const {
    QFile f(ledgerPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void Harness::click(const char* name, int index, int button) {
    click(at(name, index), button);
}
void Harness::press(const char* name, int index, int button) {
    press(at(name, index), button);
}
void Harness::release(const char* name, int index, int button) {
    release(at(name, index), button);
}
void Harness::move(const char* name, int index, int buttons) {
    move(at(name, index), buttons);
}
void Harness::click(const Element& e, int button) {
    click(PointOf(*v, e), button);
}
QPoint Harness::at(const char* name, int index) {
    return PointOf(*v, name, index);
}

QPoint PointOf(Vakto& v, const char* name, int index) {
    const QByteArray id = index < 0 ? QByteArray(name) : name + QByteArray::number(index);
    const int item = AccessIndex(v, id.constData());
    // An unknown name records a test failure and returns a point outside the window.
    if (item < 0) {
        QTest::qFail(qPrintable(QStringLiteral("no element is named \"%1\"").arg(QLatin1String(id))), __FILE__,
                     __LINE__);
        return QPoint(-1, -1);
    }
    if (const std::optional<QPoint> p = AccessClickPoint(v, item)) return *p;
    // Without an activation point, the item's target element is clicked at its centre.
    return PointOf(v, *v.access.items[static_cast<std::size_t>(item)].target);
}

QPoint PointOf(const Vakto& v, const Element& e) {
    return QRect(WindowOrigin(v, e), e.rect.size()).center();
}

QPoint DialOrigin(const Vakto& v) {
    return v.main.picClock.rect.topLeft();
}
