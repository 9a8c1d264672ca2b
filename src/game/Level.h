// What the game deals: one of the two fixed ranges, or sums chosen for the
// child ("op jouw niveau"). One type for the game, the settings, the record,
// the view and the classroom server, each of which keeps it as a number or a
// word of its own (see the functions below).
#pragma once

#include <QString>

#include <optional>

namespace game {

enum class Level {
    UpTo10,   // "tussen 1 en 10": targets 2..10
    From10To20, // "tussen 10 en 20": targets 10..20
    Adaptive, // "op jouw niveau": targets 2..20 chosen for the child
};

inline constexpr Level kDefaultLevel = Level::UpTo10;
inline constexpr Level kAllLevels[] = {Level::UpTo10, Level::From10To20, Level::Adaptive};

// The number kept in the record of exercises, on the classroom server and in
// the CSV export: 1, 2 and 3. Records kept before there was a third keep reading.
int levelNumber(Level level);
std::optional<Level> levelFromNumber(int number);

// The word of the settings files: "1", "2" or "adaptive".
QString levelSettingText(Level level);
std::optional<Level> levelFromSettingText(const QString& text);

} // namespace game
