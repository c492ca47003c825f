// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ledger's guard against other programs' edits: a file changed on disk since Vakto last read or
// wrote it (edited by hand, replaced by a sync tool) is kept beside the ledger before a save replaces
// it. Versions are told apart by content, not by bytes or times.
#include "model/vakto.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

// How many versions of other programs are kept beside the ledger; older ones are deleted.
constexpr int KeptVersionsMax = 5;

// Takes the file's identity, size and modification time into `mark` (not its bytes). False when it
// is missing or not a regular file.
bool ReadFileMark(const QString& path, LedgerFileMark* mark);
// Remembers the ledger as it now is on disk, `bytes` being what it holds.
void MarkOnDisk(Vakto& v, const QByteArray& bytes);
// The versions of other programs kept beside the ledger at `ledgerPath`, newest first.
QStringList KeptVersions(const QString& ledgerPath);
// The guard for the ledger at `path` whose last known state is `m`, without a Vakto: `stamp` gives a
// kept copy's time, `kept` names the copy made. Returns why the save must not go on.
QString KeepOtherVersionOf(const QString& path, LedgerFileMark& m, const std::function<QDateTime()>& stamp,
                           QString* kept);
// Before a save: keeps a version another program left in the ledger's place and tells the user.
// Returns why the save must not go on (their version could not be kept), empty otherwise.
QString KeepOtherVersion(Vakto& v);
