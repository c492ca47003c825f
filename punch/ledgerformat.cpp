// SPDX-License-Identifier: GPL-3.0-or-later
#include "punch/ledgerformat.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

// Bytes 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves undefined.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

const char* const FieldNames[3] = {QT_TRANSLATE_NOOP("Ledger", "number"), QT_TRANSLATE_NOOP("Ledger", "hours"),
                                   QT_TRANSLATE_NOOP("Ledger", "minutes")};

bool IsAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// C0 controls (NUL, TAB, CR, LF among them), DEL and C1 controls: nothing a name can show. In a
// Windows-1252 file the C1 range holds the five bytes the code page leaves undefined.
bool IsControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Every control character of `name` becomes a space; true when there was one.
bool ReplaceControls(QString* name) {
    // Looked for first: writing through the string would copy it, for every name of every save.
    const QString& look = *name;
    if (std::none_of(look.begin(), look.end(), [](QChar c) { return IsControl(c.unicode()); })) return false;
    for (QChar& c : *name)
        if (IsControl(c.unicode())) c = QLatin1Char(' ');
    return true;
}

// A decimal number with optional sign and fraction, rounded half to even, inside the 16-bit range.
// The rounding works on the digits themselves, so "0.5000001" rounds up although no double says so.
bool ParseNumber(const QString& field, std::int16_t* out, QString* why) {
    const QString s = field.trimmed();
    int pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == QLatin1Char('-') || s[pos] == QLatin1Char('+')))
        negative = s[pos++] == QLatin1Char('-');
    const int intStart = pos;
    while (pos < s.size() && IsAsciiDigit(s[pos]))
        ++pos;
    const QString intDigits = s.mid(intStart, pos - intStart);
    QString fracDigits;
    if (pos < s.size() && s[pos] == QLatin1Char('.')) {
        const int fracStart = ++pos;
        while (pos < s.size() && IsAsciiDigit(s[pos]))
            ++pos;
        fracDigits = s.mid(fracStart, pos - fracStart);
    }
    if (pos != s.size() || (intDigits.isEmpty() && fracDigits.isEmpty())) {
        *why = QCoreApplication::translate("Ledger", "is not a number");
        return false;
    }
    int lead = 0;
    while (lead < intDigits.size() - 1 && intDigits[lead] == QLatin1Char('0'))
        ++lead;
    const QString significant = intDigits.mid(lead);
    // Six or more significant digits are out of range whatever the fraction.
    if (significant.size() > 5) {
        *why = QCoreApplication::translate("Ledger", "is outside -32768 to 32767");
        return false;
    }
    long value = significant.isEmpty() ? 0 : significant.toLong();
    if (!fracDigits.isEmpty()) {
        const QChar first = fracDigits[0];
        const bool restNonZero =
            std::any_of(fracDigits.begin() + 1, fracDigits.end(), [](QChar c) { return c != QLatin1Char('0'); });
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (restNonZero || value % 2 == 1))) ++value;
    }
    if (negative) value = -value;
    if (value < -32768 || value > 32767) {
        *why = QCoreApplication::translate("Ledger", "is outside -32768 to 32767");
        return false;
    }
    *out = static_cast<std::int16_t>(value);
    return true;
}

// Splits decoded text into lines. A line ends at CR LF, a lone CR or a lone LF; the last line may
// lack its end. Each line keeps its 1-based number in the file for error reports.
struct Line {
    int number;
    QString text;
};

std::vector<Line> SplitLines(const QString& text) {
    std::vector<Line> lines;
    int number = 1;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.push_back({number++, text.mid(start, i - start)});
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) lines.push_back({number, text.mid(start)});
    return lines;
}
const char* Utf16Order(const QByteArray& bytes) {
    if (bytes.startsWith("\xff\xfe")) return "little-endian";
    if (bytes.startsWith("\xfe\xff")) return "big-endian";
    const int n = std::min<int>(bytes.size(), 64) & ~1;
    int evenZero = 0, oddZero = 0;
    for (int i = 0; i < n; i += 2) {
        evenZero += bytes[i] == '\0';
        oddZero += bytes[i + 1] == '\0';
    }
    // A ledger's first character is ASCII ("#", a digit, a space, CR), so UTF-16 starts with a zero
    // in its first pair. An 8-bit ledger never does: zeros further on are control characters in a
    // name (UTF-16 text pasted into the editor), which the reader replaces instead of refusing.
    if (n >= 2 && bytes[1] == '\0' && oddZero * 2 >= n / 2 && evenZero == 0) return "little-endian";
    if (n >= 2 && bytes[0] == '\0' && evenZero * 2 >= n / 2 && oddZero == 0) return "big-endian";
    return nullptr;
}

} // namespace

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString ignored = utf8(bytes);
    return !utf8.hasError();
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        const char16_t mapped = b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : 0;
        out.append(QChar(mapped ? mapped : char16_t(b)));
    }
    return out;
}

bool EncodeWindows1252(const QString& text, QByteArray* out) {
    out->clear();
    out->reserve(text.size());
    bool all = true;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        int byte = -1;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            byte = c;
        else if (c < 0xA0 && Cp1252High[c - 0x80] == 0)
            byte = c; // an undefined byte read back as its C1 control
        else
            for (int i = 0; i < 32; ++i)
                if (Cp1252High[i] == c) byte = 0x80 + i;
        if (byte < 0) {
            all = false;
            byte = '?';
        }
        out->append(static_cast<char>(byte));
    }
    return all;
}

QString SanitiseName(const QString& typed) {
    QString name = typed;
    ReplaceControls(&name);
    return name;
}

