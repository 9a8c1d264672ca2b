#include "music/FluidPlayer.h"

#include "music/SoundFontSubset.h"
#include "sound/AlsaPcm.h"
#include "sound/Levels.h"
#include "sound/Libraries.h"
#include "sound/PulseStream.h"
#include "sound/SoundOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace music {

// The FluidSynth functions, opened at run time (sound/Libraries.h).
#define TELKIRAN_USE(name) using sound::name;
TELKIRAN_FLUID_FUNCTIONS(TELKIRAN_USE)
#undef TELKIRAN_USE

namespace {

enum LoadState { Loading = 0, Ready = 1, Failed = 2 };

float synthGain(bool ducked) {
    return static_cast<float>(ducked ? sound::kMusicGain * sound::kDuckedMusic : sound::kMusicGain);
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

// The stream to the sound server is fed in large pieces, as a file player
// does: the server holds three seconds and asks for one at a time, and keeps
// the sink's own latency at the rest (the server asks for buffer - 2 x
// request), so neither it nor the synth wakes more than about once a second.
// A stop flushes what is held and the server rewinds what it had queued for
// the loudspeaker, so the music ends at once.
constexpr int kBufferMs = 3000;
constexpr int kRequestMs = 1000;

// The sound font being loaded on this thread with only the presets its tunes
// need. FluidSynth's file callbacks carry no data of their own; later reads
// of the same file (the samples of a preset, as a tune selects it) run on
// other threads and see the file as it is, whose samples are the same bytes.
struct SubsetLoad {
    QString path;
    ProgramsUsed used;
};
thread_local const SubsetLoad* subsetLoad = nullptr;

void* openSoundFont(const char* filename) {
    const QString path = QFile::decodeName(filename);
    if (subsetLoad && path == subsetLoad->path)
        return SoundFontFile::openSubset(path, subsetLoad->used);
    return SoundFontFile::open(path);
}
int readSoundFont(void* buffer, fluid_long_long_t count, void* handle) {
    return static_cast<SoundFontFile*>(handle)->read(static_cast<char*>(buffer), count) ? FLUID_OK : FLUID_FAILED;
}
int seekSoundFont(void* handle, fluid_long_long_t offset, int origin) {
    return static_cast<SoundFontFile*>(handle)->seek(offset, origin) ? FLUID_OK : FLUID_FAILED;
}
fluid_long_long_t tellSoundFont(void* handle) { return static_cast<SoundFontFile*>(handle)->tell(); }
int closeSoundFont(void* handle) {
    delete static_cast<SoundFontFile*>(handle);
    return FLUID_OK;
}

} // namespace

struct FluidPlayer::Engine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    // The output exists only while a tune plays: the synth renders even when all is silent.
    std::unique_ptr<sound::PulseStream> pulse;
    std::unique_ptr<sound::AlsaPlayback> alsa;

    ~Engine() {
        releaseOutput();
        if (synth)
            delete_fluid_synth(synth);
        if (settings)
            delete_fluid_settings(settings);
    }
    void releaseOutput() {
        pulse.reset();
        alsa.reset();
    }
    // Renders the next frames; false once the last round has been rendered
    // (its notes let die away).
    bool render(int16_t* samples, int frames) {
        fluid_synth_write_s16(synth, frames, samples, 0, 2, samples, 1, 2);
        return fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
    }
};

FluidPlayer::FluidPlayer() : FluidPlayer(Options{}) {}

