#include "host/Pictures.h"

#include "host/Fatal.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <vector>

namespace host {
namespace {

int fileReads = 0;

// The fatal message; the callers then give up on the picture (the program is
// on its way out).
void unreadable(const QString& path, const QString& reason) {
    fatal(QStringLiteral("Het bestand \"%1\" kan niet gelezen worden (%2).\nHet programma stopt.")
              .arg(QDir::toNativeSeparators(path), reason));
}

bool isResource(const QString& path) { return path.startsWith(QLatin1String(":/")); }

std::optional<QByteArray> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable(path, file.errorString());
        return std::nullopt;
    }
    if (!isResource(path))
        ++fileReads;
    return file.readAll();
}

// Decoders fill a picture cut off halfway with grey and call it a success;
// these walks over the file's blocks tell whether its end is there.
bool jpegComplete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < n) {
        if (p[i] != 0xFF)
            return false;
        const uchar marker = p[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > n)
            return false;
        const qsizetype length = (p[i] << 8) | p[i + 1];
        if (length < 2 || i + length > n)
            return false;
        i += length;
        if (marker == 0xDA) {
            // Entropy-coded data runs to the next marker that is not a
            // stuffed byte or a restart.
            for (;; ++i) {
                if (i + 1 >= n)
                    return false;
                const uchar next = p[i + 1];
                if (p[i] == 0xFF && next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7))
                    break;
            }
        }
    }
    return false;
}

bool gifComplete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    if (n < 13)
        return false;
    qsizetype i = 13;
    if (p[10] & 0x80)
        i += 3 * (2 << (p[10] & 7));
    auto skipBlocks = [&] {
        for (;;) {
            if (i >= n)
                return false;
            const int size = p[i++];
            if (size == 0)
                return true;
            i += size;
        }
    };
    for (;;) {
        if (i >= n)
            return false;
        const uchar block = p[i++];
        if (block == 0x3B)
            return true;
        if (block == 0x21) {
            ++i; // label
        } else if (block == 0x2C) {
            if (i + 9 > n)
                return false;
            const uchar flags = p[i + 8];
            i += 9;
            if (flags & 0x80)
                i += 3 * (2 << (flags & 7));
            ++i; // LZW code size
        } else {
            return false;
        }
        if (!skipBlocks())
            return false;
    }
}

bool pngComplete(const QByteArray& data) {
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 8;
    while (i + 8 <= n) {
        const qsizetype length = (qsizetype(p[i]) << 24) | (p[i + 1] << 16) | (p[i + 2] << 8) | p[i + 3];
        if (data.mid(i + 4, 4) == "IEND")
            return i + 12 <= n;
        i += 12 + length;
    }
    return false;
}

bool complete(const QByteArray& data) {
    if (data.startsWith("\xFF\xD8"))
        return jpegComplete(data);
    if (data.startsWith("GIF8"))
        return gifComplete(data);
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return pngComplete(data);
    return true; // other formats: the decoder's own error is all there is
}

// Decodes the file at `size` (its own size when empty) or stops the program
// (and gives a null picture).
QImage decode(const QString& path, QSize size = QSize()) {
    std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes)
        return QImage();
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        unreadable(path, reader.errorString());
        return QImage();
    }
    if (!complete(*bytes)) {
        unreadable(path, QStringLiteral("het bestand is niet compleet"));
        return QImage();
    }
    return image;
}

// Sources of one named picture, valid while the named file keeps its size and time.
struct SourceList {
    qint64 bytes = -1;
    QDateTime modified;
    QList<PictureSource> sources;
};

QHash<QString, SourceList>& sourceLists() {
    static QHash<QString, SourceList> c;
    return c;
}

// hidpi.txt of one folder: named file -> its fingerprint and larger versions.
struct LargerEntry {
    QByteArray sha1;
    QList<PictureSource> larger;
};
struct LargerList {
    QDateTime modified;
    bool exists = false;
    QHash<QString, LargerEntry> entries;
};

QHash<QString, LargerList>& largerLists() {
    static QHash<QString, LargerList> c;
    return c;
}

const LargerList& largerListOf(const QString& folder) {
    const QFileInfo info(folder + QStringLiteral("/hidpi.txt"));
    LargerList& list = largerLists()[folder];
    if (list.exists == info.exists() && (!list.exists || list.modified == info.lastModified()))
        return list;
    list = LargerList();
    list.exists = info.exists();
    if (!list.exists)
        return list;
    list.modified = info.lastModified();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return list; // no larger versions, the named files still show
    ++fileReads;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields.size() % 2 != 0)
            continue;
        LargerEntry entry;
        entry.sha1 = fields[1];
        for (int k = 2; k + 1 < fields.size(); k += 2) {
            const QList<QByteArray> wh = fields[k + 1].split('x');
            if (wh.size() == 2)
                entry.larger.append({folder + QLatin1Char('/') + QString::fromUtf8(fields[k]),
                                     QSize(wh[0].toInt(), wh[1].toInt())});
        }
        list.entries.insert(QString::fromUtf8(fields[0]), entry);
    }
    return list;
}

