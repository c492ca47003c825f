// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/widgets.h"

#include <QApplication>
#include <QHash>
#include <QTest>
#include <QWidget>

// Each space-separated token is a key name, optionally with '*' and a count: "Tab*5 Space" clicks
// Tab five times, then Space once.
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
        // An unknown name fails the test and returns here, so later tokens are not typed.
        QVERIFY2(key != Qt::Key_unknown, qPrintable(token));
        // A count that is not a number converts to 0 and types nothing.
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        for (int i = 0; i < times; ++i) {
            // The key goes where Qt sends it: the widget with the keyboard, or the window.
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            // Shift+Tab goes out as Backtab with Shift held; every other key has no modifier.
            QTest::keyClick(to, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}