namespace {
// The text of a ledger file: UTF-8 (a leading byte-order mark dropped), or Windows-1252 where the
// bytes are not UTF-8. Empty with `why` set for UTF-16, which Vakto does not read.
QString DecodeLedger(const QByteArray& bytes, bool* legacy, QString* why) {
    *legacy = false;
    if (const char* order = Utf16Order(bytes)) {
        *why = QCoreApplication::translate(
                   "Ledger", "the file is UTF-16 text (%1); Vakto reads UTF-8 or Windows-1252: save the file in one "
                             "of those encodings")
                   .arg(QLatin1String(order));
        return QString();
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    // Not UTF-8: an 8-bit file from the system code page of old.
    *legacy = true;
    return DecodeWindows1252(bytes);
}

// One line that is neither empty nor a comment, into `rec`; false with `why` (no line number) when
// it is not a record.
bool ParseRecordLine(QString s, ProjectRec* rec, QString* why) {
    // Six passes of pair-wise shortening: a run of up to 64 TABs separates like one.
    for (int pass = 0; pass < 6; ++pass)
        s.replace(QLatin1String("\t\t"), QLatin1String("\t"));
    const QStringList fields = s.split(QLatin1Char('\t'));
    if (fields.size() < 4) {
        *why = QCoreApplication::translate("Ledger", "fewer than four fields (%1 found)").arg(fields.size());
        return false;
    }
    std::int16_t* targets[3] = {&rec->number, &rec->hours, &rec->minutes};
    for (int i = 0; i < 3; ++i) {
        // "_" stands for an empty number; names keep their underscores.
        QString field = fields[i];
        field.replace(QLatin1Char('_'), QLatin1Char('0'));
        QString fault;
        if (!ParseNumber(field, targets[i], &fault)) {
            *why = QCoreApplication::translate("Ledger", "the %1 field \"%2\" %3")
                       .arg(QCoreApplication::translate("Ledger", FieldNames[i]), fields[i], fault);
            return false;
        }
    }
    rec->name = fields[3];
    return true;
}

} // namespace

LedgerRead ParseLedger(const QByteArray& bytes) {
    LedgerRead r;
    const QString text = DecodeLedger(bytes, &r.legacyEncoding, &r.error);
    if (!r.error.isEmpty()) return r;
    for (const Line& line : SplitLines(text)) {
        if (line.text.isEmpty() || line.text.startsWith(QLatin1Char('#'))) continue;
        ProjectRec rec;
        QString why;
        if (!ParseRecordLine(line.text, &rec, &why)) {
            r.error = QCoreApplication::translate("Ledger", "line %1: %2").arg(line.number).arg(why);
            return r;
        }
        // A control in a name (a NUL pasted by an older version) would be written back and may make
        // the file unreadable to other programs; it is read as a space and the user is told.
        if (ReplaceControls(&rec.name)) r.cleanedLines.push_back(line.number);
        r.projects.push_back(rec);
    }
    if (r.projects.empty()) {
        r.error = QCoreApplication::translate(
            "Ledger", "no project line (a line of number, hours, minutes and name, separated by TABs)");
        return r;
    }
    r.ok = true;
    return r;
}

QString LedgerContent(const QByteArray& bytes) {
    bool legacy = false;
    QString why;
    const QString text = DecodeLedger(bytes, &legacy, &why);
    if (!why.isEmpty()) return QString::fromLatin1(bytes.toHex()); // what the file is, byte for byte
    QString out;
    out.reserve(text.size());
    for (const Line& line : SplitLines(text)) {
        if (line.text.isEmpty()) continue;
        ProjectRec rec;
        if (line.text.startsWith(QLatin1Char('#'))) {
            // Trailing blanks are what editors and sync tools strip.
            int end = line.text.size();
            while (end > 1 && line.text[end - 1].isSpace())
                --end;
            out += line.text.left(end).normalized(QString::NormalizationForm_C);
        } else if (ParseRecordLine(line.text, &rec, &why)) {
            out += QStringLiteral("%1\t%2\t%3\t").arg(rec.number).arg(rec.hours).arg(rec.minutes) +
                   rec.name.normalized(QString::NormalizationForm_C);
        } else {
            out += line.text; // not a record: compared as it stands
        }
        out += QLatin1Char('\n');
    }
    return out;
}

QByteArray FormatLedger(const std::vector<ProjectRec>& projects, bool legacyEncoding) {
    const QString crlf = QStringLiteral("\r\n");
    const QChar tab = QLatin1Char('\t');
    QString text = QStringLiteral("#\th\tm\tproject") + crlf + crlf;
    for (const ProjectRec& r : projects)
        text += QString::number(r.number) + tab + QString::number(r.hours) + tab + QString::number(r.minutes) + tab +
                SanitiseName(r.name) + crlf;
    // The reader takes any valid UTF-8 as UTF-8. So the old code page is kept only where its bytes
    // cannot pass for UTF-8 (they could once the comment holding the only odd byte is gone), and a
    // name it cannot hold moves the whole file to UTF-8 rather than losing letters.
    QByteArray bytes;
    if (legacyEncoding && EncodeWindows1252(text, &bytes) && !IsValidUtf8(bytes)) return bytes;
    return text.toUtf8();
}

QByteArray DefaultLedger() {
    std::vector<ProjectRec> projects;
    for (std::int16_t k = 1; k <= 12; ++k)
        projects.push_back(ProjectRec{k, 0, 0, QStringLiteral("Project %1").arg(k)});
    return FormatLedger(projects);
}
