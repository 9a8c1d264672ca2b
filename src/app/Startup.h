// Start of the program.
#pragma once

namespace app {

// Runs the game; returns the exit code.
int run(int argc, char* argv[]);

} // namespace app
