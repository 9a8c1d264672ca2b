// The game in a Wayland session: run by run-wayland-test.sh inside a headless
// weston of its own, on Qt's Wayland platform plugin.
//
// What is on screen comes from weston's own screenshots. Weston's headless
// back end has no seat, so no input device can click or type: the click and
// the keys are handed to Qt's window-system layer (QTest on the QWindow, the
// entry point the Wayland plugin hands its seat's events to), from where they
// take the road a real click or key takes: modality, the window's focus
// widget, the widget's handlers. Without a seat the game's windows never
// become active, so keys go to the focus widget each window keeps.
#include "../app/AppTestSupport.h"

#include "app/GrownUpCheck.h"
#include "app/Program.h"
#include "app/SplashScreen.h"
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/NamePrompt.h"
#include "host/Platform.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

namespace {

// One picture of the whole output, as weston composed it.
QImage screenshot() {
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(15000))
        return QImage();
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    if (files.isEmpty())
        return QImage();
    QImage shot = QImage(dir.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
    // TELKIRAN_WAYLAND_SHOTS=folder keeps every screenshot, to look at.
    static int taken = 0;
    if (const QString keep = qEnvironmentVariable("TELKIRAN_WAYLAND_SHOTS"); !keep.isEmpty())
        shot.save(QStringLiteral("%1/shot-%2.png").arg(keep).arg(++taken, 3, 10, QLatin1Char('0')));
    return shot;
}

// Where a window's own picture of itself lies in the screenshot, when it lies
// there whole: a row of it found exactly, then the rest compared with a little
// room for what changed in between (a blinking cursor, a tick of the clock).
std::optional<QPoint> findOnScreen(const QImage& screen, const QImage& window) {
    const int w = window.width(), h = window.height();
    if (screen.isNull() || w > screen.width() || h > screen.height())
        return std::nullopt;
    for (const int keyRow : {h / 2, h / 3, 2 * h / 3}) {
        const auto* key = reinterpret_cast<const QRgb*>(window.constScanLine(keyRow));
        for (int sy = keyRow; sy <= screen.height() - h + keyRow; ++sy) {
            const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(sy));
            for (int sx = 0; sx <= screen.width() - w; ++sx) {
                if (row[sx] != key[0] || std::memcmp(row + sx, key, sizeof(QRgb) * w) != 0)
                    continue;
                const QPoint at(sx, sy - keyRow);
                qint64 differing = 0;
                for (int y = 0; y < h; ++y) {
                    const auto* a = reinterpret_cast<const QRgb*>(screen.constScanLine(at.y() + y)) + at.x();
                    const auto* b = reinterpret_cast<const QRgb*>(window.constScanLine(y));
                    for (int x = 0; x < w; ++x)
                        differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
                }
                if (differing * 50 <= qint64(w) * h)
                    return at;
            }
        }
    }
    return std::nullopt;
}

// Polls until the widget's window shows on screen as the widget draws itself.
std::optional<QRect> waitOnScreen(QWidget* widget, QImage* shot = nullptr, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::processEvents();
        const QImage screen = screenshot();
        const QImage self = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const auto at = findOnScreen(screen, self)) {
            if (shot)
                *shot = screen;
            return QRect(*at, self.size());
        }
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs);
    screenshot().save(QDir::temp().filePath(QStringLiteral("telkiran-wayland-failure.png")));
    return std::nullopt;
}

// The bounding box of the pixels of one colour.
QRect areaOf(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// A click as the Wayland plugin delivers one: to the window, at a place in it.
void clickAt(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

// A key to the window, for the widget that has its focus.
void keyTo(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->window()->windowHandle(), key, modifiers);
}

void typeTo(QWidget* window, const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(window->window()->windowHandle(), c.toLatin1());
}

// Answers the next modal box from the event loop, once it is on screen.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed())
                return;
            timer_.stop();
            answered = true;
            answer_(modal);
        });
        timer_.start();
    }
    bool answered = false;

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

