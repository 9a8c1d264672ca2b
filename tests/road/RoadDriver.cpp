// Plays the built game in a real X server with real input events, as a child
// would: name, one exercise solved and one failed with keys only, then with
// the mouse, help, info, quit with the top ten, farewell, and a clean exit.
//
// Windows are found by their titles and their geometry is read from the X
// server; places inside a window come from the screen layout in twips, at
// the scale that fits the screen's content into the window as the game does.
#include "host/Twips.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

QString gFailShot;

QString run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(15000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The screen, or a part of it.
QImage screenshot(const QRect& part = QRect()) {
    QStringList args{QStringLiteral("-window"), QStringLiteral("root")};
    if (part.isValid())
        args << QStringLiteral("-crop")
             << QStringLiteral("%1x%2+%3+%4").arg(part.width()).arg(part.height()).arg(part.x()).arg(part.y())
             << QStringLiteral("+repage");
    args << QStringLiteral("png:-");
    QProcess p;
    p.start(QStringLiteral("import"), args);
    p.waitForFinished(15000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

[[noreturn]] void fail(const QString& step) {
    screenshot().save(gFailShot);
    std::fprintf(stderr, "road test FAILED at: %s\nscreenshot: %s\n", qPrintable(step), qPrintable(gFailShot));
    std::exit(1);
}

void note(const QString& step) {
    std::printf("[%s] %s\n", qPrintable(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz"))),
                qPrintable(step));
    std::fflush(stdout);
}

// Polls the condition every 50 ms until it holds; fails the step after timeoutMs.
void waitUntil(const std::function<bool()>& condition, const QString& step, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > timeoutMs)
            fail(step);
        QThread::msleep(50);
    }
}

// Visible window whose title matches the pattern exactly (regex), waiting up to timeoutMs.
std::optional<QString> findWindow(const QString& regex, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    do {
        const QString ids = run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), regex});
        if (!ids.isEmpty())
            return ids.split(QLatin1Char('\n')).last();
        QThread::msleep(50);
    } while (t.elapsed() < timeoutMs);
    return std::nullopt;
}

QString waitWindow(const QString& regex, const QString& step, int timeoutMs = 8000) {
    auto id = findWindow(regex, timeoutMs);
    if (!id)
        fail(step + QStringLiteral(": no window titled /") + regex + QLatin1Char('/'));
    note(step);
    return *id;
}

void waitGone(const QString& regex, const QString& step, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (findWindow(regex, 0)) {
        if (t.elapsed() > timeoutMs)
            fail(step + QStringLiteral(": window still there: ") + regex);
        QThread::msleep(50);
    }
    note(step);
}

// The client area in root coordinates, as the X server has it (xwininfo
// translates through the window manager's frame correctly).
QRect geometry(const QString& window, bool* viewable = nullptr) {
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (viewable)
        *viewable = info.contains(QStringLiteral("Map State: IsViewable"));
    std::map<QString, int> v;
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            v[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed().toInt();
    }
    return QRect(v[QStringLiteral("Absolute upper-left X")], v[QStringLiteral("Absolute upper-left Y")],
                 v[QStringLiteral("Width")], v[QStringLiteral("Height")]);
}

// Every caller waits for what the click brings about.
void clickAt(QPoint p) {
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

// The window that has the keyboard.
bool isActive(const QString& window) {
    return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}) == window;
}

void waitActive(const QString& window, const QString& step) {
    waitUntil([&] { return isActive(window); }, step + QStringLiteral(": never got the keyboard"));
}

// Maximised by the window manager, and done moving.
void waitMaximised(const QString& window, const QString& step) {
    QRect last;
    waitUntil(
        [&] {
            const QString state = run(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                                QStringLiteral("_NET_WM_STATE")});
            const QRect now = geometry(window);
            const bool settled = now == last;
            last = now;
            return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
                   state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")) && settled;
        },
        step + QStringLiteral(": not maximised"));
}

// A screen's content in twips, laid out in a window: the largest scale that
// fits it, the same in both directions, centred horizontally, at the top.
struct Placing {
    QRect client;
    double scale = 1.0;
    QPoint offset;

