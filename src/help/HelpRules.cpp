/*
 * Pure helpers for the scrolling help text. lineColour maps a line's design y to its pen colour.
 * gradientBands steps a blue level down in bands 5 twips apart, and gradientRowColours turns those
 * bands into one colour per pixel row. readHelpLines loads the text file into a list. None of them
 * keeps state, so callers may use them in any order.
 */
#include "help/HelpRules.h"

#include "host/Twips.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace help {
namespace {
int clampChannel(long value) { return static_cast<int>(std::clamp(value, 0L, 255L)); }
} // namespace

// Example: y = 100 gives red and green round(100 × 255 / 235) = 109 and blue 255; for any y above
// 30 the blue term exceeds 255 and is clamped.
QRgb lineColour(int y) {
    if (y >= 245)
        return qRgb(255, 255, 255);
    if (y > 30) {
        const int rg = clampChannel(std::lround(y * 255.0 / 235.0));
        const int b = clampChannel(std::lround(y * 255.0 / 25.0));
        return qRgb(rg, rg, b);
    }
    return qRgb(0, 0, 0);
}

std::vector<GradientBand> gradientBands(int innerHeightTw) {
    std::vector<GradientBand> bands;
    const int h = static_cast<qint16>(innerHeightTw);
    if (h <= 0)
        return bands;
    // Single precision on purpose: the level is summed step by step.
    float level = 255.0f;
    // The level drops 1275 / h per band, and there are about h / 5 bands, so it falls the full
    // 255; the last band sits near 0, and clampChannel catches any drift below it.
    const float step = static_cast<float>(-1275.0 / h);
    bands.reserve(static_cast<size_t>(h / 5 + 1));
    for (int y = 0; y <= h; y += 5) {
        bands.push_back({y, clampChannel(std::lround(std::nearbyint(level)))});
        level = level + step;
    }
    return bands;
}

std::vector<QRgb> gradientRowColours(int heightPx) {
    std::vector<QRgb> rows(static_cast<size_t>(std::max(heightPx, 0)), qRgb(0, 0, 0));
    const double twipsPerPixel = host::kTwipsPerPixel;
    for (const GradientBand& band : gradientBands(static_cast<int>(heightPx * twipsPerPixel))) {
        // The band fills twips y-1 to y+5, both edges included.
        const double top = band.yTw - 1;
        const double bottom = band.yTw + 6;
        // first is the lowest row whose middle, (r + 0.5) × twipsPerPixel, is not above top; last
        // is the highest row whose middle is above bottom. At 15 twips a pixel, row 1's middle is
        // twip 22.5, which only the band at 20 (19 to 26) covers; rows that no band covers stay
        // black.
        const int first = std::max(0, static_cast<int>(std::ceil(top / twipsPerPixel - 0.5)));
        const int last = std::min(heightPx - 1, static_cast<int>(std::ceil(bottom / twipsPerPixel - 0.5)) - 1);
        for (int r = first; r <= last; ++r)
            rows[static_cast<size_t>(r)] = qRgb(0, 0, band.blue);
    }
    return rows;
}

std::optional<QStringList> readHelpLines(const QString& path, int maxLines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines;
    // An empty file gives an empty list, not nothing; a read error on any line gives nothing.
    while (lines.size() < maxLines && !file.atEnd()) {
        QByteArray raw = file.readLine();
        if (raw.isEmpty() && file.error() != QFileDevice::NoError)
            return std::nullopt;
        if (raw.endsWith('\n'))
            raw.chop(1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (lines.isEmpty() && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        lines.append(QString::fromUtf8(raw));
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return lines;
}

} // namespace help
