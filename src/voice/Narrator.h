// Reads the game aloud: the number to make at every deal, the running total
// after a pick and every box while it is open; softens the music meanwhile.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace game {
class Game;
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
    // Every box opened through dialogs is read from now on.
    Narrator(std::unique_ptr<Speaker> speaker, game::Game& game, SpeakingDialogs& dialogs,
             QObject* parent = nullptr);
    // The boxes open unread from then on.
    ~Narrator() override;

    Speaker& speaker() const { return *speaker_; }
    // The music to soften while the voice speaks; softened at once when it is speaking now.
    void setMusic(music::MusicPlayer* music);

private:
    void duck(bool speaking);

    game::Game& game_;
    std::unique_ptr<Speaker> speaker_;
    SpeakingDialogs& dialogs_;
    QPointer<music::MusicPlayer> music_;
};

} // namespace voice
