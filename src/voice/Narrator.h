// Reads the game aloud: the number to make at every deal, the running total
// after a pick and every box while it is open; softens the music meanwhile.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace game {
class Game;
}
namespace host {
class DialogProvider;
}
namespace music {
class MusicPlayer;
}

namespace voice {

class Speaker;
class SpeakingDialogs;

class Narrator : public QObject {
    Q_OBJECT
public:
    // Every box is read from now on: the dialog provider in use is wrapped.
    Narrator(std::unique_ptr<Speaker> speaker, game::Game& game, QObject* parent = nullptr);
    // Puts the wrapped provider back, unless another was put in place since.
    ~Narrator() override;

    Speaker& speaker() const { return *speaker_; }
    // The music to soften while the voice speaks; softened at once when it is speaking now.
    void setMusic(music::MusicPlayer* music);

private:
    void duck(bool speaking);

    game::Game& game_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<SpeakingDialogs> dialogs_;
    host::DialogProvider* wrapped_ = nullptr;
    QPointer<music::MusicPlayer> music_;
};

} // namespace voice
