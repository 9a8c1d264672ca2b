// The media player on FluidSynth: plays MIDI files through the game's sound
// output (the sound server, else ALSA's default device), and runs silent
// when there is no sound device.
#pragma once

#include "music/MediaPlayer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

namespace sound {
class SoundOutput;
}

namespace music {

class FluidPlayer : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    struct Options {
        // Empty: the General MIDI sound font installed with the system.
        QString soundFont;
        // No audio driver: sound is made only by renderForTesting.
        bool offline = false;
        // Load the sound font on a thread of its own so start-up never waits for it.
        bool loadInBackground = true;
        // The tunes it will be asked to play: only the instruments they can
        // select are read from the sound font (see music/SoundFontSubset.h).
        // Empty: all of them.
        QStringList tunes;
    };

    static constexpr int kSampleRate = 44100;
    // Frames ALSA's driver renders per wake-up (when there is no sound
    // server): long periods keep the synth's CPU low.
    static constexpr int kPeriodFrames = 4096;

    FluidPlayer();
    // output: the sound output shared with the voice; none: one of its own.
    explicit FluidPlayer(const Options& options, QObject* parent = nullptr,
                         std::shared_ptr<sound::SoundOutput> output = nullptr);
    ~FluidPlayer() override;

    void setFileName(const QString& path) override;
    void setPlayCount(int count) override;
    int playState() override;
    void play() override;
    void stop() override;
    void setDucked(bool ducked) override;

    // The General MIDI sound font of this system, empty when none is installed.
    static QString standardSoundFont();

    // The sound font has been loaded, or has failed to load.
    bool isLoaded() const;
    // Blocks until the background load is over (tests and measurements).
    void waitUntilLoaded();
    bool hasAudioDriver() const;

    // Offline only: renders the next frames as interleaved 16-bit stereo.
    // Returns false when there is no synthesizer to render with.
    bool renderForTesting(int16_t* samples, int frames);

signals:
    // The background load is over (the sound font loaded or failed), and a
    // play asked for meanwhile has started.
    void loaded();
    // The last round has been played out and the sound output let go.
    void ended();

private:
    struct Engine;

    void loadEngine();
    void onLoaded();
    void startPlayback();
    // The output tells that the tune it played has been heard to its end.
    void onPlayedOut(unsigned playback);
    void release();

    Options options_;
    QString file_;
    int playCount_ = 1;
    bool ducked_ = false;
    bool pending_ = false; // play was asked for while the sound font was still loading
    unsigned playback_ = 0; // counts the plays, so a late end of an earlier one is ignored
    std::shared_ptr<sound::SoundOutput> output_;
    std::unique_ptr<Engine> engine_;
    std::atomic<int> loadState_{0};
    std::thread loader_;
};

} // namespace music
