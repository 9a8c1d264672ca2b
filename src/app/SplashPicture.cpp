#include "app/SplashPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

// Header only: the hash is compiled in, no library is loaded for it.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace app::splashpicture {

namespace {
// "TKSPLASH", the layout's version, the key's length, width, height, the
// pixels' hash; then the key, zeros up to a multiple of 64 bytes, then the
// pixels, rows of RGB32 without gaps. Aligned, the pixels are drawn straight
// from the mapped file.
constexpr std::array<char, 8> kMagic{'T', 'K', 'S', 'P', 'L', 'A', 'S', 'H'};
constexpr quint32 kLayout = 2;
constexpr qint64 kHeaderSize = 8 + 4 + 4 + 4 + 4 + 8;
constexpr qint64 kPixelAlignment = 64;
// Far beyond any screen: a damaged size never asks for a huge allocation.
constexpr quint32 kMaxSide = 16384;
constexpr quint32 kMaxKey = 64 * 1024;

quint64 hashOf(const QImage& image) { return XXH3_64bits(image.constBits(), size_t(image.sizeInBytes())); }

void put32(char* at, quint32 value) { qToLittleEndian(value, at); }
quint32 get32(const char* at) { return qFromLittleEndian<quint32>(at); }

qint64 pixelsAt(quint32 keySize) {
    return (kHeaderSize + keySize + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment;
}

QByteArray signOf(const QString& path) {
    struct stat s {};
    QByteArray sign = QFile::encodeName(path) + ' ';
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return sign + "-\n";
    return sign + QByteArray::number(qint64(s.st_size)) + ' ' + QByteArray::number(qint64(s.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(s.st_mtim.tv_nsec)) + '\n';
}
} // namespace

QImage read(const QString& path, const QByteArray& key) {
    if (path.isEmpty())
        return {};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat s {};
    const bool sized = ::fstat(fd, &s) == 0 && s.st_size >= kHeaderSize;
    // The file's pages from the page cache, mapped at once: reading them
    // into fresh memory costs a page fault per 4 KB, about 10 ms of the time
    // to the first frame on a slow machine. The file is only ever replaced
    // by renaming a new one over it, so the mapped one stays whole.
    void* mapped = sized ? ::mmap(nullptr, size_t(s.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (mapped == MAP_FAILED)
        return {};
    const auto* bytes = static_cast<const uchar*>(mapped);
    struct Mapping {
        void* at;
        size_t size;
    };
    auto* mapping = new Mapping{mapped, size_t(s.st_size)};
    const auto unmap = [](void* info) {
        auto* m = static_cast<Mapping*>(info);
        ::munmap(m->at, m->size);
        delete m;
    };
    const char* at = reinterpret_cast<const char*>(bytes) + kMagic.size();
    const quint32 layout = get32(at), keySize = get32(at + 4), width = get32(at + 8), height = get32(at + 12);
    const quint64 hash = qFromLittleEndian<quint64>(at + 16);
    const qint64 pixelBytes = qint64(width) * height * 4;
    const qint64 pixelsFrom = pixelsAt(keySize);
    const bool fits = std::memcmp(bytes, kMagic.data(), kMagic.size()) == 0 && layout == kLayout &&
                      keySize == quint32(key.size()) && keySize <= kMaxKey && width != 0 && height != 0 &&
                      width <= kMaxSide && height <= kMaxSide && s.st_size == pixelsFrom + pixelBytes &&
                      std::memcmp(bytes + kHeaderSize, key.constData(), keySize) == 0 &&
                      XXH3_64bits(bytes + pixelsFrom, size_t(pixelBytes)) == hash;
    if (!fits) {
        unmap(mapping);
        return {};
    }
    // Read only: the image never writes to the file's pages, and it unmaps
    // them when its last copy goes.
    QImage picture(bytes + pixelsFrom, int(width), int(height), int(width) * 4, QImage::Format_RGB32, unmap,
                   mapping);
    if (picture.isNull()) {
        unmap(mapping);
        return {};
    }
    return picture;
}

bool write(const QString& path, const QByteArray& key, const QImage& picture) {
    if (path.isEmpty() || picture.isNull() || quint32(key.size()) > kMaxKey || quint32(picture.width()) > kMaxSide ||
        quint32(picture.height()) > kMaxSide)
        return false;
    const QImage pixels = picture.format() == QImage::Format_RGB32 ? picture
                                                                   : picture.convertToFormat(QImage::Format_RGB32);
    if (pixels.bytesPerLine() != pixels.width() * 4)
        return false;
    QByteArray header(kHeaderSize, '\0');
    std::memcpy(header.data(), kMagic.data(), kMagic.size());
    char* at = header.data() + kMagic.size();
    put32(at, kLayout);
    put32(at + 4, quint32(key.size()));
    put32(at + 8, quint32(pixels.width()));
    put32(at + 12, quint32(pixels.height()));
    qToLittleEndian(quint64(hashOf(pixels)), at + 16);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(header);
    file.write(key);
    file.write(QByteArray(pixelsAt(quint32(key.size())) - kHeaderSize - key.size(), '\0'));
    file.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    return file.commit();
}

QByteArray fontSigns() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QByteArray signs;
    // A font package installed or updated renews the system's caches; a
    // font of the user's renews the user's cache at the next start.
    for (const QString& folder :
         {QStringLiteral("/etc/fonts"), QStringLiteral("/etc/fonts/conf.d"), QStringLiteral("/var/cache/fontconfig"),
          QStringLiteral("/usr/share/fonts"), QStringLiteral("/usr/local/share/fonts"), cache + QStringLiteral("/fontconfig"),
          config + QStringLiteral("/fontconfig"), config + QStringLiteral("/fontconfig/conf.d"),
          config + QStringLiteral("/fontconfig/fonts.conf"), data + QStringLiteral("/fonts"),
          QDir::homePath() + QStringLiteral("/.fonts"), QDir::homePath() + QStringLiteral("/.fonts.conf")})
        signs += signOf(folder);
    return signs;
}

QByteArray programSigns() {
    return QByteArrayLiteral("telkiran " TELKIRAN_VERSION ", Qt ") + qVersion() + '\n' +
           signOf(QCoreApplication::applicationFilePath());
}

} // namespace app::splashpicture
