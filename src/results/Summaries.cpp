/*
 * Adds up the summary rows a record hands in and turns them into the view's figures. Rows go into
 * three maps, keyed by day, by target and by solving-time bucket. In each key the level is reduced
 * to its range index and the clock to 0 or 1, so rows of several children, or of levels sharing a
 * range, add up. figures() then reads the maps once. It produces totals per level, per clock and
 * overall, the chart's days in date order, the targets in number order, and medians taken from the
 * bucket counts.
 */
#include "results/Summaries.h"

#include <algorithm>

namespace results {

namespace {

// A level number as kept; one not known counts with the first range.
size_t levelIndexOf(int level) { return levelIndex(game::levelFromNumber(level).value_or(game::Level::UpTo10)); }

} // namespace

// Counts are exercises, solved and stopped. A second row with the same day, level range and clock
// adds to the first: 5 exercises and then 3 give 8.
void FiguresFromSummaries::day(qint64 day, int level, bool timed, qint64 exercises, qint64 solved, qint64 stopped) {
    auto& counts = days_[{day, int(levelIndexOf(level)), timed ? 1 : 0}];
    counts[0] += exercises;
    counts[1] += solved;
    counts[2] += stopped;
}

void FiguresFromSummaries::target(int target, int level, bool timed, qint64 attempts, qint64 solved) {
    auto& counts = targets_[{target, int(levelIndexOf(level)), timed ? 1 : 0}];
    counts[0] += attempts;
    counts[1] += solved;
}

void FiguresFromSummaries::solveTime(int level, bool timed, int target, int bucket, qint64 solved) {
    times_[{int(levelIndexOf(level)), timed ? 1 : 0, target, bucket}] += solved;
}

Statistics FiguresFromSummaries::figures() const {
    Statistics st;
    // A day counts as played even when its rows hold only stopped exercises, so daysPlayed can
    // exceed the number of charted days.
    std::set<qint64> played;
    std::map<qint64, DayTally> perDay;
    for (const auto& [key, counts] : days_) {
        const auto& [day, level, timed] = key;
        played.insert(day);
        for (Tally* t : {&st.total, &st.perLevel[size_t(level)], &st.perClock[size_t(timed)]}) {
            t->exercises += int(counts[0]);
            t->solved += int(counts[1]);
            t->stopped += int(counts[2]);
        }
        DayTally& d = perDay[day];
        d.exercises += int(counts[0]);
        d.solved += int(counts[1]);
    }
    st.daysPlayed = int(played.size());
    const QDate epoch(1970, 1, 1);
    for (auto& [day, tally] : perDay) {
        if (tally.exercises <= 0)
            continue; // only stopped ones: a day played, but nothing to chart
        tally.day = epoch.addDays(day);
        st.days.push_back(tally);
    }

    std::map<int, TargetTally> perTarget;
    for (const auto& [key, counts] : targets_) {
        // Targets are summed across every level and clock, and the map orders them by number.
        TargetTally& t = perTarget[std::get<0>(key)];
        t.target = std::get<0>(key);
        t.attempts += int(counts[0]);
        t.solved += int(counts[1]);
    }
    std::vector<std::pair<int, qint64>> all;
    std::array<std::vector<std::pair<int, qint64>>, 3> perLevel;
    std::array<std::vector<std::pair<int, qint64>>, 2> perClock;
    std::map<int, std::vector<std::pair<int, qint64>>> ofTarget;
    for (const auto& [key, solved] : times_) {
        const auto& [level, timed, target, bucket] = key;
        all.emplace_back(bucket, solved);
        perLevel[size_t(level)].emplace_back(bucket, solved);
        perClock[size_t(timed)].emplace_back(bucket, solved);
        ofTarget[target].emplace_back(bucket, solved);
    }
    st.total.medianSolveMs = medianOfBuckets(all);
    for (size_t i = 0; i < perLevel.size(); ++i)
        st.perLevel[i].medianSolveMs = medianOfBuckets(perLevel[i]);
    for (size_t i = 0; i < perClock.size(); ++i)
        st.perClock[i].medianSolveMs = medianOfBuckets(perClock[i]);
    for (auto& [number, tally] : perTarget) {
        if (const auto it = ofTarget.find(number); it != ofTarget.end())
            tally.medianSolveMs = medianOfBuckets(it->second);
        st.targets.push_back(tally);
    }
    return st;
}

} // namespace results
