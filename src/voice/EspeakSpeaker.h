// The game's own voice: espeak-ng's voice of the game's language inside the game, played
// through the game's sound output. The engine is started once, on a thread
// of the voice's own, and synthesises each text to samples as it is said;
// a stream to the sound server exists only while something is said, so
// silence costs the server nothing.
#pragma once

#include "voice/Speech.h"

#include <QString>

#include <memory>

namespace sound {
class SoundOutput;
}

namespace voice {

class EspeakSpeaker final : public Speaker {
    Q_OBJECT
public:
    struct Options {
        // espeak-ng's voice.
        QString voice = QStringLiteral("nl");
        // Words a minute: a little slower than espeak-ng's default (175),
        // as a child listens.
        int wordsPerMinute = 157;
        // The folder that holds espeak-ng-data; empty: the system's.
        QString dataPath;
    };

    // output: the sound output shared with the music; none: one of its own.
    explicit EspeakSpeaker(std::shared_ptr<sound::SoundOutput> output = nullptr, QObject* parent = nullptr);
    EspeakSpeaker(const Options& options, std::shared_ptr<sound::SoundOutput> output, QObject* parent = nullptr);
    // Cuts off what is being said and ends the thread.
    ~EspeakSpeaker() override;

    // The engine's sample rate; 0 until Available.
    int sampleRate() const { return sampleRate_; }

    class Engine;

protected:
    void speak(const QString& text) override;
    void silence() override;

private:
    std::unique_ptr<Engine> engine_;
    int sampleRate_ = 0;
};

} // namespace voice
