#include "voice/Speech.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

namespace voice {

// ---- the rules --------------------------------------------------------------

Speaker::Speaker(QObject* parent, int speakingHoldMs) : QObject(parent) {
    hold_.setSingleShot(true);
    hold_.setInterval(speakingHoldMs);
    connect(&hold_, &QTimer::timeout, this, [this] { setSpeaking(false); });
}

void Speaker::say(const QString& text) {
    if (!enabled_ || text.isEmpty())
        return;
    switch (state_) {
    case State::Starting:
        // The first texts (the name prompt) come before the engine is ready;
        // what matters is what is on screen by then, so only the latest is kept.
        pending_ = text;
        break;
    case State::Available:
        speak(text);
        break;
    case State::Unavailable:
        break;
    }
}

void Speaker::stop() {
    pending_.clear();
    if (state_ == State::Available)
        silence();
}

void Speaker::setEnabled(bool on) {
    if (enabled_ == on)
        return;
    if (!on)
        stop();
    enabled_ = on;
    enabledChanged(on);
}

void Speaker::becomeAvailable() {
    if (state_ != State::Starting)
        return;
    state_ = State::Available;
    emit stateChanged(state_);
    const QString text = std::exchange(pending_, QString());
    if (enabled_ && !text.isEmpty())
        speak(text);
}

void Speaker::becomeUnavailable(const QString& reason) {
    if (state_ != State::Starting)
        return;
    state_ = State::Unavailable;
    reason_ = reason;
    pending_.clear();
    emit stateChanged(state_);
}

void Speaker::engineSpeaking(bool speaking) {
    if (speaking) {
        hold_.stop();
        setSpeaking(true);
    } else if (speaking_ && !hold_.isActive()) {
        hold_.start();
    }
}

void Speaker::setSpeaking(bool speaking) {
    if (speaking_ == speaking)
        return;
    speaking_ = speaking;
    emit speakingChanged(speaking);
}

// ---- the engine's thread ----------------------------------------------------

namespace {
const char* const kNoPlugin = "Voorlezen kan niet: de spraakmodule van Qt (qt6-speech-speechd-plugin) ontbreekt.";
const char* const kNoService =
    "Voorlezen kan niet: de spraakdienst speech-dispatcher is niet ge\u00EFnstalleerd of start niet.";
const char* const kNoVoices =
    "Voorlezen kan niet: de spraakdienst heeft geen stemmen (installeer speech-dispatcher-espeak-ng).";
const char* const kNoDutch =
    "Voorlezen kan niet: er is geen Nederlandse stem (installeer speech-dispatcher-espeak-ng).";

// Netherlands first, then any other Dutch (Flemish) voice.
QLocale dutchLocale(const QList<QLocale>& locales) {
    QLocale found(QLocale::C);
    for (const QLocale& locale : locales) {
        if (locale.language() != QLocale::Dutch)
            continue;
        if (locale.territory() == QLocale::Netherlands)
            return locale;
        if (found.language() != QLocale::Dutch)
            found = locale;
    }
    return found;
}
} // namespace

class SpeechWorker : public QObject {
    Q_OBJECT
public:
    SpeechWorker(QString engine, double rate, double volume, std::shared_ptr<std::atomic<bool>> abandoned)
        : engine_(std::move(engine)), rate_(rate), volume_(volume), abandoned_(std::move(abandoned)) {}

    // Runs first on the thread: makes the engine and chooses the voice.
    void start() { connectEngine(); }

    // Lets speech-dispatcher go (switched off).
    void release() {
        if (!tts_)
            return;
        delete tts_;
        tts_ = nullptr;
        released_ = true;
    }
    // Switched on again: connects anew; a text said meanwhile waits for it.
    void reconnect() {
        if (tts_ || !released_)
            return;
        released_ = false;
        connectEngine();
        if (tts_ && !waiting_.isEmpty())
            say(std::exchange(waiting_, QString()));
        waiting_.clear();
    }

