// Pictures from files: JPEG and GIF, never a silently empty picture.
#pragma once

#include <QPixmap>
#include <QString>

namespace host {

// Loads the file or stops the program with a message that names it.
QPixmap loadPicture(const QString& path);

// As loadPicture, but keeps decoded pictures in memory; the file must still
// exist each time, so a picture removed while the game runs is still fatal.
QPixmap loadPictureCached(const QString& path);
void clearPictureCache();

} // namespace host