QString westonLog() {
    QFile log(qEnvironmentVariable("TELKIRAN_WESTON_LOG"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// The requests one client of the compositor made, from weston's protocol log.
QString requestsOfClientWith(const QString& log, const QString& request) {
    const QRegularExpression client(QStringLiteral("client (0x[0-9a-f]+) rq "));
    QString who;
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (line.contains(request))
            if (const auto m = client.match(line); m.hasMatch())
                who = m.captured(1);
    if (who.isEmpty())
        return QString();
    QString lines;
    for (const QString& line : log.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("client %1 rq ").arg(who)))
            lines += line + QLatin1Char('\n');
    return lines;
}

constexpr QRgb kStartYellow = 0xFFFF00; // "Starten"
constexpr QRgb kIconBarYellow = 0xFFFFC0;

class Wayland : public ::testing::Test {
protected:
    void SetUp() override {
        if (!host::onWayland())
            GTEST_SKIP() << "not on Qt's Wayland platform (run-wayland-test.sh starts weston for it)";
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static app::Program::Options options(std::shared_ptr<apptest::Heard> heard, bool locked) {
        app::Program::Options o;
        o.makePlayer = [heard] { return std::make_unique<apptest::SilentPlayer>(heard); };
        o.kiosk = locked;
        return o;
    }
    QSize screenSize() const { return QGuiApplication::primaryScreen()->geometry().size(); }

    testsupport::TempProgramFolder folder;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
};

TEST_F(Wayland, TheBuiltGameStartsNamesItsDesktopFileAndFillsTheScreen) {
    QProcess game;
    game.setProgram(QStringLiteral(TELKIRAN_GAME));
    game.start();
    ASSERT_TRUE(game.waitForStarted());
    // The main screen maximised and the name prompt over it, from the game's client.
    QString requests;
    const bool mapped = waitFor([&] {
        requests = requestsOfClientWith(westonLog(), QStringLiteral("set_app_id(\"org.example.Telkiran\")"));
        return requests.contains(QStringLiteral("set_maximized")) &&
               requests.contains(QStringLiteral("set_title(\"JE NAAM IS ...\")"));
    }, 20000);
    EXPECT_TRUE(mapped) << "the game's requests:\n" << requests.toStdString();

    // The main screen under the prompt: the yellow "Starten" in its shape, the
    // icon bar, and the game's own background down to the screen's corners.
    QImage shot;
    QRect start;
    waitFor([&] {
        shot = screenshot();
        start = areaOf(shot, kStartYellow);
        return start.width() >= 100;
    });
    EXPECT_NEAR(double(start.width()) / start.height(), 1695.0 / 855.0, 0.1) << "the Starten button";
    EXPECT_TRUE(areaOf(shot, kIconBarYellow).width() > 4 * start.width() / 2) << "the icon bar";
    for (const QPoint corner : {QPoint(8, shot.height() - 8), QPoint(shot.width() - 8, shot.height() - 8)}) {
        const QColor c = shot.pixelColor(corner);
        EXPECT_TRUE(c.blue() > 230 && c.green() > 220 && c.red() > 200)
            << "the game's light background at the bottom corner " << corner.x() << ", " << corner.y();
    }

    game.kill();
    game.waitForFinished();
    // Nothing the platform plugin had to complain about.
    const QString errors = QString::fromUtf8(game.readAllStandardError());
    for (const QString& line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QStringLiteral("telkiran: no sound device"))) << line.toStdString();
}

TEST_F(Wayland, AClickAndAKeyPlayAndTheBoxesShow) {
    app::Program program(options(heard, false));
    // The name typed into the prompt over the main screen.
    ModalAnswerer namePrompt([](QWidget* prompt) {
        EXPECT_TRUE(qobject_cast<host::NamePrompt*>(prompt));
        typeTo(prompt, QStringLiteral("Anna"));
        keyTo(prompt, Qt::Key_Return);
    });
    program.start();
    ASSERT_TRUE(program.splash());
    ASSERT_TRUE(waitFor([&] { return program.playerName() == QStringLiteral("Anna"); }, 20000));

    game::GameScreen* main = program.mainScreen();
    ASSERT_TRUE(main);
    QImage shot;
    const auto place = waitOnScreen(main, &shot);
    ASSERT_TRUE(place) << "the main screen on screen";
    EXPECT_TRUE(main->isMaximized());
    EXPECT_GE(place->width(), screenSize().width() - 16) << "the whole width";
    EXPECT_GE(place->bottom(), screenSize().height() - 8) << "down to the bottom";
    // The title stays the name: Wayland decorations would not scroll it.
    EXPECT_EQ(main->windowTitle(), QStringLiteral("  TELKIRAN"));

    // A click on "Starten" deals the first board.
    clickAt(main->findChild<QPushButton*>(QStringLiteral("cmdStarten")));
    ASSERT_EQ(program.game().phase(), game::Game::Phase::Playing);
    ASSERT_TRUE(waitOnScreen(main)) << "the board on screen";
    EXPECT_TRUE(areaOf(screenshot(), kStartYellow).isEmpty()) << "Starten is gone";

    // Space on the card that has the keys: past the target, and the box says so.
    std::array<int, game::kCards> values{};
    values.fill(1);
    values[0] = 5;
    program.game().setBoardForTesting(4, values);
    bool boxOnScreen = false;
    QString boxTitle;
    ModalAnswerer box([&](QWidget* modal) {
        boxTitle = modal->windowTitle();
        boxOnScreen = waitOnScreen(modal).has_value();
        keyTo(modal, Qt::Key_Return);
    });
    keyTo(main, Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return box.answered; }));
    EXPECT_EQ(boxTitle, QStringLiteral("OEPS !"));
    EXPECT_TRUE(boxOnScreen);
    EXPECT_TRUE(waitFor([&] { return program.game().exerciseCount() == 2; })) << "the next board after the box";
    EXPECT_EQ(program.game().score(), 0);
}

