// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ledger as the main thread last formatted it, for a way out that may come on another thread:
// Qt's Wayland plugin reports a broken connection from its event thread and then calls _exit(),
// while the main thread may be in the middle of a tick. That way out writes this copy and never
// reads the live records; every save publishes it (main thread only), so it is never older than
// the last save tried.
//
// One lock orders the replacement of the file: the main thread holds it from just before its
// rename until the copy names the file as then written; the way out holds it while it writes, and
// closes the gate. Its write is then the last one: a save of the main thread that comes later
// replaces nothing. The main thread never holds it while it shows a box: a box may wait on the
// display connection, whose other thread may be the way out waiting for the lock.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <mutex>

// The ledger file as the program last read or wrote it: a save that finds another file there
// (edited by hand, replaced by a sync tool) keeps that one before writing.
struct LedgerFileMark {
    bool known = false;
    std::int64_t device = 0, inode = 0, size = 0, mtimeNs = 0;
    QByteArray bytes;
};

class LedgerCopy {
public:
    struct Saved {
        QString path;          // the ledger
        QByteArray bytes;      // what it is to hold: the records with the minutes punched so far
        LedgerFileMark onDisk; // the file as the main thread last read or wrote it
    };
    using Hold = std::unique_lock<std::recursive_mutex>;
    enum class Found {
        Unread, // nothing published: the ledger was not read yet, and stays as it is
        Ready,  // the newest copy, to be written
        Closed, // withdrawn after a fatal report or the quit's last save, or the way out was taken
    };

    // Main thread: what the ledger is to hold now. False once nothing may be written any more.
    bool publish(const Saved& saved);
    // False once nothing may be written any more; waits while the way out writes.
    bool isOpen();
    // Main thread, after a fatal report or the quit's last save: nothing is to be written any more.
    void withdraw();
    // Main thread, just before it replaces the file: takes the lock into `hold` (kept until the copy
    // names the new file). False once the way out has been taken: the file must stay as it is.
    bool mayReplace(Hold& hold);
    // Any thread: closes the gate and, where it finds Ready, hands out the newest copy; `hold` keeps
    // the lock until the way out has written it.
    Found takeForTheWayOut(Saved* out, Hold& hold);

private:
    std::recursive_mutex m_lock; // recursive: a fatal message inside a save takes the way out too
    Saved m_saved;
    bool m_has = false;       // m_saved holds a copy
    bool m_withdrawn = false; // nothing is to be written any more
    bool m_closed = false;    // the way out was taken
};