    Placing() = default;
    Placing(const QRect& window, const QRect& contentTw) : client(window) {
        const QRect content = host::rectTw(contentTw.x(), contentTw.y(), contentTw.width(), contentTw.height());
        scale = std::min(double(window.width()) / content.width(), double(window.height()) / content.height());
        offset = QPoint(qRound((window.width() - content.width() * scale) / 2.0 - content.x() * scale),
                        qRound(-content.y() * scale));
    }
    // A control's rectangle, given in twips, on the screen.
    QRect rect(int left, int top, int width, int height) const {
        const QRect r = host::rectTw(left, top, width, height);
        const QPoint topLeft(qRound(r.x() * scale), qRound(r.y() * scale));
        const QPoint end(qRound((r.x() + r.width()) * scale), qRound((r.y() + r.height()) * scale));
        return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())).translated(client.topLeft() + offset);
    }
    QPoint centre(int left, int top, int width, int height) const { return rect(left, top, width, height).center(); }
    // Where the content does not reach: the window's own surface.
    QPoint background(const QRect& contentTw) const {
        const QRect content = rect(contentTw.x(), contentTw.y(), contentTw.width(), contentTw.height());
        if (client.right() - content.right() > 8)
            return QPoint((content.right() + client.right()) / 2, client.center().y());
        return QPoint(client.center().x(), (content.bottom() + client.bottom()) / 2);
    }
};

// The play area of the main screen and the content of the info screen.
const QRect kMainContentTw(0, 0, 12255, 8625);
const QRect kInfoContentTw(0, 0, 12255, 8415);

// Every caller waits for what the key brings about.
void key(const QString& k) { run(QStringLiteral("xdotool"), {QStringLiteral("key"), k}); }

constexpr int kCardPlaces[10][2] = {{240, 840}, {240, 2520}, {4200, 2520}, {1560, 840}, {1560, 2520},
                                    {5520, 2520}, {2880, 840}, {2880, 2520}, {5520, 840}, {4200, 840}};

struct Faces {
    std::vector<std::pair<int, QImage>> faces; // value, picture
    QImage back;
};

Faces loadFaces(const QString& programFolder) {
    Faces f;
    for (const char* suit : {"K", "S", "H", "R"})
        for (int v = 1; v <= 10; ++v)
            f.faces.emplace_back(v, QImage(programFolder + QStringLiteral("/Beeld/%1%2.gif").arg(QLatin1String(suit)).arg(v))
                                        .convertToFormat(QImage::Format_RGB32));
    f.back = QImage(programFolder + QStringLiteral("/Beeld/speelkaartA.gif")).convertToFormat(QImage::Format_RGB32);
    return f;
}

// Compared inside the focus ring, which a card with the keys' focus wears.
double difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 1e9;
    constexpr int kRing = 12;
    double sum = 0;
    for (int y = kRing; y < a.height() - kRing; ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = kRing; x < a.width() - kRing; ++x)
            sum += std::abs(qRed(pa[x]) - qRed(pb[x])) + std::abs(qGreen(pa[x]) - qGreen(pb[x])) +
                   std::abs(qBlue(pa[x]) - qBlue(pb[x]));
    }
    return sum / ((a.width() - 2 * kRing) * (a.height() - 2 * kRing));
}

QRect cardRect(const Placing& main, int i) { return main.rect(kCardPlaces[i][0], kCardPlaces[i][1], 1095, 1455); }

