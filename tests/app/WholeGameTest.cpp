// The screens together: the main screen with the real quit sequence and the
// real top-ten update.
#include "app/Algemeen.h"
#include "app/Services.h"
#include "app/frmEinde.h"
#include "game/frmTelkiran.h"
#include "host/Controls.h"
#include "scores/frmScores1.h"

#include "AppTestSupport.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class WholeGame : public ::testing::Test {
protected:
    void SetUp() override {
        app::installServices();
        screen = new game::frmTelkiran();
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->show();
    }
    void TearDown() override {
        delete screen.data();
        game::services() = {};
        app::resetFarewellScreenForTesting();
        scores::resetTopTenScreenForTesting();
        Algemeen::PlayerName().clear();
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    apptest::RecordingNavigation nav;
    QPointer<game::frmTelkiran> screen;
};
} // namespace

// Ticks go on under the quit question: when time runs out first, the time-up
// box comes over it and the next exercise is dealt; the answer then quits.
TEST_F(WholeGame, TimeUpBoxComesOverTheQuitQuestion) {
    click(screen->cmdStarten);
    screen->SecondsLeft = 1;
    QString counterBehindSorry;
    // The time-up box is answered first (OK), then the question (No).
    dialogs.boxAnswers = {host::kAnswerOk, host::kAnswerNo};
    dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call& call) {
        if (call.title == QStringLiteral("EINDE VAN 'TELKIRAN'."))
            screen->CountdownTick(); // the countdown's last tick, under the question
        if (call.title == QStringLiteral("SORRY !"))
            counterBehindSorry = screen->lblAantalOef->text();
    };
    click(screen->imgSluiten);

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("EINDE VAN 'TELKIRAN'."));
    EXPECT_EQ(dialogs.calls[1].title, QStringLiteral("SORRY !"));
    EXPECT_EQ(counterBehindSorry, QStringLiteral("1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull()) << "the main screen is closed after the answer";
    EXPECT_TRUE(app::farewellScreen()->isVisible());
    EXPECT_TRUE(nav.topTen == nullptr || !nav.topTen->isVisible());
}

// A solved exercise rewrites the score file with the points and the name.
TEST_F(WholeGame, SolvedExerciseLandsInTheScoreFile) {
    Algemeen::PlayerName() = QStringLiteral("Roos");
    game::services().quit = nullptr;
    click(screen->cmdStarten);
    screen->txtTotaal->setText(QStringLiteral("7"));
    screen->imgKaart[0]->setTag(QStringLiteral("3"));
    screen->imgKaart[1]->setTag(QStringLiteral("4"));
    click(screen->imgKaart[0]);
    click(screen->imgKaart[1]);
    QFile file(folder.file(QStringLiteral("Data/scores1.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\"Roos\",2,1\r\n")) << bytes.constData();
    EXPECT_EQ(bytes.count("\r\n"), 10);
    EXPECT_TRUE(scores::topTenScreenExists());
    EXPECT_FALSE(scores::topTenScreen().isVisible());
}
