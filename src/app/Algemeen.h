// Values shared by the whole run of the program.
#pragma once

#include <QString>

namespace Algemeen {

// The player's name as typed at start-up ("vriendje" when none was typed).
QString& PlayerName();

// The name used when none was typed.
inline constexpr const char* kDefaultPlayerName = "vriendje";

} // namespace Algemeen
