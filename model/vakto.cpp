// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/vakto.h"

std::int64_t TickKey(const QDateTime& t) {
    // Milliseconds are dropped, so 1970-01-01 00:00:30.999 gives EpochKey + 30.
    return t.date().toJulianDay() * SecondsPerDay + t.time().msecsSinceStartOfDay() / 1000;
}

void Fail(Vakto& v, const QString& message) {
    // A later failure reports nothing, so only the first message is shown.
    if (v.app.ended) return;
    v.app.ended = true;
    v.punch.copy.withdraw();
    v.ports.dialogs.error(message);
    v.ports.window.endProgram(2);
}
