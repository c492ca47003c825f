// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole Vakto core with recording fakes and a private program folder holding a ledger.

#include "model/vakto.h"
#include "tests/support/fakes.h"

#include <QPoint>
#include <QTemporaryDir>
#include <memory>

// A core over a given program folder, with recording fakes.
struct FakeCore : FakePorts {
    Vakto v;
    explicit FakeCore(const QString& folder) : v(ports(), folder) {}
};

struct Harness : FakePorts {
    QTemporaryDir dir;
    std::unique_ptr<Vakto> v;

    // Copies the supplied ledger into the folder unless `ledger` gives other bytes.
    explicit Harness(const QByteArray& ledger = QByteArray(), bool writeLedger = true);
    // Runs the start-up sequence at the clock's current time.
    bool start();
    // One tick at the clock's time; then the clock moves on by `advance` seconds.
    void tick(int advance = 0);
    // Moves the clock one second at a time up to hh:mm:ss, ticking at every second.
    void runTo(int h, int m, int s);
    // Simulates a click (press and release) at a window point, as the shell routes it.
    void click(QPoint windowPoint, int button = 1);
    void press(QPoint windowPoint, int button = 1);
    void release(QPoint windowPoint, int button = 1);
    void move(QPoint windowPoint, int buttons = 0);
    // The same at an element named as the accessible tree names it: click("preset", 4) clicks
    // "preset4", click("punch") the punch button. See PointOf.
    void click(const char* name, int index = -1, int button = 1);
    void press(const char* name, int index = -1, int button = 1);
    void release(const char* name, int index = -1, int button = 1);
    void move(const char* name, int index = -1, int buttons = 0);
    // The same at an element of the model, at its centre.
    void click(const Element& e, int button = 1);
    QPoint at(const char* name, int index = -1);
    QByteArray ledgerBytes() const;
    QString ledgerPath() const;
};

QByteArray SuppliedLedger();

// Where a test clicks an element, found in the model, never copied from the layout: the window
// point of the element that the accessible tree names `name` followed by `index` ("preset" 4 is
// "preset4"; -1 for a name without a number, "punch"). That is the point a reader's activation
// clicks; an element that cannot take a click now (hidden, covered) is clicked at its centre, where
// a user would click and reach what lies there instead. An unknown name fails the test.
QPoint PointOf(Vakto& v, const char* name, int index = -1);
// The centre of a model element in window pixels (an element on the dial is offset by the dial).
QPoint PointOf(const Vakto& v, const Element& e);
// The dial's top-left corner in window pixels: points on the dial face are given from there.
QPoint DialOrigin(const Vakto& v);
