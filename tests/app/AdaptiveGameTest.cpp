// A whole game at the child's level through the real program: the settings
// file chooses it, the sums start small and climb as the child solves them,
// the voice says what it says in the other modes, every exercise is kept
// with its level and summands, and the next run goes on where this one ended.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "game/Play.h"
#include "results/ExerciseRecorder.h"
#include "results/Store.h"
#include "voice/Spoken.h"
#include "support/FakeSpeaker.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AdaptiveGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid() && dir.isValid());
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("telkiran"))));
        QFile file(config.filePath(QStringLiteral("telkiran/telkiran.conf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[game]\nlevel=adaptive\ntimed=false\n");
    }
    void TearDown() override {
        program.reset();
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Through the splash and the name prompt, with a fake voice, as "Roos".
    void open() {
        program.reset();
        fake = nullptr;
        app::Program::Options o;
        o.makePlayer = [] { return std::make_unique<apptest::SilentPlayer>(std::make_shared<apptest::Heard>()); };
        o.makeSpeaker = [this] {
            auto speaker = std::make_unique<testsupport::FakeSpeaker>();
            fake = speaker.get();
            return speaker;
        };
        o.dialogs = &dialogs;
        o.resultsFile = dir.filePath(QStringLiteral("results.sqlite"));
        program = std::make_unique<app::Program>(std::move(o));
        QObject::connect(&program->exerciseRecorder(), &results::ExerciseRecorder::recorded,
                         [this](const results::ExerciseRecord& r) { kept.push_back(r); });
        program->start();
        ASSERT_TRUE(QTest::qWaitFor([this] { return fake != nullptr; }, 5000))
            << "the voice is made once the splash shows";
        fake->becomeAvailable();
        dialogs.promptAnswers = {QStringLiteral("Roos")};
        apptest::tick(program->splash()->timer());
        ASSERT_TRUE(dialogs.waitUntilAnswered());
        ASSERT_TRUE(QTest::qWaitFor([&] { return program->practice().loaded(); }, 5000))
            << "the record's ratings arrive";
    }
    void click(const QString& name) {
        QWidget* w = program->mainScreen()->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QString lastSpoken() const { return fake->spoken.empty() ? QString() : fake->spoken.back(); }

    // Solves the board on screen with the fewest cards that make it.
    void solveTheBoard() {
        const game::Game& game = program->game();
        std::vector<int> best;
        for (int set = 1; set < (1 << game::kCards); ++set) {
            std::vector<int> cards;
            int sum = 0;
            for (int i = 0; i < game::kCards; ++i)
                if (set & (1 << i))
                    cards.push_back(i), sum += game.value(i);
            if (sum == game.target() && (best.empty() || cards.size() < best.size()))
                best = cards;
        }
        ASSERT_FALSE(best.empty()) << "every deal can be made";
        std::vector<QString> said;
        dialogs.whileOpen = [&](const testsupport::ScriptedDialogs::Call&) { said.push_back(lastSpoken()); };
        const QString target = QString::number(game.target());
        for (int card : best)
            click(QStringLiteral("imgKaart(%1)").arg(card));
        const bool answered = dialogs.waitUntilAnswered();
        dialogs.whileOpen = {};
        ASSERT_TRUE(answered);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], voice::messageBoxSpoken(QStringLiteral("PRIMA !"), game::solvedText(target)));
    }

    // Plays count boards, solving each; returns the targets dealt.
    std::vector<int> play(int count) {
        std::vector<int> targets;
        click(QStringLiteral("cmdStarten"));
        for (int n = 0; n < count; ++n) {
            const game::Game& game = program->game();
            targets.push_back(game.target());
            EXPECT_EQ(lastSpoken(), voice::dealtTargetSpoken(game.target())) << "board " << n;
            solveTheBoard();
            if (::testing::Test::HasFatalFailure())
                break;
        }
        return targets;
    }

    QTemporaryDir config, dir;
    QByteArray oldConfig;
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    testsupport::FakeSpeaker* fake = nullptr;
    std::unique_ptr<app::Program> program;
    std::vector<results::ExerciseRecord> kept;
};

} // namespace

TEST_F(AdaptiveGame, StartsSmallClimbsAsTheChildSolvesAndGoesOnInTheNextRun) {
    open();
    ASSERT_EQ(program->game().level(), game::Level::Adaptive);
    const std::vector<int> first = play(40);
    ASSERT_EQ(first.size(), 40u);
    EXPECT_LE(first[0], 5) << "a new child starts on small sums";
    for (size_t i = 1; i < first.size(); ++i)
        EXPECT_NE(first[i], first[i - 1]) << "board " << i;
    const int early = *std::max_element(first.begin(), first.begin() + 5);
    const int late = *std::min_element(first.end() - 5, first.end());
    EXPECT_GT(late, early) << "every sum solved at once: the sums grow";
    EXPECT_EQ(program->game().score(), [&] {
        int points = 0;
        for (int t : first)
            points += game::pointsFor(game::Level::Adaptive, t, false);
        return points;
    }());

    ASSERT_GE(kept.size(), 40u);
    for (size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(kept[i].level, game::Level::Adaptive);
        EXPECT_EQ(kept[i].target, first[i]);
        EXPECT_GE(kept[i].summandCount, 2);
        EXPECT_LE(kept[i].summandCount, 4);
    }
    EXPECT_EQ(kept[0].summandCount, 2);

    // The next run: the record's ratings, not a new child's.
    const double ability = program->practice().child().ability;
    program->resultsStore().waitForWrites();
    open();
    EXPECT_NEAR(program->practice().child().ability, ability, 1e-9);
    const std::vector<int> second = play(3);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_GT(second[0], 5) << "goes on where the child was";
}
