#include "music/FluidPlayer.h"

#include <QByteArray>
#include <QFile>

#include <functional>
#include <malloc.h>
#include <pulse/pulseaudio.h>
#include <QFileInfo>
#include <QMetaObject>

#include <fluidsynth.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace music {
namespace {

// FluidSynth and the PulseAudio client library are opened on the loader
// thread, not at exec: with the forty-odd libraries FluidSynth brings
// (SDL2, JACK, libsndfile and its codecs, libinstpatch, readline...) they
// doubled the dynamic linker's work before the splash. The pointers carry
// the functions' own names, so the code below calls them as usual.
#define TELKIRAN_FLUID_FUNCTIONS(X) \
    X(delete_fluid_audio_driver) X(delete_fluid_player) X(delete_fluid_settings) X(delete_fluid_synth) \
    X(fluid_player_add) X(fluid_player_get_status) X(fluid_player_play) X(fluid_player_set_loop) \
    X(fluid_player_stop) X(fluid_set_log_function) X(fluid_settings_setint) X(fluid_settings_setnum) \
    X(fluid_settings_setstr) X(fluid_synth_all_sounds_off) X(fluid_synth_set_gain) X(fluid_synth_sfload) \
    X(fluid_synth_system_reset) X(fluid_synth_write_s16) X(new_fluid_audio_driver) X(new_fluid_player) \
    X(new_fluid_settings) X(new_fluid_synth)
#define TELKIRAN_PULSE_FUNCTIONS(X) \
    X(pa_context_connect) X(pa_context_disconnect) X(pa_context_get_state) X(pa_context_new_with_proplist) \
    X(pa_context_set_sink_input_volume) X(pa_context_set_state_callback) X(pa_context_unref) X(pa_cvolume_set) \
    X(pa_operation_unref) X(pa_proplist_free) X(pa_proplist_new) X(pa_proplist_sets) X(pa_stream_begin_write) \
    X(pa_stream_connect_playback) X(pa_stream_disconnect) X(pa_stream_drain) X(pa_stream_flush) \
    X(pa_stream_get_index) X(pa_stream_get_state) X(pa_stream_new) X(pa_stream_set_state_callback) \
    X(pa_stream_set_write_callback) X(pa_stream_unref) X(pa_stream_write) X(pa_sw_volume_from_linear) \
    X(pa_threaded_mainloop_free) X(pa_threaded_mainloop_get_api) X(pa_threaded_mainloop_lock) \
    X(pa_threaded_mainloop_new) X(pa_threaded_mainloop_signal) X(pa_threaded_mainloop_start) \
    X(pa_threaded_mainloop_stop) X(pa_threaded_mainloop_unlock) X(pa_threaded_mainloop_wait)
#define TELKIRAN_DECLARE(name) decltype(&::name) name = nullptr;
TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_DECLARE)
TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_DECLARE)
#undef TELKIRAN_DECLARE

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loads both libraries once; true when every function was found.
bool openSoundLibraries() {
    static const bool opened = [] {
        void* fluid = dlopen(TELKIRAN_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
        void* pulse = dlopen(TELKIRAN_PULSE_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!fluid || !pulse)
            return false;
        bool ok = true;
        // FluidSynth and the sound libraries below it talk a lot on stderr
        // when there is no sound device; the game says it once, briefly.
        if (resolve(fluid, "fluid_set_log_function", fluid_set_log_function)) {
            for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
                fluid_set_log_function(level, nullptr, nullptr);
        }
        using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD)) {
            if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(&ignoreAlsaError);
        }
#define TELKIRAN_RESOLVE(name) ok = resolve(fluid, #name, name) && ok;
        TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
#define TELKIRAN_RESOLVE(name) ok = resolve(pulse, #name, name) && ok;
        TELKIRAN_PULSE_FUNCTIONS(TELKIRAN_RESOLVE)
#undef TELKIRAN_RESOLVE
        return ok;
    }();
    return opened;
}

enum LoadState { Loading = 0, Ready = 1, Failed = 2 };

constexpr double kGain = 0.7;
// Under a voice the music drops to about a third of its loudness.
constexpr double kDuckedGain = 1.0 / 3;

float synthGain(bool ducked) { return static_cast<float>(ducked ? kGain * kDuckedGain : kGain); }

// Every live player, so that an exit that skips the destructors still stops
// the audio threads before the libraries go away.
std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<fluid_audio_driver_t**>& liveDrivers() {
    static std::vector<fluid_audio_driver_t**> drivers;
    return drivers;
}
// Stops the players' own sound-server streams.
std::vector<std::pair<const void*, std::function<void()>>>& liveStreamStoppers() {
    static std::vector<std::pair<const void*, std::function<void()>>> stoppers;
    return stoppers;
}
void stopAllDriversAtExit() {
    std::lock_guard<std::mutex> lock(registryMutex());
    for (auto& [owner, stop] : liveStreamStoppers())
        stop();
    for (fluid_audio_driver_t** driver : liveDrivers()) {
        if (*driver) {
            delete_fluid_audio_driver(*driver);
            *driver = nullptr;
        }
    }
}

