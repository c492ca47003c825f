// SPDX-License-Identifier: GPL-3.0-or-later
// Where the end-to-end scripts click, taken from the element model rather than copied from the layout:
//
//   vakto_points    prints "id x y" a line for every item of the accessible model, x and y in window
//                   pixels from the window's top-left corner, at the state the program starts in
//                   with the supplied ledger (a 1x window, as the scripts' X server has it)
//
// The point is the one the unit tests click (PointOf): the point a reader's activation clicks, or the
// element's centre while it cannot take a click (the editor's confirm button before the editor opens).
// Items of one kind are numbered as the model numbers them: "project3" is project button 3, "preset0"
// the first preset.

#include "app/access.h"
#include "tests/support/harness.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Harness h;
    if (!h.dir.isValid() || !h.start()) {
        std::fprintf(stderr, "vakto_points: the program's start-up failed in %s\n", qPrintable(h.dir.path()));
        return 1;
    }
    const Vakto& v = *h.v;
    for (std::size_t i = 0; i < v.access.items.size(); ++i) {
        const QPoint p = PointOf(*h.v, v.access.items[i].id);
        std::printf("%s %d %d\n", v.access.items[i].id, p.x(), p.y());
    }
    return 0;
}
