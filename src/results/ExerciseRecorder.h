// Keeps every exercise of the game: follows the game's signals, builds each
// exercise's record while it is played and hands it to the store when it
// ends, or when it is left in play by a reset of the settings or by quitting.
// Also keeps the program run's session, begun once the child is known.
#pragma once

#include "results/ExerciseRecord.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

namespace game {
class Game;
enum class Verdict;
} // namespace game

namespace results {

class Store;

class ExerciseRecorder : public QObject {
    Q_OBJECT
public:
    ExerciseRecorder(game::Game& game, Store& store, QObject* parent = nullptr);
    // Ends the session (see endSession).
    ~ExerciseRecorder() override;

    // Begins the run's session for the child; its exercises are kept from the
    // next board on. A second call changes nothing.
    void startSession(const QString& child);
    // The exercise in play, if any, is kept as stopped, and the session ends.
    void endSession();
    // The exercise in play, if any, is left: kept as stopped.
    void stopExercise();

    const QString& sessionId() const { return sessionId_; }
    const QString& child() const { return child_; }

signals:
    // An exercise was handed to the store.
    void recorded(const results::ExerciseRecord& exercise);

private:
    void begin();
    void picked(int index);
    void ended(game::Verdict verdict, bool timeUp);
    void keep(Ending ending, int points);

    game::Game& game_;
    Store& store_;
    QString sessionId_;
    QString child_;
    bool sessionEnded_ = false;
    std::optional<ExerciseRecord> inPlay_;
    QElapsedTimer sinceBegin_;
};

} // namespace results