// Made before the exit handler is registered, so they outlive it.
void stopAtExit() {
    static std::once_flag once;
    std::call_once(once, [] {
        registryMutex();
        liveDrivers();
        liveStreamStoppers();
        std::atexit(stopAllDriversAtExit);
    });
}

void tellOnce(const char* message) {
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        std::fprintf(stderr, "telkiran: %s\n", message);
}

// A standard MIDI file starts with its header chunk, as FluidSynth checks too.
bool playable(const QString& path) {
    QFile file(path);
    return !path.isEmpty() && QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.read(4) == "MThd";
}

// A stream of our own to the sound server, fed in large pieces as a file
// player does: the server holds three seconds and asks for one at a time,
// and keeps the sink's own latency at the rest (the server asks for
// buffer - 2 x request), so neither it nor the synth wakes more than about
// once a second. A stop flushes what is held and the server rewinds what it
// had queued for the loudspeaker, so the music ends at once.
class PulseOutput {
public:
    static constexpr int kBufferMs = 3000;
    static constexpr int kRequestMs = 1000;

    static std::unique_ptr<PulseOutput> open(fluid_synth_t* synth, fluid_player_t* player, int sampleRate,
                                             bool ducked) {
        std::unique_ptr<PulseOutput> out(new PulseOutput(synth, player));
        if (!out->connect(sampleRate, ducked))
            return nullptr;
        return out;
    }

    ~PulseOutput() {
        if (!loop_)
            return;
        pa_threaded_mainloop_lock(loop_);
        if (stream_) {
            pa_stream_set_write_callback(stream_, nullptr, nullptr);
            pa_stream_set_state_callback(stream_, nullptr, nullptr);
            if (pa_stream_get_state(stream_) == PA_STREAM_READY) {
                if (pa_operation* o = pa_stream_flush(stream_, nullptr, nullptr))
                    pa_operation_unref(o);
            }
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    // The tune has ended and the server has played all it held.
    bool drained() const { return drained_.load(); }

    // Ducking on the server takes effect at once, not after the buffer.
    void setDucked(bool ducked) {
        pa_threaded_mainloop_lock(loop_);
        pa_cvolume volume = volumeFor(ducked);
        if (pa_operation* o = pa_context_set_sink_input_volume(context_, pa_stream_get_index(stream_), &volume,
                                                               nullptr, nullptr))
            pa_operation_unref(o);
        pa_threaded_mainloop_unlock(loop_);
    }

private:
    PulseOutput(fluid_synth_t* synth, fluid_player_t* player) : synth_(synth), player_(player) {}

    static pa_cvolume volumeFor(bool ducked) {
        pa_cvolume volume;
        pa_cvolume_set(&volume, 2, ducked ? pa_sw_volume_from_linear(kDuckedGain) : PA_VOLUME_NORM);
        return volume;
    }

    bool connect(int sampleRate, bool ducked) {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_)
            return false;
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Telkiran");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "music");
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Telkiran", props);
        pa_proplist_free(props);
        if (!context_)
            return false;
        pa_context_set_state_callback(context_, &PulseOutput::signal, loop_);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return false;
        pa_threaded_mainloop_lock(loop_);
        if (pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_unlock(loop_);
            return false;
        }
        bool ok = waitForContext() && openStream(sampleRate, ducked);
        pa_threaded_mainloop_unlock(loop_);
        return ok;
    }

    bool waitForContext() {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (state == PA_CONTEXT_READY)
                return true;
            if (!PA_CONTEXT_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(loop_);
        }
    }

    bool openStream(int sampleRate, bool ducked) {
        const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(sampleRate), 2};
        stream_ = pa_stream_new(context_, "Muziek", &format, nullptr);
        if (!stream_)
            return false;
        pa_stream_set_state_callback(stream_, &PulseOutput::streamSignal, loop_);
        pa_stream_set_write_callback(stream_, &PulseOutput::onWrite, this);
        const uint32_t bytesPerMs = static_cast<uint32_t>(sampleRate) * 4 / 1000;
        // tlength held, minreq asked at a time; prebuf and maxlength as the server likes.
        const pa_buffer_attr attr{static_cast<uint32_t>(-1), kBufferMs * bytesPerMs, static_cast<uint32_t>(-1),
                                  kRequestMs * bytesPerMs, static_cast<uint32_t>(-1)};
        const pa_cvolume volume = volumeFor(ducked);
        if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, &volume, nullptr) < 0)
            return false;
        for (;;) {
            const pa_stream_state_t state = pa_stream_get_state(stream_);
            if (state == PA_STREAM_READY)
                return true;
            if (!PA_STREAM_IS_GOOD(state))
                return false;
            pa_threaded_mainloop_wait(loop_);
        }
    }

    static void signal(pa_context*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void streamSignal(pa_stream*, void* loop) {
        pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
    }
    static void onDrained(pa_stream*, int, void* self) { static_cast<PulseOutput*>(self)->drained_.store(true); }

    // Runs on the main-loop thread whenever the server has room.
    static void onWrite(pa_stream* stream, size_t bytes, void* data) {
        auto* self = static_cast<PulseOutput*>(data);
        if (self->ending_)
            return;
        while (bytes >= 4) {
            void* buffer = nullptr;
            size_t size = bytes;
            if (pa_stream_begin_write(stream, &buffer, &size) < 0 || !buffer)
                return;
            size = std::min(size, bytes) / 4 * 4;
            const int frames = static_cast<int>(size / 4);
            fluid_synth_write_s16(self->synth_, frames, buffer, 0, 2, buffer, 1, 2);
            pa_stream_write(stream, buffer, size, nullptr, 0, PA_SEEK_RELATIVE);
            bytes -= size;
        }
        // The last round rendered (its notes let die away): play out what is held.
        if (fluid_player_get_status(self->player_) != FLUID_PLAYER_PLAYING) {
            self->ending_ = true;
            if (pa_operation* o = pa_stream_drain(stream, &PulseOutput::onDrained, self))
                pa_operation_unref(o);
        }
    }

    fluid_synth_t* synth_;
    fluid_player_t* player_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool ending_ = false; // main-loop thread only
    std::atomic<bool> drained_{false};
};

} // namespace