QSize headerSize(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QList<PictureSource> resourceSources(const QString& path) {
    QList<PictureSource> sources;
    const QSize own = QImageReader(path).size();
    if (!own.isValid()) {
        unreadable(path, QStringLiteral("geen afbeelding"));
        return sources;
    }
    sources.append({path, own});
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    for (int n = 2; n <= 4; ++n) {
        const QString larger = path.left(dot) + QStringLiteral("@%1x").arg(n) + path.mid(dot);
        if (QFile::exists(larger))
            sources.append({larger, QImageReader(larger).size()});
    }
    return sources;
}

QList<PictureSource> fileSources(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        unreadable(path, QStringLiteral("het bestand ontbreekt"));
        return {};
    }
    SourceList& list = sourceLists()[path];
    if (list.bytes == info.size() && list.modified == info.lastModified())
        return list.sources;
    const std::optional<QByteArray> read = readBytes(path);
    if (!read)
        return {};
    const QByteArray& bytes = *read;
    const QSize own = headerSize(bytes);
    if (!own.isValid()) {
        unreadable(path, QStringLiteral("geen afbeelding"));
        return {};
    }
    QList<PictureSource> sources{{path, own}};
    const LargerList& larger = largerListOf(info.absolutePath());
    const auto entry = larger.entries.constFind(info.fileName());
    if (entry != larger.entries.constEnd() &&
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() == entry->sha1) {
        for (const PictureSource& source : entry->larger)
            if (QFileInfo::exists(source.path))
                sources.append(source);
    }
    std::stable_sort(sources.begin(), sources.end(), [](const PictureSource& a, const PictureSource& b) {
        return qint64(a.size.width()) * a.size.height() < qint64(b.size.width()) * b.size.height();
    });
    list = {info.size(), info.lastModified(), sources};
    return sources;
}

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

QPixmap loadPicture(const QString& path) { return QPixmap::fromImage(decode(path)); }

QPixmap builtInPicture(const QString& path) { return QFile::exists(path) ? QPixmap(path) : QPixmap(); }

void clearPictureCache() {
    sourceLists().clear();
    largerLists().clear();
    sized().entries.clear();
    sized().bytes = 0;
}

QList<PictureSource> pictureSources(const QString& path) {
    return isResource(path) ? resourceSources(path) : fileSources(path);
}

PictureSource pickPictureSource(const QString& path, QSize devicePixels) {
    const QList<PictureSource> sources = pictureSources(path);
    for (const PictureSource& source : sources)
        if (source.size.width() >= devicePixels.width() && source.size.height() >= devicePixels.height())
            return source;
    return sources.isEmpty() ? PictureSource() : sources.last();
}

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
    // A large picture whose source is at most an eighth larger than asked
    // is kept at the source's size and stretched when drawn: decoding it to
    // the size asked would hold the source's pixels and the scaled ones at
    // once, the peak of the game's memory on a big screen.
    const bool large = qint64(devicePixels.width()) * devicePixels.height() * 4 > cache.limit / 4;
    const bool close = source.size.width() >= devicePixels.width() && source.size.height() >= devicePixels.height() &&
                       qint64(source.size.width()) * 8 <= qint64(devicePixels.width()) * 9 &&
                       qint64(source.size.height()) * 8 <= qint64(devicePixels.height()) * 9;
    QPixmap pixmap = QPixmap::fromImage(decode(source.path, large && close ? QSize() : devicePixels));
    if (pixmap.isNull())
        return pixmap;
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // One size per picture: the size it had before is no longer on screen.
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        if (it->path == path && it->ratio == devicePixelRatio) {
            cache.bytes -= SizedCache::weight(it->pixmap);
            it = cache.entries.erase(it);
        } else {
            ++it;
        }
    }
    // Large pictures (a start picture on a big screen) are held only by the
    // control that shows them, so they are gone once it lets them go.
    const qint64 weight = SizedCache::weight(pixmap);
    if (weight <= cache.limit / 4) {
        cache.trim(weight);
        cache.entries.push_back({path, devicePixels, devicePixelRatio, source.path, pixmap, ++cache.clock});
        cache.bytes += weight;
    }
    return pixmap;
}

void setPictureCacheLimit(qint64 bytes) {
    sized().limit = bytes;
    sized().trim(0);
}

qint64 pictureCacheLimit() { return sized().limit; }
qint64 pictureCacheBytes() { return sized().bytes; }

int pictureFileReads() { return fileReads; }

} // namespace host
