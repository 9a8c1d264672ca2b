// The calls from the app screens into the other subsystems, gathered in one
// place so start-up, quitting and the farewell can be driven on their own.
#pragma once

#include <functional>

class QWidget;

namespace app {

struct Navigation {
    // Creates and loads the one hidden music host (its load handler runs).
    std::function<void()> createMusicHost;
    std::function<void()> startMusic;
    std::function<void()> toggleMusic;
    // Creates the main screen (its load handler runs) without showing it.
    std::function<QWidget*()> createMainScreen;
    // The one top-ten screen, created and loaded hidden at the first call.
    std::function<QWidget*()> topTenScreen;
    // Closes every open help screen.
    std::function<void()> closeAllHelp;
    // Ends the program at once with the given exit code, no unload handlers.
    std::function<void(int)> endProgram;
};

// The hooks in use. Unset hooks do nothing (endProgram ends the process).
Navigation& navigation();

// Fills the hooks with the real screens of the game; called once by run().
void wireNavigation();

// Ends the program through the endProgram hook.
void endProgram(int exitCode);

} // namespace app
