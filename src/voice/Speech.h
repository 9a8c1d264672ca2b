// The voice: reads short texts aloud in the game's language. Speaker holds the rules every
// voice follows; an engine (voice::EspeakSpeaker) makes the sound.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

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
    // The engine's voice for the texts from now on: espeak-ng's name of it
    // ("nl", "de", ...), as language::voice() gives it for the game's language.
    void setVoice(const QString& voice) { voice_ = voice; }
    const QString& voice() const { return voice_; }

    State state() const { return state_; }
    bool isAvailable() const { return state_ == State::Available; }
    // Why there is no voice, for a tooltip; empty unless Unavailable.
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
    QString voice_ = QStringLiteral("nl");
    QString pending_;
    bool speaking_ = false;
    QTimer hold_;
};

} // namespace voice
