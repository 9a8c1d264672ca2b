#include "app/Services.h"

#include "app/Quit.h"
#include "app/frmGebruik.h"
#include "game/frmTelkiran.h"
#include "help/frmHelp.h"

namespace app {

void installServices() {
    game::MainScreenServices& s = game::services();
    s.openHelp = [](game::frmTelkiran& main) { main.OpenedScreen = help::openHelpScreen(); };
    s.closeAllHelp = [] { help::closeAllHelpScreens(); };
    s.openInfo = [](game::frmTelkiran& main) { main.OpenedScreen = openInfoScreen(&main); };
    s.quit = [](game::frmTelkiran& main) { main.MessageAnswer = quitSequence(&main); };
}

} // namespace app
