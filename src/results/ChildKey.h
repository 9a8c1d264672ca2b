// How a typed name finds its child again, and which names a child can pick.
#pragma once

#include <QString>
#include <QStringList>

namespace results {

// "Sanne", "sanne", " Sanne " and "Sanne<tab>" are one child: the name
// without the white space at its ends (every character Unicode calls a space,
// tabs and line breaks too), each letter in lower case by Unicode's
// one-letter mapping. The classroom server's telkiran.child_key (in
// packaging/postgresql/telkiran.sql) is the same rule; change both or neither.
QString childKey(const QString& name);

// The child a typed name is: the spelling of the first known name with the
// same key, else the typed name with the blanks at its ends cut off.
QString knownSpelling(const QString& typed, const QStringList& known);

// The names to pick from: the given lists in order, each child once (its
// first spelling), blank names and `nobody` left out, at most limit.
QStringList namesToPick(const QStringList& names, const QString& nobody, int limit);

} // namespace results
