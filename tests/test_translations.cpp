// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the program's texts, as shipped: one per language promised, each complete for
// the texts of the sources, every placeholder kept, accelerators unique within their menu; and the
// choice of the catalogue from the user's languages.

#include "alarm/alarmstate.h"
#include "app/access.h"
#include "app/language.h"
#include "tests/support/harness.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Every file this test reads is found from the source tree root given by the VAKTO_SOURCE_DIR
// macro at build time, so it checks the checked-out sources and not installed copies.
QString SourceDir() {
    return QStringLiteral(VAKTO_SOURCE_DIR);
}

// One message of a Qt Linguist .ts catalogue: its context name, source text, translated text and
// the translation's type attribute; plural is set when the message element has numerus="yes".
struct Message {
    QString context, source, translation, type;
    bool plural = false;
};

// Streams the XML once, keeping the last context name seen. A message element starts a fresh
// Message under that context, source fills it, and translation completes and appends it, so a
// message with no translation element is never returned. The TS root's language attribute goes to
// *language. A file that cannot be opened gives an empty list and leaves *language untouched,
// which the caller's isEmpty check then fails.
QList<Message> ReadCatalogue(const QString& path, QString* language) {
    QList<Message> messages;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            // readElementText consumes through the closing tag, so the name's end tag never
            // reaches the loop.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Clears source, translation and type, so a field absent from this message cannot
            // carry over from the previous one.
            m = Message{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Empty for a finished translation; any other value, such as Qt Linguist's unfinished
            // or vanished, is reported as a fault by catalogue().
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's forms are joined: each must keep what the source has.
            m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Appending here relies on source coming before translation, as Qt Linguist writes
            // them.
            messages << m;
        }
    }
    // A malformed file only warns: the messages parsed before the error are still returned and
    // checked.
    if (xml.hasError()) qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The texts passed to tr(), or with their context to translate() and QT_TRANSLATE_NOOP() (the core,
// which has no QObject to ask), in the program's sources, adjacent literals joined.
QSet<QString> SourceTexts() {
    // Matches tr( directly, or translate( and the NOOP macros followed by their quoted context and
    // a comma, then captures a run of adjacent string literals; the \\. alternative keeps escaped
    // quotes inside a literal. Example: tr("Save " "all") captures both literals, which are joined
    // below into "Save all".
    static const QRegularExpression call(QStringLiteral(
        R"re((?:\btr\(|\b(?:translate|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\(\s*"[^"]*"\s*,)\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    // Captures the inside of one literal, used to split the captured run into its pieces.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QSet<QString> texts;
    // Only the top level of these folders is listed, with no descent into subfolders, so texts
    // elsewhere are not checked against the catalogues.
    const QStringList folders{"model", "clockface", "digits", "tray", "alarm", "punch", "about", "app", "platform"};
    for (const QString& folder : folders) {
        const QFileInfoList files = QDir(SourceDir() + QLatin1Char('/') + folder)
                                        .entryInfoList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
        for (const QFileInfo& info : files) {
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString code = QString::fromUtf8(f.readAll());
            for (auto m = call.globalMatch(code); m.hasNext();) {
                QString text;
                for (auto l = literal.globalMatch(m.next().captured(1)); l.hasNext();)
                    text += l.next().captured(1);
                // Undoes escaped quotes, newlines and backslashes so the text compares equal to
                // the catalogue's source; any other escape stays as written.
                text.replace(QLatin1String("\\\""), QLatin1String("\""))
                    .replace(QLatin1String("\\n"), QLatin1String("\n"));
                text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
                // A set, so a text used in several places counts once.
                texts << text;
            }
        }
    }
    return texts;
}

// Returns the sorted, distinct argument markers: %1 to %99, their %L forms, and %n. Example: "%2
// of %1, %1" gives ["%1", "%2"], so a translation may reorder or repeat markers but not drop, add
// or localise one (%1 and %L1 differ).
QStringList Placeholders(const QString& text) {
    static const QRegularExpression arg(QStringLiteral("%L?[1-9][0-9]?|%n"));
    QStringList found;
    for (auto m = arg.globalMatch(text); m.hasNext();)
        found << m.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The accelerator of a caption: the letter after a single '&' ("E&xit" -> 'x'); "&&" is a plain '&'.
QList<QChar> Accelerators(const QString& text) {
    QList<QChar> keys;
    // Stopping one short of the end ignores a trailing '&' with no letter. Example: "Save &&
    // E&xit" skips the "&&" pair and yields only 'x'; letters are lowercased so case makes no
    // difference.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        keys << text[i + 1].toLower();
    }
    return keys;
}
} // namespace

// Each *_data slot fills rows that its namesake reads through QFETCH and QTEST.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void shippedLanguages();
    void catalogue_data();
    void catalogue();
    void chooseLanguage_data();
    void chooseLanguage();
    void coreTexts_data();
    void coreTexts();
};

// chop(3) strips ".ts" and ".qm" alike, so the two sorted lists compare equal only when every
// catalogue has a compiled counterpart and no extra one exists.
void TestTranslations::shippedLanguages() {
    // The catalogues in the sources, and the same compiled into the program's resources.
    QStringList sources = QDir(SourceDir() + QStringLiteral("/assets/i18n")).entryList({QStringLiteral("vakto_*.ts")});
    QStringList built = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("vakto_*.qm")});
    for (QString& s : sources)
        s.chop(3);
    for (QString& s : built)
        s.chop(3);
    sources.sort();
    built.sort();
    // Fixes the promised languages; a new catalogue also needs adding here and to chooseLanguage's
    // list.
    QCOMPARE(sources, (QStringList{"vakto_de", "vakto_es", "vakto_fr", "vakto_nl", "vakto_pt_BR"}));
    QCOMPARE(built, sources);

    // The menu entry and the software centre speak each shipped language too: every text a menu or
    // a store shows (the name "Vakto" stays), the description whole, paragraph by paragraph.
    QFile entry(SourceDir() + QStringLiteral("/desktop/org.vakto.Vakto.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString desktop = QString::fromUtf8(entry.readAll());
    QFile meta(SourceDir() + QStringLiteral("/desktop/org.vakto.Vakto.metainfo.xml"));
    QVERIFY(meta.open(QIODevice::ReadOnly));
    // English summary, p and li elements carry no xml:lang and count under the empty key.
    QHash<QString, int> texts; // language ("" for English) -> summaries, paragraphs and list items
    for (QXmlStreamReader xml(&meta); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"summary" || xml.name() == u"p" || xml.name() == u"li")
            ++texts[xml.attributes().value(QStringLiteral("xml:lang")).toString()];
    }
    for (const QString& s : std::as_const(sources)) {
        // Example: "vakto_pt_BR" becomes "pt_BR", the form looked for in the desktop keys and in
        // xml:lang.
        const QString lang = s.mid(int(qstrlen("vakto_")));
        // The leading newline anchors each key to the start of a line, so "Comment[de]=" is not
        // found inside a longer key ending the same way.
        for (const char* key : {"GenericName", "Comment", "Keywords"})
            QVERIFY2(desktop.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), lang)),
                     qPrintable(QStringLiteral("the menu entry has no %1[%2]").arg(QLatin1String(key), lang)));
        // Only the counts are compared: a language with as many texts as English passes whatever
        // their content.
        QVERIFY2(texts.value(lang) == texts.value(QString()),
                 qPrintable(QStringLiteral("%1: %2 of the metadata's %3 texts")
                                .arg(lang)
                                .arg(texts.value(lang))
                                .arg(texts.value(QString()))));
    }
}

