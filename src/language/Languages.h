// The languages the game speaks: their codes, their own names and their
// voices, and which one a run uses.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace language {

struct Language {
    // Two letters, as in the setting game/language and the translation files.
    const char* code;
    // The language's name in the language itself (UTF-8), as a child's
    // parent recognises it: never a flag.
    const char* ownName;
    // espeak-ng's voice for it.
    const char* voice;
    QLocale::Language locale;
};

// The texts in the source are Dutch.
inline constexpr const char* kSourceCode = "nl";

const std::array<Language, 8>& all();

// "de", "DE", "de_BE", "de-AT", "de_DE.UTF-8" all find German; nullptr when
// the game has no translation for it.
const Language* find(QStringView code);

// The first of the desktop's languages (QLocale::system().uiLanguages(), read
// from LANGUAGE, LC_ALL, LC_MESSAGES and LANG) the game speaks, else Dutch.
QString fromDesktop(const QStringList& uiLanguages);

// The setting's language when it names one the game speaks, else the
// desktop's; always one of all().
QString choose(const QString& setting, const QStringList& uiLanguages);

// The language's own name; the code itself when it is none of ours.
QString ownName(const QString& code);
// espeak-ng's voice; Dutch's for a code that is none of ours.
QString voice(const QString& code);
// Dates and numbers as the language writes them.
QLocale locale(const QString& code);

} // namespace language
