// The media player on FluidSynth: plays MIDI files through the sound server
// or ALSA, and runs silent when there is no sound device.
#pragma once

#include "music/MediaPlayer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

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
    };

    static constexpr int kSampleRate = 44100;
    // Frames ALSA's driver renders per wake-up (when there is no sound
    // server): long periods keep the synth's CPU low.
    static constexpr int kPeriodFrames = 4096;

    FluidPlayer();
    explicit FluidPlayer(const Options& options, QObject* parent = nullptr);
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

private:
    struct Engine;

    void loadEngine();
    void onLoaded();
    void startPlayback();
    void release();

    Options options_;
    QString file_;
    int playCount_ = 1;
    bool ducked_ = false;
    bool pending_ = false; // play was asked for while the sound font was still loading
    std::unique_ptr<Engine> engine_;
    std::atomic<int> loadState_{0};
    std::thread loader_;
    QTimer poll_;
};

} // namespace music
