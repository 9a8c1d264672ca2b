// What a screen shows in a language: every visible text with the room its
// control gives it, measured with the control's own font, and the Dutch
// source texts a translation replaces.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace languagetest {

// The codes of every language the game speaks, Dutch first.
std::vector<const char*> codes();

struct Problem {
    QString where; // object name and class of the control
    QString text;
    QString what; // "runs out of its control by 12 x 0 px", "Dutch source text"
};

// The source texts of translations/telkiran_<code>.ts whose translation
// differs from them (a name, a number or "OK" may stay as it is).
QHash<QString, QString> translatedSources(const QString& code);

// Every visible text of window and its children: labels, buttons, check
// and option boxes, group box titles, the window title, tooltips and the
// names a screen reader says.
QStringList visibleTexts(const QWidget* window);

// Texts that do not fit their control (label, button, check or option box,
// group box title), by the control's font.
std::vector<Problem> overflowing(const QWidget* window);

// Texts of window whose ink, the pixels the control's font draws for the
// text where the control lays it out (tails below the line and marks above
// it included), is cut off: outside the control's height or its frames, or
// under another control of the window that shows at the same time and lies
// above it. Only shown controls count. An overlay opened on demand hides
// what lies beneath it by design: then only the texts inside onTop are
// measured, against every shown control of the window.
std::vector<Problem> hiddenInk(const QWidget* window, const QList<const QWidget*>& onTop = {});

// Texts of window that are (or hold a line, or a sentence of) a Dutch source
// text of sources.
std::vector<Problem> dutchLeftIn(const QWidget* window, const QHash<QString, QString>& sources);

} // namespace languagetest
