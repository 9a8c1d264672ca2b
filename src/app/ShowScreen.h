// How the program's screens come up: maximised, or in kiosk mode full screen
// without a title bar to move, shrink or close the game by.
#pragma once

class QWidget;

namespace app {

void showScreen(QWidget* screen, bool kiosk);

} // namespace app
