// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <canberra.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <pthread.h>

// Off by default; QT_LOGGING_RULES="vakto.sound.debug=true" shows every decision of a ring.
Q_LOGGING_CATEGORY(lcSound, "vakto.sound", QtWarningMsg)

namespace {
// The freedesktop sound theme's name for "a timer or alarm went off".
constexpr char ThemeEvent[] = "alarm-clock-elapsed";

// Failures that lie with the sound itself; a new connection cannot mend them. Anything else (a
// context whose server went away, a refused or timed-out connection) is worth one new connection.
bool SoundAtFault(int rc) {
    return rc == CA_ERROR_NOTFOUND || rc == CA_ERROR_CORRUPT || rc == CA_ERROR_NOTSUPPORTED || rc == CA_ERROR_ACCESS ||
           rc == CA_ERROR_TOOBIG || rc == CA_ERROR_INVALID;
}
} // namespace

// What the event loop and the sound thread share; every field under `mutex`. Lock order: never
// call into libcanberra while holding `mutex` (its own thread takes `mutex` in the end callback
// while holding the library's lock).
struct CanberraSound::Shared {
    struct Request {
        std::uint64_t serial;
        bool file; // the WAV file, else the theme's alarm event
        QByteArray path;
        QByteArray description;
    };
    std::mutex mutex;
    std::condition_variable wake;                   // the thread sleeps on it while there is nothing to do
    std::condition_variable done;                   // the thread has ended
    std::optional<Request> request;                 // the newest sound not yet taken; a newer one replaces it
    std::deque<std::pair<std::uint32_t, int>> ends; // playbacks that ended, from libcanberra's thread
    // Sounds up to `givenUp` took longer than the bound and were answered by a beep: they must not
    // start late. Sounds up to `settled` were reported (started or failed) by the thread. Whichever
    // of the two is set first for a sound decides it.
    std::uint64_t givenUp = 0;
    std::uint64_t settled = 0;
    int contexts = 0;
    bool quit = false;
    bool ended = false;
    CanberraSound* owner = nullptr; // where reports go; null once it is gone
    QByteArray appName, appId;
};

// The sound thread: the only one that calls into libcanberra, so that a hung audio server stalls
// it and never the event loop.
class CanberraSound::Worker {
public:
    explicit Worker(std::shared_ptr<Shared> s) : m_s(std::move(s)) {}
    void run();

private:
    using Request = Shared::Request;
    static void OnFinished(ca_context*, std::uint32_t id, int error, void* userdata);
    void sound(const Request& r);
    void end(std::uint32_t id, int error);
    int attempt(const Request& r);
    int start(const Request& r, std::uint32_t id);
    bool ensureContext();
    void dropContext();
    bool stale(std::uint64_t serial);
    // With `mutex` held: queues a report for the event loop, unless its receiver is gone.
    void report(std::uint64_t serial, bool ok);

    std::shared_ptr<Shared> m_s;
    ca_context* m_context = nullptr;
    std::uint32_t m_lastId = 0;  // ids only grow, so a late end of an earlier playback never passes
    std::uint32_t m_current = 0; // playback of the newest sound while it sounds; 0 = none
    std::uint64_t m_currentSerial = 0;
};

void CanberraSound::Worker::run() {
    pthread_setname_np(pthread_self(), "vakto-sound");
    std::unique_lock lock(m_s->mutex);
    for (;;) {
        m_s->wake.wait(lock, [this] { return m_s->quit || m_s->request || !m_s->ends.empty(); });
        if (m_s->quit) break;
        if (!m_s->ends.empty()) {
            const auto [id, error] = m_s->ends.front();
            m_s->ends.pop_front();
            lock.unlock();
            end(id, error);
        } else {
            const Request r = std::move(*m_s->request);
            m_s->request.reset();
            lock.unlock();
            sound(r);
        }
        lock.lock();
    }
    lock.unlock();
    // Stops libcanberra's thread; callbacks still outstanding arrive with CA_ERROR_DESTROYED first.
    if (m_context) ca_context_destroy(m_context);
    lock.lock();
    m_s->ended = true;
    m_s->done.notify_all();
}

