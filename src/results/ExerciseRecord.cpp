/*
 * Turns an ending into the word the grown-ups read, and a moment into the number of its local day.
 */
#include "results/ExerciseRecord.h"

namespace results {

const char* endingWord(Ending ending) {
    switch (ending) {
    case Ending::Solved: return "PRIMA";
    case Ending::Overshot: return "OEPS";
    case Ending::TimeUp: return "SORRY";
    case Ending::Stopped: break;
    }
    return "gestopt";
}

QString endingText(Ending ending) { return QString::fromLatin1(endingWord(ending)); }

qint64 localDay(const QDateTime& t) {
    const qint64 ms = t.toMSecsSinceEpoch() + qint64(t.offsetFromUtc()) * 1000;
    // Rounds down, not toward zero: an ms of -1 gives day -1 rather than 0.
    return ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
}

} // namespace results
