// The grown-ups' view's controls in its own look: Arial, the game's colours,
// buttons that grey out when they cannot be pressed.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace resultsview {

QFont viewFont(double points, bool bold = false);

QLabel* viewLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, double points,
                  bool bold, const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

QPushButton* viewButton(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                        const QColor& fill);

// A figure: the number for the eye, with its caption for a screen reader.
void setFigure(QLabel* figure, const QString& text, const QString& caption);

} // namespace resultsview
