// One connection to the PulseAudio sound server, shared by the music and the
// voice: a threaded main loop and a context. Its streams live on its
// main-loop thread; everything else takes the loop's lock first.
#pragma once

#include <pulse/pulseaudio.h>

#include <functional>
#include <memory>

namespace sound {

class PulseConnection {
public:
    // Connects, or null when there is no server (or no client library).
    static std::unique_ptr<PulseConnection> open(const char* applicationName);
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    pa_threaded_mainloop* loop() const { return loop_; }
    pa_context* context() const { return context_; }
    // Lock held: the server has not gone away.
    bool isReady() const;

    // The main loop's lock; taken again on the main-loop thread itself is a no-op.
    class Lock {
    public:
        explicit Lock(const PulseConnection& connection);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
        bool held_;
    };

    // Lock held: waits on the loop until ready() holds (true) or failed()
    // does (false).
    bool waitFor(const std::function<bool()>& ready, const std::function<bool()>& failed) const;
    // For state callbacks: wakes waitFor.
    static void wake(pa_context*, void* loop);
    static void wakeStream(pa_stream*, void* loop);

private:
    PulseConnection() = default;

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool started_ = false;
};

} // namespace sound
