// One exercise as it is kept for the grown-ups: what was asked, what the
// child did, and how it ended. Plain data, shared by the local record, the
// export and the classroom server.
#pragma once

#include "game/Level.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace results {

enum class Ending {
    Solved,   // "PRIMA !"
    Overshot, // "OEPS !"
    TimeUp,   // "SORRY !"
    Stopped,  // left by a reset of the settings or by quitting
};

// The ending as the grown-ups read it: "PRIMA", "OEPS", "SORRY" or "gestopt".
const char* endingWord(Ending ending);
QString endingText(Ending ending);

// The length of a day in the records' arithmetic.
inline constexpr qint64 kDayMs = 86'400'000;
// The local day a moment falls on, as days since 1970-01-01.
qint64 localDay(const QDateTime& t);

struct Pick {
    int card = 0;          // 0..9, where it lies on the board
    int value = 0;         // 1..10
    qint64 afterMs = 0;    // since the exercise began
};

struct ExerciseRecord {
    QString id;            // a UUID made when the exercise begins; unique everywhere
    QString sessionId;     // the program run it belongs to (UUID)
    QString child;         // the name as typed or picked
    QDateTime began;       // local time with its offset
    game::Level level = game::Level::UpTo10;
    bool timed = false;
    int target = 0;
    int summandCount = 0;  // hidden summands 2..4; 0 where not known (kept before it was)
    std::array<int, 10> cards{};
    QChar suit;            // the suit letter the board was dealt in
    std::vector<Pick> picks;
    Ending ending = Ending::Stopped;
    qint64 durationMs = 0;
    int points = 0;
    QString computer;      // host name, filled in for the classroom server
};

} // namespace results
