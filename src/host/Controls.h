// Helpers that build the controls of the screens at their design place with
// their look: labels, buttons, frames, option and check boxes, pictures.
#pragma once

#include "host/Image.h"

#include <QColor>
#include <QFont>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace host {

QFont font(const QString& family, double points, bool bold = false, bool underline = false);
// The families the screens name, mapped once for the whole application
// (Qt's substitutions are process-wide): called at start-up, after the
// application object is made.
void substituteFonts();
inline QColor rgb(unsigned value) { return QColor::fromRgb(value); }

// A label that reports clicks (the info screen's links).
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                  const QFont& font, const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
// Labels that size themselves to their text keep their left and top edge.
void autoSize(QLabel* label);
void setBackground(QWidget* widget, const QColor& color);

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                        const QFont& font, const QColor& fill = QColor());
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                     const QFont& captionFont, const QColor& back, const QColor& captionColor);
// How far, in pixels, text in font rises above the line the font gives it,
// with a pixel to spare; 0 when it stays below. Marks over Arabic letters (a
// hamza, a shadda) come from a fallback font and reach past the font's own
// ascent: at a control's top edge they would be cut off.
int textRise(const QString& text, const QFont& font);
// A label whose text rises above its line (textRise) reaches up by as much
// at every scale, its text staying where it was: the marks show whole. Texts
// that stay below leave the label as it is.
void makeRoomAbove(QLabel* label);
// The same look for a frame of a class of its own.
void setUpFrame(QGroupBox* frame, const QString& name, const QRect& place, const QFont& captionFont,
                const QColor& back, const QColor& captionColor);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                         const QFont& font, const QColor& textColor, const QColor& back);
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                     const QFont& font, const QColor& textColor, const QColor& back);
Image* makeImage(QWidget* parent, const QString& name, const QRect& place);

} // namespace host
