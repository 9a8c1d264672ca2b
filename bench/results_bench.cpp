// The record of results on a school year's file (RESULTS_BENCH_DB, made by
// results_generate; bench/measure-results.sh makes one): what the grown-ups'
// view waits for when it opens (the figures alone, and the window made and
// painted), what recording an exercise costs the game's
// user-interface thread, and how long the store's thread takes to commit it.
#include "ResultsYear.h"
#include "results/Csv.h"
#include "results/Store.h"
#include "resultsview/DayChart.h"
#include "resultsview/ResultsWindow.h"
#include "resultsview/TargetGrid.h"

#include <QApplication>
#include <QTableWidget>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

QString yearFile() { return qEnvironmentVariable("RESULTS_BENCH_DB"); }

bool needYearFile(benchmark::State& state) {
    if (QFile::exists(yearFile()))
        return true;
    state.SkipWithError("set RESULTS_BENCH_DB to a file made by results_generate");
    return false;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Drops the file's pages from the system's cache, as after a reboot.
void evict(const QString& path) {
    for (const QString& p : {path, path + QStringLiteral("-wal")}) {
        const int fd = ::open(QFile::encodeName(p).constData(), O_RDONLY);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

double threadCpuUs() {
    timespec t;
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// CPU of the whole process (the store's thread does the work), which does
// not grow when other programs keep the cores busy, as wall time does.
double processCpuMs() {
    timespec t;
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Where the export writes: RESULTS_EXPORT_DIR (so it can be put beside the
// CSV of SQLite's own tool), else a temporary folder.
QString exportFolder() {
    const QString folder = qEnvironmentVariable("RESULTS_EXPORT_DIR");
    return (folder.isEmpty() ? QDir::tempPath() : folder) + QStringLiteral("/telkiran-export-XXXXXX");
}

results::Store::Options at(const QString& path) {
    results::Store::Options options;
    options.path = path;
    return options;
}

// Everything the view reads when it opens: the file opened, the figures of all
// children and of one child, the names, and the damaged copies to mention.
void BM_ViewOpens(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    const bool cold = state.range(0) != 0;
    qint64 exercises = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            evict(yearFile());
            state.ResumeTiming();
        }
        const double cpuBegin = processCpuMs();
        results::Store store(at(yearFile()));
        const results::Statistics all = store.statistics();
        const results::Statistics one = store.statistics(QStringLiteral("Sanne"));
        benchmark::DoNotOptimize(store.knownChildren());
        benchmark::DoNotOptimize(store.setAsideFiles());
        exercises = all.total.exercises + all.total.stopped;
        benchmark::DoNotOptimize(one.days.size());
        cpuMs += processCpuMs() - cpuBegin;
    }
    state.counters["exercises"] = double(exercises);
    state.counters["process_cpu_ms"] = cpuMs / double(state.iterations());
}
BENCHMARK(BM_ViewOpens)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// Lets events run until each widget has had a paint event; painting is done
// once the event loop returns after the last one.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::vector<QObject*> widgets) : waiting_(std::move(widgets)) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void wait() {
        while (!waiting_.empty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            std::erase(waiting_, watched);
        return false;
    }

private:
    std::vector<QObject*> waiting_;
};

// What a grown-up waits for: the file opened, the window made (the names and
// the figures of all children read) and its first frame painted, at
// 1920 x 1050 (offscreen, or on the display QT_QPA_PLATFORM names).
void BM_ResultsWindowOpens(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    const bool cold = state.range(0) != 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            evict(yearFile());
            state.ResumeTiming();
        }
        const double cpuBefore = processCpuSeconds();
        results::Store store(at(yearFile()));
        resultsview::StoreSource source(store);
        resultsview::ResultsWindow window(source);
        window.resize(1920, 1050);
        PaintWatch watch({&window, window.findChild<resultsview::DayChart*>(), window.findChild<resultsview::TargetGrid*>()->tile(20),
                          window.findChild<QTableWidget*>()->viewport()});
        window.show();
        watch.wait();
        cpuSeconds += processCpuSeconds() - cpuBefore;
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
    }
    // Every thread's work, which a busy machine does not stretch.
    state.counters["cpu_ms"] = cpuSeconds * 1e3 / double(state.iterations());
}
BENCHMARK(BM_ResultsWindowOpens)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// A child picked in the window: the child's figures read and shown.
void BM_ResultsWindowPicksAChild(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    results::Store store(at(yearFile()));
    resultsview::StoreSource source(store);
    resultsview::ResultsWindow window(source);
    window.resize(1920, 1050);
    window.show();
    QCoreApplication::processEvents();
    bool sanne = false;
    for (auto _ : state) {
        sanne = !sanne;
        window.showChild(sanne ? std::optional(QStringLiteral("Sanne")) : std::nullopt);
        window.repaint();
    }
}
BENCHMARK(BM_ResultsWindowPicksAChild)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_StatisticsOfAllChildren(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    results::Store store(at(yearFile()));
    const double cpuBegin = processCpuMs();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.statistics().days.size());
    state.counters["process_cpu_ms"] = (processCpuMs() - cpuBegin) / double(state.iterations());
}
BENCHMARK(BM_StatisticsOfAllChildren)->Unit(benchmark::kMillisecond);

