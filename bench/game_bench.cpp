// How long a new exercise takes, from the call to the board drawn.
#include "game/frmTelkiran.h"
#include "host/Folders.h"
#include "host/Pictures.h"


#include <benchmark/benchmark.h>

namespace {
game::frmTelkiran* screen() {
    static game::frmTelkiran* s = [] {
        auto* main = new game::frmTelkiran();
        main->show();
        main->Start();
        return main;
    }();
    return s;
}

void NewExercise(benchmark::State& state) {
    for (auto _ : state)
        screen()->NewExercise();
}
BENCHMARK(NewExercise)->Unit(benchmark::kMicrosecond);

// The faces decoded from their files each time, as on the very first deals.
void NewExerciseUncachedFaces(benchmark::State& state) {
    for (auto _ : state) {
        host::clearPictureCache();
        screen()->NewExercise();
    }
}
BENCHMARK(NewExerciseUncachedFaces)->Unit(benchmark::kMicrosecond);

// The new board all the way to pixels.
void NewExerciseAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        screen()->NewExercise();
        screen()->repaint();
    }
}
BENCHMARK(NewExerciseAndPaint)->Unit(benchmark::kMicrosecond);
} // namespace
