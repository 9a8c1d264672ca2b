// How a typed name finds its child again, and which names a child can pick.
#pragma once

#include <QString>
#include <QStringList>

namespace results {

// "Sanne", "sanne" and " Sanne " are one child: the name case-folded, with the
// blanks at its ends cut off.
inline QString childKey(const QString& name) { return name.trimmed().toCaseFolded(); }

// The child a typed name is: the spelling of the first known name with the
// same key, else the typed name with the blanks at its ends cut off.
QString knownSpelling(const QString& typed, const QStringList& known);

// The names to pick from: the given lists in order, each child once (its
// first spelling), blank names and `nobody` left out, at most limit.
QStringList namesToPick(const QStringList& names, const QString& nobody, int limit);

} // namespace results
