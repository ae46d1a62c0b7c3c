// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's language: Qt's own words and the program's, for a locale.
#pragma once

#include <QLocale>
#include <QTranslator>

namespace orv {

// While it lives, Qt's dialogs and buttons (qtbase_*.qm from Qt's translations folder) and the
// program's texts (embedded orvane_*.qm) speak the language of the locale. Under English or C
// only the forms of the program's plurals are installed ("1 section differs"), every other text
// staying as written; under a language without a translation nothing is.
class Translations {
public:
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's own texts are translated, in English their plurals (Qt's may be while
    // these are not).
    bool programTranslated() const { return m_programLoaded; }

private:
    QTranslator m_qt;
    QTranslator m_program;
    bool m_qtLoaded = false;
    bool m_programLoaded = false;
};

} // namespace orv
