/*
 * Shows a screen maximised, or, in kiosk mode, frameless and full screen.
 */
#include "app/ShowScreen.h"

#include <QWidget>

namespace app {

void showScreen(QWidget* screen, bool kiosk) {
    if (!kiosk) {
        screen->showMaximized();
        return;
    }
    screen->setWindowFlag(Qt::FramelessWindowHint);
    screen->showFullScreen();
}

} // namespace app
