// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/qttray.h"

#include "model/pixmaps.h"
#include "tray/traymenu.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <qpa/qplatformnativeinterface.h>

namespace {
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
} // namespace

bool StatusNotifierHostRegistered() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // Through the watcher's introspection data, as Qt reads it, so both come to the same answer.
    QDBusInterface watcher(WatcherService, WatcherPath, WatcherService, bus);
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

bool XEmbedTrayPresent() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Qt's own lookup of the tray selection's owner; it also starts Qt watching for a tray to appear.
    return native && screen && native->nativeResourceForScreen("traywindow", screen);
}

int TrayMessageFor(QSystemTrayIcon::ActivationReason reason, bool statusNotifier) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return TrayLeftDown;
    case QSystemTrayIcon::MiddleClick:
        return statusNotifier ? TrayLeftDown : 0;
    case QSystemTrayIcon::DoubleClick:
        return TrayLeftDouble;
    case QSystemTrayIcon::Context:
        return TrayRightUp;
    default:
        return 0;
    }
}

QtTray::QtTray() = default;
QtTray::~QtTray() {
    // The icon refers to its exported menu: it goes first.
    delete m_icon;
    delete m_menu;
}

void QtTray::attach(ShellHub* shell) {
    m_shell = shell;
}

void QtTray::apply() {
    m_icon->setIcon(m_shell->pixmaps().icon(QStringLiteral("imgTrayIcon_%1").arg(m_iconIndex)));
    m_icon->setToolTip(m_tip);
    // The alarm state changes the menu's first caption together with the icon.
    if (m_menu) syncMenu();
}

void QtTray::createIcon() {
    // Qt 6.4 decides between StatusNotifierItem and XEmbed once per process, when its first icon is
    // made (or its first isSystemTrayAvailable() asked), and never asks again: made while there was
    // no host, the icon could never reach a StatusNotifier host that appears later. So no icon is
    // made, and nothing asked of Qt, until a tray of either kind is there.
    m_sni = StatusNotifierHostRegistered();
    if (!m_sni && !XEmbedTrayPresent()) {
        watchForTray();
        return;
    }
    m_icon = new QSystemTrayIcon();
    // Queued: the XEmbed icon emits from inside its own mouse handler, and what the core does then
    // (open the menu's event loop, quit and remove this very icon) must not run in there.
    connect(m_icon, &QSystemTrayIcon::activated, this, &QtTray::activate, Qt::QueuedConnection);
    if (m_sni) m_icon->setContextMenu(exportedMenu());
    apply();
    // From here on Qt follows the tray itself: it embeds the icon again in an XEmbed tray that
    // restarts, and registers the item again with a StatusNotifier watcher that restarts.
    m_icon->show();
}

void QtTray::watchForTray() {
    if (m_watching) return;
    m_watching = true;
    std::fprintf(stderr, "vakto: the desktop has no system tray (no StatusNotifier host, no XEmbed tray); the icon "
                         "appears when one starts, and until then the header V minimises the window\n");
    std::fflush(stderr);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        // A watcher that starts may come with its host or before it: the host announces itself.
        auto* watcher = new QDBusServiceWatcher(WatcherService, bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &QtTray::trayMayHaveAppeared);
        bus.connect(WatcherService, WatcherPath, WatcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                    SLOT(trayMayHaveAppeared()));
    }
    // The X11 plugin announces a tray selection owner that appears (Qt's own XEmbed icon listens the same way).
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        connect(QGuiApplication::platformNativeInterface(), SIGNAL(systemTrayWindowChanged(QScreen*)), this,
                SLOT(trayMayHaveAppeared()));
}

void QtTray::trayMayHaveAppeared() {
    // Once made, the icon follows the tray by itself; after the quit it is not made again.
    if (m_icon || !m_shell || m_shell->vakto().app.ended || !m_shell->vakto().tray.added) return;
    createIcon();
}

bool QtTray::add(int iconIndex, const QString& tip) {
    m_iconIndex = iconIndex;
    m_tip = tip;
    if (!m_icon) {
        createIcon();
    } else {
        apply();
        m_icon->show();
    }
    return isShown();
}

bool QtTray::change(int iconIndex, const QString& tip) {
    // Kept also while no tray is there, so that the icon appears with the current state.
    m_iconIndex = iconIndex;
    m_tip = tip;
    if (!m_icon) return false;
    apply();
    return isShown();
}

