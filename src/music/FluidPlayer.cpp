#include "music/FluidPlayer.h"

#include <QByteArray>
#include <QFile>

#include <functional>
#include <malloc.h>
#include <pulse/simple.h>
#include <QFileInfo>
#include <QMetaObject>

#include <fluidsynth.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace music {
namespace {

enum LoadState { Loading = 0, Ready = 1, Failed = 2 };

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

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// FluidSynth and the sound libraries below it talk a lot on stderr when
// there is no sound device; the game says it once, briefly.
void quietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        // ALSA comes in with FluidSynth; look its handler up rather than link it.
        using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
            set(&ignoreAlsaError);
        // Made before the exit handler is registered, so they outlive it.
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

bool playable(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return fluid_is_midifile(QFile::encodeName(path).constData()) != 0;
}

// A stream of our own to the sound server. FluidSynth's pulseaudio driver
// lets the server ask for data in small pieces, which wakes two threads some
// fifty times a second; here the server keeps 300 ms and asks every 100 ms.
class PulseOutput {
public:
    static constexpr int kChunkFrames = 4410; // 100 ms at 44.1 kHz

    static std::unique_ptr<PulseOutput> open(fluid_synth_t* synth, int sampleRate) {
        pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(sampleRate), 2};
        const uint32_t chunkBytes = kChunkFrames * 4;
        pa_buffer_attr attr{static_cast<uint32_t>(-1), 3 * chunkBytes, static_cast<uint32_t>(-1), chunkBytes,
                            static_cast<uint32_t>(-1)};
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Telkiran", PA_STREAM_PLAYBACK, nullptr, "Muziek", &format,
                                          nullptr, &attr, &error);
        if (!stream)
            return nullptr;
        return std::unique_ptr<PulseOutput>(new PulseOutput(stream, synth));
    }

    ~PulseOutput() {
        running_.store(false);
        if (thread_.joinable())
            thread_.join();
        int error = 0;
        pa_simple_flush(stream_, &error);
        pa_simple_free(stream_);
    }

private:
    PulseOutput(pa_simple* stream, fluid_synth_t* synth) : stream_(stream), synth_(synth) {
        thread_ = std::thread([this] { run(); });
    }

    void run() {
        std::vector<int16_t> samples(kChunkFrames * 2);
        int error = 0;
        while (running_.load()) {
            fluid_synth_write_s16(synth_, kChunkFrames, samples.data(), 0, 2, samples.data(), 1, 2);
            if (pa_simple_write(stream_, samples.data(), samples.size() * sizeof(int16_t), &error) < 0)
                break;
        }
    }

    pa_simple* stream_;
    fluid_synth_t* synth_;
    std::atomic<bool> running_{true};
    std::thread thread_;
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
    quietLibraries();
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
    Engine& e = *engine_;
    e.settings = new_fluid_settings();
    if (!e.settings) {
        loadState_.store(Failed);
        return;
    }
    fluid_settings_setnum(e.settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(e.settings, "synth.gain", 0.7);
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
    // Played out its count: let the audio driver go.
    release();
    return kStopped;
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
    if (!options_.offline) {
        // The sound server first, then ALSA's default device; an output exists
        // only while a tune plays, since it renders even when all is silent.
        e.pulse = PulseOutput::open(e.synth, kSampleRate);
        for (const char* name : {"alsa"}) {
            if (e.pulse)
                break;
            fluid_settings_setstr(e.settings, "audio.driver", name);
            fluid_audio_driver_t* driver = new_fluid_audio_driver(e.settings, e.synth);
            if (driver) {
                std::lock_guard<std::mutex> lock(registryMutex());
                e.driver = driver;
                break;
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
