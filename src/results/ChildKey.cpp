#include "results/ChildKey.h"

#include <QSet>

namespace results {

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
