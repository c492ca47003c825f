// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
    // Each wanted language is tried in order, and the first one that is English, or that has a
    // catalogue for its language and country or else its language alone, ends the search. For
    // example, "pt-BR" with only "pt" shipped misses "pt_BR" and then returns "pt".
    for (QString wanted : uiLanguages) {
        // "pt-BR", "pt_BR.UTF-8", "de_DE@euro": the language and the country, nothing more.
        wanted = wanted.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The language is lowercased so that "C" and "POSIX" compare as "c" and "posix" below.
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        const QString country = wanted.section(QLatin1Char('_'), 1, 1).toUpper();
        // An entry such as "_BR" has no language and is skipped.
        if (language.isEmpty()) continue;
        // The program's texts are English; "C" and "POSIX" are the untranslated locale.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QString();
        const QString full = country.isEmpty() ? language : language + QLatin1Char('_') + country;
        if (available.contains(full)) return full;
        if (available.contains(language)) return language;
    }
    return QString();
}

QString InstallTranslations(QCoreApplication& app) {
    QStringList available;
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("vakto_*.qm")}, QDir::Files);
    for (const QString& file : files)
        available << file.mid(6, file.size() - 6 - 3); // vakto_<language>.qm
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), available);
    // For English no translator is installed.
    if (language.isEmpty()) return language;
    auto* own = new QTranslator(&app);
    // A catalogue that fails to load is not installed, but its language is still returned.
    if (own->load(QStringLiteral(":/i18n/vakto_") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(own);
    // Qt's own catalogue is optional (qt6-translations-l10n): without it its buttons stay English.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}
