#include "results/ChildKey.h"

#include <QSet>

namespace results {

QString childKey(const QString& name) {
    const QString trimmed = name.trimmed();
    QString key;
    key.reserve(trimmed.size());
    // Letter by letter: a letter never becomes two, as in PostgreSQL's lower().
    // Qt leaves the one letter whose full lower case is two letters as it is;
    // its one-letter lower case is a plain i.
    constexpr char32_t kCapitalIWithDot = 0x130;
    for (const char32_t letter : trimmed.toUcs4())
        key += QChar::fromUcs4(letter == kCapitalIWithDot ? U'i' : QChar::toLower(letter));
    return key;
}

QString knownSpelling(const QString& typed, const QStringList& known) {
    const QString key = childKey(typed);
    for (const QString& name : known)
        if (childKey(name) == key)
            return name;
    return typed.trimmed();
}

QStringList namesToPick(const QStringList& names, const QString& nobody, int limit) {
    QStringList picked;
    QSet<QString> seen{childKey(nobody)};
    for (const QString& name : names) {
        if (picked.size() >= limit)
            break;
        const QString key = childKey(name);
        if (key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        picked << name.trimmed();
    }
    return picked;
}

} // namespace results
