#include "app/SplashPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

#include <sys/stat.h>

#include <array>
#include <cstring>

// Header only: the hash is compiled in, no library is loaded for it.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace app::splashpicture {

namespace {
// "TKSPLASH", the layout's version, the key's length, width, height, the
// pixels' hash; then the key, then the pixels, rows of RGB32 without gaps.
constexpr std::array<char, 8> kMagic{'T', 'K', 'S', 'P', 'L', 'A', 'S', 'H'};
constexpr quint32 kLayout = 1;
constexpr qint64 kHeaderSize = 8 + 4 + 4 + 4 + 4 + 8;
// Far beyond any screen: a damaged size never asks for a huge allocation.
constexpr quint32 kMaxSide = 16384;
constexpr quint32 kMaxKey = 64 * 1024;

quint64 hashOf(const QImage& image) { return XXH3_64bits(image.constBits(), size_t(image.sizeInBytes())); }

void put32(char* at, quint32 value) { qToLittleEndian(value, at); }
quint32 get32(const char* at) { return qFromLittleEndian<quint32>(at); }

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
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(kHeaderSize);
    if (header.size() != kHeaderSize || std::memcmp(header.constData(), kMagic.data(), kMagic.size()) != 0)
        return {};
    const char* at = header.constData() + kMagic.size();
    const quint32 layout = get32(at), keySize = get32(at + 4), width = get32(at + 8), height = get32(at + 12);
    const quint64 hash = qFromLittleEndian<quint64>(at + 16);
    if (layout != kLayout || keySize != quint32(key.size()) || keySize > kMaxKey || width == 0 || height == 0 ||
        width > kMaxSide || height > kMaxSide)
        return {};
    const qint64 pixelBytes = qint64(width) * height * 4;
    if (file.size() != kHeaderSize + keySize + pixelBytes || file.read(keySize) != key)
        return {};
    QImage picture(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull() || picture.sizeInBytes() != pixelBytes)
        return {};
    if (file.read(reinterpret_cast<char*>(picture.bits()), pixelBytes) != pixelBytes || hashOf(picture) != hash)
        return {};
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
