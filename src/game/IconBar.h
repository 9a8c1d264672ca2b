// The main screen's icon bar: the yellow strip with the pictures for the
// information, the music, the tune chooser, the help, the settings and the door.
#pragma once

#include <QObject>

#include <array>

class QWidget;

namespace host {
class Image;
class KeyboardUse;
}

namespace game {

class IconBar : public QObject {
    Q_OBJECT
public:
    // Builds the strip and its icons on the screen, above what lies there
    // already; the focused icon wears its ring while keys are in use.
    IconBar(QWidget* screen, host::KeyboardUse* keys);

    // Left to right, the order Tab takes them in.
    const std::array<host::Image*, 6>& icons() const { return icons_; }
    // The tune chooser's icon: it is disabled while the chooser is open.
    host::Image* musicChooserIcon() const { return icons_[2]; }

signals:
    void infoClicked();
    void musicToggleClicked();
    void musicChooserClicked();
    void helpClicked();
    void settingsClicked();
    void quitClicked();

private:
    std::array<host::Image*, 6> icons_{};
};

} // namespace game