void CanberraSound::Worker::OnFinished(ca_context*, std::uint32_t id, int error, void* userdata) {
    // Cancelled (a newer ring) and destroyed (a new connection, the program ends) need nothing more.
    if (error == CA_ERROR_CANCELED || error == CA_ERROR_DESTROYED) return;
    auto* s = static_cast<Shared*>(userdata);
    {
        const std::lock_guard lock(s->mutex);
        s->ends.emplace_back(id, error);
    }
    s->wake.notify_one();
}

bool CanberraSound::Worker::stale(std::uint64_t serial) {
    const std::lock_guard lock(m_s->mutex);
    return m_s->givenUp >= serial || (m_s->request && m_s->request->serial > serial);
}

void CanberraSound::Worker::report(std::uint64_t serial, bool ok) {
    CanberraSound* owner = m_s->owner;
    if (!owner) return;
    // Queued events of a receiver are dropped when it is destroyed, and `owner` is cleared under the
    // mutex first: nothing reaches a sound output that is gone.
    QMetaObject::invokeMethod(
        owner, [owner, serial, ok] { ok ? owner->started(serial) : owner->failed(serial); }, Qt::QueuedConnection);
}

bool CanberraSound::Worker::ensureContext() {
    if (m_context) return true;
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return false;
    }
    QByteArray name, id;
    {
        const std::lock_guard lock(m_s->mutex);
        ++m_s->contexts;
        name = m_s->appName;
        id = m_s->appId;
    }
    // The audio server shows and keys its per-application volume by these.
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                            id.constData(), CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr);
    return true;
}

void CanberraSound::Worker::dropContext() {
    ca_context_destroy(m_context);
    m_context = nullptr;
    m_current = 0;
}

int CanberraSound::Worker::start(const Request& r, std::uint32_t id) {
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS) return CA_ERROR_OOM;
    if (r.file)
        ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, r.path.constData());
    else
        ca_proplist_sets(props, CA_PROP_EVENT_ID, ThemeEvent);
    ca_proplist_sets(props, CA_PROP_EVENT_DESCRIPTION, r.description.constData());
    // "alarm", not "event": the audio server puts event streams under the desktop's alert-sound
    // volume, which many people turn down to silence beeps; alarm streams follow the output volume.
    ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "alarm");
    // Connects at the first sound, and can wait on the server up to its reply timeout.
    const int rc = ca_context_play_full(m_context, id, props, OnFinished, m_s.get());
    ca_proplist_destroy(props);
    qCDebug(lcSound) << "play" << (r.file ? r.path : QByteArray(ThemeEvent)) << "id" << id << "->" << ca_strerror(rc);
    return rc;
}

int CanberraSound::Worker::attempt(const Request& r) {
    if (r.file && !QFileInfo(QFile::decodeName(r.path)).isFile()) return CA_ERROR_NOTFOUND;
    for (bool again = false;; again = true) {
        if (!ensureContext()) return CA_ERROR_OOM;
        const std::uint32_t id = ++m_lastId;
        const int rc = start(r, id);
        if (rc == CA_SUCCESS) {
            m_current = id;
            m_currentSerial = r.serial;
            return rc;
        }
        if (again || SoundAtFault(rc) || stale(r.serial)) return rc;
        // A context whose server went away stays broken (libcanberra's own reconnection waits for a
        // server it is never told of): a new one reaches the server that is there now.
        qCDebug(lcSound) << "a new connection to the audio server after" << ca_strerror(rc);
        dropContext();
    }
}

