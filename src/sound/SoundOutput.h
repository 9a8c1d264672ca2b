// The game's way to the loudspeaker, shared by the music and the voice: one
// connection to the sound server, made when the first of them needs it and
// made again if the server went away. Without a server each of them opens
// ALSA's default device while it plays (AlsaPcm).
#pragma once

#include "sound/PulseConnection.h"

#include <functional>
#include <memory>
#include <mutex>

namespace sound {

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // The connection, from any thread; null when there is no server.
    std::shared_ptr<PulseConnection> server();

private:
    std::mutex mutex_;
    std::shared_ptr<PulseConnection> server_;
};

// An exit that skips the destructors (std::exit from a test, say) still
// stops every sound thread before the libraries go away: owners register
// how to stop, and forget it when they stop themselves.
void stopAtExit(const void* owner, std::function<void()> stop);
void forgetAtExit(const void* owner);

} // namespace sound
