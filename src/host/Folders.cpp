/*
 * Gives the executable's folder and the current folder as paths without a trailing slash; a folder
 * set for testing takes the executable's place.
 */
#include "host/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace host {
namespace {
QString& overrideFolder() {
    // Empty means no override is set.
    static QString folder;
    return folder;
}

QString withoutTrailingSeparator(QString path) {
    // Stops at one character so the root "/" stays whole; "/a//" becomes "/a".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    // From the executable itself, never from the current folder.
    QString dir = QCoreApplication::applicationDirPath();
    // Falls back to the folder of the /proc/self/exe link's target when Qt gives no path.
    if (dir.isEmpty())
        dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return withoutTrailingSeparator(dir);
}

QString currentFolder() { return withoutTrailingSeparator(QDir::currentPath()); }

void setProgramFolderForTesting(const QString& folder) { overrideFolder() = withoutTrailingSeparator(folder); }

} // namespace host
