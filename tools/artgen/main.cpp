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
    const QSize card(73, 97);
    for (const auto& s : suits)
        for (int value = 1; value <= 10; ++value)
            picture(art::cardFace(s.suit, value), QStringLiteral("%1/%2%3.gif").arg(beeld).arg(s.letter).arg(value),
                    card);
    picture(art::cardBack(), beeld + QStringLiteral("/speelkaartA.gif"), card);
    for (int n = 1; n <= 5; ++n)
        picture(art::animalScene(n), QStringLiteral("%1/dier%2.jpg").arg(beeld).arg(n), QSize(801, 559));
    picture(art::productPicture(), beeld + QStringLiteral("/telkiran.gif"), QSize(353, 559));

    picture(art::gradientPicture(), builtin + QStringLiteral("/gradient.png"), QSize(850, 580));
    for (const char* icon : {"info", "speaker", "notes", "help", "settings", "exit"})
        picture(art::iconPicture(QString::fromLatin1(icon)),
                QStringLiteral("%1/icon_%2.png").arg(builtin, QString::fromLatin1(icon)), QSize(42, 42));
    picture(art::facePicture(true), builtin + QStringLiteral("/face_happy.png"), QSize(32, 32));
    picture(art::facePicture(false), builtin + QStringLiteral("/face_sad.png"), QSize(32, 32));
    picture(art::handPicture(), builtin + QStringLiteral("/hand.png"), QSize(32, 32), true);
    picture(art::logoPicture(), builtin + QStringLiteral("/logo.png"), QSize(360, 204));
    picture(art::appIcon(32), builtin + QStringLiteral("/window_icon.png"), QSize(32, 32), true);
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
