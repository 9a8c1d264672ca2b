// Every exercise of the real game kept: played through the main screen, then
// read back from the results file and from its CSV export.
#include "AppTestSupport.h"

#include "app/Program.h"
#include "results/Csv.h"
#include "results/ExerciseRecorder.h"
#include "results/Store.h"
#include "scores/TopTenScreen.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using results::Ending;
using results::ExerciseRecord;

namespace {

// With a target of 7, the 3 at index 0 and the 4 at index 1 are the only cards that add up to it.
// Every other card is a 9, above the target.
constexpr std::array<int, 10> kBoard{3, 4, 9, 9, 9, 9, 9, 9, 9, 9};

class ResultsKept : public ::testing::Test {
protected:
    QString resultsFile() const { return dir.filePath(QStringLiteral("results.sqlite")); }

    // The program through its name prompt, answered "Roos".
    void startProgram() {
        app::Program::Options o;
        o.makePlayer = [] { return std::make_unique<apptest::SilentPlayer>(std::make_shared<apptest::Heard>()); };
        o.dialogs = &dialogs;
        o.resultsFile = resultsFile();
        program = std::make_unique<app::Program>(std::move(o));
        // Connected before the sequence starts, so every record the recorder emits lands in `kept`
        // in order.
        QObject::connect(&program->exerciseRecorder(), &results::ExerciseRecorder::recorded,
                         [this](const ExerciseRecord& r) { kept.push_back(r); });
        dialogs.promptAnswers = {QStringLiteral("Roos")};
        program->startSequence();
        // Blocks until the scripted dialogs have answered the name prompt with "Roos".
        ASSERT_TRUE(dialogs.waitUntilAnswered());
    }
    void TearDown() override {
        // The program is destroyed before the deferred deletes are flushed. That destruction is
        // also what stops an exercise still in play.
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void click(const QString& name) {
        // Finds the widget by object name on the main screen and clicks its centre. The ASSERT
        // only leaves this helper, not the calling test.
        QWidget* w = program->mainScreen()->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void pickCard(int index) { click(QStringLiteral("imgKaart(%1)").arg(index)); }
    // "Starten", and 7 to make from a 3 and a 4.
    void dealKnownBoard() {
        click(QStringLiteral("cmdStarten"));
        // "Starten" deals a board of its own. This call replaces it with target 7 and `kBoard`, so
        // the picks below are known.
        program->game().setBoardForTesting(7, kBoard);
    }

    // Read back by a store of its own, as the grown-ups' view reads it.
    std::vector<ExerciseRecord> readBack() {
        // Waits for the program's pending writes while it still exists. A separate Store on the
        // same file then reads Roos's last session, as another reader of the file would.
        if (program)
            program->resultsStore().waitForWrites();
        results::Store store(results::Store::Options{resultsFile()});
        return store.statistics(QStringLiteral("Roos")).lastSession;
    }
    std::vector<QStringList> exported() {
        // Exports every row through `StoreRows` to a CSV file in the temporary folder and parses
        // it back. Failures use EXPECT because the helper returns a value.
        results::Store store(results::Store::Options{resultsFile()});
        const QString csv = dir.filePath(QStringLiteral("export.csv"));
        results::StoreRows source(store);
        EXPECT_TRUE(results::exportCsv(source, csv).ok);
        QFile file(csv);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        bool ok = false;
        std::vector<QStringList> rows = results::readCsv(file.readAll(), &ok);
        EXPECT_TRUE(ok);
        return rows;
    }

    testsupport::TempProgramFolder folder;
    QTemporaryDir dir;
    testsupport::ScriptedDialogs dialogs;
    std::unique_ptr<app::Program> program;
    std::vector<ExerciseRecord> kept;
};

void expectSame(const ExerciseRecord& read, const ExerciseRecord& played) {
    EXPECT_EQ(read.id, played.id);
    EXPECT_EQ(read.sessionId, played.sessionId);
    EXPECT_EQ(read.child, played.child);
    EXPECT_EQ(read.began, played.began);
    // QDateTime equality compares instants only, so a lost UTC offset would pass the check above
    // it. This line checks the offset on its own.
    EXPECT_EQ(read.began.offsetFromUtc(), played.began.offsetFromUtc());
    EXPECT_EQ(read.level, played.level);
    EXPECT_EQ(read.timed, played.timed);
    EXPECT_EQ(read.target, played.target);
    EXPECT_EQ(read.cards, played.cards);
    EXPECT_EQ(read.suit, played.suit);
    ASSERT_EQ(read.picks.size(), played.picks.size());
    for (size_t i = 0; i < read.picks.size(); ++i) {
        EXPECT_EQ(read.picks[i].card, played.picks[i].card) << i;
        EXPECT_EQ(read.picks[i].value, played.picks[i].value) << i;
        EXPECT_EQ(read.picks[i].afterMs, played.picks[i].afterMs) << i;
    }
    EXPECT_EQ(read.ending, played.ending);
    EXPECT_EQ(read.durationMs, played.durationMs);
    EXPECT_EQ(read.points, played.points);
}

// The picks' times run from the deal and lie within the exercise.
void expectTimesInOrder(const ExerciseRecord& r) {
    // Pick times may not go backwards, and the exercise's duration must reach at least the last
    // pick.
    qint64 last = 0;
    for (const results::Pick& pick : r.picks) {
        EXPECT_GE(pick.afterMs, last);
        last = pick.afterMs;
    }
    EXPECT_GE(r.durationMs, last);
}

QString cardsText(const std::array<int, 10>& cards) {
    // Joins the card values with single spaces, the form the CSV uses for the cards column.
    QStringList values;
    for (int v : cards)
        values << QString::number(v);
    return values.join(QLatin1Char(' '));
}

// The record is opened behind the splash's first frame; a splash whose time
// is up before it ever painted still leaves the record open for play.
TEST_F(ResultsKept, PlayBeforeTheSplashEverPaintedIsKept) {
    app::Program::Options o;
    o.makePlayer = [] { return std::make_unique<apptest::SilentPlayer>(std::make_shared<apptest::Heard>()); };
    o.dialogs = &dialogs;
    o.resultsFile = resultsFile();
    // Built like `startProgram`, but this test calls `start()` so the splash comes first, instead
    // of `startSequence()`.
    program = std::make_unique<app::Program>(std::move(o));
    QObject::connect(&program->exerciseRecorder(), &results::ExerciseRecorder::recorded,
                     [this](const ExerciseRecord& r) { kept.push_back(r); });
    dialogs.promptAnswers = {QStringLiteral("Roos")};
    program->start();
    ASSERT_FALSE(program->resultsStore().threadStarted()) << "nothing opened before the splash is on screen";
    // Its time is up at once: no event has been handled, the splash not painted.
    apptest::tick(program->splash()->timer());
    EXPECT_TRUE(program->resultsStore().threadStarted()) << "the sequence opens what the splash did not";
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    // Picking the 4 then the 3 makes 7, which solves the exercise and brings up "PRIMA !".
    dealKnownBoard();
    pickCard(1);
    pickCard(0);
    ASSERT_TRUE(dialogs.waitUntilAnswered()); // "PRIMA !"
    ASSERT_EQ(kept.size(), 1u);
    const std::vector<ExerciseRecord> read = readBack();
    ASSERT_EQ(read.size(), 1u);
    expectSame(read[0], kept[0]);
}

// A solved exercise and the next one left by quitting: both in the file and
// in the export, exactly as played.
TEST_F(ResultsKept, ASolvedExerciseAndOneLeftByQuittingAreKeptAsPlayed) {
    startProgram();
    // Taken 1 ms early so that the `began` of an exercise started in the same millisecond still
    // falls in the `[before, after]` window.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    dealKnownBoard();
    pickCard(1);
    pickCard(0);
    ASSERT_TRUE(dialogs.waitUntilAnswered()); // "PRIMA !", then the next board
    const qint64 points = program->game().score();
    ASSERT_GT(points, 0);
    // A card below the target leaves the exercise open.
    int open = 0;
    // Looks on the next board for the first card below the target. The index stops at 9, so it
    // stays inside the ten cards.
    while (open < 9 && program->game().value(open) >= program->game().target())
        ++open;
    const int nextValue = program->game().value(open);
    pickCard(open);
    // A single card below the target does not finish the exercise, so quitting meets it still in
    // play.
    ASSERT_EQ(program->game().phase(), game::Game::Phase::Playing);
    click(QStringLiteral("imgSluiten"));
    ASSERT_TRUE(dialogs.waitUntilAnswered()); // yes: the top ten
    const QDateTime after = QDateTime::currentDateTime();

    // Two records: the solved exercise, and the one stopped by quitting.
    ASSERT_EQ(kept.size(), 2u);
    const ExerciseRecord& solved = kept[0];
    EXPECT_EQ(solved.child, QStringLiteral("Roos"));
    EXPECT_EQ(solved.sessionId, program->exerciseRecorder().sessionId());
    EXPECT_FALSE(solved.id.isEmpty());
    EXPECT_TRUE(solved.began >= before && solved.began <= after);
    EXPECT_EQ(solved.began.offsetFromUtc(), before.offsetFromUtc());
    // No settings files are set up here, so the level is the default, UpTo10.
    EXPECT_EQ(solved.level, game::Level::UpTo10);
    EXPECT_EQ(solved.timed, program->settings().timed());
    EXPECT_EQ(solved.target, 7);
    EXPECT_EQ(solved.cards, kBoard);
    ASSERT_EQ(solved.picks.size(), 2u);
    EXPECT_EQ(solved.picks[0].card, 1);
    EXPECT_EQ(solved.picks[0].value, 4);
    EXPECT_EQ(solved.picks[1].card, 0);
    EXPECT_EQ(solved.picks[1].value, 3);
    EXPECT_EQ(solved.ending, Ending::Solved);
    EXPECT_EQ(solved.points, points) << "what the score got";
    expectTimesInOrder(solved);

    const ExerciseRecord& left = kept[1];
    EXPECT_NE(left.id, solved.id);
    EXPECT_EQ(left.sessionId, solved.sessionId);
    EXPECT_EQ(left.target, program->game().target());
    EXPECT_EQ(left.suit, program->game().suit());
    ASSERT_EQ(left.picks.size(), 1u);
    EXPECT_EQ(left.picks[0].card, open);
    EXPECT_EQ(left.picks[0].value, nextValue);
    EXPECT_EQ(left.ending, Ending::Stopped);
    // A stopped exercise earns no points, even though a card was picked.
    EXPECT_EQ(left.points, 0);
    expectTimesInOrder(left);

    const std::vector<ExerciseRecord> read = readBack();
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(read[i], kept[i]);
    }

    const std::vector<QStringList> rows = exported();
    // One header row, then one row per exercise, in the order they were played.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].join(QLatin1Char(';')), QString::fromLatin1(results::kCsvHeader));
    const QString timed = solved.timed ? QStringLiteral("ja") : QStringLiteral("nee");
    // Columns: child, start time, level, timed ("ja"/"nee"), target, cards, picked values in pick
    // order, ending, duration, points. The start time is taken from the row itself and checked
    // against the record below.
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("Roos"), rows[1].value(1), QStringLiteral("1"), timed,
                                    QStringLiteral("7"), QStringLiteral("3 4 9 9 9 9 9 9 9 9"), QStringLiteral("4 3"),
                                    QStringLiteral("PRIMA"), QString::number(solved.durationMs),
                                    QString::number(points)}));
    EXPECT_EQ(rows[2], (QStringList{QStringLiteral("Roos"), rows[2].value(1), QStringLiteral("1"), timed,
                                    QString::number(left.target), cardsText(left.cards), QString::number(nextValue),
                                    QStringLiteral("gestopt"), QString::number(left.durationMs), QStringLiteral("0")}));
    for (size_t i = 1; i < rows.size(); ++i) {
        // The start time is written as ISO text, so it is compared to whole seconds, and its UTC
        // offset separately.
        const QDateTime began = QDateTime::fromString(rows[i].value(1), Qt::ISODate);
        EXPECT_EQ(began.toSecsSinceEpoch(), kept[i - 1].began.toSecsSinceEpoch()) << rows[i].value(1).toStdString();
        EXPECT_EQ(began.offsetFromUtc(), kept[i - 1].began.offsetFromUtc());
    }
}

