// Connects the main screen to the rest of the program.
#pragma once

namespace app {

// Fills game::services() with the real screens, music and score file.
void installServices();

} // namespace app