    void connectEngine() {
        if (!QTextToSpeech::availableEngines().contains(engine_)) {
            emit unavailable(QString::fromUtf8(kNoPlugin));
            return;
        }
        // Blocks for seconds; nothing can cut it short.
        auto* tts = new QTextToSpeech(engine_);
        if (abandoned_->load()) {
            // The program is ending without us; deleting the engine now could
            // race its exit, so it goes with the process.
            return;
        }
        if (tts->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
            // An engine that never reached speech-dispatcher tries again (and
            // may start a server) whenever it is touched, even when deleted;
            // so it is left alone for the life of the process.
            emit unavailable(QString::fromUtf8(kNoService));
            return;
        }
        tts->setParent(this);
        tts_ = tts;
        const QList<QLocale> locales = tts->availableLocales();
        if (locales.isEmpty()) {
            emit unavailable(QString::fromUtf8(kNoVoices));
            return;
        }
        const QLocale dutch = dutchLocale(locales);
        if (dutch.language() != QLocale::Dutch) {
            emit unavailable(QString::fromUtf8(kNoDutch));
            return;
        }
        tts->setLocale(dutch);
        // The plain voice ("Dutch") speaks most clearly; the variants
        // ("Dutch+klatt", "Dutch+whisper", ...) are effects.
        const QList<QVoice> voices = tts->availableVoices();
        QVoice chosen;
        for (const QVoice& voice : voices) {
            if (!voice.name().contains(QLatin1Char('+'))) {
                chosen = voice;
                break;
            }
        }
        if (chosen.name().isEmpty() && !voices.isEmpty())
            chosen = voices.first();
        if (!chosen.name().isEmpty())
            tts->setVoice(chosen);
        if (tts->locale().language() != QLocale::Dutch) {
            emit unavailable(QString::fromUtf8(kNoDutch));
            return;
        }
        tts->setRate(rate_);
        tts->setVolume(volume_);
        connect(tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit speaking(state == QTextToSpeech::Speaking); });
        emit available(tts->voice().name());
    }

    void say(const QString& text) {
        if (released_) {
            waiting_ = text;
            return;
        }
        if (!tts_)
            return;
        // QTextToSpeech cuts off only what it already knows to be speaking;
        // a text said just before has not begun yet and would be queued.
        tts_->stop();
        tts_->say(text);
    }
    void stop() {
        waiting_.clear();
        if (tts_)
            tts_->stop();
    }
    // Runs last on the thread: the engine goes with the thread it lives in.
    void finish() {
        delete tts_;
        tts_ = nullptr;
        QThread::currentThread()->quit();
    }

signals:
    void available(const QString& voiceName);
    void unavailable(const QString& reason);
    void speaking(bool speaking);

private:
    QString engine_;
    double rate_;
    double volume_;
    std::shared_ptr<std::atomic<bool>> abandoned_;
    QTextToSpeech* tts_ = nullptr;
    bool released_ = false;
    QString waiting_;
};

// ---- the desktop's voice ----------------------------------------------------

QtSpeaker::QtSpeaker(QObject* parent) : QtSpeaker(Options(), parent) {}

QtSpeaker::QtSpeaker(const Options& options, QObject* parent)
    : Speaker(parent),
      thread_(new QThread),
      abandoned_(std::make_shared<std::atomic<bool>>(false)),
      shutdownWaitMs_(options.shutdownWaitMs) {
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker(options.engine, options.rate, options.volume, abandoned_);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::started, worker_, &SpeechWorker::start);
    connect(worker_, &SpeechWorker::available, this, [this](const QString& voiceName) {
        voiceName_ = voiceName;
        becomeAvailable();
    });
    connect(worker_, &SpeechWorker::unavailable, this, &QtSpeaker::becomeUnavailable);
    connect(worker_, &SpeechWorker::speaking, this, &QtSpeaker::engineSpeaking);
    thread_->start();
}

QtSpeaker::~QtSpeaker() {
    QMetaObject::invokeMethod(worker_, &SpeechWorker::finish, Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(shutdownWaitMs_))) {
        delete worker_;
        delete thread_;
        return;
    }
    // The thread is still inside the engine's constructor. Its QThread and
    // worker are left to it (deleting a running QThread is fatal); the
    // worker's signals die with this object.
    abandoned_->store(true);
}

void QtSpeaker::speak(const QString& text) {
    QMetaObject::invokeMethod(worker_, [worker = worker_, text] { worker->say(text); }, Qt::QueuedConnection);
}

void QtSpeaker::silence() { QMetaObject::invokeMethod(worker_, &SpeechWorker::stop, Qt::QueuedConnection); }

void QtSpeaker::enabledChanged(bool on) {
    QMetaObject::invokeMethod(worker_, on ? &SpeechWorker::reconnect : &SpeechWorker::release, Qt::QueuedConnection);
}

} // namespace voice

#include "Speech.moc"
