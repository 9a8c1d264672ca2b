// The game's state on its own: whole games played without a window.
#include "game/Game.h"
#include "game/SumChooser.h"
#include "host/Random.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using game::Game;
using game::Level;
using game::Verdict;

namespace {
// Each test gets a fresh Game over its own Random; random is declared before game so it already
// exists when game{random} is built from it.
class GameModel : public ::testing::Test {
protected:
    // A fixed seed deals the same targets and boards on every run, so counts such as the five
    // backgrounds below come out the same each time.
    void SetUp() override { random.seedForTesting(20261216); }

    // Picks the cards that hold the target's summands, in the order they lie.
    void solve() {
        // left is what the total still lacks. Each positive summand, in order, takes the first
        // unpicked card of that value that still fits. Example: target 7, total 0, summands {3,
        // 4}, board {3, 4, ...}: card 0 is picked (left 4), then card 1 (left 0).
        int left = game.target() - game.total();
        for (int s : game.summands()) {
            if (s <= 0)
                continue;
            for (int i = 0; i < game::kCards; ++i) {
                // The picked check keeps two equal summands from landing on one card.
                if (game.value(i) == s && !game.picked(i) && s <= left) {
                    game.pick(i);
                    left -= s;
                    break;
                }
            }
        }
    }
    // A card that takes the total past the target at once.
    void overshoot() {
        // Picks the highest card again and again until the exercise leaves Playing; a card already
        // picked still counts, so the loop goes on past a single pick. On ties the lower index
        // wins, as only a strictly higher value replaces best.
        while (game.phase() == Game::Phase::Playing) {
            int best = 0;
            for (int i = 1; i < game::kCards; ++i)
                if (game.value(i) > game.value(best))
                    best = i;
            game.pick(best);
        }
    }

    // Declared before game, which keeps a reference to it from construction on.
    host::Random random;
    Game game{random};
};
} // namespace

// Every kind of ending, the points for each and the counters, with a fixed
// seed: the whole game runs on the model alone.
TEST_F(GameModel, AWholeGamePlaysOnTheModelAlone) {
    // The spies count over all thirty exercises below.
    QSignalSpy solvedSpy(&game, &Game::solved);
    QSignalSpy endedSpy(&game, &Game::exerciseEnded);
    game.reset(Level::UpTo10);
    EXPECT_EQ(game.phase(), Game::Phase::Idle);
    // A pick before start() changes nothing: there is no board yet.
    game.pick(0);
    EXPECT_EQ(game.total(), 0) << "no board before the start";
    game.start();
    ASSERT_EQ(game.phase(), Game::Phase::Playing);
    EXPECT_TRUE(game.clockRunning());
    EXPECT_EQ(game.secondsLeft(), 10);

    qint64 expectedScore = 0;
    // exercise % 3 runs overshoot, time up, solve in turn, so thirty exercises give ten of each
    // ending.
    for (int exercise = 1; exercise <= 30; ++exercise) {
        ASSERT_EQ(game.exerciseCount(), exercise);
        ASSERT_GE(game.target(), 2);
        ASSERT_LE(game.target(), 10);
        switch (exercise % 3) {
        case 0:
            solve();
            ASSERT_EQ(game.phase(), Game::Phase::Ending);
            EXPECT_EQ(game.verdict(), Verdict::Solved);
            expectedScore += 2; // level 1, against the clock
            break;
        case 1:
            overshoot();
            ASSERT_EQ(game.phase(), Game::Phase::Ending);
            EXPECT_EQ(game.verdict(), Verdict::Failed);
            EXPECT_GT(game.total(), game.target());
            break;
        default:
            // Ten ticks run the ten-second countdown down to zero.
            for (int s = 0; s < 10; ++s)
                game.tick();
            ASSERT_EQ(game.phase(), Game::Phase::Ending);
            EXPECT_TRUE(game.endedByTime());
            EXPECT_EQ(game.secondsLeft(), 0);
        }
        EXPECT_FALSE(game.clockRunning()) << "the clock stops while the ending is told";
        // During Ending a pick and a tick are both ignored.
        game.pick(0);
        game.tick();
        EXPECT_EQ(game.phase(), Game::Phase::Ending) << "nothing moves until the ending has been told";
        // endExercise adds the points and deals the next board: total 0, ten seconds and the clock
        // running again.
        game.endExercise();
        EXPECT_EQ(game.score(), expectedScore);
        EXPECT_EQ(game.total(), 0);
        EXPECT_EQ(game.secondsLeft(), 10);
        EXPECT_TRUE(game.clockRunning());
    }
    EXPECT_EQ(endedSpy.count(), 30);
    // Ten solves of 2 points each: the first argument of the last solved signal is the running
    // score 20, the second is 1.
    ASSERT_EQ(solvedSpy.count(), 10);
    EXPECT_EQ(solvedSpy.last().at(0).toLongLong(), 20);
    EXPECT_EQ(solvedSpy.last().at(1).toInt(), 1);
}

// A level-one solve earns 1 and level two 2, plus 1 when the game is timed at the moment of
// solving. Example: {two, true, false}: the clock ran at the deal but was off at the solve, so 2,
// not 3. reset() clears the score between cases.
TEST_F(GameModel, PointsFollowLevelAndClockAtTheMomentOfSolving) {
    struct Case {
        Level level;
        bool timedAtDeal;
        bool timedAtSolve;
        int points;
    };
    constexpr Level one = Level::UpTo10, two = Level::From10To20;
    const Case cases[] = {{one, false, false, 1}, {two, false, false, 2}, {one, true, true, 2},
                          {two, true, true, 3},   {one, false, true, 2},  {two, true, false, 2}};
    for (const Case& c : cases) {
        // Whether the clock runs at the deal follows the timed flag set before start().
        game.setTimed(c.timedAtDeal);
        game.reset(c.level);
        game.start();
        EXPECT_EQ(game.clockRunning(), c.timedAtDeal);
        game.setTimed(c.timedAtSolve);
        solve();
        game.endExercise();
        EXPECT_EQ(game.score(), c.points) << "level " << game::levelNumber(c.level) << " timed " << c.timedAtSolve;
        if (c.level == two) {
            EXPECT_GE(game.target(), 10);
            EXPECT_LE(game.target(), 20);
        }
    }
}

