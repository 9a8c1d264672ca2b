// The media player the music player drives: five operations, and ducking under a voice.
#pragma once

#include <QString>

namespace music {

class MediaPlayer {
public:
    static constexpr int kStopped = 0;
    static constexpr int kPlaying = 2;

    virtual ~MediaPlayer() = default;

    // The next play starts this file from its beginning.
    virtual void setFileName(const QString& path) = 0;
    // The file is played this many times in a row, then the player stops.
    virtual void setPlayCount(int count) = 0;
    // 2 while playing, 0 when stopped; any other value means neither.
    virtual int playState() = 0;
    // Starts the file from its beginning, without a window.
    virtual void play() = 0;
    // Ends playback; the state then reads 0.
    virtual void stop() = 0;
    // Softer while a voice speaks over the music, back to full when not.
    virtual void setDucked(bool /*ducked*/) {}
};

} // namespace music
