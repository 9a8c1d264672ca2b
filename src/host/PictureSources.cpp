// The sources of a picture: the named file and, while it is the file they
// were drawn with, its larger versions listed in hidpi.txt.
#include "host/Pictures.h"

#include "host/PictureFiles.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <algorithm>

namespace host {
namespace {

using pictures::unreadable;

// Sources of one named picture, valid while the named file keeps its size and time.
struct SourceList {
    // A size of -1 never equals a file's size, so a fresh entry made by sourceLists()[path] never
    // passes the cache check in fileSources.
    qint64 bytes = -1;
    QDateTime modified;
    QList<PictureSource> sources;
};

// A function-local static, built on first use and emptied only by pictures::clearSourceLists
// together with largerLists.
QHash<QString, SourceList>& sourceLists() {
    static QHash<QString, SourceList> c;
    return c;
}

// hidpi.txt of one folder: named file -> its fingerprint and larger versions.
struct LargerEntry {
    // Kept as the hex text from hidpi.txt and compared byte for byte with QCryptographicHash's
    // lowercase hex, so a fingerprint written in uppercase never matches.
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
    // The parsed list is reused while hidpi.txt is still absent, or still present with the same
    // modification time; a file that appears, vanishes or changes is read again.
    if (list.exists == info.exists() && (!list.exists || list.modified == info.lastModified()))
        return list;
    list = LargerList();
    list.exists = info.exists();
    if (!list.exists)
        return list;
    list.modified = info.lastModified();
    QFile file(info.filePath());
    // The emptied list keeps the file's time, so a file that cannot be opened is not tried again
    // until that time changes.
    if (!file.open(QIODevice::ReadOnly))
        return list; // no larger versions, the named files still show
    pictures::countFileRead();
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
            // A size without exactly one 'x' drops only that pair; digits that do not parse give
            // toInt's 0.
            const QList<QByteArray> wh = fields[k + 1].split('x');
            if (wh.size() == 2)
                entry.larger.append({folder + QLatin1Char('/') + QString::fromUtf8(fields[k]),
                                     QSize(wh[0].toInt(), wh[1].toInt())});
        }
        // A later line for the same name replaces an earlier one.
        list.entries.insert(QString::fromUtf8(fields[0]), entry);
    }
    return list;
}

QSize headerSize(const QByteArray& bytes) {
    // QBuffer needs a modifiable array, hence the copy. QImageReader::size reads only the header
    // and gives an invalid size for data it cannot read.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).size();
}

QList<PictureSource> resourceSources(const QString& path) {
    QList<PictureSource> sources;
    // Resource sources are not cached: each call asks the headers again.
    const QSize own = QImageReader(path).size();
    if (!own.isValid()) {
        unreadable(path, QCoreApplication::translate("host::Pictures", "geen afbeelding"));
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
        unreadable(path, QCoreApplication::translate("host::Pictures", "het bestand ontbreekt"));
        return {};
    }
    SourceList& list = sourceLists()[path];
    if (list.bytes == info.size() && list.modified == info.lastModified())
        return list.sources;
    // readBytes has already reported the failure through unreadable.
    const std::optional<QByteArray> read = pictures::readBytes(path);
    if (!read)
        return {};
    const QByteArray& bytes = *read;
    const QSize own = headerSize(bytes);
    if (!own.isValid()) {
        unreadable(path, QCoreApplication::translate("host::Pictures", "geen afbeelding"));
        return {};
    }
    QList<PictureSource> sources{{path, own}};
    // hidpi.txt is read from the named file's own folder and looked up by the bare file name.
    const LargerList& larger = largerListOf(info.absolutePath());
    const auto entry = larger.entries.constFind(info.fileName());
    // Larger versions are added only when the named file's SHA-1 matches the listed fingerprint,
    // so a replaced named file is shown alone. Listed files that no longer exist are skipped.
    if (entry != larger.entries.constEnd() &&
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex() == entry->sha1) {
        for (const PictureSource& source : entry->larger)
            if (QFileInfo::exists(source.path))
                sources.append(source);
    }
    // Sorted by area, and stably, so the named file stays ahead of a listed one of equal area:
    // 100x150 (15000) comes before 200x300 (60000). The qint64 product keeps large areas from
    // overflowing int.
    std::stable_sort(sources.begin(), sources.end(), [](const PictureSource& a, const PictureSource& b) {
        return qint64(a.size.width()) * a.size.height() < qint64(b.size.width()) * b.size.height();
    });
    list = {info.size(), info.lastModified(), sources};
    return sources;
}

} // namespace

void pictures::clearSourceLists() {
    sourceLists().clear();
    largerLists().clear();
}

QList<PictureSource> pictureSources(const QString& path) {
    return pictures::isResource(path) ? resourceSources(path) : fileSources(path);
}

PictureSource pickPictureSource(const QString& path, QSize devicePixels) {
    const QList<PictureSource> sources = pictureSources(path);
    // The first source that is at least as wide and as tall as asked is the smallest that fits.
    // With 100x150 and 200x300, a request of 150x200 picks 200x300, and 80x100 picks 100x150.
    for (const PictureSource& source : sources)
        if (source.size.width() >= devicePixels.width() && source.size.height() >= devicePixels.height())
            return source;
    // When nothing fits, for example 300x400 with the sources above, the largest (200x300) is
    // returned. An empty list gives a PictureSource with an empty path and a null size.
    return sources.isEmpty() ? PictureSource() : sources.last();
}

} // namespace host
