#pragma once
// The shell's side of the floor: the depot's pictures as pixmaps, and what the windows of every
// folder need from the shell that owns them.

#include "model/vakto.h"

#include <QHash>
#include <QPixmap>

// Depot pictures as pixmaps, each decoded once, on first use. Scale 2 gives the "@2x" pictures
// (device pixel ratio 2, the same size in window pixels); any other scale the 1x ones.
class DepotPixmaps {
public:
    const QPixmap& pixmap(PicRef ref, int scale = 1);
    const QPixmap& skin(int scale = 1);
    // Icon with an image of each of IconSizes: "ICO0", "ICO1", tray icons, window icons.
    QIcon icon(const QString& name);

private:
    QHash<quint32, QPixmap> m_cache;
    QPixmap m_skin;
    QPixmap m_skin2x;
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
