// The grown-ups' view's colours: the game's navy, red and pale yellow, and
// a green-to-red scale for how often a number is solved.
#pragma once

#include <QColor>

namespace resultsview::palette {

inline const QColor kText(0x00, 0x00, 0x80);     // the game's navy
inline const QColor kFigure(0xC0, 0x00, 0x00);   // the game's red for numbers
inline const QColor kPanel(0xFF, 0xFF, 0xC0);    // the game's pale yellow frames
inline const QColor kQuiet(0x70, 0x70, 0x80);
inline const QColor kGrid(0xE4, 0xE0, 0xB8);
inline const QColor kAxis(0x80, 0x80, 0x80);
inline const QColor kBars(0x6C, 0xA6, 0xE0);
inline const QColor kBarsText(0x2A, 0x5E, 0x9E);
inline const QColor kLine(0x1B, 0x8A, 0x3E);
inline const QColor kLineText(0x1B, 0x7A, 0x36);

// A pale fill for how often something was solved: green for (almost)
// always, through yellow, to red for half the time or less.
inline QColor solvedFill(double share) {
    const double t = share <= 0.5 ? 0.0 : share >= 1.0 ? 1.0 : (share - 0.5) / 0.5;
    return QColor::fromHsv(int(t * 120), 110, 250);
}

} // namespace resultsview::palette