void CanberraSound::Worker::sound(const Request& r) {
    if (stale(r.serial)) return; // answered by a beep while this thread waited on the server
    // Replacing playback: the ring still sounding stops, the new one starts from its beginning.
    if (m_current != 0 && m_context) ca_context_cancel(m_context, m_current);
    m_current = 0;
    const int rc = attempt(r);
    std::unique_lock lock(m_s->mutex);
    if (m_s->givenUp >= r.serial) {
        // Too late: the ring has beeped. A sound that started after all is stopped, not heard late.
        lock.unlock();
        if (rc == CA_SUCCESS) {
            qCDebug(lcSound) << "started after the bound, cancelled";
            ca_context_cancel(m_context, m_current);
            m_current = 0;
        }
        return;
    }
    m_s->settled = r.serial;
    report(r.serial, rc == CA_SUCCESS);
}

void CanberraSound::Worker::end(std::uint32_t id, int error) {
    if (id != m_current) return; // an earlier ring, already replaced
    m_current = 0;
    if (error == CA_SUCCESS) return;
    qCDebug(lcSound) << "playback" << id << "failed:" << ca_strerror(error);
    // Cut short (the server went away, the file turned unreadable): the ring moves on to its fallback.
    const std::lock_guard lock(m_s->mutex);
    report(m_currentSerial, false);
}

CanberraSound::CanberraSound(std::chrono::milliseconds bound) : m_shared(std::make_shared<Shared>()) {
    m_shared->owner = this;
    m_bound.setSingleShot(true);
    m_bound.setInterval(bound);
    connect(&m_bound, &QTimer::timeout, this, &CanberraSound::boundExpired);
}

CanberraSound::~CanberraSound() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->quit = true;
    m_shared->owner = nullptr;
    m_shared->wake.notify_one();
    if (!m_thread.joinable()) return;
    // A thread stuck on a hung audio server is left to end by itself: the program does not wait
    // half a minute to quit. It owns its share of the state, so nothing it touches goes away.
    const bool ended = m_shared->done.wait_for(lock, std::chrono::seconds(1), [this] { return m_shared->ended; });
    lock.unlock();
    if (ended)
        m_thread.join();
    else
        m_thread.detach();
}

int CanberraSound::contexts() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->contexts;
}

void CanberraSound::play(const QString& path, const QString& description) {
    m_path = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    m_description = description.toUtf8();
    m_outcome = Outcome::None;
    post(Step::File);
}

void CanberraSound::post(Step step) {
    if (!m_thread.joinable()) {
        // Started at the first ring, like the connection: an idle program has no thread for it.
        m_shared->appName = QApplication::applicationName().toUtf8();
        m_shared->appId = QGuiApplication::desktopFileName().toUtf8();
        if (m_shared->appId.isEmpty()) m_shared->appId = m_shared->appName.toLower();
        m_thread = std::thread([s = m_shared] { Worker(s).run(); });
    }
    m_step = step;
    ++m_serial;
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->request = Shared::Request{m_serial, step == Step::File, m_path, m_description};
    }
    m_shared->wake.notify_one();
    m_bound.start();
}

void CanberraSound::started(std::uint64_t serial) {
    if (serial != m_serial) return; // a newer ring replaced it
    m_bound.stop();
    m_outcome = m_step == Step::File ? Outcome::File : Outcome::ThemeEvent;
}

void CanberraSound::failed(std::uint64_t serial) {
    if (serial != m_serial) return;
    m_bound.stop();
    // The file failed (missing, unplayable, cut short): the theme's sound; the theme's failed: beep.
    if (m_step == Step::File)
        post(Step::ThemeEvent);
    else
        beep();
}

void CanberraSound::boundExpired() {
    {
        const std::lock_guard lock(m_shared->mutex);
        if (m_shared->settled >= m_serial) return; // its report is on its way
        m_shared->givenUp = m_serial;
    }
    // The thread waits on a server that does not answer; the theme's sound would wait behind it.
    qCDebug(lcSound) << "no answer from the audio server in" << m_bound.interval() << "ms";
    beep();
}

void CanberraSound::beep() {
    m_outcome = Outcome::Beep;
    ++m_beeps;
    qCDebug(lcSound) << "beep";
    QApplication::beep();
}
