/*
 * Asks the quit question. A yes shows the top ten, and a no shows the farewell screen. Then the
 * help screens and the main screen close, and the answer is returned.
 */
#include "app/Quit.h"

#include "app/Navigation.h"
#include "app/frmEinde.h"
#include "host/Dialogs.h"

#include <QPointer>
#include <QWidget>

namespace app {

int quitSequence(QWidget* mainScreen) {
    // The main screen may go while the question is open (ticks go on).
    QPointer<QWidget> main(mainScreen);
    const int answer = host::messageBox(mainScreen, QString::fromLatin1(kQuitQuestion),
                                        QString::fromLatin1(kQuitTitle), host::MsgIcon::Information,
                                        host::MsgButtons::YesNo);
    Navigation& nav = navigation();
    if (answer == host::kAnswerYes) {
        // Without a topTenScreen hook, a yes shows nothing.
        if (QWidget* topTen = nav.topTenScreen ? nav.topTenScreen() : nullptr)
            topTen->show();
    } else {
        showFarewellScreen();
    }
    if (nav.closeAllHelp)
        nav.closeAllHelp();
    // The guard is checked here, not mainScreen, which may point to a deleted widget by now.
    if (main)
        main->close();
    return answer;
}

} // namespace app
