#include "settings/GameSettings.h"

#include "language/Languages.h"

namespace settings {

GameSettings::GameSettings(QObject* parent) : QObject(parent) {}

void GameSettings::setLevel(game::Level level) {
    if (isLocked(Setting::Level) || level_ == level)
        return;
    level_ = level;
    emit levelChanged(level_);
}

void GameSettings::setTimed(bool timed) {
    if (isLocked(Setting::Timed) || timed_ == timed)
        return;
    timed_ = timed;
    emit timedChanged(timed_);
}

void GameSettings::setReadAloud(bool on) {
    if (isLocked(Setting::ReadAloud) || readAloud_ == on)
        return;
    readAloud_ = on;
    emit readAloudChanged(readAloud_);
}

void GameSettings::setLanguage(const QString& code) {
    const language::Language* found = language::find(code);
    if (isLocked(Setting::Language) || !found || language_ == QLatin1String(found->code))
        return;
    language_ = QString::fromLatin1(found->code);
    emit languageChanged(language_);
}

bool GameSettings::isLocked(Setting setting) const { return locked_.at(static_cast<size_t>(setting)); }

void GameSettings::setLocked(Setting setting, bool locked) {
    bool& current = locked_.at(static_cast<size_t>(setting));
    if (current == locked)
        return;
    current = locked;
    emit lockChanged(setting, locked);
}

} // namespace settings