// One row per .ts file, named after it, so a new catalogue is checked without changing this test.
void TestTranslations::catalogue_data() {
    QTest::addColumn<QString>("path");
    const QFileInfoList files =
        QDir(SourceDir() + QStringLiteral("/assets/i18n")).entryInfoList({QStringLiteral("vakto_*.ts")}, QDir::Files);
    for (const QFileInfo& f : files)
        QTest::newRow(qPrintable(f.fileName())) << f.filePath();
}

// Every problem goes into faults and the test fails once with all of them listed.
void TestTranslations::catalogue() {
    QFETCH(QString, path);
    QString language;
    const QList<Message> messages = ReadCatalogue(path, &language);
    QVERIFY(!messages.isEmpty());
    // The catalogue says its own language, which the file name carries too.
    QCOMPARE(QStringLiteral("vakto_") + language + QStringLiteral(".ts"), QFileInfo(path).fileName());

    QStringList faults;
    QSet<QString> inCatalogue;
    QHash<QString, QHash<QChar, QString>> keysByContext; // context -> accelerator -> translation
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
        inCatalogue << m.source;
        if (!m.type.isEmpty()) faults << where + m.type;
        // Trimmed, so a translation of only whitespace counts as missing.
        if (m.translation.trimmed().isEmpty()) faults << where + QStringLiteral("no translation");
        if (Placeholders(m.translation) != Placeholders(m.source))
            faults << where + QStringLiteral("placeholders %1 become %2")
                                  .arg(Placeholders(m.source).join(QLatin1Char(' ')),
                                       Placeholders(m.translation).join(QLatin1Char(' ')));
        const QList<QChar> wanted = Accelerators(m.source);
        const QList<QChar> keys = Accelerators(m.translation);
        // Only the number of accelerators must match; the letter may change, as "E&xit" becomes
        // "&Beenden".
        if (keys.size() != wanted.size())
            faults << where + QStringLiteral("%1 accelerators in \"%2\"").arg(keys.size()).arg(m.translation);
        // A context is treated as one menu: each accelerator key must be unique within it. insert
        // overwrites, so a third clash names the second caption, not the first.
        for (const QChar key : keys) {
            QHash<QChar, QString>& taken = keysByContext[m.context];
            if (taken.contains(key))
                faults << where + QStringLiteral("accelerator '%1' of \"%2\" also in \"%3\"")
                                      .arg(key)
                                      .arg(m.translation, taken.value(key));
            taken.insert(key, m.translation);
        }
    }
    // Every text of the sources is in the catalogue; none of the catalogue's has gone from them.
    const QSet<QString> texts = SourceTexts();
    for (const QString& text : texts)
        if (!inCatalogue.contains(text)) faults << QStringLiteral("not in the catalogue: \"%1\"").arg(text);
    for (const QString& text : std::as_const(inCatalogue))
        if (!texts.contains(text)) faults << QStringLiteral("no longer in the sources: \"%1\"").arg(text);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // The compiled catalogue is in the resources and loads.
    QTranslator compiled;
    // Also checks the compiled file reports the same language as the TS attribute.
    QVERIFY(compiled.load(QStringLiteral(":/i18n/vakto_") + language + QStringLiteral(".qm")));
    QCOMPARE(compiled.language(), language);
}

