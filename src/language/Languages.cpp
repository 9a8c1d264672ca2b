/*
 * Lists the eight languages the program offers and matches locale names to them by their leading
 * two letters. choose prefers the stored setting over the desktop's list; ownName, voice and
 * locale fall back to the code itself, kSourceCode or Dutch when nothing matches.
 */
#include "language/Languages.h"

namespace language {

const std::array<Language, 8>& all() {
    static constexpr std::array<Language, 8> kLanguages{{
        {"nl", "Nederlands", "nl", QLocale::Dutch},
        {"en", "English", "en", QLocale::English},
        {"de", "Deutsch", "de", QLocale::German},
        {"fr", "Français", "fr", QLocale::French},
        {"tr", "Türkçe", "tr", QLocale::Turkish},
        {"pl", "Polski", "pl", QLocale::Polish},
        {"uk", "Українська", "uk", QLocale::Ukrainian},
        {"ar", "العربية", "ar", QLocale::Arabic},
    }};
    return kLanguages;
}

const Language* find(QStringView code) {
    // The language part of a locale name: up to '_', '-', '.' or '@'.
    qsizetype end = 0;
    // "en_GB.UTF-8" stops at '_' and gives "en". "eng" gives three letters and matches nothing,
    // and so does an empty name.
    while (end < code.size() && code[end].isLetter())
        ++end;
    const QStringView part = code.left(end);
    if (part.size() != 2)
        return nullptr;
    for (const Language& language : all()) {
        // Matching ignores case, so "NL" finds Dutch.
        if (part.compare(QLatin1String(language.code), Qt::CaseInsensitive) == 0)
            return &language;
    }
    return nullptr;
}

QString fromDesktop(const QStringList& uiLanguages) {
    // The first name in the desktop's order that matches wins; later ones are not looked at.
    for (const QString& name : uiLanguages) {
        if (const Language* language = find(name))
            return QString::fromLatin1(language->code);
    }
    return QString::fromLatin1(kSourceCode);
}

QString choose(const QString& setting, const QStringList& uiLanguages) {
    if (const Language* language = find(setting))
        return QString::fromLatin1(language->code);
    return fromDesktop(uiLanguages);
}

QString ownName(const QString& code) {
    const Language* language = find(code);
    // An unknown code is returned unchanged as its own name.
    return language ? QString::fromUtf8(language->ownName) : code;
}

QString voice(const QString& code) {
    const Language* language = find(code);
    return QString::fromLatin1(language ? language->voice : kSourceCode);
}

QLocale locale(const QString& code) {
    const Language* language = find(code);
    return QLocale(language ? language->locale : QLocale::Dutch);
}

} // namespace language
