// What the voice says: Dutch number words and the short sentences read aloud
// to a child who cannot read yet.
#pragma once

#include <QString>

namespace voice {

// Dutch words for 0..999 ("zeven", "veertien", "eenentwintig", "drieëntwintig",
// "honderd"); other numbers stay in digits. One is "één", so that it is not
// heard as the article "een".
QString numberWords(int n);

// The target of a dealt exercise: "Maak zeven."
QString dealtTargetSpoken(int target);
// The running total after a pick: "Vier."
QString runningTotalSpoken(int total);
// A message box as it reads on screen: the title, then the text. Every line
// break is a pause: the end of a paragraph or sentence a full stop, a line that
// runs on into the next a comma.
QString messageBoxSpoken(const QString& title, const QString& text);

} // namespace voice