void QtTray::remove() {
    if (m_icon) m_icon->hide();
}

QMenu* QtTray::exportedMenu() {
    if (!m_menu) {
        m_menu = new QMenu();
        m_menu->setObjectName(QStringLiteral("mnuTray"));
        m_menu->setAccessibleName(QStringLiteral("Vakto"));
        const auto& items = m_shell->vakto().depot.mnuTray;
        for (int i = 0; i < int(items.size()); ++i) {
            QAction* a = items[std::size_t(i)].separator ? m_menu->addSeparator() : m_menu->addAction(QString());
            a->setData(i);
            // Queued: the host's click arrives inside a D-Bus call, and what the item does (quit and
            // remove this very menu, open the About window) must run from the event loop instead.
            connect(
                a, &QAction::triggered, this, [this, i] { runMenuItem(i); }, Qt::QueuedConnection);
        }
        // Hosts ask before they show it; the captions are current then whatever changed them.
        connect(m_menu, &QMenu::aboutToShow, this, &QtTray::syncMenu);
    }
    syncMenu();
    return m_menu;
}

void QtTray::syncMenu() {
    const auto& items = m_shell->vakto().depot.mnuTray;
    const QList<QAction*> actions = m_menu->actions();
    for (QAction* a : actions) {
        const MenuItem& it = items[std::size_t(a->data().toInt())];
        if (!it.separator && a->text() != it.caption) a->setText(it.caption);
        a->setVisible(it.visible);
        a->setEnabled(it.enabled);
        if (it.isDefault) m_menu->setDefaultAction(a);
    }
}

void QtTray::runMenuItem(int item) {
    if (!m_shell || m_shell->vakto().app.ended) return;
    RunMenuItem(m_shell->vakto(), item);
    if (!m_shell->vakto().app.ended) m_shell->sync();
}

bool QtTray::trayPresent() const {
    // Once an icon exists Qt may be asked; before, only without Qt (see createIcon).
    if (m_icon) return QSystemTrayIcon::isSystemTrayAvailable();
    return StatusNotifierHostRegistered() || XEmbedTrayPresent();
}

bool QtTray::isShown() const {
    // A visible QSystemTrayIcon is embedded exactly while a tray (or a StatusNotifier watcher) exists.
    return m_icon && m_icon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

int QtTray::popupMenu(QPoint at, bool keyboard) {
    const auto& items = m_shell->vakto().depot.mnuTray;
    QMenu menu;
    menu.setObjectName(QStringLiteral("mnuTray"));
    menu.setAccessibleName(QStringLiteral("Vakto"));
    for (int i = 0; i < int(items.size()); ++i) {
        const MenuItem& it = items[std::size_t(i)];
        QAction* a = it.separator ? menu.addSeparator() : menu.addAction(it.caption);
        a->setData(i);
        a->setVisible(it.visible);
        a->setEnabled(it.enabled);
        if (it.isDefault) menu.setDefaultAction(a); // drawn bold
    }
    // The menu's right edge at the pointer: it opens to the left, as trays at the screen's right expect.
    const QPoint topLeft(at.x() - menu.sizeHint().width(), at.y());
    if (keyboard) {
        // Once shown: the item chosen is what a reader announces, and where the arrows start.
        QTimer::singleShot(0, &menu, [&menu] {
            for (QAction* a : menu.actions())
                if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                    menu.setActiveAction(a);
                    break;
                }
        });
    }
    QAction* chosen = menu.exec(topLeft);
    return chosen ? chosen->data().toInt() : -1;
}

void QtTray::activate(QSystemTrayIcon::ActivationReason reason) {
    // A StatusNotifier host that shows the exported menu itself (Plasma, the GNOME extension) never
    // calls ContextMenu; one that calls it draws no menu (swaybar 1.7), so the program opens its
    // own, at the pointer: Qt 6.4 drops the point the host gives.
    const int msg = TrayMessageFor(reason, m_sni);
    if (msg == 0 || !m_shell) return;
    Vakto& v = m_shell->vakto();
    if (v.tray.onMessage) v.tray.onMessage(v, MouseEv{0, msg, 0});
    if (!v.app.ended) m_shell->sync();
}
