/*
 * Follows the game's signals to build one ExerciseRecord for each dealt board and hands it to the
 * store when the exercise ends. inPlay_ holds the exercise under way, and keep moves it out. A
 * board is only recorded after startSession and before endSession.
 */
#include "results/ExerciseRecorder.h"

#include "game/Game.h"
#include "results/Store.h"

#include <QUuid>

namespace results {
namespace {
QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
} // namespace

ExerciseRecorder::ExerciseRecorder(game::Game& game, Store& store, QObject* parent)
    : QObject(parent), game_(game), store_(store) {
    connect(&game_, &game::Game::boardDealt, this, &ExerciseRecorder::begin);
    connect(&game_, &game::Game::cardPicked, this, &ExerciseRecorder::picked);
    connect(&game_, &game::Game::exerciseEnded, this, &ExerciseRecorder::ended);
    connect(&game_, &game::Game::resetDone, this, &ExerciseRecorder::stopExercise);
}

ExerciseRecorder::~ExerciseRecorder() { endSession(); }

void ExerciseRecorder::startSession(const QString& child) {
    // A second call while a session is open keeps the first session and its child.
    if (!sessionId_.isEmpty())
        return;
    sessionId_ = newId();
    child_ = child;
    store_.startSession(sessionId_, child_, QDateTime::currentDateTime());
}

void ExerciseRecorder::endSession() {
    if (sessionId_.isEmpty() || sessionEnded_)
        return;
    // An exercise still in play is kept as Stopped before the end of the session is written.
    stopExercise();
    sessionEnded_ = true;
    store_.endSession(sessionId_, QDateTime::currentDateTime());
}

void ExerciseRecorder::stopExercise() {
    if (inPlay_)
        keep(Ending::Stopped, 0);
}

void ExerciseRecorder::begin() {
    // A board is dealt only after the last one ended or was left; tests lay a
    // known board over a dealt one, which then was never played.
    inPlay_.reset();
    // The reset comes first, so a board dealt outside a session leaves nothing in play.
    if (sessionId_.isEmpty() || sessionEnded_)
        return;
    ExerciseRecord r;
    r.id = newId();
    r.sessionId = sessionId_;
    r.child = child_;
    r.began = QDateTime::currentDateTime();
    r.level = game_.level();
    r.timed = game_.timed();
    r.target = game_.target();
    r.summandCount = game_.summandCount();
    for (int i = 0; i < game::kCards; ++i)
        r.cards[size_t(i)] = game_.value(i);
    r.suit = game_.suit();
    inPlay_ = std::move(r);
    sinceBegin_.start();
}

void ExerciseRecorder::picked(int index) {
    if (inPlay_)
        inPlay_->picks.push_back({index, game_.value(index), sinceBegin_.elapsed()});
}

void ExerciseRecorder::ended(game::Verdict verdict, bool timeUp) {
    if (!inPlay_)
        return;
    // Time running out outranks the verdict, and only a solve earns points.
    if (timeUp)
        keep(Ending::TimeUp, 0);
    else if (verdict == game::Verdict::Solved)
        keep(Ending::Solved, game_.pointsForSolving());
    else
        keep(Ending::Overshot, 0);
}

void ExerciseRecorder::keep(Ending ending, int points) {
    // After this, picks and endings are ignored until the next board is dealt.
    ExerciseRecord r = std::move(*inPlay_);
    inPlay_.reset();
    r.ending = ending;
    r.durationMs = sinceBegin_.elapsed();
    r.points = points;
    store_.record(r);
    emit recorded(r);
}

} // namespace results
