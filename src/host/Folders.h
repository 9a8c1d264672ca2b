// The two folders the program knows: its own (beside the executable) and the current one.
#pragma once

#include <QString>

namespace host {

// Folder of the executable, without a trailing separator.
QString programFolder();
// Current folder of the process, without a trailing separator.
QString currentFolder();

// Tests point the program folder at a folder of their own.
void setProgramFolderForTesting(const QString& folder);

} // namespace host
