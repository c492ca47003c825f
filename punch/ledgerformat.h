// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ledger's text format: bytes to project records and back, independent of where the bytes
// come from or go to.
#include "model/vakto.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Result of reading a ledger; on failure `error` names the line and the fault.
struct LedgerRead {
    bool ok = false;
    std::vector<ProjectRec> projects;
    bool legacyEncoding = false;
    // Lines (1-based) whose name held a control character, read as a space.
    std::vector<int> cleanedLines;
    QString error;
};

LedgerRead ParseLedger(const QByteArray& bytes);
// What a ledger says, whatever its line ends, encoding, TAB runs, spelling of numbers, blank lines
// or trailing blanks of comments: two files of equal content read as the same projects and comments.
QString LedgerContent(const QByteArray& bytes);
// Writes UTF-8, or Windows-1252 when `legacyEncoding` is set and every name fits that code page.
QByteArray FormatLedger(const std::vector<ProjectRec>& projects, bool legacyEncoding = false);
// The twelve records a new user starts with, in the file format.
QByteArray DefaultLedger();
// The reader takes any valid UTF-8 as UTF-8, so this says how written bytes will read back.
bool IsValidUtf8(const QByteArray& bytes);

// Windows-1252 both ways. The five bytes the code page leaves undefined map to the C1 controls of
// the same value, so any byte string survives a round trip.
QString DecodeWindows1252(const QByteArray& bytes);
// False when a character has no Windows-1252 byte; `out` then holds '?' in its place.
bool EncodeWindows1252(const QString& text, QByteArray* out);

// A name as the editor hands it over, made safe for the file: every control character (C0, DEL
// and C1; NUL, TAB, CR and LF among them) becomes a space.
QString SanitiseName(const QString& typed);
