/*
 * Holds one game's state and moves it through its phases: reset goes back to Idle, and start deals
 * the first board through newExercise. Each pick adds to the total until checkTotal gives a
 * verdict; alternatively, the clock's ticks run the countdown to 0. Either way, finish stops the
 * clock, enters Ending and emits exerciseEnded. Once the screen has told the ending, endExercise
 * adds the points and deals the next board. Screens follow along only through the signals.
 */
#include "game/Game.h"

#include "game/SumChooser.h"
#include "game/Targets.h"
#include "host/Random.h"

#include <limits>

namespace game {

Game::Game(host::Random& random, QObject* parent) : QObject(parent), random_(random) {
    clock_.setInterval(kSecondMs);
    connect(&clock_, &QTimer::timeout, this, &Game::tick);
}

void Game::reset(Level level) {
    random_.reseed();
    backgroundNumber_ = random_.range(5);
    level_ = level;
    // From10To20 counts as range 2 from the start; other levels start at 1 and can reach 2 in
    // endExercise.
    topTenLevel_ = level == Level::From10To20 ? 2 : 1;
    phase_ = Phase::Idle;
    picked_.fill(false);
    score_ = 0;
    exerciseCount_ = 0;
    verdict_ = Verdict::Open;
    setClock(false);
    emit scoreChanged(score_);
    emit exerciseCountChanged(exerciseCount_);
    setTotal(0);
    emit resetDone();
}

void Game::start() {
    // Only from Idle, so a second start during play deals no new board.
    if (phase_ != Phase::Idle)
        return;
    newExercise();
}

void Game::newExercise() {
    // The counter stops at its largest value instead of turning negative.
    if (exerciseCount_ < std::numeric_limits<std::int16_t>::max())
        ++exerciseCount_;
    emit exerciseCountChanged(exerciseCount_);
    TargetDraw draw;
    if (level_ == Level::Adaptive && chooser_) {
        const Sum sum = chooser_->nextSum(random_);
        // A chooser sum that isDrawableSum rejects is replaced by a first-range draw; without a
        // chooser, the adaptive level deals the first range as well.
        draw = isDrawableSum(sum.target, sum.summandCount) ? makeSum(sum.target, sum.summandCount, random_)
                                                           : makeTarget(Level::UpTo10, random_);
    } else {
        draw = makeTarget(level_ == Level::Adaptive ? Level::UpTo10 : level_, random_);
    }
    target_ = draw.target;
    summands_ = draw.summands;
    summandCount_ = draw.summandCount;
    const Deal deal = dealCards(target_, summands_, random_);
    suit_ = deal.suit;
    values_ = deal.values;
    picked_.fill(false);
    verdict_ = Verdict::Open;
    endedByTime_ = false;
    phase_ = Phase::Playing;
    emit boardDealt();
    if (timed_) {
        secondsLeft_ = kCountdownSeconds;
        emit secondsChanged(secondsLeft_);
    }
    setClock(timed_);
}

void Game::pick(int index) {
    if (phase_ != Phase::Playing || index < 0 || index >= kCards)
        return;
    // A card already picked adds its value again.
    picked_[static_cast<size_t>(index)] = true;
    emit cardPicked(index);
    setTotal(total_ + values_[static_cast<size_t>(index)]);
    const Verdict verdict = checkTotal(target_, total_);
    if (verdict != Verdict::Open)
        finish(verdict, false);
}

void Game::tick() {
    if (phase_ != Phase::Playing || !clockRunning())
        return;
    --secondsLeft_;
    emit secondsChanged(secondsLeft_);
    // Starting from 10, the tenth tick brings the count to 0 and ends the exercise as failed by
    // time.
    if (secondsLeft_ > 0)
        return;
    finish(Verdict::Failed, true);
}

void Game::pauseClock() { setClock(false); }

void Game::finish(Verdict verdict, bool timeUp) {
    setClock(false);
    phase_ = Phase::Ending;
    verdict_ = verdict;
    endedByTime_ = timeUp;
    emit exerciseEnded(verdict, timeUp);
}

void Game::endExercise() {
    if (phase_ != Phase::Ending)
        return;
    // Read before newExercise sets the verdict back to Open.
    const bool wasSolved = verdict_ == Verdict::Solved;
    if (wasSolved) {
        if (earnsRangePoint(level_, target_))
            topTenLevel_ = 2;
        score_ += pointsForSolving();
        emit scoreChanged(score_);
    }
    // The next board is dealt before solved is emitted, so its listeners already see the new
    // board.
    newExercise();
    setTotal(0);
    if (wasSolved)
        emit solved(score_, topTenLevel_);
}

void Game::setTimed(bool timed) { timed_ = timed; }

void Game::setClock(bool running) {
    // A running clock goes on; a new run starts a whole second.
    if (clock_.isActive() == running)
        return;
    if (running)
        clock_.start();
    else
        clock_.stop();
}

void Game::setTotal(int total) {
    total_ = total;
    emit totalChanged(total_);
}

// Leaves the phase, the total and the clock as they were.
void Game::setBoardForTesting(int target, const std::array<int, kCards>& values) {
    target_ = target;
    values_ = values;
    picked_.fill(false);
    emit boardDealt();
}

} // namespace game
