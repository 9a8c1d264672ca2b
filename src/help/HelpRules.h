// The rules of the scrolling help text, free of any window: where a line
// stands, which colour it takes, when a pass ends, the gradient behind it and
// how the help file is read.
#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace help {

// The help table has room for this many lines; a longer file is cut there.
inline constexpr int kMaxHelpLines = 3000;
// Font size of the text in points; the row pitch counts it as pixels plus 6.
inline constexpr int kFontPoints = 12;
inline constexpr int kLinePitch = kFontPoints + 6;

// Top y (pixels) of line i (1-based) at the given scroll offset.
constexpr int lineY(int i, int scrollOffset) { return kFontPoints * i + 6 * i + scrollOffset; }

// Colour of a line whose text top stands at y: white low down, light blue
// turning full blue as it rises, black in the top strip.
QRgb lineColour(int y);

// The pass ends when the last line has risen more than 25 pixels above the top.
constexpr bool passEnds(int y, int i, int lineCount) { return y < -25 && i == lineCount; }

// One horizontal band of the gradient: top edge in twips and its blue level.
struct GradientBand {
    int yTw;
    int blue;
};
// The bands painted over a picture of the given inner height in twips:
// every 5 twips, blue falling from 255 at the top to 0 at the bottom.
std::vector<GradientBand> gradientBands(int innerHeightTw);
// The colour each pixel row ends up with once all bands are painted
// (15 twips to a pixel; a row takes the last band that covers its middle).
std::vector<QRgb> gradientRowColours(int heightPx);

// The lines of a help file (UTF-8, CR LF or LF), at most maxLines of them;
// nothing when the file cannot be opened or read.
std::optional<QStringList> readHelpLines(const QString& path, int maxLines = kMaxHelpLines);

} // namespace help
