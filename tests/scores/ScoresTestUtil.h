// Small helpers shared by the score tests.
#pragma once

#include "scores/TopTen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <initializer_list>
#include <ostream>

namespace scorestest {

using scores::Entry;

// Places 1, 2, ... from the list; the rest keep the values of base.
inline scores::TopTen table(std::initializer_list<Entry> entries, scores::TopTen base = {}) {
    std::size_t k = 0;
    for (const Entry& e : entries)
        base[k++] = e;
    return base;
}

// A table whose every place is recognisable: "oud1" 91 2, ..., "oud10" 82 1.
inline scores::TopTen former() {
    scores::TopTen t;
    for (int k = 1; k <= scores::kEntries; ++k)
        t[k - 1] = {QStringLiteral("oud%1").arg(k), double(92 - k), 1 + k % 2};
    return t;
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace scorestest

namespace scores {
inline void PrintTo(const Entry& e, std::ostream* os) {
    *os << '"' << e.name.left(40).toStdString() << "\" " << e.score << ' ' << e.level;
}
inline void PrintTo(const TopTen& t, std::ostream* os) {
    for (int k = 1; k <= kEntries; ++k) {
        *os << "\n  " << k << ": ";
        PrintTo(t[k - 1], os);
    }
}
} // namespace scores
