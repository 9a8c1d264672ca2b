// The player's settings as one object: the level, playing against the clock,
// reading aloud and the language. The settings panel shows and edits it; the game and the
// voice follow its signals. A setting can be locked (by a grown-up's
// configuration): it keeps its value and the panel shows it greyed out.
#pragma once

#include "game/Level.h"

#include <QObject>
#include <QString>

#include <array>

namespace settings {

enum class Setting { Level, Timed, ReadAloud, Language };

class GameSettings : public QObject {
    Q_OBJECT
public:
    explicit GameSettings(QObject* parent = nullptr);

    game::Level level() const { return level_; }
    bool timed() const { return timed_; }
    bool readAloud() const { return readAloud_; }
    // The code of the language the game speaks ("nl", "en", ...).
    const QString& language() const { return language_; }

    // Each setter leaves a locked setting as it is. A change is signalled, an
    // equal value is not.
    void setLevel(game::Level level);
    void setTimed(bool timed);
    void setReadAloud(bool on);
    // A code the game does not speak is ignored.
    void setLanguage(const QString& code);

    bool isLocked(Setting setting) const;
    void setLocked(Setting setting, bool locked);

signals:
    void levelChanged(game::Level level);
    void timedChanged(bool timed);
    void readAloudChanged(bool on);
    void languageChanged(const QString& code);
    void lockChanged(settings::Setting setting, bool locked);

private:
    game::Level level_ = game::kDefaultLevel;
    bool timed_ = true;
    bool readAloud_ = true;
    QString language_ = QStringLiteral("nl");
    std::array<bool, 4> locked_{};
};

} // namespace settings
