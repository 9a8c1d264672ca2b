// The game's texts in the chosen language: its own translation from the
// folder Taal beside the program, Qt's for the standard texts of its
// controls, the language's way of writing dates and numbers, and the
// direction of its script.
#pragma once

#include <QString>

namespace language {

// The folder of the translations: the program folder followed by "/Taal".
QString translationsFolder();

// Makes code the language of every text from now on; a code the game does not
// speak means Dutch. Only that language's files are read (a few
// milliseconds); Dutch, the source, needs no more than its plural forms.
// Widgets get a LanguageChange event. Returns the code in use.
QString apply(const QString& code);

// The language applied last ("nl" before any).
QString current();

} // namespace language
