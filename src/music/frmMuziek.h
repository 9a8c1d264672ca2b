// The music host: loaded once, never shown; holds the media player and the
// number of the chosen track.
#pragma once

#include "music/MediaPlayer.h"

#include <QWidget>

#include <memory>

namespace music {

class frmMuziek : public QWidget {
    Q_OBJECT
public:
    // Runs the load handler (the start sequence) on the given player; without
    // one, the real synthesizer.
    explicit frmMuziek(std::unique_ptr<MediaPlayer> player = nullptr, QWidget* parent = nullptr);
    ~frmMuziek() override;

    MediaPlayer& MediaPlayer1() { return *player_; }
    // The track the chooser picked last; 7 until anything is picked.
    int chosenTrack() const { return chosenTrack_; }
    void setChosenTrack(int number) { chosenTrack_ = number; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();

    std::unique_ptr<MediaPlayer> player_;
    int chosenTrack_ = 7;
};

} // namespace music
