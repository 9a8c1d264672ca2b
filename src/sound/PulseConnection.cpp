/*
 * Holds the PulseAudio main loop and context that every stream shares. open builds the loop,
 * connects the context and waits under the loop's lock until the context is ready or has failed.
 * The destructor undoes whatever open got as far as, so each early return there leaves nothing
 * behind.
 */
#include "sound/PulseConnection.h"

#include "sound/Libraries.h"

namespace sound {

std::unique_ptr<PulseConnection> PulseConnection::open(const char* applicationName) {
    if (!openPulse())
        return nullptr;
    std::unique_ptr<PulseConnection> c(new PulseConnection);
    c->loop_ = pa_threaded_mainloop_new();
    if (!c->loop_)
        return nullptr;
    pa_threaded_mainloop_set_name(c->loop_, "sound-server");
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, applicationName);
    c->context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(c->loop_), applicationName, props);
    pa_proplist_free(props);
    if (!c->context_)
        return nullptr;
    // The loop is the callback's data, so every state change of the context signals it and wakes
    // waitFor.
    pa_context_set_state_callback(c->context_, &PulseConnection::wake, c->loop_);
    if (pa_context_connect(c->context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        return nullptr;
    // Taken before the loop thread starts, so no state change can be signalled between a check in
    // waitFor and its wait.
    Lock lock(*c);
    if (pa_threaded_mainloop_start(c->loop_) < 0)
        return nullptr;
    // Set only once the thread runs, so the destructor never stops a loop that was never started.
    c->started_ = true;
    pa_context* context = c->context_;
    const bool ready = c->waitFor([context] { return pa_context_get_state(context) == PA_CONTEXT_READY; },
                                  [context] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context)); });
    if (!ready)
        return nullptr;
    return c;
}

PulseConnection::~PulseConnection() {
    if (!loop_)
        return;
    if (context_) {
        Lock lock(*this);
        // Cleared first, so that no state change during the disconnect signals a loop that is
        // about to be freed.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    // Called after the lock above is released, since the loop must not be stopped while its lock
    // is held.
    if (started_)
        pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseConnection::isReady() const { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

PulseConnection::Lock::Lock(const PulseConnection& connection)
    : loop_(connection.loop_), held_(!pa_threaded_mainloop_in_thread(loop_)) {
    if (held_)
        pa_threaded_mainloop_lock(loop_);
}

PulseConnection::Lock::~Lock() {
    if (held_)
        pa_threaded_mainloop_unlock(loop_);
}

bool PulseConnection::waitFor(const std::function<bool()>& ready, const std::function<bool()>& failed) const {
    for (;;) {
        if (ready())
            return true;
        if (failed())
            return false;
        // Releases the lock while it sleeps and takes it again once a callback signals.
        pa_threaded_mainloop_wait(loop_);
    }
}

void PulseConnection::wake(pa_context*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void PulseConnection::wakeStream(pa_stream*, void* loop) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

} // namespace sound
