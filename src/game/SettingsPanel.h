// The main screen's settings panel: "tegen de tijd", "de stem", "welk
// getal ?" with "Sluiten", and "de taal". It shows the settings with their
// locks and hands the player's clicks to them.
#pragma once

#include <QObject>
#include <QString>

#include "game/Level.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace settings {
class GameSettings;
}

namespace game {

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    // Builds the frames, hidden, on the screen above what lies there already.
    SettingsPanel(QWidget* screen, settings::GameSettings& settings);

    void show();
    void hide();
    // Whether a voice exists for "voorlezen": without one the box is
    // disabled and unchecked, and reason says why.
    void setVoiceAvailable(bool available, const QString& reason);

signals:
    // "Sluiten".
    void closeClicked();

private:
    void buildClockAndVoice(QWidget* screen);
    void buildLevels(QWidget* screen);
    void buildLanguage(QWidget* screen);
    void connectSettings();
    // The panel as the settings and their locks are now.
    void showSettings();

    settings::GameSettings& settings_;
    bool voiceAvailable_ = false;
    // Every frame of the panel, shown and hidden together.
    std::vector<QGroupBox*> frames_;
    QGroupBox* voiceFrame_ = nullptr;
    QCheckBox *timedCheck_ = nullptr, *readAloudCheck_ = nullptr;
    // "welk getal ?": one option per level, top to bottom.
    struct LevelOption {
        QRadioButton* button;
        Level level;
    };
    std::vector<LevelOption> levelOptions_;
    QPushButton* closeButton_ = nullptr;
    QComboBox* languageChoice_ = nullptr;
};

} // namespace game
