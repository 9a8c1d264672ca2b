/*
 * Plays one stream on the shared PulseAudio connection, in one of two ways. In a pulled stream,
 * onWrite calls the render function whenever the server wants data; once render says the end has
 * come, the stream drains and then calls ended. A pushed stream is fed through write and drained
 * through drain. connect builds the stream and waits for it under the loop's lock, and write,
 * flush, drain, setVolume and the destructor take that lock too.
 */
#include "sound/PulseStream.h"

#include "sound/Libraries.h"

#include <algorithm>
#include <utility>

namespace sound {
namespace {

pa_cvolume volumeOf(double linear, int channels) {
    pa_cvolume volume;
    // Any linear value of 1 or more becomes PA_VOLUME_NORM, so the stream is never amplified; a
    // value below 1 is converted to the server's volume scale.
    pa_cvolume_set(&volume, static_cast<unsigned>(channels),
                   linear >= 1.0 ? PA_VOLUME_NORM : pa_sw_volume_from_linear(linear));
    return volume;
}

uint32_t bytesFor(int ms, const PulseStream::Format& f) {
    // A negative time gives (uint32_t)-1, which the server reads as its own default for that
    // buffer field.
    if (ms < 0)
        return static_cast<uint32_t>(-1);
    // Converts milliseconds to bytes of 16-bit samples, dividing by 1000 after multiplying by the
    // rate: 100 ms at 44100 Hz in stereo is 4410 frames, or 17640 bytes.
    return static_cast<uint32_t>(ms) * static_cast<uint32_t>(f.rate) / 1000 * static_cast<uint32_t>(f.channels) * 2;
}

} // namespace

PulseStream::PulseStream(std::shared_ptr<PulseConnection> server, const Format& format)
    : server_(std::move(server)), format_(format) {}

std::unique_ptr<PulseStream> PulseStream::pulled(std::shared_ptr<PulseConnection> server, const Format& format,
                                                 Render render, Done ended) {
    if (!server)
        return nullptr;
    std::unique_ptr<PulseStream> s(new PulseStream(std::move(server), format));
    s->render_ = std::move(render);
    s->ended_ = std::move(ended);
    if (!s->connect(true))
        return nullptr;
    return s;
}

std::unique_ptr<PulseStream> PulseStream::pushed(std::shared_ptr<PulseConnection> server, const Format& format) {
    if (!server)
        return nullptr;
    std::unique_ptr<PulseStream> s(new PulseStream(std::move(server), format));
    if (!s->connect(false))
        return nullptr;
    return s;
}

bool PulseStream::connect(bool pulled) {
    PulseConnection::Lock lock(*server_);
    if (!server_->isReady())
        return false;
    const pa_sample_spec samples{PA_SAMPLE_S16LE, static_cast<uint32_t>(format_.rate),
                                 static_cast<uint8_t>(format_.channels)};
    pa_proplist* props = pa_proplist_new();
    if (*format_.role)
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, format_.role);
    stream_ = pa_stream_new_with_proplist(server_->context(), format_.name, &samples, nullptr, props);
    pa_proplist_free(props);
    if (!stream_)
        return false;
    pa_stream_set_state_callback(stream_, &PulseConnection::wakeStream, server_->loop());
    // Only a pulled stream asks for data; a pushed one gets it from write.
    if (pulled)
        pa_stream_set_write_callback(stream_, &PulseStream::onWrite, this);
    // maxlength, tlength, prebuf, minreq, fragsize
    const pa_buffer_attr attr{static_cast<uint32_t>(-1), bytesFor(format_.bufferMs, format_),
                              bytesFor(format_.startMs, format_), bytesFor(format_.requestMs, format_),
                              static_cast<uint32_t>(-1)};
    const pa_cvolume volume = volumeOf(format_.volume, format_.channels);
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, &volume, nullptr) < 0)
        return false;
    pa_stream* stream = stream_;
    return server_->waitFor([stream] { return pa_stream_get_state(stream) == PA_STREAM_READY; },
                            [stream] { return !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)); });
}

