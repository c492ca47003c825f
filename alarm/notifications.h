// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ring notices through the desktop's notification service (org.freedesktop.Notifications on the
// session bus). Every call is asynchronous: a desktop without the service, or one slow to start it,
// holds up nothing and nothing is reported.

#include "model/ports.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

class DesktopNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    explicit DesktopNotifier(const QDBusConnection& bus = QDBusConnection::sessionBus());
    // What the default action of a notice does; it gets the activation token the desktop sent for
    // the action (empty when it sent none).
    void setOnShow(std::function<void(const QString& token)> onShow) { m_onShow = std::move(onShow); }

    void ringNotice(const RingNotice& notice) override;
    void withdraw() override;
    // The id of the notice the desktop shows, 0 when none (for tests).
    uint shownId() const { return m_id; }

private slots:
    void onActionInvoked(uint id, const QString& action, const QDBusMessage& message);
    void onActivationToken(uint id, const QString& token, const QDBusMessage& message);
    void onClosed(uint id, uint reason, const QDBusMessage& message);

private:
    void send(const RingNotice& notice);
    void notified(QDBusPendingCallWatcher* call);
    bool isOurs(uint id, const QDBusMessage& message) const;

    std::function<void(const QString&)> m_onShow;
    QDBusConnection m_conn;
    bool m_bus = false;     // a session bus is there
    uint m_id = 0;          // the notice the desktop shows, 0 = none
    QString m_server;       // unique bus name of the service that holds m_id
    bool m_waiting = false; // a Notify call has no answer yet: its id is not known
    // What to do once it has: post a newer notice in its place, or take it back.
    std::optional<RingNotice> m_next;
    bool m_withdrawNext = false;
    uint m_tokenId = 0; // the notice the activation token was sent for
    QString m_token;
};