FluidPlayer::FluidPlayer(const Options& options, QObject* parent, std::shared_ptr<sound::SoundOutput> output)
    : QObject(parent), options_(options), output_(std::move(output)), engine_(std::make_unique<Engine>()) {
    if (!output_ && !options_.offline)
        output_ = std::make_shared<sound::SoundOutput>();
    sound::stopAtExit(this, [engine = engine_.get()] { engine->releaseOutput(); });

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
    sound::forgetAtExit(this);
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
    if (!sound::openFluidSynth()) {
        tellOnce("FluidSynth is missing; the music stays off");
        loadState_.store(Failed);
        return;
    }
    // The client library too, while still off the main thread.
    if (!options_.offline)
        sound::openPulse();
    Engine& e = *engine_;
    e.settings = new_fluid_settings();
    if (!e.settings) {
        loadState_.store(Failed);
        return;
    }
    fluid_settings_setnum(e.settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(e.settings, "synth.gain", sound::kMusicGain);
    fluid_settings_setint(e.settings, "synth.polyphony", 64);
    fluid_settings_setint(e.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(e.settings, "synth.chorus.active", 0);
    fluid_settings_setint(e.settings, "synth.reverb.active", options_.offline ? 0 : 1);
    fluid_settings_setint(e.settings, "synth.lock-memory", 0);
    // Samples are read only for the instruments a tune selects.
    fluid_settings_setint(e.settings, "synth.dynamic-sample-loading", 1);
    e.synth = new_fluid_synth(e.settings);
    // Tunes that need only some of the font's presets get a loader of their
    // own, tried first; where it fails FluidSynth's own reads the whole font.
    std::optional<ProgramsUsed> used;
    if (e.synth && !options_.tunes.isEmpty())
        used = programsUsedBy(options_.tunes);
    const SubsetLoad load{options_.soundFont, used.value_or(ProgramsUsed())};
    if (used) {
        if (fluid_sfloader_t* loader = new_fluid_defsfloader(e.settings)) {
            fluid_sfloader_set_callbacks(loader, openSoundFont, readSoundFont, seekSoundFont, tellSoundFont,
                                         closeSoundFont);
            fluid_synth_add_sfloader(e.synth, loader);
            subsetLoad = &load;
        }
    }
    const bool fontLoaded =
        e.synth && fluid_synth_sfload(e.synth, QFile::encodeName(options_.soundFont).constData(), 1) != FLUID_FAILED;
    subsetLoad = nullptr;
    if (!fontLoaded) {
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

bool FluidPlayer::hasAudioDriver() const { return engine_->pulse != nullptr || engine_->alsa != nullptr; }

void FluidPlayer::setFileName(const QString& path) { file_ = path; }

void FluidPlayer::setPlayCount(int count) { playCount_ = std::max(1, count); }

int FluidPlayer::playState() {
    if (pending_)
        return kPlaying;
    if (engine_->player && fluid_player_get_status(engine_->player) == FLUID_PLAYER_PLAYING)
        return kPlaying;
    return kStopped;
}

void FluidPlayer::setDucked(bool ducked) {
    if (ducked_ == ducked)
        return;
    ducked_ = ducked;
    Engine& e = *engine_;
    if (e.pulse)
        e.pulse->setVolume(ducked ? sound::kDuckedMusic : 1.0);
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
    const unsigned playback = ++playback_;
    // The sound server ducks its own stream, at once; elsewhere the synth does.
    fluid_synth_set_gain(e.synth, synthGain(ducked_ && options_.offline));
    if (options_.offline)
        return;
    // Told on the output's thread (which ends before this player does);
    // handled here, where the output can go.
    auto playedOut = [this, playback] {
        QMetaObject::invokeMethod(this, [this, playback] { onPlayedOut(playback); }, Qt::QueuedConnection);
    };
    auto render = [engine = &e](int16_t* samples, int frames) { return engine->render(samples, frames); };
    sound::PulseStream::Format format;
    format.rate = kSampleRate;
    format.channels = 2;
    format.bufferMs = kBufferMs;
    format.requestMs = kRequestMs;
    format.name = "Muziek";
    format.role = "music";
    format.volume = ducked_ ? sound::kDuckedMusic : 1.0;
    e.pulse = sound::PulseStream::pulled(output_->server(), format, render, playedOut);
    if (!e.pulse) {
        // No sound server: ALSA's default device, in periods long enough to keep the synth's CPU low.
        fluid_synth_set_gain(e.synth, synthGain(ducked_));
        e.alsa = sound::AlsaPlayback::start(kSampleRate, 2, kPeriodFrames, 2, render, playedOut);
    }
    if (!e.pulse && !e.alsa) {
        tellOnce("no sound device found; the game runs without music");
        release();
    }
}

void FluidPlayer::onPlayedOut(unsigned playback) {
    if (playback != playback_ || !hasAudioDriver())
        return;
    release();
    emit ended();
}

void FluidPlayer::release() {
    pending_ = false;
    Engine& e = *engine_;
    e.releaseOutput();
    if (e.player) {
        fluid_player_stop(e.player);
        delete_fluid_player(e.player);
        e.player = nullptr;
    }
    if (loadState_.load() == Ready) // the loader thread is done with the synth
        fluid_synth_all_sounds_off(e.synth, -1);
}

bool FluidPlayer::renderForTesting(int16_t* samples, int frames) {
    if (loadState_.load() != Ready || hasAudioDriver())
        return false;
    return fluid_synth_write_s16(engine_->synth, frames, samples, 0, 2, samples, 1, 2) == FLUID_OK;
}

} // namespace music
