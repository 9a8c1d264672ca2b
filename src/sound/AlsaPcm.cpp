/*
 * Plays 16-bit interleaved sound on ALSA's default device. AlsaPcm::open sets the hardware
 * parameters and hands back a device ready for blocking writes. AlsaPlayback::start wraps one in a
 * thread that asks its render function for one period at a time, writes it, and at the end drains
 * and calls ended. The playback's destructor sets stopping_ and joins the thread before its
 * AlsaPcm drops and closes the device.
 */
#include "sound/AlsaPcm.h"

#include "sound/Libraries.h"

#include <vector>

namespace sound {

std::unique_ptr<AlsaPcm> AlsaPcm::open(int rate, int channels, int periodFrames, int periods) {
    if (!openAlsa())
        return nullptr;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return nullptr;
    // Made before the parameters are set, so that every early return below closes the device
    // through the destructor.
    std::unique_ptr<AlsaPcm> out(new AlsaPcm(pcm, channels));
    snd_pcm_hw_params_t* params = nullptr;
    if (snd_pcm_hw_params_malloc(&params) < 0)
        return nullptr;
    unsigned actualRate = static_cast<unsigned>(rate);
    snd_pcm_uframes_t period = static_cast<snd_pcm_uframes_t>(periodFrames);
    unsigned count = static_cast<unsigned>(periods);
    // Each step runs only when the one before it succeeded; the rate, period size and period count
    // are requests that the device may round to nearby values.
    const bool ok = snd_pcm_hw_params_any(pcm, params) >= 0 &&
                    snd_pcm_hw_params_set_access(pcm, params, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0 &&
                    snd_pcm_hw_params_set_format(pcm, params, SND_PCM_FORMAT_S16_LE) >= 0 &&
                    snd_pcm_hw_params_set_channels(pcm, params, static_cast<unsigned>(channels)) >= 0 &&
                    snd_pcm_hw_params_set_rate_near(pcm, params, &actualRate, nullptr) >= 0 &&
                    snd_pcm_hw_params_set_period_size_near(pcm, params, &period, nullptr) >= 0 &&
                    snd_pcm_hw_params_set_periods_near(pcm, params, &count, nullptr) >= 0 &&
                    snd_pcm_hw_params(pcm, params) >= 0;
    snd_pcm_hw_params_free(params);
    if (!ok)
        return nullptr;
    return out;
}

AlsaPcm::~AlsaPcm() {
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
}

bool AlsaPcm::write(const int16_t* samples, int frames) {
    while (frames > 0) {
        snd_pcm_sframes_t written = snd_pcm_writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(frames));
        if (written < 0) {
            // An underrun (the voice waits for its next words) is recovered from.
            if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0)
                return false;
            continue;
        }
        // The samples are interleaved, so a frame is channels_ values: 100 frames written in
        // stereo moves on by 200.
        samples += written * channels_;
        frames -= static_cast<int>(written);
    }
    return true;
}

void AlsaPcm::drain() { snd_pcm_drain(pcm_); }

void AlsaPcm::drop() {
    // Preparing right after the drop lets the next write start without needing recovery.
    snd_pcm_drop(pcm_);
    snd_pcm_prepare(pcm_);
}

std::unique_ptr<AlsaPlayback> AlsaPlayback::start(int rate, int channels, int periodFrames, int periods, Render render,
                                                  std::function<void()> ended) {
    std::unique_ptr<AlsaPcm> pcm = AlsaPcm::open(rate, channels, periodFrames, periods);
    if (!pcm)
        return nullptr;
    std::unique_ptr<AlsaPlayback> playback(new AlsaPlayback);
    playback->pcm_ = std::move(pcm);
    playback->channels_ = channels;
    playback->periodFrames_ = periodFrames;
    playback->render_ = std::move(render);
    playback->ended_ = std::move(ended);
    // The thread gets the raw pointer; the destructor joins it before any member is destroyed.
    playback->thread_ = std::thread([p = playback.get()] { p->run(); });
    return playback;
}

AlsaPlayback::~AlsaPlayback() {
    stopping_.store(true);
    if (thread_.joinable())
        thread_.join();
}

void AlsaPlayback::run() {
    std::vector<int16_t> buffer(static_cast<size_t>(periodFrames_) * static_cast<size_t>(channels_));
    bool more = true;
    while (more && !stopping_.load()) {
        // The buffer filled by the call that returns false is still written, so the sound's last
        // frames are played.
        more = render_(buffer.data(), periodFrames_);
        if (!pcm_->write(buffer.data(), periodFrames_))
            return;
    }
    // A stop cuts the sound short: no drain and no ended; the device is dropped when the playback
    // is destroyed.
    if (stopping_.load())
        return;
    pcm_->drain();
    if (ended_)
        ended_();
}

} // namespace sound
