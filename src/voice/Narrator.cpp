/*
 * Ties a speaker to the game and to every dialog: each deal's target and each running total are
 * said, dialogs go through a SpeakingDialogs wrapper installed as the provider, and
 * speakingChanged softens the music. Teardown puts the old provider back, then destroys the
 * wrapper, then the speaker.
 */
#include "voice/Narrator.h"

#include "game/Game.h"
#include "host/Dialogs.h"
#include "music/MusicPlayer.h"
#include "voice/SpeakingDialogs.h"
#include "voice/Speech.h"
#include "voice/Spoken.h"

namespace voice {

Narrator::Narrator(std::unique_ptr<Speaker> speaker, game::Game& game, QObject* parent)
    : QObject(parent), game_(game), speaker_(std::move(speaker)) {
    connect(speaker_.get(), &Speaker::speakingChanged, this, &Narrator::duck);
    // speaker_ is the context object, so these connections go with the speaker.
    connect(&game_, &game::Game::boardDealt, speaker_.get(), [this] { speaker_->say(dealtTargetSpoken(game_.target())); });
    connect(&game_, &game::Game::totalChanged, speaker_.get(), [this](int total) {
        // A total that ends the exercise is in the words of its box.
        if (total > 0 && total < game_.target())
            speaker_->say(runningTotalSpoken(total));
    });
    wrapped_ = host::dialogProvider();
    dialogs_ = std::make_unique<SpeakingDialogs>(*wrapped_, *speaker_, &messageBoxSpoken);
    host::setDialogProvider(dialogs_.get());
}

Narrator::~Narrator() {
    // A provider put in place after ours (a test's) stays.
    if (host::dialogProvider() == dialogs_.get())
        host::setDialogProvider(wrapped_);
    // The wrapper holds a reference to the speaker, so it goes first.
    dialogs_.reset();
    speaker_.reset();
}

void Narrator::setMusic(music::MusicPlayer* music) {
    music_ = music;
    if (speaker_->isSpeaking())
        duck(true);
}

void Narrator::duck(bool speaking) {
    if (music_)
        music_->mediaPlayer().setDucked(speaking);
}

} // namespace voice
