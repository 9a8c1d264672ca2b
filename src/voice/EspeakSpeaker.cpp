#include "voice/EspeakSpeaker.h"

#include "sound/AlsaPcm.h"
#include "sound/Levels.h"
#include "sound/Libraries.h"
#include "sound/PulseStream.h"
#include "sound/SoundOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace voice {

using sound::AlsaPcm;
using sound::PulseStream;
using sound::SoundOutput;
// The engine's functions, opened at run time (sound/Libraries.h).
#define TELKIRAN_USE(name) using sound::name;
TELKIRAN_ESPEAK_FUNCTIONS(TELKIRAN_USE)
#undef TELKIRAN_USE

namespace {

// Translated on the GUI thread, when told.
const char* const kNoLibrary =
    QT_TRANSLATE_NOOP("voice::EspeakSpeaker",
                      "Voorlezen kan niet: de spraakbibliotheek van espeak-ng (libespeak-ng1) ontbreekt.");
const char* const kNoData =
    QT_TRANSLATE_NOOP("voice::EspeakSpeaker", "Voorlezen kan niet: de stemmen van espeak-ng (espeak-ng-data) ontbreken.");
const char* const kNoVoice =
    QT_TRANSLATE_NOOP("voice::EspeakSpeaker", "Voorlezen kan niet: er is geen Nederlandse stem (espeak-ng-data).");
const char* const kNoDevice =
    QT_TRANSLATE_NOOP("voice::EspeakSpeaker", "Voorlezen kan niet: er is geen geluidsapparaat.");

// Pieces of sound espeak-ng hands over at a time: short, so a new text cuts
// the old one off at once.
constexpr int kChunkMs = 20;
// The device without a sound server: periods of about 23 ms, four of them.
constexpr int kAlsaPeriodFrames = 512;
constexpr int kAlsaPeriods = 4;

// espeak-ng is one engine per process, not safe to enter from two threads at
// once, and cannot be started again once ended: it is started once and kept,
// and a speaker holds it while it synthesises (tests make several speakers).
std::mutex& engineMutex() {
    static std::mutex mutex;
    return mutex;
}

// The sample rate, or 0 when the engine's data could not be loaded.
int startEngineOnce(const QString& dataPath) {
    static std::once_flag once;
    static int rate = 0;
    std::call_once(once, [&] {
        const QByteArray path = QFile::encodeName(dataPath);
        rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kChunkMs, path.isEmpty() ? nullptr : path.constData(),
                                 espeakINITIALIZE_DONT_EXIT);
        rate = std::max(rate, 0);
    });
    return rate;
}

} // namespace

// Everything here but the queue runs on the voice's thread.
class EspeakSpeaker::Engine {
public:
    Engine(EspeakSpeaker* speaker, Options options, std::shared_ptr<SoundOutput> output)
        : speaker_(speaker), options_(std::move(options)), output_(std::move(output)) {
        thread_ = std::thread([this] { run(); });
        sound::stopAtExit(this, [this] { end(); });
    }

    ~Engine() {
        sound::forgetAtExit(this);
        end();
    }

    // Cuts off what is said and ends the thread.
    void end() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
            ++wanted_;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }

    // GUI thread: the latest text wins; what is said is cut off.
    void say(const QString& text, const QString& voice) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            next_ = text.toUtf8();
            nextVoice_ = voice.toUtf8();
            hasNext_ = true;
            ++wanted_;
        }
        changed_.notify_all();
    }
    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hasNext_ = false;
            ++wanted_;
        }
        changed_.notify_all();
    }

