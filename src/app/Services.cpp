/*
 * Fills the main screen's table of services with lambdas that reach the help and info screens, the
 * music, the top ten and the quit sequence; the help, info and quit lambdas store what those
 * screens return in the main screen's OpenedScreen and MessageAnswer.
 */
#include "app/Services.h"

#include "app/Quit.h"
#include "app/frmGebruik.h"
#include "game/frmTelkiran.h"

#include <QLabel>
#include "help/frmHelp.h"
#include "host/Controls.h"
#include "music/MusicChooser.h"
#include "music/Muziek.h"
#include "scores/Scores.h"

namespace app {

void installServices() {
    game::MainScreenServices& s = game::services();
    s.openHelp = [](game::frmTelkiran& main) {
        // Kept above the main screen, so a click on an icon does not bury it.
        main.OpenedScreen = help::openHelpScreen(&main);
    };
    s.closeAllHelp = [] { help::closeAllHelpScreens(); };
    s.openInfo = [](game::frmTelkiran& main) { main.OpenedScreen = openInfoScreen(&main); };
    s.buildExtras = [](game::frmTelkiran& main) { new music::MusicChooser(&main, main.imgMuziek2); };
    s.toggleMusic = [] { music::ToggleMusic(); };
    s.openMusicChooser = [](game::frmTelkiran& main) {
        // Finds the chooser that buildExtras made under the main screen; when there is none, the
        // call does nothing.
        if (auto* chooser = main.findChild<music::MusicChooser*>())
            chooser->open();
    };
    s.updateTopTen = [](game::frmTelkiran& main) {
        scores::UpdateTopTen(main.TopTen, main.lblScore->text(), main.Level);
    };
    s.quit = [](game::frmTelkiran& main) { main.MessageAnswer = quitSequence(&main); };
}

} // namespace app
