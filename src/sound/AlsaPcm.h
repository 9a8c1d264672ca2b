// ALSA's default device, for machines without a sound server: 16-bit
// samples written with blocking writes, open only while something plays.
#pragma once

#include <alsa/asoundlib.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace sound {

class AlsaPcm {
public:
    // Null when there is no such device (or no ALSA library).
    static std::unique_ptr<AlsaPcm> open(int rate, int channels, int periodFrames, int periods);
    // Stops at once.
    ~AlsaPcm();
    AlsaPcm(const AlsaPcm&) = delete;
    AlsaPcm& operator=(const AlsaPcm&) = delete;

    // Blocks while the device is full; false when the device has gone.
    bool write(const int16_t* samples, int frames);
    // Blocks until all that was written has been played.
    void drain();
    // Drops what was written and not yet played; the device stays ready.
    void drop();

private:
    AlsaPcm(snd_pcm_t* pcm, int channels) : pcm_(pcm), channels_(channels) {}

    snd_pcm_t* pcm_;
    int channels_;
};

// A sound pulled onto the default device by a thread of its own, a period at
// a time, until its render function says the end has come.
class AlsaPlayback {
public:
    // Fills frames (interleaved); false when the sound has ended. Runs on the thread.
    using Render = std::function<bool(int16_t* samples, int frames)>;

    // Null when there is no device. ended runs on the thread once the last
    // frames have been played.
    static std::unique_ptr<AlsaPlayback> start(int rate, int channels, int periodFrames, int periods, Render render,
                                               std::function<void()> ended);
    // Stops at once and ends the thread.
    ~AlsaPlayback();

private:
    AlsaPlayback() = default;
    void run();

    std::unique_ptr<AlsaPcm> pcm_;
    int channels_ = 2;
    int periodFrames_ = 0;
    Render render_;
    std::function<void()> ended_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace sound