struct FluidPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    std::unique_ptr<PulseOutput> pulse;

    ~Engine() {
        pulse.reset();
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
};

FluidPlayer::FluidPlayer() : FluidPlayer(Options{}) {}

FluidPlayer::FluidPlayer(const Options& options, QObject* parent)
    : QObject(parent), options_(options), engine_(std::make_unique<Engine>()) {
    stopAtExit();
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        liveDrivers().push_back(&engine_->driver);
        liveStreamStoppers().emplace_back(engine_.get(), [engine = engine_.get()] { engine->pulse.reset(); });
    }
    // The player tells its end only through its status; a slow look now and
    // then lets the audio driver go when the last round has played.
    poll_.setInterval(1000);
    connect(&poll_, &QTimer::timeout, this, [this] { playState(); });

    if (options_.soundFont.isEmpty())
        options_.soundFont = standardSoundFont();
    if (options_.soundFont.isEmpty() || !QFileInfo(options_.soundFont).isFile()) {
        tellOnce("no General MIDI sound font found (install timgm6mb-soundfont); the music stays off");
        loadState_.store(Failed);
        return;
    }
    if (options_.loadInBackground) {
        loader_ = std::thread([this] {
            // The main screen is built at the same moment: it goes first.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
            loadEngine();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    onLoaded();
                    emit loaded();
                },
                Qt::QueuedConnection);
        });
    } else {
        loadEngine();
    }
}

FluidPlayer::~FluidPlayer() {
    if (loader_.joinable())
        loader_.join();
    release();
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& drivers = liveDrivers();
    drivers.erase(std::remove(drivers.begin(), drivers.end(), &engine_->driver), drivers.end());
    auto& stoppers = liveStreamStoppers();
    stoppers.erase(std::remove_if(stoppers.begin(), stoppers.end(),
                                  [this](const auto& entry) { return entry.first == engine_.get(); }),
                   stoppers.end());
}

