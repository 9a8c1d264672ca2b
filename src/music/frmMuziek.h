// The music host: a screen that is loaded once, never shown, and holds the
// media player and the number of the chosen track.
#pragma once

#include "music/MediaPlayer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

namespace music {

class frmMuziek : public QWidget {
    Q_OBJECT
public:
    // Builds the controls and runs the load handler (the start sequence).
    explicit frmMuziek(QWidget* parent = nullptr);
    ~frmMuziek() override;

    MediaPlayer& MediaPlayer1() { return *player_; }
    // Hidden text box with the chosen track number, "7" at start.
    QLineEdit* txtMuziek() const { return txtMuziek_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();

    std::unique_ptr<MediaPlayer> player_;
    QLineEdit* txtMuziek_ = nullptr;
};

// The one music host of the run, created and loaded (hidden) on first use.
frmMuziek& musicHost();

// Makes the players of music hosts created from now on (tests inject a fake).
using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;
void setPlayerFactory(PlayerFactory factory);
// Drops the music host so the next use creates a fresh one (tests).
void resetMusicHostForTesting();

} // namespace music
