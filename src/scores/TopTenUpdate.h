// The top-ten update after a solved exercise.
#pragma once

#include "scores/TopTen.h"

#include <QString>

#include <functional>

namespace scores {

// The whole update under the score file's lock: read the file, put the
// points in when they beat entry 10 (under the player's name, "vriendje" when
// it is empty), write the file and read it back. Where the shared top ten cannot be read or written
// (or its lock stays taken), the score goes to the player's own top ten, with
// a line in the log. When another game holds the lock for longer than a
// frame, the update finishes off the user-interface thread.
// `shown` gets the table to show: at once, and again once an update that had
// to wait for another game has been written.
void updateTopTen(TopTen& table, const QString& playerName, double score, int level,
                  std::function<void(const TopTen&)> shown = {});

// Whether an update is still waiting for another game's lock.
bool topTenUpdatesPending();
// Waits until every update has been written and shown (at quit, and in tests).
void waitForTopTenUpdates();

} // namespace scores
