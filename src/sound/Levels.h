// How loud the music and the voice are, and how they share the loudspeaker:
// the one place where their levels are set. The sound server (or ALSA's
// mixer) adds the two streams; these levels keep the sum under full scale.
#pragma once

namespace sound {

// The synth's gain for the music.
inline constexpr double kMusicGain = 0.7;
// Under a voice the music drops to about a third of its loudness.
inline constexpr double kDuckedMusic = 1.0 / 3;
// The loudest the music gets at kMusicGain, a share of full scale (the
// tunes rendered and measured; tests/music checks it still holds).
inline constexpr double kMusicPeak = 0.75;
// The loudest sample of the voice, a share of full scale: the voice is
// scaled down where it would pass it, so that with the ducked music under it
// the sum stays below full scale.
inline constexpr double kVoicePeak = 0.7;

static_assert(kVoicePeak + kMusicPeak * kDuckedMusic < 0.98, "the voice over the ducked music would clip");

} // namespace sound
