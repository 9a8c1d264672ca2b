#include "host/Pictures.h"

#include "host/Fatal.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace host {
namespace {
QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> c;
    return c;
}
} // namespace

QPixmap loadPicture(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        fatal(QStringLiteral("Het bestand \"%1\" kan niet gelezen worden (%2).\nHet programma stopt.")
                  .arg(QDir::toNativeSeparators(path), reader.errorString()));
    }
    return QPixmap::fromImage(std::move(image));
}

QPixmap loadPictureCached(const QString& path) {
    auto it = cache().constFind(path);
    if (it != cache().constEnd() && QFileInfo::exists(path))
        return *it;
    QPixmap pixmap = loadPicture(path);
    cache().insert(path, pixmap);
    return pixmap;
}

void clearPictureCache() { cache().clear(); }

} // namespace host
