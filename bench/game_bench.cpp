// How long a new exercise takes, from the end of one to the next board drawn.
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/Dialogs.h"
#include "host/Pictures.h"
#include "host/Random.h"

#include <benchmark/benchmark.h>

namespace {
// Boxes answered at once: what is measured is the game and its screen.
class NoDialogs : public host::DialogProvider {
public:
    int messageBox(QWidget*, const QString&, const QString&, host::MsgIcon, host::MsgButtons) override {
        return host::kAnswerOk;
    }
    QString prompt(QWidget*, const QString&, const QString&) override { return QString(); }
};

game::GameScreen* screen() {
    static NoDialogs dialogs;
    static game::Game game(host::Random::instance());
    static game::GameScreen* s = [] {
        host::setDialogProvider(&dialogs);
        game.setTimed(false);
        auto* main = new game::GameScreen(game);
        main->show();
        main->findChild<QWidget*>(QStringLiteral("cmdStarten"))->setVisible(false);
        game.start();
        return main;
    }();
    return s;
}

// Picks cards until the exercise ends; the screen tells it and deals the next board.
void playOneExercise() {
    game::Game& game = screen()->game();
    const int count = game.exerciseCount();
    for (int i = 0; game.exerciseCount() == count; i = (i + 1) % game::kCards)
        game.pick(i);
}

void NewExercise(benchmark::State& state) {
    for (auto _ : state)
        playOneExercise();
}
BENCHMARK(NewExercise)->Unit(benchmark::kMicrosecond);

// The faces decoded from their files each time, as on the very first deals.
void NewExerciseUncachedFaces(benchmark::State& state) {
    for (auto _ : state) {
        host::clearPictureCache();
        playOneExercise();
    }
}
BENCHMARK(NewExerciseUncachedFaces)->Unit(benchmark::kMicrosecond);

// The new board all the way to pixels.
void NewExerciseAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        playOneExercise();
        screen()->repaint();
    }
}
BENCHMARK(NewExerciseAndPaint)->Unit(benchmark::kMicrosecond);
} // namespace
