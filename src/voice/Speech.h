// The voice: reads short Dutch texts aloud through the desktop's speech
// service. Speaker holds the rules every voice follows; QtSpeaker speaks
// through QTextToSpeech on a thread of its own.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace voice {

class Speaker : public QObject {
    Q_OBJECT
public:
    enum class State { Starting, Available, Unavailable };
    Q_ENUM(State)

    // speakingHoldMs: how long "not speaking" must last before it is told,
    // so that one utterance cutting off another reads as one stretch of speech.
    explicit Speaker(QObject* parent = nullptr, int speakingHoldMs = 300);

    // Speaks text, cutting off what is being said. Does nothing when switched
    // off or without a voice; while the voice is starting only the latest text
    // is kept, and spoken as soon as the voice is ready.
    void say(const QString& text);
    // Cuts off what is being said and forgets a kept text.
    void stop();
    // The player's "voorlezen"; switching off stops at once. On by default.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    State state() const { return state_; }
    bool isAvailable() const { return state_ == State::Available; }
    // Why there is no voice, in Dutch for a tooltip; empty unless Unavailable.
    QString reason() const { return reason_; }
    bool isSpeaking() const { return speaking_; }

signals:
    // Once: Starting becomes Available or Unavailable.
    void stateChanged(voice::Speaker::State state);
    // Speech began (true) or has ended (false); for softening the music.
    void speakingChanged(bool speaking);

protected:
    // The engine: called only while Available and switched on.
    virtual void speak(const QString& text) = 0;
    virtual void silence() = 0;
    // The player switched the voice off or on again.
    virtual void enabledChanged(bool /*on*/) {}

    void becomeAvailable();
    void becomeUnavailable(const QString& reason);
    // What the engine reports; the end of speech is told after the hold.
    void engineSpeaking(bool speaking);

private:
    void setSpeaking(bool speaking);

    State state_ = State::Starting;
    QString reason_;
    bool enabled_ = true;
    QString pending_;
    bool speaking_ = false;
    QTimer hold_;
};

class SpeechWorker;

// The desktop's voice: QTextToSpeech on speech-dispatcher with a Dutch voice.
// Starting the engine takes seconds (it connects to speech-dispatcher, which
// may have to start, and lists every voice it has), so the engine is made,
// driven and deleted on a thread of its own; constructing a QtSpeaker only
// starts that thread.
class QtSpeaker final : public Speaker {
    Q_OBJECT
public:
    struct Options {
        QString engine = QStringLiteral("speechd");
        // QTextToSpeech's rate, -1..1; a little slower than the synthesizer's default.
        double rate = -0.15;
        // QTextToSpeech's volume, 0..1. speech-dispatcher's default (1) drives
        // espeak-ng into clipping; 0.75 is still well above the music.
        double volume = 0.75;
        // How long the destructor waits for the thread before leaving it behind.
        int shutdownWaitMs = 300;
    };

    explicit QtSpeaker(QObject* parent = nullptr);
    explicit QtSpeaker(const Options& options, QObject* parent = nullptr);
    // Waits at most shutdownWaitMs. A thread still starting the engine then is
    // left to end by itself: it touches nothing of this object.
    ~QtSpeaker() override;

    // The voice chosen, for example "Dutch"; empty until Available.
    QString voiceName() const { return voiceName_; }

protected:
    void speak(const QString& text) override;
    void silence() override;
    // Switched off, the engine lets speech-dispatcher go: its open sound
    // streams keep the sound server busy even in silence, and the service
    // ends when no program uses it. Switched on again, it connects anew.
    void enabledChanged(bool on) override;

private:
    QThread* thread_;
    SpeechWorker* worker_;
    std::shared_ptr<std::atomic<bool>> abandoned_;
    int shutdownWaitMs_;
    QString voiceName_;
};

} // namespace voice
