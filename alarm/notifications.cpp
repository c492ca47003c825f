// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The installed desktop entry and icon share the application's id.
const QString AppId = QStringLiteral("org.vakto.Vakto");
const QString DefaultAction = QStringLiteral("default");
constexpr int NeverExpires = 0; // expire_timeout in milliseconds; 0 keeps the notice until dismissed

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus) : m_conn(bus) {
    m_bus = bus.isConnected();
    if (!m_bus) return;
    // No sender named: naming the service would make Qt look up its owner with a call that waits.
    // The sender is checked on arrival instead, against the service that answered the Notify call.
    m_conn.connect(QString(), Path, Interface, QStringLiteral("ActionInvoked"), this,
                   SLOT(onActionInvoked(uint, QString, QDBusMessage)));
    m_conn.connect(QString(), Path, Interface, QStringLiteral("ActivationToken"), this,
                   SLOT(onActivationToken(uint, QString, QDBusMessage)));
    m_conn.connect(QString(), Path, Interface, QStringLiteral("NotificationClosed"), this,
                   SLOT(onClosed(uint, uint, QDBusMessage)));
}

void DesktopNotifier::ringNotice(const RingNotice& notice) {
    if (!m_bus) return;
    if (m_waiting) {
        // Replaces the notice being posted as soon as its id is known.
        m_next = notice;
        m_withdrawNext = false;
        return;
    }
    send(notice);
}

void DesktopNotifier::withdraw() {
    if (m_waiting) {
        m_next.reset();
        m_withdrawNext = true;
        return;
    }
    if (m_id == 0) return;
    QDBusMessage close = QDBusMessage::createMethodCall(m_server, Path, Interface, QStringLiteral("CloseNotification"));
    close << m_id;
    // Nothing to wait for: the answer carries nothing, and a notice already gone is no failure.
    close.setAutoStartService(false);
    m_conn.asyncCall(close);
    m_id = 0;
}

void DesktopNotifier::send(const RingNotice& notice) {
    QDBusMessage notify = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), AppId);
    // Kept after its action is invoked, until the user dismisses it.
    hints.insert(QStringLiteral("resident"), true);
    // The ring has played its own sound.
    hints.insert(QStringLiteral("suppress-sound"), true);
    notify << QStringLiteral("Vakto") << m_id << AppId << notice.summary << notice.body
           << QStringList{DefaultAction, notice.showAction} << hints << NeverExpires;
    // A service started on demand answers once it runs; the watcher waits for it, the program does not.
    auto* call = new QDBusPendingCallWatcher(m_conn.asyncCall(notify), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::notified);
    m_waiting = true;
}

void DesktopNotifier::notified(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    m_waiting = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isValid()) {
        m_id = reply.value();
        m_server = reply.reply().service();
    } else {
        m_id = 0; // no service, or it failed: there is nothing to replace or take back
    }
    if (m_next) {
        const RingNotice next = *m_next;
        m_next.reset();
        send(next);
    } else if (m_withdrawNext) {
        m_withdrawNext = false;
        withdraw();
    }
}

bool DesktopNotifier::isOurs(uint id, const QDBusMessage& message) const {
    return id != 0 && id == m_id && message.service() == m_server;
}

void DesktopNotifier::onActivationToken(uint id, const QString& token, const QDBusMessage& message) {
    // Sent just before ActionInvoked, for that action.
    if (!isOurs(id, message)) return;
    m_tokenId = id;
    m_token = token;
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action, const QDBusMessage& message) {
    if (!isOurs(id, message) || action != DefaultAction) return;
    const QString token = m_tokenId == id ? m_token : QString();
    m_tokenId = 0;
    m_token.clear();
    if (m_onShow) m_onShow(token);
}

void DesktopNotifier::onClosed(uint id, uint, const QDBusMessage& message) {
    if (!isOurs(id, message)) return;
    m_id = 0;
    m_tokenId = 0;
    m_token.clear();
}
