// Where the sender to the classroom server takes its exercises from: the
// local record, which keeps each exercise until the server has confirmed it.
#pragma once

#include "results/ExerciseRecord.h"

#include <QStringList>

#include <vector>

namespace results {

// Called on the sender's own thread, never on the user-interface thread.
class PendingExercises {
public:
    virtual ~PendingExercises() = default;
    // Up to `limit` finished exercises the server has not confirmed yet, the
    // oldest first; neither sent nor refused ones.
    virtual std::vector<ExerciseRecord> pending(int limit) = 0;
    // The server has them: never offer them again.
    virtual void markSent(const QStringList& ids) = 0;
    // The server will never take these (it refused what they hold): keep
    // them locally, but do not offer them again, so they hold up nothing.
    virtual void markRefused(const QStringList& ids) = 0;
};

} // namespace results
