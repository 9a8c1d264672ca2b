// telkiran_artgen: draws every picture of the game and lays out its text
// files. Run at build time; the same inputs give byte-identical files.
//
//   telkiran_artgen <Beeld dir> <Data dir> <built-in dir> <assets dir>

#include "Art.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QCryptographicHash>
#include <QTextStream>

#include <functional>

#include <cstdio>
#include <cstdlib>

namespace {

int failures = 0;

void fail(const QString& message) {
    std::fprintf(stderr, "telkiran_artgen: %s\n", qPrintable(message));
    ++failures;
}

void savePicture(const QImage& image, const QString& path) {
    if (path.endsWith(QLatin1String(".gif"))) {
        QString error;
        if (!art::writeGif(image, path, &error))
            fail(error);
        return;
    }
    QImageWriter writer(path);
    if (path.endsWith(QLatin1String(".jpg")))
        writer.setQuality(90);
    if (!writer.write(image))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

// Read back what was written: wrong sizes must stop the build.
void verifyPicture(const QString& path, QSize expected, bool needsAlpha = false) {
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        fail(QStringLiteral("%1 cannot be read back: %2").arg(path, reader.errorString()));
        return;
    }
    if (image.size() != expected)
        fail(QStringLiteral("%1 is %2x%3, expected %4x%5")
                 .arg(path)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(expected.width())
                 .arg(expected.height()));
    if (needsAlpha && !image.hasAlphaChannel())
        fail(QStringLiteral("%1 has no alpha channel").arg(path));
}

void picture(const QImage& image, const QString& path, QSize expected, bool needsAlpha = false) {
    savePicture(image, path);
    verifyPicture(path, expected, needsAlpha);
}

// Larger versions of a named picture at 2x, 3x and 4x, drawn again from the
// paths (never scaled up), as name@Nx.png or name@Nx.jpg beside it. The list
// beside them ties them to the named file they were drawn with: the game uses
// them only while that file is unchanged, so a picture a teacher replaced
// always wins.
constexpr int kLargestScale = 4;

struct LargerList {
    QString folder;
    QStringList lines;

    void add(const QString& named, QSize design, const char* suffix, const std::function<QImage(int)>& draw) {
        QFile file(folder + QLatin1Char('/') + named);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("cannot read %1 back").arg(file.fileName()));
            return;
        }
        const QByteArray sha1 = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        const QString base = named.left(named.lastIndexOf(QLatin1Char('.')));
        QString line = QStringLiteral("%1 %2").arg(named, QString::fromLatin1(sha1));
        for (int n = 2; n <= kLargestScale; ++n) {
            const QString name = QStringLiteral("%1@%2x.%3").arg(base).arg(n).arg(QLatin1String(suffix));
            const QSize size = design * n;
            picture(draw(n), folder + QLatin1Char('/') + name, size);
            line += QStringLiteral(" %1 %2x%3").arg(name).arg(size.width()).arg(size.height());
        }
        lines << line;
    }
};

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

QByteArray withCrLf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += line.toUtf8() + "\r\n";
    return out;
}

// The help text is kept with plain line ends in the source tree; the game
// reads it with CR LF.
void helpText(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(source));
        return;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < 40 || lines.size() > 80)
        fail(QStringLiteral("%1 has %2 lines, 40 to 80 fit the help screen").arg(source).arg(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].size() > 45)
            fail(QStringLiteral("%1 line %2 is longer than 45 characters").arg(source).arg(i + 1));
    writeBytes(target, withCrLf(lines));
}

