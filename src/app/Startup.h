// Start of the program.
#pragma once

namespace app {

// Runs the game; returns the exit code.
int run(int argc, char* argv[]);
// Opens the grown-ups' view of the results instead of the game.
int runResults(int argc, char* argv[]);

} // namespace app
