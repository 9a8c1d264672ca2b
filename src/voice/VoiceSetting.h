// The player's kept choice of "voorlezen": whether the game reads aloud.
// The one setting kept between runs, in the user's configuration folder.
#pragma once

#include <QString>

#include <optional>

namespace voice {

class VoiceSetting {
public:
    // $XDG_CONFIG_HOME/telkiran/telkiran.conf (~/.config/... when unset).
    static QString defaultPath();

    explicit VoiceSetting(QString path = defaultPath());

    const QString& path() const { return path_; }
    // The choice as stored; nothing before the player has chosen.
    std::optional<bool> stored() const;
    // What the check box shows: the stored choice, on when none is stored,
    // and always off without a Dutch voice (the stored choice is kept for a
    // later run that has one).
    bool isOn(bool voiceAvailable) const;
    // Keeps the choice; false when it could not be written.
    bool store(bool on);

private:
    QString path_;
};

} // namespace voice