void BM_StatisticsOfOneChild(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    results::Store store(at(yearFile()));
    const double cpuBegin = processCpuMs();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.statistics(QStringLiteral("Sanne")).days.size());
    state.counters["process_cpu_ms"] = (processCpuMs() - cpuBegin) / double(state.iterations());
}
BENCHMARK(BM_StatisticsOfOneChild)->Unit(benchmark::kMillisecond);

// A copy of the year's file that the write benchmarks may add to.
struct Copy {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("results.sqlite"));
    Copy() { QFile::copy(yearFile(), path); }
};

std::vector<results::ExerciseRecord> newExercises(int count) {
    std::mt19937_64 rng(99);
    std::vector<results::ExerciseRecord> list;
    QDateTime t(QDate(2026, 6, 1), QTime(9, 0), Qt::OffsetFromUTC, 7200);
    for (int i = 0; i < count; ++i) {
        list.push_back(resultsbench::exercise(rng, QStringLiteral("Sanne"), QStringLiteral("bench-session"), t, 0.9));
        t = t.addSecs(5);
    }
    return list;
}

// What the game's thread pays for Store::record while the store's thread
// commits the ones before.
void BM_RecordOnTheUserInterfaceThread(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    Copy copy;
    results::Store store(at(copy.path));
    store.waitForWrites();
    const std::vector<results::ExerciseRecord> list = newExercises(int(state.max_iterations));
    std::vector<double> us, cpuUs;
    size_t i = 0;
    for (auto _ : state) {
        const double cpuBegin = threadCpuUs();
        const auto begin = Clock::now();
        store.record(list[i++]);
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        cpuUs.push_back(threadCpuUs() - cpuBegin);
        state.SetIterationTime(seconds);
        us.push_back(seconds * 1e6);
    }
    std::sort(us.begin(), us.end());
    std::sort(cpuUs.begin(), cpuUs.end());
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["max_us"] = us.back();
    // Far below max_us: the thread was waiting (for a core, or the lock), not working.
    state.counters["max_cpu_us"] = cpuUs.back();
    store.waitForWrites();
}
BENCHMARK(BM_RecordOnTheUserInterfaceThread)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

// One exercise from the game's call to its commit in the file (the store's
// thread: the exercise row, its child and session, three summaries).
void BM_CommitOneExercise(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    Copy copy;
    results::Store store(at(copy.path));
    store.waitForWrites();
    const std::vector<results::ExerciseRecord> list = newExercises(int(state.max_iterations));
    size_t i = 0;
    const double cpuBegin = processCpuMs();
    for (auto _ : state) {
        store.record(list[i++]);
        store.waitForWrites();
    }
    state.counters["process_cpu_ms"] = (processCpuMs() - cpuBegin) / double(state.iterations());
}
BENCHMARK(BM_CommitOneExercise)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ExportCsv(benchmark::State& state) {
    if (!needYearFile(state))
        return;
    QTemporaryDir dir(exportFolder());
    // As `telkiran --export-csv` opens it: for reading only.
    results::Store::Options options = at(yearFile());
    options.use = results::Store::Use::Export;
    results::Store store(options);
    results::StoreRows source(store);
    const QString file = dir.filePath(QStringLiteral("uit.csv"));
    qint64 rows = 0;
    const double cpuBegin = processCpuMs();
    for (auto _ : state)
        rows = results::exportCsv(source, file).exercises;
    state.counters["process_cpu_ms"] = processCpuMs() - cpuBegin;
    state.counters["exercises"] = double(rows);
    state.counters["MB"] = QFile(file).size() / 1e6;
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