// An exercise left by a reset of the settings, and one in play when the
// program ends, are kept as stopped with the picks made.
TEST_F(ResultsKept, AResetAndTheEndOfTheProgramStopTheExerciseInPlay) {
    startProgram();
    dealKnownBoard();
    pickCard(0);
    // Closing the settings panel with "Sluiten" starts a new game. That returns the game to Idle
    // and ends the first exercise as stopped.
    click(QStringLiteral("imgInstellen"));
    click(QStringLiteral("cmdInstellen")); // "Sluiten": a new game
    ASSERT_EQ(program->game().phase(), game::Game::Phase::Idle);
    dealKnownBoard();
    pickCard(0);
    // The same card picked twice is recorded as two picks, giving "3 3" in the export.
    pickCard(0); // a card picked again counts again
    ASSERT_EQ(program->game().phase(), game::Game::Phase::Playing);
    // Destroying the program while an exercise is in play must still record it as stopped.
    program.reset();

    const std::vector<ExerciseRecord> read = readBack();
    ASSERT_EQ(read.size(), 2u);
    ASSERT_EQ(kept.size(), 2u);
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(read[i], kept[i]);
        EXPECT_EQ(read[i].ending, Ending::Stopped);
        EXPECT_EQ(read[i].points, 0);
    }
    ASSERT_EQ(read[0].picks.size(), 1u);
    EXPECT_EQ(read[0].picks[0].value, 3);
    ASSERT_EQ(read[1].picks.size(), 2u);
    EXPECT_EQ(read[1].picks[1].card, 0);

    const std::vector<QStringList> rows = exported();
    ASSERT_EQ(rows.size(), 3u);
    // Column 6 holds the picked values and column 7 holds the ending.
    EXPECT_EQ(rows[1].value(6), QStringLiteral("3"));
    EXPECT_EQ(rows[2].value(6), QStringLiteral("3 3"));
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].value(7), QStringLiteral("gestopt"));
}

// A folder where the file should be: nothing is kept, the game plays on and
// the score reaches the top ten.
TEST_F(ResultsKept, AFileThatCannotBeKeptStopsNothing) {
    // A folder named like the results file means the store cannot keep anything, yet the game must
    // go on.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("results.sqlite")));
    startProgram();
    dealKnownBoard();
    pickCard(0);
    pickCard(1);
    ASSERT_TRUE(dialogs.waitUntilAnswered());
    EXPECT_EQ(program->game().phase(), game::Game::Phase::Playing) << "the next board";
    // The game moves on to the next board, so this is the second exercise.
    EXPECT_EQ(program->game().exerciseCount(), 2);
    program->resultsStore().waitForWrites();
    EXPECT_FALSE(program->resultsStore().status().keeping());

    // Polls until Roos heads the top ten, which shows the score was still kept there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->topTen()[0].name == QStringLiteral("Roos"); }));
    EXPECT_TRUE(QFileInfo(resultsFile()).isDir()) << "left as it was";
}

} // namespace