// Rows give the user's languages in order of preference and the catalogue expected; an empty
// result means English, with no catalogue.
void TestTranslations::chooseLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("de-DE") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("de_AT.UTF-8: the language without its country") << QStringList{"de_AT.UTF-8"} << "de";
    QTest::newRow("pt-BR") << QStringList{"pt-BR", "pt"} << "pt_BR";
    // A bare "pt" does not pick pt_BR, and English earlier in a list wins over a later catalogue.
    QTest::newRow("pt_PT: no catalogue, English") << QStringList{"pt_PT", "pt"} << "";
    QTest::newRow("fr_FR@euro") << QStringList{"fr_FR@euro"} << "fr";
    QTest::newRow("sv, then nl: the first spoken") << QStringList{"sv-SE", "sv", "nl-NL", "nl"} << "nl";
    QTest::newRow("en before de: English") << QStringList{"en-GB", "en", "de-DE", "de"} << "";
    QTest::newRow("C: English") << QStringList{"C"} << "";
    QTest::newRow("nothing set") << QStringList{} << "";
}

void TestTranslations::chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // The offered list mirrors the shipped catalogues checked in shippedLanguages().
    QCOMPARE(ChooseLanguage(uiLanguages, {"de", "es", "fr", "nl", "pt_BR"}), chosen);
}