// The value each card shows, read from the pixels on screen, 0 for a card
// back; nothing while some card matches no picture (not drawn yet, or covered).
// A card larger than its face file is compared at the file's size.
std::optional<std::array<int, 10>> readBoard(const Faces& faces, const Placing& main, QString* why = nullptr) {
    const QImage shot = screenshot();
    std::array<int, 10> values{};
    for (int i = 0; i < 10; ++i) {
        QImage card = shot.copy(cardRect(main, i));
        if (card.size() != faces.back.size())
            card = card.scaled(faces.back.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double best = difference(card, faces.back);
        int value = 0;
        for (const auto& [v, face] : faces.faces) {
            const double d = difference(card, face);
            if (d < best) {
                best = d;
                value = v;
            }
        }
        if (best > 20) {
            if (why)
                *why = QStringLiteral("card %1 matches no face (difference %2)").arg(i).arg(best);
            return std::nullopt;
        }
        values[i] = value;
    }
    return values;
}

// A freshly dealt board: every card shows its face.
std::array<int, 10> waitBoard(const Faces& faces, const Placing& main, const QString& step) {
    std::optional<std::array<int, 10>> board;
    QString why = QStringLiteral("no card back turned up again");
    waitUntil(
        [&] {
            board = readBoard(faces, main, &why);
            return board && std::find(board->begin(), board->end(), 0) == board->end();
        },
        step + QStringLiteral(": no fresh board (") + why + QLatin1Char(')'), 8000);
    return *board;
}

// The title of the message box that tells an exercise's ending, when one is open.
std::optional<QString> endingShown() {
    for (const char* title : {"PRIMA !", "OEPS !", "SORRY !"})
        if (findWindow(QStringLiteral("^%1$").arg(QLatin1String(title)), 0))
            return QLatin1String(title);
    return std::nullopt;
}


// A card of value 1 picked again and again meets every target exactly; the
// largest card picked again and again mostly goes past it.
int cardToPlay(const std::array<int, 10>& board, bool solvedAlready) {
    if (!solvedAlready)
        for (int i = 9; i >= 0; --i)
            if (board[i] == 1)
                return i;
    int card = 0;
    for (int i = 0; i < 10; ++i)
        if (board[i] > board[card])
            card = i;
    return card;
}

// ---- keys only ---------------------------------------------------------------
// One exercise solved and one failed without the mouse, as a child without one
// plays: Enter on the focused "Starten", the arrow keys between the cards as
// they lie, Space to pick, Enter to close each box.

bool waitGoneQuietly(const QString& regex, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (findWindow(regex, 0)) {
        if (t.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The cards as they lie, row by row from the top left.
constexpr int kCardRows[2][5] = {{0, 3, 6, 9, 8}, {1, 4, 7, 2, 5}};

// From any focused card: Up or Down to its row, to the row's start, then right.
void focusCardByKeys(int index) {
    QStringList keys{QStringLiteral("--delay"), QStringLiteral("20")};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            if (kCardRows[row][column] == index) {
                keys << (row == 0 ? QStringLiteral("Up") : QStringLiteral("Down"));
                for (int i = 0; i < 4; ++i)
                    keys << QStringLiteral("Left");
                for (int i = 0; i < column; ++i)
                    keys << QStringLiteral("Right");
            }
    run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
}

void playWithKeysOnly(const Faces& faces, const Placing& main) {
    key(QStringLiteral("Return")); // "Starten" has the focus on the start screen
    bool solved = false, failed = false;
    for (int round = 0; round < 40 && !(solved && failed); ++round) {
        const auto board = waitBoard(faces, main, QStringLiteral("keys only, round %1").arg(round + 1));
        const int card = cardToPlay(board, solved);
        focusCardByKeys(card);
        for (int picks = 0; picks < 25; ++picks) {
            run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")});
            if (findWindow(QStringLiteral("^PRIMA !$"), 150)) {
                solved = true;
                note(QStringLiteral("keys only: solved (PRIMA !)"));
                break;
            }
            if (findWindow(QStringLiteral("^OEPS !$"), 0)) {
                failed = true;
                note(QStringLiteral("keys only: failed (OEPS !)"));
                break;
            }
            if (findWindow(QStringLiteral("^SORRY !$"), 0)) {
                note(QStringLiteral("keys only: time up (SORRY !)"));
                break;
            }
        }
        key(QStringLiteral("Return")); // the box's default button
        if (!waitGoneQuietly(QStringLiteral("^(PRIMA|OEPS|SORRY) !$"), 3000))
            fail(QStringLiteral("keys only: Enter closes the box"));
    }
    if (!solved || !failed)
        fail(QStringLiteral("keys only: one exercise solved and one failed"));
}
// ---- end of keys only ----------------------------------------------------------

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: road_driver <built program folder> <failure screenshot>\n");
        return 2;
    }
    const QString built = QString::fromLocal8Bit(argv[1]);
    gFailShot = QString::fromLocal8Bit(argv[2]);
    const QString name = QStringLiteral("Roos de Tester");

    // A program folder of its own, so the build's score file stays as it is.
    QTemporaryDir dir;
    for (const QString& sub : {QStringLiteral("Beeld"), QStringLiteral("Data"), QStringLiteral("Geluid")}) {
        QDir().mkpath(dir.path() + QLatin1Char('/') + sub);
        for (const QString& f : QDir(built + QLatin1Char('/') + sub).entryList(QDir::Files))
            QFile::copy(built + QLatin1Char('/') + sub + QLatin1Char('/') + f, dir.path() + QLatin1Char('/') + sub + QLatin1Char('/') + f);
    }
    QFile::copy(built + QStringLiteral("/telkiran"), dir.path() + QStringLiteral("/telkiran"));
    QFile::setPermissions(dir.path() + QStringLiteral("/telkiran"), QFile::ExeOwner | QFile::ReadOwner);
    const Faces faces = loadFaces(dir.path());

    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.setWorkingDirectory(dir.path());
    game.start(dir.path() + QStringLiteral("/telkiran"), {});
    if (!game.waitForStarted(5000))
        fail(QStringLiteral("start the game"));
    note(QStringLiteral("game started"));

    const QString prompt = waitWindow(QStringLiteral("^JE NAAM IS \\.\\.\\.$"), QStringLiteral("name prompt"), 10000);
    waitActive(prompt, QStringLiteral("name prompt"));
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), name});
    key(QStringLiteral("Return"));
    waitGone(QStringLiteral("^JE NAAM IS"), QStringLiteral("name typed"));

    // The title scrolls, so find the main window by its size: the largest one.
    const QString ids = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                        QStringLiteral("--class"), QStringLiteral("telkiran")});
    QString mainWindow;
    QRect client;
    for (const QString& id : ids.split(QLatin1Char('\n'))) {
        const QRect g = geometry(id);
        if (g.width() * g.height() > client.width() * client.height()) {
            client = g;
            mainWindow = id;
        }
    }
    if (client.width() < host::px(12015))
        fail(QStringLiteral("main window not found or too small"));
    note(QStringLiteral("main window at %1,%2 %3x%4").arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height()));

    waitMaximised(mainWindow, QStringLiteral("main window"));
    client = geometry(mainWindow);
    const Placing main(client, kMainContentTw);
    note(QStringLiteral("main screen at scale %1").arg(main.scale));

    playWithKeysOnly(faces, main);

    // The game runs already: this click lands on the product picture, which does nothing.
    clickAt(main.centre(7320, 7320, 1695, 855)); // Starten

    // The running total, where every counted click shows.
    const QRect total = main.rect(2520, 4320, 615, 615);
    bool solved = false, failed = false;
    for (int round = 0; round < 40 && !(solved && failed); ++round) {
        const auto board = waitBoard(faces, main, QStringLiteral("round %1").arg(round + 1));
        const int card = cardToPlay(board, solved);
        std::optional<QString> ending;
        for (int clicks = 0; clicks < 25 && !ending; ++clicks) {
            // Each click counts before the next: the total changes, or the exercise ends.
            const QImage before = screenshot(total);
            // Two clicks on one spot in quick succession are a double click,
            // which counts once: every other click lands a little aside.
            clickAt(cardRect(main, card).center() + (clicks % 2 ? QPoint(12, 12) : QPoint(0, 0)));
            waitUntil(
                [&] {
                    ending = endingShown();
                    return ending || screenshot(total) != before;
                },
                QStringLiteral("round %1: the click on card %2 did not count").arg(round + 1).arg(card));
        }
        if (!ending) // the clock ran out between two clicks
            waitUntil([&] { return bool(ending = endingShown()); }, QStringLiteral("an ending after 25 clicks"));
        solved = solved || *ending == QStringLiteral("PRIMA !");
        failed = failed || *ending == QStringLiteral("OEPS !");
        note(*ending == QStringLiteral("PRIMA !")  ? QStringLiteral("solved (PRIMA !)")
             : *ending == QStringLiteral("OEPS !") ? QStringLiteral("failed (OEPS !)")
                                                   : QStringLiteral("time up (SORRY !)"));
        const QString box = *findWindow(QStringLiteral("^%1$").arg(*ending), 0);
        waitActive(box, *ending);
        key(QStringLiteral("Return"));
        waitGone(QStringLiteral("^%1$").arg(*ending), *ending + QStringLiteral(" answered"));
    }
    if (!solved || !failed)
        fail(QStringLiteral("play until one exercise is solved and one failed"));

    // Help: open it, then a click on the main screen's background closes it.
    clickAt(main.centre(2520, 7560, 630, 630));
    waitWindow(QStringLiteral("^   UITLEG  BIJ  TELKIRAN$"), QStringLiteral("help screen open"));
    clickAt(main.background(kMainContentTw));
    waitGone(QStringLiteral("^   UITLEG  BIJ  TELKIRAN$"), QStringLiteral("help screen closed"));

    // Info and back.
    clickAt(main.centre(360, 7560, 630, 630));
    const QString info = waitWindow(QStringLiteral("^   KOLMAR - Uw partner in educatieve software$"),
                                    QStringLiteral("info screen open"));
    waitMaximised(info, QStringLiteral("info screen"));
    const Placing infoScreen(geometry(info), kInfoContentTw);
    clickAt(infoScreen.centre(4680, 7440, 3375, 615));
    waitGone(QStringLiteral("^   KOLMAR"), QStringLiteral("info screen closed"));
    // The main screen back where it was.
    waitUntil(
        [&] {
            bool viewable = false;
            return geometry(mainWindow, &viewable) == client && viewable;
        },
        QStringLiteral("main screen back after the info screen"));

    // Quit, with the top ten.
    clickAt(main.centre(3960, 7560, 630, 630));
    const QString question = waitWindow(QStringLiteral("^EINDE VAN 'TELKIRAN'\\.$"), QStringLiteral("quit question"));
    waitActive(question, QStringLiteral("quit question"));
    key(QStringLiteral("Return"));
    const QString topTen = waitWindow(QStringLiteral("^  VELKO  -  DE  TOP  10$"), QStringLiteral("top ten shown"));
    waitActive(topTen, QStringLiteral("top ten"));
    key(QStringLiteral("Return"));
    waitGone(QStringLiteral("^  VELKO"), QStringLiteral("top ten closed"));
    waitWindow(QStringLiteral("^  TELKIRAN$"), QStringLiteral("farewell screen"), 2000);

    QElapsedTimer farewell;
    farewell.start();
    if (!game.waitForFinished(8000))
        fail(QStringLiteral("the game did not end after the farewell"));
    note(QStringLiteral("game ended %1 ms after the top ten closed, exit code %2")
             .arg(farewell.elapsed())
             .arg(game.exitCode()));
    if (game.exitStatus() != QProcess::NormalExit || game.exitCode() != 0)
        fail(QStringLiteral("exit code %1").arg(game.exitCode()));

    QFile scores(dir.path() + QStringLiteral("/Data/scores1.dat"));
    if (!scores.open(QIODevice::ReadOnly))
        fail(QStringLiteral("score file missing"));
    const QByteArray content = scores.readAll();
    if (!content.contains(QByteArray("\"") + name.toUtf8() + "\","))
        fail(QStringLiteral("score file lacks the player: ") + QString::fromUtf8(content));
    if (content.count("\r\n") != 10)
        fail(QStringLiteral("score file does not hold ten records"));
    note(QStringLiteral("score file holds the new name"));
    std::printf("road test passed\n");
    return 0;
}
