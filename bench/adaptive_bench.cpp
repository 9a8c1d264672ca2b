// The practice at the child's level on a school year's file (RESULTS_BENCH_DB,
// made by results_generate): what choosing the next sum and taking in an
// ending cost the user-interface thread, what reading a child's ratings at
// the name prompt costs the store's thread, and a full replay of the year.
#include "ResultsYear.h"
#include "adaptive/Practice.h"
#include "host/Random.h"
#include "results/Database.h"
#include "results/RatingsTables.h"
#include "results/Store.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QString yearFile() { return qEnvironmentVariable("RESULTS_BENCH_DB"); }

bool needYearFile(benchmark::State& state) {
    if (QFile::exists(yearFile()))
        return true;
    state.SkipWithError("set RESULTS_BENCH_DB to a file made by results_generate");
    return false;
}

void percentiles(benchmark::State& state, std::vector<double>& us) {
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
}

// The child as the game holds it after the name prompt.
void practiseAsSanne(adaptive::Practice& practice) {
    results::Store::Options options;
    options.path = yearFile();
    results::Store store(options);
    const results::ratings::Snapshot s = store.ratings(QStringLiteral("Sanne"));
    practice.startChild(QStringLiteral("Sanne"));
    practice.load(QStringLiteral("Sanne"), s.items, s.child);
}

// Choosing the next sum, as the game does at every new board.
void BM_ChooseTheNextSum(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    adaptive::Practice practice;
    practiseAsSanne(practice);
    host::Random random;
    std::vector<double> us;
    us.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto begin = Clock::now();
        const game::Sum sum = practice.nextSum(random);
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        benchmark::DoNotOptimize(sum);
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    percentiles(state, us);
    state.counters["answers_of_child"] = practice.child().answers;
}
BENCHMARK(BM_ChooseTheNextSum)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100000);

// An ending taken in: the game's copy of the ratings moves.
void BM_TakeInAnEnding(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    adaptive::Practice practice;
    practiseAsSanne(practice);
    host::Random random;
    std::vector<double> us;
    int n = 0;
    for (auto _ : state) {
        const game::Sum sum = practice.nextSum(random);
        const adaptive::Answer a{sum.target, sum.summandCount,
                                 ++n % 4 ? adaptive::Result::Solved : adaptive::Result::NotSolved, 4000};
        const auto begin = Clock::now();
        practice.answered(a);
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    percentiles(state, us);
}
BENCHMARK(BM_TakeInAnEnding)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100000);

// The same on a computer of a class whose server counted every sum in both
// ranges: each ending also lays the class's counts on the moved ratings.
// Needs no file: the cost does not depend on the record.
void BM_TakeInAnEndingWithTheClass(benchmark::State& state) {
    adaptive::Practice practice;
    practice.startChild(QStringLiteral("Sanne"));
    adaptive::ClassCounts counts;
    for (int level = 1; level <= 2; ++level)
        for (int i = 0; i < adaptive::kItems; ++i) {
            const adaptive::Item item = adaptive::itemAt(i);
            counts.push_back({level, item.target, item.summands, 400 + i, 250 + i});
        }
    practice.setClass(counts);
    host::Random random;
    std::vector<double> us;
    int n = 0;
    for (auto _ : state) {
        const game::Sum sum = practice.nextSum(random);
        const adaptive::Answer a{sum.target, sum.summandCount,
                                 ++n % 4 ? adaptive::Result::Solved : adaptive::Result::NotSolved, 4000};
        const auto begin = Clock::now();
        practice.answered(a);
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    percentiles(state, us);
    state.counters["class_rows"] = double(counts.size());
}
BENCHMARK(BM_TakeInAnEndingWithTheClass)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(100000);

// What the name prompt asks of the store's thread: one child's ratings.
void BM_ReadAChildsRatings(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    results::Database db(yearFile());
    if (!db.open(1000).ok()) {
        state.SkipWithError("cannot open the year's file");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(db.ratings(QStringLiteral("Sanne")));
}
BENCHMARK(BM_ReadAChildsRatings)->Unit(benchmark::kMicrosecond);

// Every exercise of the year replayed: what an old or damaged ratings table
// costs once, at the opening of the file on the store's thread.
void BM_ReplayTheYear(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    QFile::copy(yearFile(), path);
    results::Database db(path);
    if (!db.open(1000).ok()) {
        state.SkipWithError("cannot open the copy");
        return;
    }
    for (auto _ : state) {
        const results::DbResult o = db.rebuildRatings();
        if (!o.ok())
            state.SkipWithError(qPrintable(o.text));
    }
    state.counters["exercises"] = double(db.exerciseCount());
}
BENCHMARK(BM_ReplayTheYear)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
