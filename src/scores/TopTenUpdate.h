// The top-ten update after a solved exercise.
#pragma once

#include "scores/TopTen.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>

namespace scores {

// The top-ten updates of one game, owned by the program. Each is the whole
// update under the score file's lock: read the file, put the points in when
// they beat entry 10 (under the player's name, "vriendje" when it is empty),
// write the file and read it back. Where the shared top ten cannot be read or
// written (or its lock stays taken), the score goes to the player's own top
// ten, with a line in the log. When another game holds the lock for longer
// than a frame, the update finishes on the updater's own thread, in the
// order of the game.
class TopTenUpdater {
public:
    TopTenUpdater();
    // Waits for every update: a score waiting for another game's lock is
    // written before the updater goes, so none is lost at quit.
    ~TopTenUpdater();
    TopTenUpdater(const TopTenUpdater&) = delete;
    TopTenUpdater& operator=(const TopTenUpdater&) = delete;

    // `shown` gets the table to show: at once, and again once an update that
    // had to wait for another game has been written (on this thread, never
    // after the updater is gone).
    void update(TopTen& table, const QString& playerName, double score, int level,
                std::function<void(const TopTen&)> shown = {});
    // Whether an update is still waiting for another game's lock.
    bool pending() const { return pending_ > 0; }
    // Waits until every update has been written and shown.
    void waitForAll();

private:
    QThreadPool background_;
    // Updates handed to the background and not yet shown; later ones queue behind.
    std::atomic<int> pending_{0};
    // Where the written tables come back to be shown; their calls go with it.
    QObject shownHere_;
};

} // namespace scores
