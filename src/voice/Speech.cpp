/*
 * Speaker holds the state every voice shares: it is Starting until the engine calls
 * becomeAvailable or becomeUnavailable, and only the first of those calls counts. While Starting,
 * say keeps only the latest text; once Available, it forwards each text to speak. engineSpeaking
 * drives speakingChanged through a single-shot hold timer, so an end that is quickly followed by a
 * new start emits nothing.
 */
#include "voice/Speech.h"

#include <utility>

namespace voice {

Speaker::Speaker(QObject* parent, int speakingHoldMs) : QObject(parent) {
    hold_.setSingleShot(true);
    hold_.setInterval(speakingHoldMs);
    connect(&hold_, &QTimer::timeout, this, [this] { setSpeaking(false); });
}

void Speaker::say(const QString& text) {
    // Empty text and a switched-off voice return before the state is looked at.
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
    // Spoken only if still switched on; switching off meanwhile already cleared the kept text
    // through stop.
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

} // namespace voice

