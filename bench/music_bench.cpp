// What the background music costs: CPU of one core and memory while a tune
// plays through the sound server, and while the music is off. Figures are
// reported as counters; nothing is asserted.
#include "music/FluidPlayer.h"
#include "music/MusicPlayer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

QString tune() { return QStringLiteral(TELKIRAN_PROGRAM_DIR "/Geluid/cooleys.mid"); }

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Lets the event loop run (the player's own timers) for the given time and
// returns the share of one core the process used meanwhile, in percent.
double cpuPercentOver(int milliseconds) {
    const double cpuBefore = cpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    return 100.0 * (cpuSeconds() - cpuBefore) / wall;
}

void BM_MusicPlaying(benchmark::State& state) {
    const double before = residentMb();
    music::FluidPlayer player;
    player.waitUntilLoaded();
    player.setFileName(tune());
    player.play();
    cpuPercentOver(500); // let the driver settle
    double percent = 0;
    for (auto _ : state)
        percent = cpuPercentOver(5000);
    state.counters["cpu_pct"] = percent;
    state.counters["rss_mb"] = residentMb();
    state.counters["rss_player_mb"] = residentMb() - before;
    state.counters["driver"] = player.hasAudioDriver() ? 1 : 0;
    state.counters["state"] = player.playState();
}
BENCHMARK(BM_MusicPlaying)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MusicOff(benchmark::State& state) {
    music::FluidPlayer player;
    player.waitUntilLoaded();
    player.setFileName(tune());
    player.play();
    cpuPercentOver(300);
    player.stop();
    double percent = 0;
    for (auto _ : state)
        percent = cpuPercentOver(5000);
    state.counters["cpu_pct"] = percent;
    state.counters["rss_mb"] = residentMb();
    state.counters["driver"] = player.hasAudioDriver() ? 1 : 0;
    state.counters["state"] = player.playState();
}
BENCHMARK(BM_MusicOff)->Iterations(1)->Unit(benchmark::kSecond);

// Rendering speed of the synthesizer alone: one second of the start-up tune.
void BM_RenderOneSecondOffline(benchmark::State& state) {
    music::FluidPlayer::Options options;
    options.offline = true;
    options.loadInBackground = false;
    music::FluidPlayer player(options);
    player.setFileName(tune());
    std::vector<int16_t> samples(music::FluidPlayer::kSampleRate * 2);
    for (auto _ : state) {
        state.PauseTiming();
        player.play();
        state.ResumeTiming();
        player.renderForTesting(samples.data(), music::FluidPlayer::kSampleRate);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(BM_RenderOneSecondOffline)->Unit(benchmark::kMillisecond);

// The synth and its sound font in the heap, read whole (0) or with only the
// instruments of the game's tunes (1), and the time the load takes.
void BM_SoundFontHeap(benchmark::State& state) {
    music::FluidPlayer::Options options;
    options.offline = true;
    options.loadInBackground = false;
    if (state.range(0) == 1)
        for (int track = 1; track <= music::kTrackCount; ++track)
            options.tunes << QStringLiteral(TELKIRAN_PROGRAM_DIR "/Geluid/") + music::trackFileName(track);
    auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return double(info.uordblks + info.hblkhd) / (1024 * 1024);
    };
    double grown = 0;
    for (auto _ : state) {
        const double before = heap();
        music::FluidPlayer player(options);
        grown = heap() - before;
        benchmark::DoNotOptimize(player.isLoaded());
    }
    state.counters["heap_mb"] = grown;
}
BENCHMARK(BM_SoundFontHeap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Start-up cost on the UI thread: making the player (the sound font loads elsewhere).
void BM_CreatePlayer(benchmark::State& state) {
    for (auto _ : state) {
        music::FluidPlayer player;
        state.PauseTiming();
        player.waitUntilLoaded();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreatePlayer)->Unit(benchmark::kMicrosecond)->Iterations(5);

// What start-up pays on the UI thread: the music player made and the start-up
// tune started (the sound font loads on its own thread meanwhile).
// Afterwards the start-up tune must be heard within a few seconds.
void BM_MusicStartup(benchmark::State& state) {
    QDir::setCurrent(QStringLiteral(TELKIRAN_PROGRAM_DIR));
    std::unique_ptr<music::MusicPlayer> player;
    for (auto _ : state) {
        player = std::make_unique<music::MusicPlayer>();
        player->start();
    }
    cpuPercentOver(3000);
    state.counters["state_after_3s"] = player->mediaPlayer().playState();
}
BENCHMARK(BM_MusicStartup)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
