// The texts of the quit question.
#pragma once

namespace app {

inline constexpr const char* kQuitQuestion = "Wil je de 10 hoogste scores zien ?";
inline constexpr const char* kQuitTitle = "EINDE VAN 'TELKIRAN'.";

} // namespace app
