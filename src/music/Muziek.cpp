/*
 * Builds the paths of the game's eight MIDI tunes and drives the music host's media player with
 * them. StartMusic sets track 8 and plays it. ToggleMusic flips between playing and stopped.
 * PlayChosenTrack plays the host's chosen number 20 times. All three work on the one player the
 * host owns, so a file that is set stays until another is set.
 */
#include "music/Muziek.h"

#include "host/Folders.h"
#include "music/frmMuziek.h"

#include <QFileInfo>

namespace music {

QString trackFileName(int number) {
    static const char* const kFiles[] = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                         "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
    if (number < 1 || number > 8)
        return QString();
    // Numbers are 1-based, so track 3 gives kFiles[2], "highreel.mid".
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
    // When neither folder has the file, the current-folder path is still returned, so the player
    // gets a path rather than an empty string.
    return inCurrent;
}

void StartMusic(frmMuziek& host) {
    MediaPlayer& player = host.MediaPlayer1();
    player.setFileName(trackPath(8));
    player.play();
}

void ToggleMusic(frmMuziek& host) {
    MediaPlayer& player = host.MediaPlayer1();
    if (player.playState() == MediaPlayer::kPlaying)
        player.stop();
    else if (player.playState() == MediaPlayer::kStopped)
        player.play();
}

void PlayChosenTrack(frmMuziek& host) {
    MediaPlayer& player = host.MediaPlayer1();
    player.stop();
    const int number = host.chosenTrack();
    // Each number is tested on its own; no match keeps the file set last.
    for (int k = 1; k <= 8; ++k) {
        if (number == k)
            player.setFileName(trackPath(k));
    }
    // The count is set on every call, even when the number matched no track, so the file set last
    // then plays 20 times.
    player.setPlayCount(20);
    player.play();
}

} // namespace music
