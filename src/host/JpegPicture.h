// Large colour JPEG pictures decoded straight into three bytes a pixel at the
// size shown, a row at a time: never the whole picture at four bytes a pixel,
// nor at two sizes at once.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace host {

struct JpegResult {
    // The picture in Format_RGB888 at the size asked; null when the data is
    // not a colour JPEG this decoder takes (see `unsupported`) or is broken.
    QImage image;
    // Not a JPEG, not three components, or larger than its source asked:
    // the general decoder is the one to use.
    bool unsupported = false;
    QString error;
};

// Decodes `data` at `size` (its own size when empty); at a smaller size each
// shown pixel is the average of the source area it covers.
JpegResult decodeJpegRgb(const QByteArray& data, QSize size);

} // namespace host
