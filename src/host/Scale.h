// Laying a screen out at a scale. Every control remembers its design place
// (pixels at scale 1, from the twips layout) and its design font; a screen is
// drawn at one scale, the same in both directions, by setting each control to
// its design times the scale.
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QPainter;
class QScreen;
class QWidget;

namespace host {

class ScreenScale;

// What the make* helpers of Controls record by themselves; call these for
// controls made otherwise. setDesignPlace also takes the widget's own font as
// its design font when one was set with a pixel size.
void setDesignPlace(QWidget* widget, const QRect& designPx);
void setDesignFont(QWidget* widget, const QFont& font);
// Null when the widget has none.
QRect designPlace(const QWidget* widget);
// Labels that size themselves to their text (autoSize) keep only their left and top.
void setDesignAutoSize(QWidget* widget, bool on);
bool designAutoSize(const QWidget* widget);
// A style sheet whose lengths follow the scale: "[[n]]" stands for n design
// pixels. At scale 1 the sheet is set with each [[n]] as n; awayFromOne is
// added at every other scale.
void setDesignStyleSheet(QWidget* widget, const QString& sheetTemplate, const QString& awayFromOne = QString());
// Adds rules (a template as above) to the widget's design style sheet, kept
// at every scale.
void addDesignStyleSheet(QWidget* widget, const QString& rulesTemplate);

// A design length in pixels at a scale, at least 1 when the design is.
int scaledLength(int designPx, double scale);
// Edges are scaled and rounded, not sizes, so controls that touch at scale 1
// touch at every scale, and none of them overlap or leave a gap.
QRect scaledRect(const QRect& designPx, double scale);

// Sets every remembered control under root (at any depth) to its design
// place and font times scale; the root's own children are moved by offset.
void applyScale(QWidget* root, double scale, QPoint offset = QPoint());

struct Fit {
    double scale = 1.0;
    QPoint offset; // a design point p lands on p * scale + offset
};
// The largest scale at which designContent fits into window, the same in both
// directions; the content centred horizontally and at the top.
Fit fitScale(const QRect& designContent, const QSize& window);

// Owned by a screen: lays the screen out again whenever it is resized, at
// the scale that fits its content into the window, or at a fixed scale (the
// windows of a fixed size take the main screen's scale).
class ScaledLayout : public QObject {
    Q_OBJECT
public:
    ScaledLayout(QWidget* root, const QRect& designContent);

    // 0 goes back to fitting the window.
    void setFixedScale(double scale);
    // For a window of a fixed size: takes the scale the main screen has on
    // the window's screen (as `scales` tells; without it, the scale the main
    // screen would have there), with the window's size, now and whenever it
    // is shown or moves to another screen. Returns whether the scale changed.
    bool followScreenScale(const ScreenScale* scales = nullptr);
    double scale() const { return fit_.scale; }
    QPoint offset() const { return fit_.offset; }
    // The window size that holds the design content at a scale.
    QSize windowSizeAt(double scale) const;
    void relayout();

signals:
    void laidOut(double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> root_;
    QRect content_;
    double fixed_ = 0.0;
    bool followsScreen_ = false;
    const ScreenScale* scales_ = nullptr;
    Fit fit_;
    QSize laidOutFor_;
};

// The main screen's play area with its margins (the start picture, the
// cards, the icon bar and the product picture): what its scale fits into
// its window.
QRect mainScreenContent();
// The scale of the windows of a fixed size, so the whole game is in
// proportion: the scale the main screen has on a screen, maximised there;
// before it is shown there, the scale it would have filling the screen's
// free area. Owned by the program, which tells it the main screen's layout.
class ScreenScale {
public:
    void setMainLayout(const ScaledLayout* layout) { main_ = layout; }
    double on(const QScreen* screen) const;

private:
    QPointer<const ScaledLayout> main_;
};

// The scale the main screen would have on a screen, maximised there, for
// windows made without the program's ScreenScale.
double screenScale(const QScreen* screen);

// The windows' background: a vertical gradient from light blue at the top to
// almost white at the bottom of rect, drawn at any size.
void paintBackgroundGradient(QPainter& painter, const QRect& rect);

} // namespace host
