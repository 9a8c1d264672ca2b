/*
 * Computes Statistics from ExerciseRows in one streaming pass, tallying totals, per level, per
 * clock, per local day and per target, with solving-time medians kept as bucket counts. A second
 * pass reads the last row's session again from its earliest start, so it can be listed whole. A
 * failed read in either pass gives empty figures and the failing status.
 */
#include "results/RowStatistics.h"

#include "results/ChildKey.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace results {

namespace {

constexpr qint64 kDayMs = 86'400'000;

// The local day an exercise began on, as days since 1970-01-01.
qint64 localDay(const QDateTime& t) {
    const qint64 ms = t.toMSecsSinceEpoch() + qint64(t.offsetFromUtc()) * 1000;
    // Floor division, so instants before 1970 land on negative days: ms -1 gives day -1, not 0.
    return ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
}

// Counts of solving times per bucket, so a median over a year of a class
// holds a few thousand numbers, not a million.
class SolveTimes {
public:
    // The buckets are allocated on the first add, so the many per-target instances cost nothing
    // until a solved exercise arrives.
    void add(qint64 ms) {
        if (counts_.empty())
            counts_.assign(kDurationBuckets, 0);
        ++counts_[size_t(durationBucket(ms))];
    }
    std::optional<qint64> median() const {
        // Only non-empty buckets reach medianOfBuckets, as (bucket, count) pairs.
        std::vector<std::pair<int, qint64>> nonZero;
        for (size_t bucket = 0; bucket < counts_.size(); ++bucket)
            if (counts_[bucket] > 0)
                nonZero.emplace_back(int(bucket), counts_[bucket]);
        return medianOfBuckets(nonZero);
    }

private:
    std::vector<qint64> counts_;
};

struct Target {
    int attempts = 0;
    int solved = 0;
    SolveTimes times;
};

// A session: its child and its id.
using SessionKey = std::pair<QString, QString>;
SessionKey sessionOf(const ExerciseRecord& e) { return {childKey(e.child), e.sessionId}; }

} // namespace

Statistics statisticsOf(ExerciseRows& rows, const std::optional<QString>& child, ExerciseRows::Status* status) {
    Statistics st;
    SolveTimes allTimes;
    std::array<SolveTimes, 2> levelTimes, clockTimes;
    std::set<qint64> daysPlayed;
    std::map<qint64, DayTally> days;
    std::map<int, Target> targets;
    // Where each session begins, for reading the last one again.
    std::map<SessionKey, QDateTime> sessionStarts;
    std::optional<ExerciseRecord> last;

    RowFilter filter;
    filter.child = child.value_or(QString());
    ExerciseRows::Status read = rows.forEachExercise(filter, [&](const ExerciseRecord& e) {
        const qint64 day = localDay(e.began);
        daysPlayed.insert(day);
        const SessionKey session = sessionOf(e);
        // Keeps each session's earliest began, even when its rows are not in began order.
        const auto start = sessionStarts.find(session);
        if (start == sessionStarts.end())
            sessionStarts.emplace(session, e.began);
        else if (e.began < start->second)
            start->second = e.began;
        last = e;

        // Levels outside 1..2 are clamped, so level 0 counts as level 1 and level 5 as level 2.
        const size_t level = size_t(std::clamp(e.level, 1, 2) - 1);
        const size_t clock = e.timed ? 1 : 0;
        Tally* tallies[] = {&st.total, &st.perLevel[level], &st.perClock[clock]};
        // Stopped exercises count only as stopped and add nothing to exercises, days, targets or
        // times, yet their day still counts in daysPlayed and one can still be the last row.
        if (e.ending == Ending::Stopped) {
            for (Tally* t : tallies)
                ++t->stopped;
            return;
        }
        const bool solved = e.ending == Ending::Solved;
        for (Tally* t : tallies) {
            ++t->exercises;
            t->solved += solved;
        }
        DayTally& d = days[day];
        ++d.exercises;
        d.solved += solved;
        Target& target = targets[e.target];
        ++target.attempts;
        target.solved += solved;
        if (solved) {
            for (SolveTimes* times : {&allTimes, &levelTimes[level], &clockTimes[clock], &target.times})
                times->add(e.durationMs);
        }
    });
    // Filters by the last row's child and its session's first start, then keeps only rows of that
    // session, so other sessions begun later by the same child are read but skipped.
    if (read == ExerciseRows::Status::Ok && last) {
        // The last row's session, whole.
        const SessionKey session = sessionOf(*last);
        RowFilter again;
        again.child = last->child;
        again.from = sessionStarts[session];
        read = rows.forEachExercise(again, [&](const ExerciseRecord& e) {
            if (sessionOf(e) == session)
                st.lastSession.push_back(e);
        });
    }
    if (status)
        *status = read;
    if (read != ExerciseRows::Status::Ok)
        return Statistics{};

    st.daysPlayed = int(daysPlayed.size());
    st.total.medianSolveMs = allTimes.median();
    for (size_t i = 0; i < 2; ++i) {
        st.perLevel[i].medianSolveMs = levelTimes[i].median();
        st.perClock[i].medianSolveMs = clockTimes[i].median();
    }
    const QDate epoch(1970, 1, 1);
    for (auto& [day, tally] : days) {
        tally.day = epoch.addDays(day);
        st.days.push_back(tally);
    }
    for (const auto& [number, target] : targets)
        st.targets.push_back({number, target.attempts, target.solved, target.times.median()});
    return st;
}

} // namespace results
