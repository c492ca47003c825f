// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shellports.h"

#include "app/frmvakto.h"
#include "app/shell.h"
#include "app/startup.h"
#include "platform/x11window.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <ctime>

QDateTime SystemClock::now() const {
    return read().local;
}

ClockReading SystemClock::read() const {
    const qint64 utc = m_utcNow();
    const qint64 minute = utc / 60000 - (utc % 60000 < 0 ? 1 : 0);
    if (minute != m_minute) {
        m_offsetMs = qint64(offsetAt(utc)) * 1000;
        m_minute = minute;
    }
    return {QDateTime::fromMSecsSinceEpoch(utc + m_offsetMs, Qt::UTC), utc};
}

int SystemClock::offsetAt(std::int64_t utcMs) const {
    // The C library's local time, which examines the zone file (or TZ) at every call.
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
}

std::int64_t SystemClock::monotonicMs() const {
    // CLOCK_MONOTONIC stands still while the machine sleeps (CLOCK_BOOTTIME would not).
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void MessageBoxes::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vakto"), text, QMessageBox::Ok);
    box.exec();
}

void MessageBoxes::error(const QString& text) {
    std::fprintf(stderr, "vakto: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vakto"), text, QMessageBox::Ok);
    box.exec();
}

QMessageBox* MessageBoxes::showWarning(const QString& text) {
    // Not modal and not waited for: a nested event loop would run ticks inside the tick that reports.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vakto"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return box;
}

void MessageBoxes::warn(const QString& text) {
    std::fprintf(stderr, "vakto: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    showWarning(text);
}

void MessageBoxes::warnLatest(const QString& topic, const QString& text) {
    std::fprintf(stderr, "vakto: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    QPointer<QMessageBox>& open = m_latest[topic];
    if (open)
        open->setText(text); // stays where it is and takes no focus: the user may be typing elsewhere
    else
        open = showWarning(text);
}

void DesktopBrowser::open(const QString& url) {
    QDesktopServices::openUrl(QUrl(url));
}

FrmVakto* MainWindowPort::w() const {
    return m_shell->mainWindow();
}

void MainWindowPort::show() {
    if (!w()->isVisible() && !(w()->windowState() & Qt::WindowMinimized)) X11MapAsNormal(w()->windowHandle());
    w()->show();
}
void MainWindowPort::hide() {
    w()->hide();
}

void MainWindowPort::setMinimised(bool minimised) {
    Qt::WindowStates s = w()->windowState();
    // xdg-shell can ask to minimise but has no request to restore: only an activation with a token
    // from a launcher brings a minimised window back (GNOME Shell, KWin), and a start from a terminal
    // has none. A toplevel unmapped and mapped again is shown by every compositor. An active window
    // is not minimised, whatever was asked before.
    const bool remap = !minimised && m_minimisedHere && w()->isVisible() && !w()->isActiveWindow() && !canPlaceItself();
    m_minimisedHere = minimised;
    w()->setWindowState(minimised ? (s | Qt::WindowMinimized) : (s & ~Qt::WindowMinimized));
    if (remap) {
        w()->hide();
        w()->show();
    }
}

bool MainWindowPort::isMinimised() const {
    return w()->windowState() & Qt::WindowMinimized;
}
bool MainWindowPort::isVisible() const {
    return w()->isVisible();
}
QPoint MainWindowPort::pos() const {
    return w()->pos();
}
QSize MainWindowPort::size() const {
    return w()->size();
}
void MainWindowPort::move(QPoint topLeft) {
    w()->move(topLeft);
}
QPoint MainWindowPort::cursorPos() const {
    return QCursor::pos();
}

QRect MainWindowPort::screenGeometryAt(QPoint p) const {
    const QScreen* s = QGuiApplication::screenAt(p);
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

bool MainWindowPort::canPlaceItself() const {
    // Wayland compositors do not let a client place its own window.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void MainWindowPort::startSystemMove() {
    if (QWindow* h = w()->windowHandle()) h->startSystemMove();
}

void MainWindowPort::setIcon(const QString& name) {
    w()->setWindowIcon(m_shell->pixmaps().icon(name));
}
void MainWindowPort::showAbout() {
    m_shell->showAbout();
}
void MainWindowPort::showWorkLog() {
    m_shell->showWorkLog();
}
void MainWindowPort::unloadAbout() {
    m_shell->unloadAbout();
}

void MainWindowPort::unload() {
    w()->setSystemClose(true);
    w()->close();
    OnUnload(m_shell->vakto());
}

void MainWindowPort::endProgram(int status) {
    m_ended = true;
    m_status = status;
    QCoreApplication::exit(status);
}
