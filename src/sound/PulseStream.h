// A playback stream on the shared sound-server connection, 16-bit samples.
// Pulled: the server asks for samples as it has room and a render function
// makes them, until it says the end has come. Pushed: the owner writes
// samples as they are made. Either way the stream is drained at the end and
// flushed (the server drops what it holds) when it goes early.
#pragma once

#include "sound/PulseConnection.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace sound {

class PulseStream {
public:
    struct Format {
        int rate = 44100;
        int channels = 2;
        // What the server holds for the stream, and asks for at a time; -1:
        // the server's choice.
        int bufferMs = -1;
        int requestMs = -1;
        // Playback starts once this much is held (or at a drain); -1: the buffer.
        int startMs = -1;
        const char* name = "";
        // PA_PROP_MEDIA_ROLE: "music", "a11y", ...
        const char* role = "";
        // Linear, 1: as made.
        double volume = 1.0;
    };
    // Fills frames into the buffer (interleaved); false when the sound has
    // ended (the frames are still played). Runs on the main-loop thread.
    using Render = std::function<bool(int16_t* samples, int frames)>;
    // Runs on the main-loop thread.
    using Done = std::function<void()>;

    // Pulled by the server; ended once everything rendered has been played.
    static std::unique_ptr<PulseStream> pulled(std::shared_ptr<PulseConnection> server, const Format& format,
                                               Render render, Done ended);
    // Written by its owner with write(); null when the server refuses it.
    static std::unique_ptr<PulseStream> pushed(std::shared_ptr<PulseConnection> server, const Format& format);
    // Stops at once: what the server still holds is dropped.
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // Pushed streams, any thread: queues samples; more than the buffer
    // holds is kept by the server.
    void write(const int16_t* samples, int frames);
    // Drops what is queued and not yet heard.
    void flush();
    // done runs once all that was written has been played (not after a flush).
    void drain(Done done);

    // Takes effect on the server at once, not after the buffer.
    void setVolume(double linear);

private:
    PulseStream(std::shared_ptr<PulseConnection> server, const Format& format);
    bool connect(bool pulled);

    static void onWrite(pa_stream* stream, size_t bytes, void* self);
    static void onDrained(pa_stream* stream, int success, void* self);

    std::shared_ptr<PulseConnection> server_;
    Format format_;
    pa_stream* stream_ = nullptr;
    Render render_;
    Done ended_;
    void cancelDrain();

    Done drained_;                   // pushed: the drain asked for last
    pa_operation* drainOp_ = nullptr; // its operation; main-loop lock held
    bool ending_ = false; // pulled, main-loop thread only
};

} // namespace sound
