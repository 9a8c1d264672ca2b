// Quitting: the question about the top ten, then the top-ten screen or the
// farewell screen; the help screens and the main screen close.
#pragma once

class QWidget;

namespace app {

inline constexpr const char* kQuitQuestion = "Wil je de 10 hoogste scores zien ?";
inline constexpr const char* kQuitTitle = "EINDE VAN 'TELKIRAN'.";

// Returns the answer (6 Yes, 7 No) for the main screen's MessageAnswer.
// The music host stays: the music plays on until the program ends.
int quitSequence(QWidget* mainScreen);

} // namespace app