QString FluidPlayer::standardSoundFont() {
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        const QString candidate = QString::fromLatin1(path);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

// Runs on the loader thread, or inline; touches only the engine's synth and settings.
void FluidPlayer::loadEngine() {
    if (!openSoundLibraries()) {
        tellOnce("FluidSynth or the PulseAudio client library is missing; the music stays off");
        loadState_.store(Failed);
        return;
    }
    Engine& e = *engine_;
    e.settings = new_fluid_settings();
    if (!e.settings) {
        loadState_.store(Failed);
        return;
    }
    fluid_settings_setnum(e.settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(e.settings, "synth.gain", kGain);
    fluid_settings_setint(e.settings, "synth.polyphony", 64);
    fluid_settings_setint(e.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(e.settings, "synth.chorus.active", 0);
    fluid_settings_setint(e.settings, "synth.reverb.active", options_.offline ? 0 : 1);
    fluid_settings_setint(e.settings, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(e.settings, "audio.periods", 2);
    fluid_settings_setstr(e.settings, "audio.pulseaudio.media-role", "music");
    fluid_settings_setint(e.settings, "synth.lock-memory", 0);
    // Only the instruments the tunes use are read from the soundfont.
    fluid_settings_setint(e.settings, "synth.dynamic-sample-loading", 1);
    e.synth = new_fluid_synth(e.settings);
    if (!e.synth || fluid_synth_sfload(e.synth, QFile::encodeName(options_.soundFont).constData(), 1) == FLUID_FAILED) {
        tellOnce("the sound font could not be loaded; the music stays off");
        loadState_.store(Failed);
        return;
    }
    // The loader's scratch memory goes back to the system instead of
    // staying in this thread's malloc arena for the whole run.
    malloc_trim(0);
    loadState_.store(Ready);
}

void FluidPlayer::onLoaded() {
    if (!pending_)
        return;
    pending_ = false;
    if (loadState_.load() == Ready)
        startPlayback();
}

bool FluidPlayer::isLoaded() const { return loadState_.load() != Loading; }

void FluidPlayer::waitUntilLoaded() {
    if (loader_.joinable())
        loader_.join();
    if (pending_)
        onLoaded();
}

bool FluidPlayer::hasAudioDriver() const { return engine_->driver != nullptr || engine_->pulse != nullptr; }

void FluidPlayer::setFileName(const QString& path) { file_ = path; }

void FluidPlayer::setPlayCount(int count) { playCount_ = std::max(1, count); }

int FluidPlayer::playState() {
    if (pending_)
        return kPlaying;
    if (!engine_->player)
        return kStopped;
    if (fluid_player_get_status(engine_->player) == FLUID_PLAYER_PLAYING)
        return kPlaying;
    // Played out its count: let the output go once the server has played
    // what it still holds.
    if (!engine_->pulse || engine_->pulse->drained())
        release();
    return kStopped;
}

void FluidPlayer::setDucked(bool ducked) {
    if (ducked_ == ducked)
        return;
    ducked_ = ducked;
    Engine& e = *engine_;
    if (e.pulse)
        e.pulse->setDucked(ducked);
    else if (loadState_.load() == Ready)
        fluid_synth_set_gain(e.synth, synthGain(ducked));
}

void FluidPlayer::play() {
    release(); // always from the beginning
    if (!playable(file_))
        return;
    switch (loadState_.load()) {
    case Loading:
        pending_ = true;
        break;
    case Ready:
        startPlayback();
        break;
    default:
        break;
    }
}

void FluidPlayer::stop() { release(); }

void FluidPlayer::startPlayback() {
    Engine& e = *engine_;
    fluid_synth_system_reset(e.synth);
    e.player = new_fluid_player(e.synth);
    if (!e.player || fluid_player_add(e.player, QFile::encodeName(file_).constData()) != FLUID_OK) {
        release();
        return;
    }
    fluid_player_set_loop(e.player, playCount_);
    if (fluid_player_play(e.player) != FLUID_OK) {
        release();
        return;
    }
    // The sound server ducks its own stream, at once; elsewhere the synth does.
    fluid_synth_set_gain(e.synth, synthGain(ducked_ && options_.offline));
    if (!options_.offline) {
        // The sound server first, then ALSA's default device; an output exists
        // only while a tune plays, since it renders even when all is silent.
        e.pulse = PulseOutput::open(e.synth, e.player, kSampleRate, ducked_);
        if (!e.pulse) {
            fluid_synth_set_gain(e.synth, synthGain(ducked_));
            fluid_settings_setstr(e.settings, "audio.driver", "alsa");
            if (fluid_audio_driver_t* driver = new_fluid_audio_driver(e.settings, e.synth)) {
                std::lock_guard<std::mutex> lock(registryMutex());
                e.driver = driver;
            }
        }
        if (!e.driver && !e.pulse) {
            tellOnce("no sound device found; the game runs without music");
            release();
            return;
        }
    }
    poll_.start();
}

void FluidPlayer::release() {
    pending_ = false;
    poll_.stop();
    Engine& e = *engine_;
    {
        std::lock_guard<std::mutex> lock(registryMutex());
        if (e.driver) {
            delete_fluid_audio_driver(e.driver);
            e.driver = nullptr;
        }
        e.pulse.reset();
    }
    if (e.player) {
        fluid_player_stop(e.player);
        delete_fluid_player(e.player);
        e.player = nullptr;
    }
    if (loadState_.load() == Ready) // the loader thread is done with the synth
        fluid_synth_all_sounds_off(e.synth, -1);
}

bool FluidPlayer::renderForTesting(int16_t* samples, int frames) {
    if (loadState_.load() != Ready || engine_->driver || engine_->pulse)
        return false;
    return fluid_synth_write_s16(engine_->synth, frames, samples, 0, 2, samples, 1, 2) == FLUID_OK;
}

} // namespace music