// The game keeps its own time: with no screen the seconds run down.
TEST_F(GameModel, TheGamesOwnClockCountsDown) {
    // Uses the game's own timer, not tick(): the first secondsChanged comes within the five-second
    // wait and carries one second less than the countdown.
    game.reset(Level::UpTo10);
    game.start();
    QSignalSpy seconds(&game, &Game::secondsChanged);
    ASSERT_TRUE(seconds.wait(5000));
    EXPECT_EQ(seconds.at(0).at(0).toInt(), Game::kCountdownSeconds - 1);
    EXPECT_EQ(game.secondsLeft(), Game::kCountdownSeconds - 1);
}

TEST_F(GameModel, APickedCardCountsAgainAndThePausedClockKeepsItsSeconds) {
    game.reset(Level::UpTo10);
    game.start();
    // Target 7 with card 0 worth 2.
    game.setBoardForTesting(7, {2, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    game.tick();
    // One tick leaves 9 seconds; after pauseClock a further tick does not count.
    game.pauseClock();
    game.tick();
    EXPECT_EQ(game.secondsLeft(), 9) << "a paused clock does not count";
    QSignalSpy totals(&game, &Game::totalChanged);
    // Three picks of the same card give 2, 4 and 6, one totalChanged each; the fourth makes 8,
    // past 7, so the verdict is Failed and not by time.
    for (int i = 0; i < 3; ++i)
        game.pick(0);
    EXPECT_TRUE(game.picked(0));
    EXPECT_EQ(game.total(), 6);
    EXPECT_EQ(totals.count(), 3);
    EXPECT_EQ(game.phase(), Game::Phase::Playing) << "cards stay playable while the settings are open";
    game.pick(0);
    EXPECT_EQ(game.verdict(), Verdict::Failed);
    EXPECT_FALSE(game.endedByTime());
}

// After the solve, endExercise resets the seconds to 10 and one tick leaves 9. reset() then keeps
// that target and those 9 seconds, but clears the score, counters and total and stops the clock.
TEST_F(GameModel, ResetKeepsTheLastTargetAndSecondsButClearsTheCounters) {
    game.reset(Level::UpTo10);
    game.start();
    game.tick();
    solve();
    game.endExercise();
    const int target = game.target();
    game.tick();
    game.reset(Level::From10To20);
    EXPECT_EQ(game.phase(), Game::Phase::Idle);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.exerciseCount(), 0);
    EXPECT_EQ(game.total(), 0);
    EXPECT_EQ(game.target(), target);
    EXPECT_EQ(game.secondsLeft(), 9);
    EXPECT_FALSE(game.clockRunning());
    EXPECT_EQ(game.level(), Level::From10To20);
}

// With the fixed seed, 200 resets show each of the five numbers.
TEST_F(GameModel, BackgroundNumberIsOneToFiveAndAllOccur) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        game.reset(Level::UpTo10);
        ASSERT_GE(game.backgroundNumber(), 1);
        ASSERT_LE(game.backgroundNumber(), 5);
        seen.insert(game.backgroundNumber());
    }
    EXPECT_EQ(seen.size(), 5u);
}

// Untimed, so only overshoots end the exercises. start() deals exercise 1 and the loop deals 32768
// more, two past 32767, the largest signed 16-bit value, where the counter must stay.
TEST_F(GameModel, TheExerciseCounterStopsAtItsLargestValue) {
    game.setTimed(false);
    game.reset(Level::UpTo10);
    game.start();
    for (int i = 1; i < 32767 + 3; ++i) {
        overshoot();
        game.endExercise();
    }
    EXPECT_EQ(game.exerciseCount(), 32767);
}

// At the child's level the range point comes with a target of 10 or more,
// and the top ten files the game under the second range from the first such
// sum solved (under the first range before).
TEST_F(GameModel, AnAdaptiveGameEarnsTheRangePointAndTheSecondTopTenLevelFromTen) {
    // Hands out the listed sums in turn and wraps around after the last.
    struct Dealer : game::SumChooser {
        std::vector<game::Sum> sums;
        size_t next = 0;
        game::Sum nextSum(host::Random&) override { return sums[next++ % sums.size()]; }
    } dealer;
    dealer.sums = {{6, 2}, {10, 3}, {4, 2}};
    game.setSumChooser(&dealer);
    QSignalSpy solved(&game, &Game::solved);
    game.setTimed(false);
    game.reset(Level::Adaptive);
    game.start();
    // Untimed: target 6 gives 1 point, target 10 gives 1 plus the range point (total 3), target 4
    // gives 1 more (total 4). The top-ten level turns to 2 at the first solved target of 10 or
    // more and stays 2 for the later target 4.
    const int points[] = {1, 3, 4};
    const int topTen[] = {1, 2, 2};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(game.target(), dealer.sums[size_t(n)].target);
        solve();
        game.endExercise();
        EXPECT_EQ(game.score(), points[n]);
        ASSERT_EQ(solved.size(), n + 1);
        EXPECT_EQ(solved.at(n).at(1).toInt(), topTen[n]);
    }
}
