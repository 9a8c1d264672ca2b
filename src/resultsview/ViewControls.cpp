/*
 * Wraps the host helpers so each control of the view uses Arial at a given point size. Buttons
 * also get a design style sheet with the fill colour, a darker outset border and a grey look when
 * disabled. setFigure keeps a label's shown text and its accessible name, caption then figure, in
 * step.
 */
#include "resultsview/ViewControls.h"

#include "host/Controls.h"
#include "host/Scale.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace resultsview {

QFont viewFont(double points, bool bold) { return host::font(QStringLiteral("Arial"), points, bold); }

QLabel* viewLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, double points,
                  bool bold, const QColor& color, Qt::Alignment align) {
    return host::makeLabel(parent, name, place, text, viewFont(points, bold), color, align);
}

QPushButton* viewButton(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                        const QColor& fill) {
    // The border colour is the fill made darker by a factor of 140, so each fill keeps a matching
    // edge.
    QPushButton* button = host::makeButton(parent, name, place, text, viewFont(11.25), fill);
    // The game's button, which says when it cannot be pressed.
    host::setDesignStyleSheet(button, QStringLiteral("QPushButton{background-color:%1;color:black;border:[[2]]px outset %2;"
                                                     "border-radius:[[3]]px;}"
                                                     "QPushButton:pressed{border-style:inset;}"
                                                     "QPushButton:focus{border-color:#404040;}"
                                                     "QPushButton:disabled{background-color:#E8E8E8;color:#909090;"
                                                     "border-color:#C0C0C0;}")
                                          .arg(fill.name(), fill.darker(140).name()));
    return button;
}

void setFigure(QLabel* figure, const QString& text, const QString& caption) {
    // The accessible name is rebuilt on each call, so it always matches the shown text.
    figure->setText(text);
    //: For a screen reader: a figure's caption, then the figure ("oefeningen: 40").
    figure->setAccessibleName(QCoreApplication::translate("resultsview::ViewControls", "%1: %2").arg(caption, text));
}

} // namespace resultsview
