// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing the main window to the front for a second start. Desktops let a program take the focus
// only with what the launcher handed to the start the user made: on Wayland an activation token
// (xdg_activation_v1), on X11 a startup id whose "_TIME" part is the launching click's timestamp.

#include <QByteArray>

struct Activation {
    QByteArray xdgActivationToken; // XDG_ACTIVATION_TOKEN of the second start
    QByteArray desktopStartupId;   // DESKTOP_STARTUP_ID of the second start
    bool operator==(const Activation& o) const {
        return xdgActivationToken == o.xdgActivationToken && desktopStartupId == o.desktopStartupId;
    }
};

// This process's, from its environment; a value that could not travel safely is left out.
Activation ActivationFromEnvironment();
// Whether `value` may stand for a token or startup id: 1 to 512 printable ASCII characters, no space.
bool IsActivationValue(const QByteArray& value);
// The X server timestamp in a startup id ("..._TIME<decimal>"), 0 when it has none.
quint32 StartupIdTime(const QByteArray& startupId);

// Around showing, raising and activating the main window for a second start: Begin hands the token
// or startup id to Qt's platform plugin, End takes back what it did not use and, on X11, ends the
// launcher's busy feedback for a window that was already shown (Qt ends it only for one it maps).
void BeginActivation(const Activation& a);
void EndActivation(const Activation& a);
