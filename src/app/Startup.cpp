#include "app/Startup.h"

#include "app/Navigation.h"
#include "app/frmIntro.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace app {

int run(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "telkiran: no display found. Start the game on a desktop, or set DISPLAY "
                             "(for example under Xvfb) or QT_QPA_PLATFORM=offscreen.\n");
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Telkiran"));
    wireNavigation();
    auto* splash = new frmIntro();
    splash->show();
    return application.exec();
}

} // namespace app
