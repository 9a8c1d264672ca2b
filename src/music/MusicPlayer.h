// The game's music: the media player and the tune the player chose.
#pragma once

#include "music/MediaPlayer.h"

#include <QObject>
#include <QString>

#include <memory>

namespace music {

// The tunes that ship with the game, numbered 1 to 8.
inline constexpr int kTrackCount = 8;
// The tune that plays from the start, with the player's own play count.
inline constexpr int kStartTrack = 8;
// A chosen tune plays this many times in a row.
inline constexpr int kChosenTrackPlays = 20;

// File name of track 1..8, empty for any other number.
QString trackFileName(int number);
// Full path of track 1..8: Geluid under the current folder; when the file is
// not there, Geluid beside the program.
QString trackPath(int number);

class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // Without a player, the real synthesizer. Nothing plays until start().
    explicit MusicPlayer(std::unique_ptr<MediaPlayer> player = nullptr, QObject* parent = nullptr);
    ~MusicPlayer() override;

    MediaPlayer& mediaPlayer() { return *player_; }

    // The start-up tune from its beginning.
    void start();
    // The start-up tune made ready but silent, as if switched off at once:
    // the next toggle() plays it from its beginning.
    void startSilent();
    // Playing -> stopped, stopped -> playing (from the beginning); any other
    // state is left alone.
    void toggle();
    // The chosen tune from its beginning, kChosenTrackPlays times. A number
    // that is no track keeps the file set last.
    void playChosenTrack();

    // The tune the chooser picked last; 7 until anything is picked.
    int chosenTrack() const { return chosenTrack_; }
    void setChosenTrack(int number) { chosenTrack_ = number; }

private:
    std::unique_ptr<MediaPlayer> player_;
    int chosenTrack_ = 7;
};

} // namespace music
