// Layout units: the screens are laid out in twips; 15 twips make one pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace host {

// The one scale factor of the whole layout.
inline constexpr double kTwipsPerPixel = 15.0;

constexpr int px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }

inline QRect rectTw(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize sizeTw(int width, int height) { return QSize(px(width), px(height)); }
inline QPoint pointTw(int left, int top) { return QPoint(px(left), px(top)); }

// Font sizes are given in points; at 96 dpi a point is 4/3 pixel. Pixel sizes
// keep the layout the same whatever dpi the display reports.
inline int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

} // namespace host