// A headless build has no runtime folder; Qt's note about it is only noise.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: telkiran_artgen <Beeld dir> <Data dir> <built-in dir> <assets dir>\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))) {
        std::fprintf(stderr, "telkiran_artgen: the font DejaVu Sans is not installed (fonts-dejavu-core)\n");
        return 1;
    }
    const QString beeld = args[1], data = args[2], builtin = args[3], assets = args[4];
    for (const QString& dir : {beeld, data, builtin})
        QDir().mkpath(dir);

    using art::Suit;
    const struct {
        Suit suit;
        char letter;
    } suits[] = {{Suit::Klaveren, 'K'}, {Suit::Schoppen, 'S'}, {Suit::Harten, 'H'}, {Suit::Ruiten, 'R'}};
    // Cards have few colours and sharp edges: PNG. The scenes and the
    // product picture are full of gradients: JPEG.
    LargerList larger{beeld, {}};
    const QSize card(73, 97);
    for (const auto& s : suits)
        for (int value = 1; value <= 10; ++value) {
            const QString named = QStringLiteral("%1%2.gif").arg(s.letter).arg(value);
            picture(art::cardFace(s.suit, value), beeld + QLatin1Char('/') + named, card);
            larger.add(named, card, "png", [&](int n) {
                return art::cardFace(s.suit, value, card.width() * n, card.height() * n, QColor(), n);
            });
        }
    picture(art::cardBack(), beeld + QStringLiteral("/speelkaartA.gif"), card);
    larger.add(QStringLiteral("speelkaartA.gif"), card, "png",
               [&](int n) { return art::cardBack(card.width() * n, card.height() * n, QColor(), n); });
    for (int number = 1; number <= 5; ++number) {
        const QString named = QStringLiteral("dier%1.jpg").arg(number);
        picture(art::animalScene(number), beeld + QLatin1Char('/') + named, QSize(801, 559));
        larger.add(named, QSize(801, 559), "jpg", [&](int n) { return art::animalScene(number, n); });
    }
    picture(art::productPicture(), beeld + QStringLiteral("/telkiran.gif"), QSize(353, 559));
    larger.add(QStringLiteral("telkiran.gif"), QSize(353, 559), "jpg", [](int n) { return art::productPicture(n); });
    larger.lines.prepend(QStringLiteral("# named-file sha1-of-named-file (larger-file WxH)..."));
    writeBytes(beeld + QStringLiteral("/hidpi.txt"), (larger.lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());

    // The built-in pictures at 1x to 4x, with Qt's @Nx names.
    for (int n = 1; n <= kLargestScale; ++n) {
        const QString at = n == 1 ? QString() : QStringLiteral("@%1x").arg(n);
        auto path = [&](const QString& name) { return QStringLiteral("%1/%2%3.png").arg(builtin, name, at); };
        for (const char* icon : {"info", "speaker", "notes", "help", "settings", "exit"})
            picture(art::iconPicture(QString::fromLatin1(icon), n),
                    path(QStringLiteral("icon_") + QString::fromLatin1(icon)), QSize(42, 42) * n);
        picture(art::facePicture(true, n), path(QStringLiteral("face_happy")), QSize(32, 32) * n);
        picture(art::facePicture(false, n), path(QStringLiteral("face_sad")), QSize(32, 32) * n);
        picture(art::handPicture(n), path(QStringLiteral("hand")), QSize(32, 32) * n, true);
        picture(art::logoPicture(n), path(QStringLiteral("logo")), QSize(360, 204) * n);
        picture(art::appIcon(32 * n), path(QStringLiteral("window_icon")), QSize(32, 32) * n, true);
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        picture(art::appIcon(size), QStringLiteral("%1/appicon_%2.png").arg(builtin).arg(size), QSize(size, size),
                true);

    helpText(assets + QStringLiteral("/Help.txt"), data + QStringLiteral("/Help.txt"));
    // An empty top ten: ten records of an empty name, score 0, level 0. A
    // rebuild never wipes the scores played from the build tree.
    if (!QFileInfo::exists(data + QStringLiteral("/scores1.dat")))
        writeBytes(data + QStringLiteral("/scores1.dat"), withCrLf(QStringList(10, QStringLiteral("\"\",0,0"))));
    writeBytes(data + QStringLiteral("/telkiran.ini"),
               withCrLf({QStringLiteral("[contact]"), QStringLiteral("email=info@example.org"),
                         QStringLiteral("website=https://www.example.org/")}));

    return failures == 0 ? 0 : 1;
}
