// How a typed name finds its child again.
#pragma once

#include <QString>

namespace results {

// "Sanne", "sanne" and " Sanne " are one child: the name case-folded, with the
// blanks at its ends cut off.
inline QString childKey(const QString& name) { return name.trimmed().toCaseFolded(); }

} // namespace results