void TestTranslations::coreTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("minutes"); // of the timer that rang; 0 for the alarm
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("rang");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tip"); // the alarm is off at start
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("presets"); // what a screen reader says of the 1 and 5 minute buttons
    QTest::newRow("English") << "" << 10 << "Timer of 10 minutes"
                             << "Rang at "
                             << "Show Vakto"
                             << "Alarm OFF"
                             << "E&xit"
                             << "Timer 1 minute|Timer 5 minutes";
    // Rows for 1 and several minutes exercise both the singular and plural forms of each
    // language's %n text.
    QTest::newRow("English, 1 minute") << "" << 1 << "Timer of 1 minute"
                                       << "Rang at "
                                       << "Show Vakto"
                                       << "Alarm OFF"
                                       << "E&xit"
                                       << "Timer 1 minute|Timer 5 minutes";
    QTest::newRow("de, 1 minute") << "de" << 1 << "Timer von 1 Minute"
                                  << "Geklingelt um "
                                  << "Vakto anzeigen"
                                  << "Wecker AUS"
                                  << "&Beenden"
                                  << "Timer 1 Minute|Timer 5 Minuten";
    QTest::newRow("de, 10 minutes") << "de" << 10 << "Timer von 10 Minuten"
                                    << "Geklingelt um "
                                    << "Vakto anzeigen"
                                    << "Wecker AUS"
                                    << "&Beenden"
                                    << "Timer 1 Minute|Timer 5 Minuten";
    QTest::newRow("fr, 2 minutes") << "fr" << 2 << "Minuteur de 2 minutes"
                                   << "A sonné à "
                                   << "Afficher Vakto"
                                   << "Alarme DÉSACTIVÉE"
                                   << "&Quitter"
                                   << "Minuteur 1 minute|Minuteur 5 minutes";
    QTest::newRow("es, 1 minute") << "es" << 1 << "Temporizador de 1 minuto"
                                  << "Sonó a las "
                                  << "Mostrar Vakto"
                                  << "Alarma DESACTIVADA"
                                  << "&Salir"
                                  << "Temporizador 1 minuto|Temporizador 5 minutos";
    QTest::newRow("nl, 45 minutes") << "nl" << 45 << "Timer van 45 minuten"
                                    << "Ging af om "
                                    << "Vakto tonen"
                                    << "Wekker UIT"
                                    << "A&fsluiten"
                                    << "Timer 1 minuut|Timer 5 minuten";
    QTest::newRow("pt_BR, the alarm") << "pt_BR" << 0 << "Alarme"
                                      << "Tocou às "
                                      << "Mostrar o Vakto"
                                      << "Alarme DESLIGADO"
                                      << "Sa&ir"
                                      << "Temporizador 1 minuto|Temporizador 5 minutos";
}

void TestTranslations::coreTexts() {
    // The core says its texts in the language whose catalogue is installed before it is built, as
    // main() installs it: the tray menu and tooltip, the notice of a ring, the names a screen reader
    // speaks, plurals included.
    QFETCH(QString, language);
    QFETCH(int, minutes);
    QTranslator catalogue;
    // English rows install nothing, so the core keeps its source texts.
    if (!language.isEmpty()) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/vakto_") + language + QStringLiteral(".qm")));
        QVERIFY(QCoreApplication::installTranslator(&catalogue));
    }
    Harness h;
    QVERIFY(h.start());
    // Set after start() so RingNoticeFor builds this row's notice rather than whatever the harness
    // started with.
    h.v->alarm.timerMinutes = std::int16_t(minutes);
    const RingNotice n = RingNoticeFor(*h.v, false);
    const QString presets = AccessName(*h.v, AccessIndex(*h.v, "preset1")) + QLatin1Char('|') +
                            AccessName(*h.v, AccessIndex(*h.v, "preset3"));
    // Removed before any check, because a failing QTEST returns early and the local translator
    // would otherwise stay installed for later rows; every translated text was already captured
    // above.
    QCoreApplication::removeTranslator(&catalogue);
    QTEST(n.summary, "summary");
    QFETCH(QString, rang);
    // Only the fixed opening is compared; the rest of the body is not checked.
    QVERIFY2(n.body.startsWith(rang), qPrintable(n.body));
    QTEST(n.showAction, "action");
    QTEST(h.tray.tip, "tip");
    // The caption is compared with its '&', so the translation's accelerator position is checked
    // too.
    QTEST(h.v->depot.mnuTray[mnuExit].caption, "exit");
    QTEST(presets, "presets");
}

// Runs the tests under a QCoreApplication, with no windowing.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
