// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/activation.h"

#include "platform/x11window.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace {
constexpr int MaxValue = 512;

bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// A function of Qt's X11 plugin, by the name Qt's own X11 helpers have always used for it; the
// plugin hands it over untyped (through the generic function pointer type).
template <typename F> F X11Function(const char* name) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const auto f = native && OnX11() ? native->nativeResourceFunctionForIntegration(name) : nullptr;
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(f));
}

QByteArray QtStartupId() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    const char* id =
        native && OnX11() ? static_cast<const char*>(native->nativeResourceForIntegration("startupid")) : nullptr;
    return QByteArray(id);
}

void SetQtStartupId(const QByteArray& id) {
    if (auto set = X11Function<void (*)(const char*)>("setstartupid")) set(id.constData());
}
} // namespace

bool IsActivationValue(const QByteArray& value) {
    if (value.isEmpty() || value.size() > MaxValue) return false;
    for (char c : value)
        if (c <= ' ' || c > '~') return false;
    return true;
}

Activation ActivationFromEnvironment() {
    Activation a;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
    if (IsActivationValue(token)) a.xdgActivationToken = token;
    if (IsActivationValue(id)) a.desktopStartupId = id;
    return a;
}

quint32 StartupIdTime(const QByteArray& startupId) {
    const qsizetype at = startupId.lastIndexOf("_TIME");
    if (at < 0) return 0;
    bool ok = false;
    const qulonglong t = startupId.mid(at + 5).toULongLong(&ok);
    // X timestamps are 32-bit milliseconds; anything else is no timestamp.
    return ok && t <= 0xffffffffull ? quint32(t) : 0;
}

void BeginActivation(const Activation& a) {
    // Qt's Wayland plugin takes the token from the environment when it activates a window, once.
    if (!a.xdgActivationToken.isEmpty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        qputenv("XDG_ACTIVATION_TOKEN", a.xdgActivationToken);
    if (a.desktopStartupId.isEmpty() || !OnX11()) return;
    // The launching click's time stands as this program's last user action: the window manager
    // compares it with the focused window's when the window is mapped or asks for the focus.
    if (const quint32 t = StartupIdTime(a.desktopStartupId)) {
        if (auto set = X11Function<void (*)(QScreen*, quint32)>("setappusertime"))
            set(QGuiApplication::primaryScreen(), t);
    }
    // Mapped from hidden, the window ends the launch feedback of this id.
    SetQtStartupId(a.desktopStartupId);
}

void EndActivation(const Activation& a) {
    // Not used (no activation protocol there): it must not reach later windows or child programs.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    if (a.desktopStartupId.isEmpty() || !OnX11()) return;
    // Qt clears the id once it has ended the feedback for a window it mapped; a window that was
    // already shown mapped nothing, so the feedback is ended here.
    if (QtStartupId() == a.desktopStartupId) {
        X11EndStartup(a.desktopStartupId);
        SetQtStartupId(QByteArray());
    }
}
