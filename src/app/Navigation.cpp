/*
 * Keeps one Navigation of hooks for the whole process and fills it with the game's real screens,
 * music and help. endProgram uses the hook when it is set, and otherwise flushes output and ends
 * the process itself.
 */
#include "app/Navigation.h"

#include "app/Quit.h"
#include "app/Services.h"
#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "game/frmTelkiran.h"
#include "help/frmHelp.h"
#include "music/Muziek.h"
#include "music/frmMuziek.h"
#include "scores/frmScores1.h"

#include <cstdio>
#include <cstdlib>

namespace app {

Navigation& navigation() {
    static Navigation hooks;
    return hooks;
}

void wireNavigation() {
    // The services are installed before any hook is filled.
    installServices();
    Navigation& nav = navigation();
    nav.closeAllHelp = [] { help::closeAllHelpScreens(); };
    nav.createMusicHost = [] { music::musicHost(); };
    nav.startMusic = [] { music::StartMusic(); };
    nav.toggleMusic = [] { music::ToggleMusic(); };
    nav.topTenScreen = []() -> QWidget* { return &scores::topTenScreen(); };
    scores::setLeaveTopTenAction(&leaveTopTen);
    nav.createMainScreen = []() -> QWidget* {
        auto* main = new game::frmTelkiran();
        // The main screen deletes itself when closed, so the caller holds no owner.
        main->setAttribute(Qt::WA_DeleteOnClose);
        return main;
    };
    nav.endProgram = [](int exitCode) {
        // At once: no unload handlers, and the music stops with the process.
        std::fflush(nullptr);
        // _Exit runs no atexit handlers or static destructors, so stdio buffers are flushed by
        // hand first.
        std::_Exit(exitCode);
    };
}

void endProgram(int exitCode) {
    if (navigation().endProgram) {
        navigation().endProgram(exitCode);
        return;
    }
    // This is the same ending as the wired hook, used when wireNavigation has not run.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace app
