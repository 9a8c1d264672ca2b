// Reading picture files: whole pictures or the program's fatal message.
#include "host/Pictures.h"

#include "host/Fatal.h"
#include "host/PictureFiles.h"
#include "host/JpegPicture.h"
#include "host/PictureFormats.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace host {
namespace {
// Counts readBytes calls on non-resource files and hidpi.txt reads through countFileRead;
// pictureFileReads reports the total.
int fileReads = 0;
} // namespace

// Every caller here still returns an empty result after calling this.
void pictures::unreadable(const QString& path, const QString& reason) {
    fatal(QCoreApplication::translate("host::Pictures", "Het bestand \"%1\" kan niet gelezen worden (%2).\nHet programma stopt.")
              .arg(QDir::toNativeSeparators(path), reason));
}

bool pictures::isResource(const QString& path) { return path.startsWith(QLatin1String(":/")); }

void pictures::countFileRead() { ++fileReads; }

std::optional<QByteArray> pictures::readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable(path, file.errorString());
        return std::nullopt;
    }
    // Resources are not counted, so a test that must see no disk reads may still load built-in
    // pictures.
    if (!isResource(path))
        ++fileReads;
    return file.readAll();
}

namespace {

// bytes is passed by non-const reference because QBuffer wraps a modifiable QByteArray. A size
// that is invalid or empty leaves the picture at its own size.
QImage decodeBytes(const QString& path, QByteArray& bytes, QSize size) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        pictures::unreadable(path, reader.errorString());
        return QImage();
    }
    return image;
}

bool complete(const QString& path, const QByteArray& bytes) {
    if (pictureComplete(bytes))
        return true;
    pictures::unreadable(path, QCoreApplication::translate("host::Pictures", "het bestand is niet compleet"));
    return false;
}

} // namespace

QImage pictures::decode(const QString& path, QSize size) {
    std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return QImage();
    QImage image = decodeBytes(path, *bytes, size);
    // The image is decoded first and checked for completeness second. A JPEG, GIF or PNG that is
    // cut off decodes without error, so only pictureComplete catches it.
    if (image.isNull() || !complete(path, *bytes))
        return QImage();
    return image;
}

QImage pictures::decodeLarge(const QString& path, QSize size, QSize otherwise) {
    std::optional<QByteArray> bytes = readBytes(path);
    // Here completeness is checked before any decode starts.
    if (!bytes || !complete(path, *bytes))
        return QImage();
    JpegResult jpeg = decodeJpegRgb(*bytes, size);
    // When decodeJpegRgb reports the data as unsupported, the general reader decodes it at
    // `otherwise` instead of `size`.
    if (jpeg.unsupported)
        return decodeBytes(path, *bytes, otherwise);
    if (jpeg.image.isNull())
        unreadable(path, jpeg.error);
    return std::move(jpeg.image);
}

QPixmap loadPicture(const QString& path) { return QPixmap::fromImage(pictures::decode(path)); }

// Not through QPixmap's own cache, which would keep a picture after the one
// screen that shows it (the splash's logo) is gone.
QPixmap builtInPicture(const QString& path) {
    return QFile::exists(path) ? QPixmap::fromImage(QImage(path)) : QPixmap();
}

void clearPictureCache() {
    // Clears both the lists of sources and the decoded pictures, so the next load reads the files
    // again.
    pictures::clearSourceLists();
    pictures::clearDecoded();
}

int pictureFileReads() { return fileReads; }

} // namespace host
