// Pictures decoded at the size shown, the smaller ones kept in a cache
// bounded in bytes.
#include "host/Pictures.h"

#include "host/PictureFiles.h"

#include <algorithm>
#include <vector>

namespace host {
namespace {

// Decoded pictures at the sizes recently shown, least recently used first out.
struct Decoded {
    QString path;
    QSize size;
    qreal ratio;
    QString source;
    QPixmap pixmap;
    quint64 used;
};

struct SizedCache {
    std::vector<Decoded> entries;
    qint64 limit = 8 * 1024 * 1024;
    qint64 bytes = 0;
    quint64 clock = 0;

    static qint64 weight(const QPixmap& p) { return qint64(p.width()) * p.height() * 4; }

    void trim(qint64 room) {
        while (!entries.empty() && bytes + room > limit) {
            auto oldest = std::min_element(entries.begin(), entries.end(),
                                           [](const Decoded& a, const Decoded& b) { return a.used < b.used; });
            bytes -= weight(oldest->pixmap);
            entries.erase(oldest);
        }
    }
};

SizedCache& sized() {
    static SizedCache c;
    return c;
}

} // namespace

void pictures::clearDecoded() {
    sized().entries.clear();
    sized().bytes = 0;
}

namespace {

bool isLarge(QSize devicePixels, qint64 cacheLimit) {
    return qint64(devicePixels.width()) * devicePixels.height() * 4 > cacheLimit / 4;
}

// The size to decode at where the general decoder does it (large colour JPEGs
// come at the size asked). A large picture whose source is at most an eighth
// larger than asked is kept at the source's size and stretched when drawn:
// decoding it to the size asked would hold the source's pixels and the scaled
// ones at once, the peak of the game's memory on a big screen.
QSize decodeSize(const PictureSource& source, QSize devicePixels, bool large) {
    const bool close = source.size.width() >= devicePixels.width() && source.size.height() >= devicePixels.height() &&
                       qint64(source.size.width()) * 8 <= qint64(devicePixels.width()) * 9 &&
                       qint64(source.size.height()) * 8 <= qint64(devicePixels.height()) * 9;
    return large && close ? QSize() : devicePixels;
}

// Every size of the picture at this pixel ratio: the size it had before is no
// longer on screen, and goes before the new one is decoded (a start picture is
// first read at the size of the window not yet maximised).
void forget(SizedCache& cache, const QString& path, qreal ratio) {
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        if (it->path == path && it->ratio == ratio) {
            cache.bytes -= SizedCache::weight(it->pixmap);
            it = cache.entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Keeps a picture just decoded. Large pictures (a start picture on a big
// screen) are held only by the control that shows them, so they are gone once
// it lets them go.
void remember(SizedCache& cache, Decoded decoded) {
    const qint64 weight = SizedCache::weight(decoded.pixmap);
    if (weight > cache.limit / 4)
        return;
    cache.trim(weight);
    decoded.used = ++cache.clock;
    cache.entries.push_back(std::move(decoded));
    cache.bytes += weight;
}

// A large opaque picture is held in three bytes a pixel rather than four
// (converted in place, never held twice); it is drawn the same, a little
// slower, and seldom: a start picture is shown once a round.
QPixmap toPixmap(QImage image, bool large) {
    if (large && !image.hasAlphaChannel() && image.depth() == 32)
        image.convertTo(QImage::Format_RGB888);
    if (image.format() == QImage::Format_RGB888)
        return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap loadPictureAt(const QString& path, QSize devicePixels, qreal devicePixelRatio) {
    const PictureSource source = pickPictureSource(path, devicePixels);
    if (source.path.isEmpty())
        return QPixmap();
    if (devicePixels.isEmpty())
        devicePixels = source.size;
    SizedCache& cache = sized();
    for (Decoded& d : cache.entries) {
        if (d.path == path && d.size == devicePixels && d.ratio == devicePixelRatio && d.source == source.path) {
            d.used = ++cache.clock;
            return d.pixmap;
        }
    }
    forget(cache, path, devicePixelRatio);
    const bool large = isLarge(devicePixels, cache.limit);
    const QSize decoded = decodeSize(source, devicePixels, large);
    QPixmap pixmap = toPixmap(large ? pictures::decodeLarge(source.path, devicePixels, decoded)
                                    : pictures::decode(source.path, decoded),
                              large);
    if (pixmap.isNull())
        return pixmap;
    pixmap.setDevicePixelRatio(devicePixelRatio);
    remember(cache, {path, devicePixels, devicePixelRatio, source.path, pixmap, 0});
    return pixmap;
}

void setPictureCacheLimit(qint64 bytes) {
    sized().limit = bytes;
    sized().trim(0);
}

qint64 pictureCacheLimit() { return sized().limit; }
qint64 pictureCacheBytes() { return sized().bytes; }

} // namespace host
