// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real implementations of the ports that belong to the application shell.

#include "model/ports.h"

#include <QHash>
#include <QPointer>
#include <limits>

class QMessageBox;
class Shell;
class FrmVakto;

// The local wall clock. The time zone's offset is looked up once per minute of UTC (every change of
// offset falls on a whole minute), not per reading: a lookup asks the C library, which examines the
// zone file every time. A change of the system's zone is therefore seen within a minute.
class SystemClock : public Clock {
public:
    using UtcSource = qint64 (*)(); // milliseconds since 1970-01-01T00:00Z
    explicit SystemClock(UtcSource utcNow = &QDateTime::currentMSecsSinceEpoch) : m_utcNow(utcNow) {}
    // The local date and time, carried in a Qt::UTC value so that Qt converts nothing again: its
    // date() and time() are the wall clock's.
    QDateTime now() const override;
    ClockReading read() const override;
    std::int64_t monotonicMs() const override;
    int offsetAt(std::int64_t utcMs) const override;
    void forgetZone() override { m_minute = std::numeric_limits<qint64>::min(); }

private:
    UtcSource m_utcNow;
    mutable qint64 m_minute = std::numeric_limits<qint64>::min(); // the UTC minute of the lookup; none yet
    mutable qint64 m_offsetMs = 0;
};

class MessageBoxes : public Dialogs {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
    void warn(const QString& text) override;
    void warnLatest(const QString& topic, const QString& text) override;

private:
    // Shows a warning box that deletes itself when closed.
    QMessageBox* showWarning(const QString& text);
    // The open box of each warnLatest() topic; null once the user closed it.
    QHash<QString, QPointer<QMessageBox>> m_latest;
};

class DesktopBrowser : public Browser {
public:
    void open(const QString& url) override;
};

class MainWindowPort : public WindowPort {
public:
    void attach(Shell* shell) { m_shell = shell; }
    void show() override;
    void hide() override;
    void setMinimised(bool minimised) override;
    bool isMinimised() const override;
    bool isVisible() const override;
    QPoint pos() const override;
    QSize size() const override;
    void move(QPoint topLeft) override;
    QPoint cursorPos() const override;
    QRect screenGeometryAt(QPoint p) const override;
    bool canPlaceItself() const override;
    void startSystemMove() override;
    void setIcon(const QString& name) override;
    void showAbout() override;
    void unloadAbout() override;
    void showWorkLog() override;
    void unload() override;
    void endProgram(int status) override;

    bool ended() const { return m_ended; }
    int status() const { return m_status; }

private:
    FrmVakto* w() const;
    Shell* m_shell = nullptr;
    // Minimised by the program itself (the header V without a tray). Qt 6.4 on Wayland does not keep
    // the state: xdg-shell reports no minimised state back, and under GNOME Shell 43 the window state
    // read as not minimised by the time a second start asked.
    bool m_minimisedHere = false;
    bool m_ended = false;
    int m_status = 0;
};
