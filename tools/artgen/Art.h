// Drawing helpers and the pictures of the generator. Everything is drawn
// from vector paths so a run gives the same pixels every time.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace art {

enum class Suit { Klaveren, Schoppen, Harten, Ruiten };

// Suit shape centred on (0,0), about one unit wide and one unit high.
QPainterPath suitPath(Suit suit);
bool isRed(Suit suit);

// Text as an outline, so no font hinting or renderer setting changes pixels.
QPainterPath textPath(const QString& text, const QString& family, double pixelSize,
                      bool bold, double stretch = 100.0);
// Advance width of a text laid out as textPath() does.
double textAdvance(const QString& text, const QString& family, double pixelSize, bool bold,
                   double stretch = 100.0);
// The same path, moved so its bounding box is centred on (cx, cy).
QPainterPath centredText(const QString& text, const QString& family, double pixelSize,
                         bool bold, double cx, double cy, double stretch = 100.0);

void beginPainter(QPainter& p, QImage& image);
QColor mix(const QColor& a, const QColor& b, double t);

// Colour of the main window's gradient at a pixel row.
QColor gradientAt(int y);

// Every picture can be drawn at a whole multiple of its design size: the same
// paths at a larger scale, never a scaled-up bitmap.

// Cards: a face (value 1..10) drawn into a w x h image, and the picked card.
// line is the outline's width in pixels (the scale of a card of 73 x 97).
QImage cardFace(Suit suit, int value, int w = 73, int h = 97, QColor corner = QColor(), double line = 1.0);
QImage cardBack(int w = 73, int h = 97, QColor corner = QColor(), double line = 1.0);

QImage animalScene(int number, int scale = 1); // 1..5, 801 x 559 times scale
QImage productPicture(int scale = 1);          // 353 x 559 times scale

QImage iconPicture(const QString& name, int scale = 1); // info, speaker, notes, help, settings, exit; 42 x 42
QImage facePicture(bool happy, int scale = 1);          // 32 x 32
QImage handPicture(int scale = 1);                      // 32 x 32
QImage logoPicture(int scale = 1);                      // 360 x 204
QImage appIcon(int size);

// GIF with a 256-colour palette made by median cut (deterministic).
bool writeGif(const QImage& image, const QString& path, QString* error);

} // namespace art
