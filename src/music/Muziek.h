// The three procedures that drive the music host's player.
#pragma once

#include <QString>

namespace music {

class frmMuziek;

// Start-up track (8): set its file and play, with the player's own play count.
void StartMusic(frmMuziek& host);
// Playing → stopped, stopped → playing; any other state is left alone.
void ToggleMusic(frmMuziek& host);
// Plays the chosen track, 20 times in a row.
void PlayChosenTrack(frmMuziek& host);

// File name of track 1..8, empty for any other number.
QString trackFileName(int number);
// Full path of track 1..8: Geluid under the current folder; when the file is
// not there, Geluid beside the program.
QString trackPath(int number);

} // namespace music
