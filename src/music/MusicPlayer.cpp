/*
 * Maps track numbers to MIDI files in the folder Geluid and drives a MediaPlayer with them, a
 * FluidPlayer when none is given. start and startSilent both set the start track, and only start
 * plays it. toggle flips between playing and stopped. playChosenTrack plays the chosen track from
 * the beginning, kChosenTrackPlays times.
 */
#include "music/MusicPlayer.h"

#include "host/Folders.h"
#include "music/FluidPlayer.h"

#include <QFileInfo>

namespace music {

QString trackFileName(int number) {
    static const char* const kFiles[kTrackCount] = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                                    "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
    // Numbers count from 1, so track 1 is kFiles[0]; 0, negatives and numbers above kTrackCount
    // give an empty name.
    if (number < 1 || number > kTrackCount)
        return QString();
    return QString::fromLatin1(kFiles[number - 1]);
}

QString trackPath(int number) {
    const QString relative = QStringLiteral("/Geluid/") + trackFileName(number);
    const QString inCurrent = host::currentFolder() + relative;
    if (QFileInfo(inCurrent).isFile())
        return inCurrent;
    // Started from another folder: the tunes that ship beside the program.
    const QString besideProgram = host::programFolder() + relative;
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    // Found in neither place: the current folder's path is returned all the same.
    return inCurrent;
}

MusicPlayer::MusicPlayer(std::unique_ptr<MediaPlayer> player, QObject* parent)
    : QObject(parent), player_(player ? std::move(player) : std::make_unique<FluidPlayer>()) {}

MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::start() {
    player_->setFileName(trackPath(kStartTrack));
    player_->play();
}

void MusicPlayer::startSilent() { player_->setFileName(trackPath(kStartTrack)); }

void MusicPlayer::toggle() {
    // Any other state leaves the player as it is.
    const int state = player_->playState();
    if (state == MediaPlayer::kPlaying)
        player_->stop();
    else if (state == MediaPlayer::kStopped)
        player_->play();
}

void MusicPlayer::playChosenTrack() {
    player_->stop();
    // A chosen track without a file keeps the file set before, so that tune plays again.
    if (!trackFileName(chosenTrack_).isEmpty())
        player_->setFileName(trackPath(chosenTrack_));
    player_->setPlayCount(kChosenTrackPlays);
    player_->play();
}

} // namespace music