PulseStream::~PulseStream() {
    if (!stream_)
        return;
    PulseConnection::Lock lock(*server_);
    // Cleared under the lock, so the loop thread no longer asks this object for data or wakes on
    // its state changes.
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    cancelDrain();
    if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
        // The server also rewinds what it had queued for the loudspeaker.
        if (pa_operation* o = pa_stream_flush(stream_, nullptr, nullptr))
            pa_operation_unref(o);
    }
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
}

void PulseStream::write(const int16_t* samples, int frames) {
    PulseConnection::Lock lock(*server_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    // The byte count is frames times channels times two; with no free function given, libpulse
    // copies the samples, so the caller may reuse its buffer.
    pa_stream_write(stream_, samples, static_cast<size_t>(frames) * static_cast<size_t>(format_.channels) * 2,
                    nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseStream::flush() {
    PulseConnection::Lock lock(*server_);
    cancelDrain(); // a drain asked for before is not told
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    if (pa_operation* o = pa_stream_flush(stream_, nullptr, nullptr))
        pa_operation_unref(o);
}

void PulseStream::drain(Done done) {
    PulseConnection::Lock lock(*server_);
    cancelDrain();
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    drained_ = std::move(done);
    // The server answers only the last drain asked for; an earlier one is
    // cancelled here so that it is never waited for.
    drainOp_ = pa_stream_drain(
        stream_,
        [](pa_stream*, int success, void* data) {
            auto* self = static_cast<PulseStream*>(data);
            // Runs on the loop thread. The operation is released and cleared, and done is taken
            // out of drained_ before it runs, so a drain asked for from inside done starts afresh.
            pa_operation_unref(std::exchange(self->drainOp_, nullptr));
            Done done = std::exchange(self->drained_, nullptr);
            // A drain that the server reports as failed calls nothing.
            if (success && done)
                done();
        },
        this);
}

void PulseStream::cancelDrain() {
    // Cleared even when no drain is under way, so flush and the destructor always forget a pending
    // done.
    drained_ = nullptr;
    if (!drainOp_)
        return;
    pa_operation_cancel(drainOp_);
    pa_operation_unref(std::exchange(drainOp_, nullptr));
}

void PulseStream::setVolume(double linear) {
    PulseConnection::Lock lock(*server_);
    if (pa_stream_get_state(stream_) != PA_STREAM_READY)
        return;
    const pa_cvolume volume = volumeOf(linear, format_.channels);
    // Sets the volume on the server's sink input, found by the stream's index; the operation is
    // released without waiting for its answer.
    if (pa_operation* o = pa_context_set_sink_input_volume(server_->context(), pa_stream_get_index(stream_), &volume,
                                                           nullptr, nullptr))
        pa_operation_unref(o);
}

// Runs on the main-loop thread whenever the server has room.
void PulseStream::onWrite(pa_stream* stream, size_t bytes, void* data) {
    auto* self = static_cast<PulseStream*>(data);
    // Once the end has been rendered, further requests for data are ignored while the drain plays
    // out.
    if (self->ending_)
        return;
    const size_t frameBytes = static_cast<size_t>(self->format_.channels) * 2;
    bool more = true;
    while (bytes >= frameBytes && more) {
        void* buffer = nullptr;
        size_t size = bytes;
        if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
            return;
        // begin_write may offer a different size; the smaller of the two sizes is rounded down to
        // whole frames, so 4098 bytes in stereo gives 1024 frames, or 4096 bytes.
        size = std::min(size, bytes) / frameBytes * frameBytes;
        more = self->render_(static_cast<int16_t*>(buffer), static_cast<int>(size / frameBytes));
        // The chunk that render filled when it returned false is still written.
        pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size;
    }
    // The end rendered: play out what is held, then tell.
    if (!more) {
        self->ending_ = true;
        if (pa_operation* o = pa_stream_drain(stream, &PulseStream::onDrained, self))
            pa_operation_unref(o);
    }
}

void PulseStream::onDrained(pa_stream*, int success, void* data) {
    auto* self = static_cast<PulseStream*>(data);
    // ended runs on the loop thread, and only when the server reports that the drain succeeded.
    if (success && self->ended_)
        self->ended_();
}

} // namespace sound
