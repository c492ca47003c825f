// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/harness.h"

#include "app/pointer.h"
#include "app/startup.h"
#include "punch/ledger.h"

#include <QApplication>
#include <QFile>
#include <QTest>

QByteArray SuppliedLedger() {
    QFile f(QStringLiteral(VAKTO_SOURCE_DIR "/assets/vakto.dat"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

Harness::Harness(const QByteArray& ledger, bool writeLedger) {
    if (writeLedger) {
        QFile f(dir.path() + QStringLiteral("/vakto.dat"));
        if (f.open(QIODevice::WriteOnly)) f.write(ledger.isNull() ? SuppliedLedger() : ledger);
    }
    v = std::make_unique<Vakto>(ports(), dir.path());
}

bool Harness::start() {
    return Startup(*v);
}

void Harness::tick(int advance) {
    Tick(*v);
    clock.advance(advance);
}

void Harness::runTo(int h, int m, int s) {
    const QTime target(h, m, s);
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

void TypeKeys(QWidget* w, const QString& keys) {
    static const QHash<QString, Qt::Key> names{
        {QStringLiteral("Tab"), Qt::Key_Tab},       {QStringLiteral("Shift+Tab"), Qt::Key_Backtab},
        {QStringLiteral("Space"), Qt::Key_Space},   {QStringLiteral("Return"), Qt::Key_Return},
        {QStringLiteral("Escape"), Qt::Key_Escape}, {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right}};
    for (const QString& token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = token.split(QLatin1Char('*'));
        const Qt::Key key = names.value(parts[0], Qt::Key_unknown);
        QVERIFY2(key != Qt::Key_unknown, qPrintable(token));
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        for (int i = 0; i < times; ++i) {
            // The key goes where Qt sends it: the widget with the keyboard, or the window.
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            QTest::keyClick(to, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}
