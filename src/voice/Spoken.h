// What the voice says: number words and the short sentences read aloud to a
// child who cannot read yet, in the game's language.
#pragma once

#include <QString>

namespace voice {

// Words for 0..999 in the game's language, from ICU's spelling-out rules
// (Dutch: "zeven", "veertien", "eenentwintig", "drieëntwintig", "honderd";
// one alone is "één", so that it is not heard as the article "een"); other
// numbers stay in digits.
QString numberWords(int n);
// The same in the language of code ("nl", "de", ...).
QString numberWords(int n, const QString& code);

// The target of a dealt exercise: "Maak zeven." (translated)
QString dealtTargetSpoken(int target);
// The running total after a pick: "Vier."
QString runningTotalSpoken(int total);
// A message box as it reads on screen: the title, then the text. Every line
// break is a pause: the end of a paragraph or sentence a full stop, a line that
// runs on into the next a comma.
QString messageBoxSpoken(const QString& title, const QString& text);

} // namespace voice
