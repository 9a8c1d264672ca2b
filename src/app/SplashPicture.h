// The splash's first frame kept between runs: drawn once, with its texts,
// fonts and logo, and read back whole at the next start, so the first frame
// needs no fonts. A picture is shown only for the same key (everything the
// picture depends on that can be known without drawing it) and only whole:
// a file cut short, damaged or made for another key reads as none.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace app::splashpicture {

// The picture kept in path for key; null when there is none for it.
QImage read(const QString& path, const QByteArray& key);
// Keeps picture (any format; kept as RGB32) for key, replacing the file whole
// or not at all. False when it could not be written.
bool write(const QString& path, const QByteArray& key, const QImage& picture);

// Signs that the fonts or their configuration changed since a picture was
// kept: the modification times of the folders fontconfig keeps its caches
// and its configuration in, and of the usual font folders. Read without
// fontconfig, which may still be loading.
QByteArray fontSigns();
// The program as built and installed: its version, its executable's size
// and time, and Qt's version.
QByteArray programSigns();

} // namespace app::splashpicture
