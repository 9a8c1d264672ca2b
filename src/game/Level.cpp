/*
 * Converts a Level to and from its record number and its settings word. Each reverse lookup runs
 * the forward function over kAllLevels, so the two directions always agree.
 */
#include "game/Level.h"

namespace game {

int levelNumber(Level level) {
    switch (level) {
    case Level::UpTo10: return 1;
    case Level::From10To20: return 2;
    case Level::Adaptive: return 3;
    }
    // Reached only for a value outside the enumerators; it falls back to 1.
    return 1;
}

std::optional<Level> levelFromNumber(int number) {
    for (const Level level : kAllLevels)
        if (levelNumber(level) == number)
            return level;
    return std::nullopt;
}

QString levelSettingText(Level level) {
    return level == Level::Adaptive ? QStringLiteral("adaptive") : QString::number(levelNumber(level));
}

std::optional<Level> levelFromSettingText(const QString& text) {
    // Leading and trailing spaces are dropped and case is ignored, so " Adaptive " reads as
    // Adaptive; any other word gives nullopt.
    const QString word = text.trimmed();
    for (const Level level : kAllLevels)
        if (word.compare(levelSettingText(level), Qt::CaseInsensitive) == 0)
            return level;
    return std::nullopt;
}

} // namespace game
