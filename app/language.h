// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the program's texts: the first of the user's languages that the program speaks.

#include <QString>
#include <QStringList>

class QCoreApplication;

// uiLanguages: the user's languages, most wanted first, as QLocale::uiLanguages() gives them
// ("de-DE", "de", "pt-BR"); available: the languages of the catalogues shipped ("de", "pt_BR").
// Returns the catalogue's language, or an empty string for the program's own English, which ends
// the search: a user who lists English before another language gets English.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// Installs the program's catalogue (from the resources, :/i18n/vakto_<language>.qm) and Qt's own
// (qtbase_<language>.qm, for its dialogs' buttons) for the user's language: LANGUAGE, else LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them. Returns the language chosen, empty for English.
QString InstallTranslations(QCoreApplication& app);
