// A voice without sound: records what would be spoken, and lets a test play
// the engine's part (ready, unavailable, speech begins and ends).
#pragma once

#include "voice/Speech.h"

#include <QString>

#include <vector>

namespace testsupport {

class FakeSpeaker : public voice::Speaker {
public:
    explicit FakeSpeaker(QObject* parent = nullptr, int speakingHoldMs = 0) : Speaker(parent, speakingHoldMs) {}

    // What reached the engine, in order, with the voice asked for each, and
    // how often it was silenced.
    std::vector<QString> spoken;
    std::vector<QString> voices;
    int silenced = 0;

    using Speaker::becomeAvailable;
    using Speaker::becomeUnavailable;
    void engineBegins() { engineSpeaking(true); }
    void engineEnds() { engineSpeaking(false); }

protected:
    void speak(const QString& text) override {
        spoken.push_back(text);
        voices.push_back(voice());
    }
    void silence() override { ++silenced; }
};

} // namespace testsupport