TEST_F(Wayland, ALockedGameCoversTheScreenAndOnlyTheGrownUpsAnswerEndsIt) {
    app::Program program(options(heard, true));
    QSignalSpy ended(&program, &app::Program::ended);
    program.setPlayerName(QStringLiteral("Anna"));
    game::GameScreen& main = program.openMainScreen();
    const auto place = waitOnScreen(&main);
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, QRect(QPoint(0, 0), screenSize())) << "the whole screen, no title bar, no panel";

    // Escape and the window's close request leave the game as it is.
    keyTo(&main, Qt::Key_Escape);
    EXPECT_FALSE(apptest::requestClose(&main));
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.isVisible());

    clickAt(main.findChild<QWidget*>(QStringLiteral("imgSluiten")));
    app::GrownUpCheck* check = program.grownUpCheck();
    ASSERT_TRUE(check);
    ASSERT_TRUE(check->isVisible());
    EXPECT_TRUE(waitOnScreen(&main)) << "the question on the game's screen";
    EXPECT_TRUE(main.isVisible()) << "the door asks first";
    EXPECT_EQ(ended.count(), 0);

    // The grown-up reads the sum and types the answer; the quit question follows.
    const QRegularExpressionMatch sum =
        QRegularExpression(QStringLiteral("(\\d+) x (\\d+)")).match(check->question());
    ASSERT_TRUE(sum.hasMatch());
    typeTo(check, QString::number(sum.captured(1).toInt() * sum.captured(2).toInt()));
    QString question;
    ModalAnswerer quit([&](QWidget* modal) {
        question = qobject_cast<QMessageBox*>(modal) ? qobject_cast<QMessageBox*>(modal)->text() : QString();
        keyTo(modal, Qt::Key_Escape); // no top ten
    });
    keyTo(check, Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return quit.answered; }));
    EXPECT_EQ(question, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
    ASSERT_TRUE(program.farewellScreenIfMade());
    EXPECT_TRUE(program.farewellScreenIfMade()->isFullScreen());
    EXPECT_TRUE(ended.wait(10000)) << "the farewell's time, then the end";
}

} // namespace
