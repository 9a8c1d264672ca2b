// How loud the music and the voice are, and how they share the loudspeaker:
// the one place where their levels are set. The sound server (or ALSA's
// mixer) adds the two streams; these levels keep the sum under full scale.
#pragma once

namespace sound {

// The synth's gain for the music.
inline constexpr double kMusicGain = 0.7;
// Under a voice the music drops to about a third of its loudness.
inline constexpr double kDuckedMusic = 1.0 / 3;
// The loudest the music gets at kMusicGain, a share of full scale (the eight
// tunes peak at 0.23 to 0.44; tests/music checks that it holds).
inline constexpr double kMusicPeak = 0.5;
// The voice is made a little louder than espeak-ng makes it (its peaks are
// 0.6 to 0.75 of full scale), to stand out over the music as before...
inline constexpr double kVoiceGain = 1.2;
// ...but never louder than this, a share of full scale: where a text would
// pass it, the rest of it is scaled down, so that with the ducked music under
// it the sum stays below full scale.
inline constexpr double kVoicePeak = 0.8;

static_assert(kVoicePeak + kMusicPeak * kDuckedMusic < 0.98, "the voice over the ducked music would clip");

} // namespace sound
