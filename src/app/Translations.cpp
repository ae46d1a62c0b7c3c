// SPDX-License-Identifier: GPL-3.0-or-later
// Loads and installs the translators of a locale.
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orv {

Translations::Translations(const QLocale &locale)
{
    // English is the language the texts are written in: only the forms of its plurals are loaded,
    // and none of Qt's files, also where Qt ships one.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        m_programLoaded = m_program.load(u":/i18n/orvane_en.qm"_qs);
        if (m_programLoaded) {
            QCoreApplication::installTranslator(&m_program);
        }
        return;
    }
    // Without Debian's qt6-translations-l10n the file is missing and Qt's words stay English.
    m_qtLoaded = m_qt.load(locale, u"qtbase"_qs, u"_"_qs, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded) {
        QCoreApplication::installTranslator(&m_qt);
    }
    m_programLoaded = m_program.load(locale, u"orvane"_qs, u"_"_qs, u":/i18n"_qs);
    if (m_programLoaded) {
        QCoreApplication::installTranslator(&m_program);
    }
}

Translations::~Translations()
{
    if (m_programLoaded) {
        QCoreApplication::removeTranslator(&m_program);
    }
    if (m_qtLoaded) {
        QCoreApplication::removeTranslator(&m_qt);
    }
}

} // namespace orv
