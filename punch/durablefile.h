// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files that are either wholly written or left as they were, after a crash or a power cut too.
#include <QByteArray>
#include <QString>
#include <functional>

// Writes `bytes` as the whole content of the file at `path` or leaves the old file as it was.
// Returns why it failed, in words fit to follow "the file cannot be written: " in a message (the
// system's reason, how many bytes could be written, or which folder could not be made); empty on
// success.
//
// The new file is written beside the old one, flushed to the disk, renamed over the old one, and the
// folder is flushed too, so that after a power cut the name points at one whole file, never a torn
// or empty one. A missing folder is made (private to the user). An existing file keeps its
// permissions; a new one is the user's alone (0600). A path that is a symbolic link stays one: the
// file it points at is replaced.
//
// `beforeRename`, when given, runs once the new file is on the disk, just before it replaces the old
// one; a reason it returns stops the write as a failure and the old file stays.
QString WriteDurably(const QString& path, const QByteArray& bytes,
                     const std::function<QString()>& beforeRename = nullptr);

// Makes `folder` and every missing folder above it, each private to the user (0700): the files
// kept there hold project names and hours. Folders that exist stay as they are. Returns why it
// failed, empty on success.
QString MakePrivateFolder(const QString& folder);
