// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asynchronous event sound through libcanberra, the library the desktops' own notification sounds
// go through (its PulseAudio backend also reaches PipeWire).

#include "model/ports.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

class CanberraSound : public QObject, public SoundOutput {
    Q_OBJECT
public:
    // What the last ring ended up as, so far as known on the event loop's thread; None while its
    // first sound has neither started nor failed.
    enum class Outcome { None, File, ThemeEvent, Beep };

    // `bound`: how long a sound may take to start before it counts as failed (a hung audio server
    // answers nothing for half a minute); the ring then beeps instead.
    explicit CanberraSound(std::chrono::milliseconds bound = std::chrono::seconds(4));
    ~CanberraSound() override;
    // Returns at once: the sound starts on a thread of its own, which also owns the audio server's
    // connection (made at the first ring). A sound still playing is cancelled and the new one starts
    // from its beginning. A file that is missing or cannot be played gives the sound theme's alarm
    // event, and only when that fails too the desktop's beep. A connection that failed (the server
    // restarted, was killed, timed out) is made again once per sound before its fallback.
    void play(const QString& path, const QString& description) override;

    Outcome outcome() const { return m_outcome; }
    int beeps() const { return m_beeps; }
    // libcanberra contexts made so far, each with its own connection to the audio server: none
    // before the first ring, one more after each connection that failed.
    int contexts() const;

private:
    struct Shared;
    class Worker;
    enum class Step { File, ThemeEvent };
    // Hands one sound to the thread and starts the bound on it.
    void post(Step step);
    // Reports of the thread, on the event loop's thread; `serial` names the sound asked for.
    void started(std::uint64_t serial);
    void failed(std::uint64_t serial);
    void boundExpired();
    void beep();

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    QTimer m_bound;
    QByteArray m_path; // of the current ring, for its fallbacks too
    QByteArray m_description;
    std::uint64_t m_serial = 0; // of the sound the current ring waits on
    Step m_step = Step::File;
    Outcome m_outcome = Outcome::None;
    int m_beeps = 0;
};
