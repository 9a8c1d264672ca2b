// What the picture sources and the cache share: reading a picture file, or
// stopping the program with a message that names it. Inside host only.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace host::pictures {

// The fatal message; the callers then give up on the picture (the program is
// on its way out).
void unreadable(const QString& path, const QString& reason);
bool isResource(const QString& path);
// The file's bytes, counted as a read from disk unless it is built in.
std::optional<QByteArray> readBytes(const QString& path);
void countFileRead();
// Decodes the file at `size` (its own size when empty) or stops the program
// (and gives a null picture).
QImage decode(const QString& path, QSize size = QSize());
// A picture held only by the control that shows it: a colour JPEG straight
// into three bytes a pixel at `size`; any other at `otherwise` as decode().
QImage decodeLarge(const QString& path, QSize size, QSize otherwise);

// Each part's own memory of what it read.
void clearSourceLists();
void clearDecoded();

} // namespace host::pictures
