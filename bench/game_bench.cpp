// How long a new exercise takes, from the end of one to the next board drawn.
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/Dialogs.h"
#include "host/Pictures.h"
#include "host/Random.h"
#include "settings/GameSettings.h"

#include <benchmark/benchmark.h>

namespace {
// Boxes answered as they open: what is measured is the game and its screen.
class NoDialogs : public host::DialogProvider {
public:
    void messageBox(QWidget*, const QString&, const QString&, host::MsgIcon, host::MsgButtons,
                    AnswerHandler onAnswer) override {
        onAnswer(host::Answer::Ok);
    }
    void prompt(QWidget*, const QString&, const QString&, const host::PromptNames&, TextHandler onText) override {
        onText(QString());
    }
};

game::GameScreen* screen() {
    static NoDialogs dialogs;
    static host::Random random;
    static settings::GameSettings settings;
    static game::Game game(random);
    static game::GameScreen* s = [] {
        settings.setTimed(false);
        game.setTimed(false);
        auto* main = new game::GameScreen(game, settings, dialogs);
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