private:
    void run() {
        pthread_setname_np(pthread_self(), "voice");
        if (const char* problem = start()) {
            tell([problem](EspeakSpeaker* s) {
                s->becomeUnavailable(QCoreApplication::translate("voice::EspeakSpeaker", problem));
            });
            return;
        }
        const int rate = rate_;
        tell([rate](EspeakSpeaker* s) {
            s->sampleRate_ = rate;
            s->becomeAvailable();
        });
        serve();
    }

    // Loads the engine and the voice of the game's language; the reason
    // (untranslated) when it cannot speak.
    const char* start() {
        if (!sound::openEspeak())
            return kNoLibrary;
        std::lock_guard<std::mutex> engine(engineMutex());
        rate_ = startEngineOnce(options_.dataPath);
        if (rate_ <= 0)
            return kNoData;
        espeak_SetSynthCallback(&Engine::onSamples);
        if (espeak_SetVoiceByName(options_.voice.toUtf8().constData()) != EE_OK)
            return kNoVoice;
        // A sound server, else a device of ALSA's (opened only to see that there is one).
        if (output_->server() || AlsaPcm::open(rate_, 1, kAlsaPeriodFrames, kAlsaPeriods))
            return nullptr;
        return kNoDevice;
    }

    // Speaks each text said, until the speaker goes.
    void serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return quit_ || hasNext_ || wanted_ != speaking_ || playedOut_; });
            if (quit_)
                break;
            if (hasNext_) {
                QByteArray text = std::exchange(next_, QByteArray());
                const QByteArray voice = std::exchange(nextVoice_, QByteArray());
                hasNext_ = false;
                speaking_ = wanted_;
                playedOut_ = false;
                lock.unlock();
                speakText(text, voice);
                lock.lock();
                continue;
            }
            // Cut off with nothing new, or heard to the end: the stream goes.
            const bool cutOff = wanted_ != speaking_;
            speaking_ = wanted_;
            playedOut_ = false;
            lock.unlock();
            closeOutput(cutOff);
            lock.lock();
        }
        lock.unlock();
        closeOutput(true);
    }

    // Synthesises text into the output; returns when it is all made (or cut
    // off), while the sound server may still be playing it.
    void speakText(const QByteArray& text, const QByteArray& voice) {
        const unsigned generation = speaking_;
        const QByteArray voiceName = voice.isEmpty() ? options_.voice.toUtf8() : voice;
        {
            // A language without its voice in espeak-ng-data stays silent
            // rather than reading its words with another language's sounds.
            std::lock_guard<std::mutex> engine(engineMutex());
            if (espeak_SetVoiceByName(voiceName.constData()) != EE_OK)
                return;
        }
        if (!openOutput()) {
            // No device at the moment: nothing is heard, and nothing waits.
            return;
        }
        if (!told_) {
            told_ = true;
            tell([](EspeakSpeaker* s) { s->engineSpeaking(true); });
        }
        // Loud parts are scaled down to the voice's ceiling, not clipped.
        gain_ = sound::kVoiceGain;
        {
            std::lock_guard<std::mutex> engine(engineMutex());
            // Another speaker may have used the engine since.
            espeak_SetVoiceByName(voiceName.constData());
            espeak_SetParameter(espeakRATE, options_.wordsPerMinute, 0);
            current_ = this;
            espeak_Synth(text.constData(), static_cast<size_t>(text.size()) + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, nullptr);
            current_ = nullptr;
        }
        if (generation != currentWanted())
            return; // cut off: serve() takes the next step
        if (pulse_) {
            pulse_->drain([this, generation] {
                {
                    std::lock_guard<std::mutex> guard(mutex_);
                    if (generation != wanted_)
                        return;
                    playedOut_ = true;
                }
                changed_.notify_all();
            });
        } else if (alsa_) {
            alsa_->drain();
            std::lock_guard<std::mutex> guard(mutex_);
            if (generation == wanted_)
                playedOut_ = true;
        }
    }

    unsigned currentWanted() {
        std::lock_guard<std::mutex> lock(mutex_);
        return wanted_;
    }

    bool openOutput() {
        if (pulse_) {
            pulse_->flush(); // what the last text still had to say
            return true;
        }
        if (alsa_) {
            alsa_->drop();
            return true;
        }
        PulseStream::Format format;
        format.rate = rate_;
        format.channels = 1;
        // Held by the server: the whole of a short text, as it is made in a
        // few milliseconds; playback starts with the first piece.
        format.bufferMs = 250;
        format.startMs = kChunkMs;
        format.name = "Stem";
        format.role = "a11y";
        pulse_ = PulseStream::pushed(output_->server(), format);
        if (!pulse_)
            alsa_ = AlsaPcm::open(rate_, 1, kAlsaPeriodFrames, kAlsaPeriods);
        return pulse_ || alsa_;
    }

    void closeOutput(bool cutOff) {
        if (!pulse_ && !alsa_)
            return;
        if (alsa_ && cutOff)
            alsa_->drop();
        pulse_.reset(); // a stream that goes drops what it still holds
        alsa_.reset();
        if (told_) {
            told_ = false;
            tell([](EspeakSpeaker* s) { s->engineSpeaking(false); });
        }
    }

    // espeak-ng's synth callback, on this thread inside espeak_Synth.
    static int onSamples(short* samples, int count, espeak_EVENT*) {
        Engine* self = current_;
        if (!self)
            return 1;
        if (self->currentWanted() != self->speaking_)
            return 1; // a new text or a stop: abort the synthesis
        if (!samples || count <= 0)
            return 0;
        self->buffer_.resize(static_cast<size_t>(count));
        const double ceiling = sound::kVoicePeak * 32767.0;
        for (int i = 0; i < count; ++i) {
            double value = samples[i] * self->gain_;
            if (std::abs(value) > ceiling) {
                self->gain_ = ceiling / std::abs(double(samples[i]));
                value = samples[i] * self->gain_;
            }
            self->buffer_[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(value));
        }
        if (self->pulse_)
            self->pulse_->write(self->buffer_.data(), count);
        else if (self->alsa_ && !self->alsa_->write(self->buffer_.data(), count))
            return 1;
        return 0;
    }

    template <typename F> void tell(F f) {
        EspeakSpeaker* speaker = speaker_;
        QMetaObject::invokeMethod(speaker, [speaker, f] { f(speaker); }, Qt::QueuedConnection);
    }

    EspeakSpeaker* speaker_;
    Options options_;
    std::shared_ptr<SoundOutput> output_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable changed_;
    QByteArray next_;
    QByteArray nextVoice_;
    bool hasNext_ = false;
    bool quit_ = false;
    bool playedOut_ = false;
    unsigned wanted_ = 0;   // counts says and stops
    unsigned speaking_ = 0; // the count the thread has acted on (thread, under the lock when read by serve)

    int rate_ = 0;
    double gain_ = 1.0;
    bool told_ = false; // speaking told, not yet its end
    std::unique_ptr<PulseStream> pulse_;
    std::unique_ptr<AlsaPcm> alsa_;
    std::vector<int16_t> buffer_;
    static thread_local Engine* current_;
};

thread_local EspeakSpeaker::Engine* EspeakSpeaker::Engine::current_ = nullptr;

EspeakSpeaker::EspeakSpeaker(std::shared_ptr<sound::SoundOutput> output, QObject* parent)
    : EspeakSpeaker(Options(), std::move(output), parent) {}

EspeakSpeaker::EspeakSpeaker(const Options& options, std::shared_ptr<sound::SoundOutput> output, QObject* parent)
    : Speaker(parent) {
    if (!output)
        output = std::make_shared<sound::SoundOutput>();
    engine_ = std::make_unique<Engine>(this, options, std::move(output));
}

EspeakSpeaker::~EspeakSpeaker() { engine_.reset(); }

void EspeakSpeaker::speak(const QString& text) { engine_->say(text, voice()); }

void EspeakSpeaker::silence() { engine_->stop(); }

} // namespace voice
