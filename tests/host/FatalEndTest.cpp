// The fatal error in a real run: a card face removed while the game is played
// gives the message naming the file, and the program's event loop ends with
// code 1. Run in a child process, where the fatal error is the program's own.
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/Fatal.h"
#include "host/Random.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The child: a game on the main screen, played inside the event loop.
TEST(FatalChild, FaceRemovedDuringPlay) {
    if (qEnvironmentVariableIsEmpty("TELKIRAN_FATAL_CHILD"))
        GTEST_SKIP() << "started by FatalEnd.AFaceRemovedDuringPlayEndsTheProgramWithCode1";
    host::setFatalHandler({});
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs; // answers the ending's message box
    host::Random::instance().seedForTesting(11);
    game::Game game(host::Random::instance());
    game::GameScreen screen(game);
    screen.show();

    QTimer::singleShot(0, &screen, [&] {
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("cmdStarten")), Qt::LeftButton);
        // Every face goes while the board is on the table; the card back stays.
        static const QRegularExpression faceName(QStringLiteral("^[KSHR]([1-9]|10)\\.gif$"));
        QDir beeld(folder.file(QStringLiteral("Beeld")));
        int removed = 0;
        for (const QString& file : beeld.entryList(QDir::Files))
            if (faceName.match(file).hasMatch() && beeld.remove(file))
                ++removed;
        ASSERT_EQ(removed, 40);
        // One card past the target ends the exercise; the next board needs faces.
        game.setBoardForTesting(2, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        auto* card = screen.findChild<QWidget*>(QStringLiteral("imgKaart(0)"));
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        std::printf("carried on after the message\n");
        std::fflush(stdout);
    });
    // Ends the test process with the code the program's event loop ended with.
    QTimer::singleShot(20000, [] { std::printf("the event loop did not end\n"); QCoreApplication::exit(3); });
    const int code = QCoreApplication::exec();
    std::printf("event loop ended with %d\n", code);
    std::fflush(stdout);
    std::exit(code);
}

TEST(FatalEnd, AFaceRemovedDuringPlayEndsTheProgramWithCode1) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TELKIRAN_FATAL_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FatalChild.*")});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(child.exitCode(), 1) << out.toStdString() << err.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("carried on after the message\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("event loop ended with 1\n"))) << out.toStdString();
    // One message, though all ten faces were missing, naming a face file.
    static const QRegularExpression message(QStringLiteral(
        "^telkiran: Het bestand \"[^\"]*/Beeld/[KSHR]([1-9]|10)\\.gif\" kan niet gelezen worden \\([^)]*\\)\\.\n"
        "Het programma stopt\\.$"),
                                            QRegularExpression::MultilineOption);
    EXPECT_TRUE(message.match(err).hasMatch()) << err.toStdString();
    EXPECT_EQ(err.count(QStringLiteral("telkiran:")), 1) << err.toStdString();
}

} // namespace
