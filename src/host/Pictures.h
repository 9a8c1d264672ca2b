// Pictures from files: JPEG, GIF and PNG, never a silently empty or half
// picture. A picture is shown at any size from the smallest of its sources
// that is at least that large: the named file, or one of the larger versions
// the generator draws beside it (name@2x.png ... name@4x.jpg, listed in
// hidpi.txt with the fingerprint of the named file they belong to).
#pragma once

#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace host {

// Loads the file or stops the program with a message that names it.
QPixmap loadPicture(const QString& path);

// A picture built into the program (":/art/..."); empty when it is not there,
// for pictures a screen can do without.
QPixmap builtInPicture(const QString& path);

// Drops every decoded picture and every list of sources.
void clearPictureCache();

struct PictureSource {
    QString path;
    QSize size; // in pixels
};

// The named file, and its larger versions while the named file is the one
// they were drawn with (a replaced file wins); smallest first. Resources
// (":/art/x.png") have theirs as ":/art/x@Nx.png". A missing named file is fatal.
QList<PictureSource> pictureSources(const QString& path);
// The smallest source at least devicePixels in both directions, else the largest.
PictureSource pickPictureSource(const QString& path, QSize devicePixels);

// The picture stretched to devicePixels, decoded at that size from
// pickPictureSource, with the given device pixel ratio set; a large picture
// whose source is at most an eighth larger comes at the source's size, to
// be stretched when drawn, and a large opaque one in three bytes a pixel
// (drawn the same as in four). Recently used
// sizes of the smaller pictures (up to a quarter of the limit each: card
// faces, icons) stay in a small cache, bounded in bytes, least recently used
// out first; what a control shows it holds itself.
QPixmap loadPictureAt(const QString& path, QSize devicePixels, qreal devicePixelRatio = 1.0);

void setPictureCacheLimit(qint64 bytes);
qint64 pictureCacheLimit();
qint64 pictureCacheBytes();

// How many times a picture file or a list of sources was read from disk
// since the start: a seam for tests that must see no reads.
int pictureFileReads();

} // namespace host
