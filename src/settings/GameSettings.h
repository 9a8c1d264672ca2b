// The player's settings as one object: the level, playing against the clock,
// reading aloud and the language. The settings panel shows and edits it; the game and the
// voice follow its signals. A setting can be locked (by a grown-up's
// configuration): it keeps its value and the panel shows it greyed out.
#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace settings {

enum class Setting { Level, Timed, ReadAloud, Language };

class GameSettings : public QObject {
    Q_OBJECT
public:
    // 1: numbers "tussen 1 en 10", 2: "tussen 10 en 20".
    static constexpr int kLowLevel = 1;
    static constexpr int kHighLevel = 2;

    explicit GameSettings(QObject* parent = nullptr);

    int level() const { return level_; }
    bool timed() const { return timed_; }
    bool readAloud() const { return readAloud_; }
    // The code of the language the game speaks ("nl", "en", ...).
    const QString& language() const { return language_; }

    // Each setter leaves a locked setting as it is; a level other than the
    // two is ignored. A change is signalled, an equal value is not.
    void setLevel(int level);
    void setTimed(bool timed);
    void setReadAloud(bool on);
    // A code the game does not speak is ignored.
    void setLanguage(const QString& code);

    bool isLocked(Setting setting) const;
    void setLocked(Setting setting, bool locked);

signals:
    void levelChanged(int level);
    void timedChanged(bool timed);
    void readAloudChanged(bool on);
    void languageChanged(const QString& code);
    void lockChanged(settings::Setting setting, bool locked);

private:
    int level_ = kLowLevel;
    bool timed_ = true;
    bool readAloud_ = true;
    QString language_ = QStringLiteral("nl");
    std::array<bool, 4> locked_{};
};

} // namespace settings
