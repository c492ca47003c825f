// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's side of the floor: the depot's pictures as pixmaps, and what the windows of every
// folder need from the shell that owns them.

#include "model/vakto.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>

// Depot pictures as pixmaps, each decoded once, on first use, at 1x or at 2x. A 2x pixmap carries a
// device pixel ratio of 2, so a painter draws it at its window size in twice the pixels.
class DepotPixmaps {
public:
    // The pictures' scale for a window's device pixel ratio: the 2x set for every ratio above 1 (at
    // 1.25 or 1.5 the painter scales it down smoothly, which stays sharper than 1x scaled up).
    static int scaleFor(qreal devicePixelRatio);
    const QPixmap& pixmap(PicRef ref, int scale = 1);
    const QPixmap& skin(int scale = 1);
    // Icon with an image of each of IconSizes: "ICO0", "ICO1", tray icons, window icons. Made once per
    // name: Qt keys the sizes it renders of an icon by the icon, so a new one for every ring would
    // fill its pixmap cache with copies of the same pictures.
    const QIcon& icon(const QString& name);
    int iconsMade() const { return int(m_icons.size()); }

private:
    QHash<QString, QIcon> m_icons;
    QHash<quint32, QPixmap> m_cache;
    QPixmap m_skin, m_skin2;
    QPixmap m_none;
};

// The shell as a window or the tray sees it. The one implementation is the Shell at the top (app/),
// which owns the windows; the windows of the lower folders reach it only through this.
class ShellHub {
public:
    virtual Vakto& vakto() = 0;
    virtual DepotPixmaps& pixmaps() = 0;
    // After every call into the core: repaint what changed, open or close the alarm window.
    virtual void sync() = 0;

protected:
    ~ShellHub() = default;
};
