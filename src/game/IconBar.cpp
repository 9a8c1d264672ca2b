/*
 * Builds the main screen's icon bar: a pale yellow strip with a black border placed on the screen
 * in twips, then six pressable images laid over it in one row. A table gives each icon's name,
 * left edge, picture, tooltip and the bar signal its click emits. The images are kept in icons_ in
 * table order, which is also their left-to-right order.
 */
#include "game/IconBar.h"

#include "host/Controls.h"
#include "host/Image.h"
#include "host/Scale.h"
#include "host/Twips.h"

#include <QWidget>

namespace game {

IconBar::IconBar(QWidget* screen, host::KeyboardUse* keys) : QObject(screen) {
    auto* strip = new QWidget(screen);
    strip->setObjectName(QStringLiteral("shp1"));
    strip->setGeometry(host::rectTw(240, 7440, 4455, 855));
    host::setDesignPlace(strip, strip->geometry());
    host::setDesignStyleSheet(strip, QStringLiteral("QWidget#shp1{background-color:#FFFFC0;border:[[1]]px solid black;}"));
    // Without this attribute a plain QWidget does not paint the background and border its style
    // sheet gives it.
    strip->setAttribute(Qt::WA_StyledBackground);

    struct Icon {
        const char* name;
        int left;
        const char* art;
        const char* tip;
        void (IconBar::*clicked)();
    };
    // Each icon starts 720 twips after the one before and is 630 wide, so 90 twips lie between
    // neighbours; at top 7560 and height 630 each icon fits inside the strip's 7440..8295.
    const Icon icons[] = {
        {"imgInfo", 360, "icon_info", QT_TR_NOOP("Over KOLMAR"), &IconBar::infoClicked},
        {"imgMuziek", 1080, "icon_speaker", QT_TR_NOOP("MUZIEK : aan / uit"), &IconBar::musicToggleClicked},
        {"imgMuziek2", 1800, "icon_notes", QT_TR_NOOP("ACHTERGRONDMUZIEK : maak je keuze"), &IconBar::musicChooserClicked},
        {"imgHelp", 2520, "icon_help", QT_TR_NOOP("HELP : Uitleg"), &IconBar::helpClicked},
        {"imgInstellen", 3240, "icon_settings", QT_TR_NOOP("INSTELLINGEN"), &IconBar::settingsClicked},
        {"imgSluiten", 3960, "icon_exit", QT_TR_NOOP("AFSLUITEN"), &IconBar::quitClicked},
    };
    // A row added to the table without growing icons_, or the other way round, stops the build
    // here.
    static_assert(std::size(icons) == std::tuple_size_v<decltype(icons_)>);
    for (size_t i = 0; i < std::size(icons); ++i) {
        const Icon& icon = icons[i];
        auto* image = host::makeImage(screen, QString::fromLatin1(icon.name), host::rectTw(icon.left, 7560, 630, 630));
        image->setPictureFile(QStringLiteral(":/art/%1.png").arg(QLatin1String(icon.art)));
        image->setToolTip(tr(icon.tip));
        image->setPressable(true, host::Image::Ring::Inside, keys);
        // As toolbar buttons: a click leaves the focus where it was, so Enter
        // after switching the music off still presses "Starten".
        image->setFocusPolicy(Qt::TabFocus);
        // The accessible name is the translated tooltip.
        image->setAccessibleName(image->toolTip());
        // The image's click emits the bar's own signal, chosen through the member pointer in the
        // table.
        connect(image, &host::Image::clicked, this, icon.clicked);
        icons_[i] = image;
    }
}

} // namespace game
