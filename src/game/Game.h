// The state of play and its verbs, apart from any screen: a board of ten
// cards, the target, the running total, points and the countdown.
#pragma once

#include "game/Deal.h"
#include "game/Level.h"
#include "game/Play.h"

#include <QChar>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>

namespace host {
class Random;
}

namespace game {

class SumChooser;

class Game : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Idle,    // before "Starten": no board
        Playing, // cards can be picked
        Ending,  // an exercise has ended; its ending is being told
    };
    static constexpr int kCountdownSeconds = 10;
    static constexpr int kSecondMs = 1000;

    explicit Game(host::Random& random, QObject* parent = nullptr);

    // Back to the start screen: a new animal, the level, points and count at
    // 0. The last target and the seconds left stay as they were.
    void reset(Level level);
    // The first exercise of a game.
    void start();
    // Adds the card's value to the running total (a picked card counts again).
    void pick(int index);
    // One second of the countdown; at 0 the exercise ends as time up. The
    // game's own clock calls it every second while it runs.
    void tick();
    // The countdown halts while the settings are open, and when the game is left.
    void pauseClock();
    // After an ending has been told: the points, then the next board.
    void endExercise();
    // Playing against the clock; read when a board is dealt and when an
    // exercise is solved.
    void setTimed(bool timed);
    // Chooses the sums at the child's level; without one that level deals
    // as the first range. Not owned.
    void setSumChooser(SumChooser* chooser) { chooser_ = chooser; }

    Phase phase() const { return phase_; }
    Level level() const { return level_; }
    bool timed() const { return timed_; }
    int backgroundNumber() const { return backgroundNumber_; }
    int target() const { return target_; }
    const std::array<int, 4>& summands() const { return summands_; }
    int summandCount() const { return summandCount_; }
    QChar suit() const { return suit_; }
    int value(int index) const { return values_.at(static_cast<size_t>(index)); }
    bool picked(int index) const { return picked_.at(static_cast<size_t>(index)); }
    int total() const { return total_; }
    qint64 score() const { return score_; }
    int exerciseCount() const { return exerciseCount_; }
    int secondsLeft() const { return secondsLeft_; }
    bool clockRunning() const { return clock_.isActive(); }
    // The ending being told while the phase is Ending.
    Verdict verdict() const { return verdict_; }
    bool endedByTime() const { return endedByTime_; }
    // What solving the exercise in play adds to the score.
    int pointsForSolving() const { return pointsFor(level_, target_, timed_); }
    // The range the top ten shows beside this game's score: its file knows 1
    // and 2. A game at the child's level counts as 2 once it has earned the
    // range's extra point, as 1 before.
    int topTenLevel() const { return topTenLevel_; }

    // Tests put a known board on the table.
    void setBoardForTesting(int target, const std::array<int, kCards>& values);

signals:
    void resetDone();
    void boardDealt();
    void cardPicked(int index);
    void totalChanged(int total);
    void secondsChanged(int secondsLeft);
    // The exercise is over: the cards are locked and the clock is stopped
    // until endExercise(). timeUp tells a time-up from a total past the target.
    void exerciseEnded(game::Verdict verdict, bool timeUp);
    void scoreChanged(qint64 score);
    void exerciseCountChanged(int count);
    // A solved exercise has been counted and the next board dealt.
    void solved(qint64 score, int topTenLevel);

private:
    void newExercise();
    void setClock(bool running);
    void setTotal(int total);
    void finish(Verdict verdict, bool timeUp);

    host::Random& random_;
    Phase phase_ = Phase::Idle;
    Level level_ = kDefaultLevel;
    int topTenLevel_ = 1;
    SumChooser* chooser_ = nullptr;
    bool timed_ = true;
    int backgroundNumber_ = 0;
    int target_ = 0;
    std::array<int, 4> summands_{};
    int summandCount_ = 0;
    QChar suit_;
    std::array<int, kCards> values_{};
    std::array<bool, kCards> picked_{};
    int total_ = 0;
    qint64 score_ = 0;
    int exerciseCount_ = 0;
    int secondsLeft_ = 0;
    // The countdown's seconds.
    QTimer clock_;
    Verdict verdict_ = Verdict::Open;
    bool endedByTime_ = false;
};

} // namespace game
