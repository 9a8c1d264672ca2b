#include "app/Services.h"

#include "game/frmTelkiran.h"
#include "help/frmHelp.h"

namespace app {

void installServices() {
    game::MainScreenServices& s = game::services();
    s.openHelp = [](game::frmTelkiran& main) { main.OpenedScreen = help::openHelpScreen(); };
    s.closeAllHelp = [] { help::closeAllHelpScreens(); };
}

} // namespace app
