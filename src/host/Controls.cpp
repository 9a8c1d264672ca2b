#include "host/Controls.h"

#include "host/Scale.h"
#include "host/Twips.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include <type_traits>

namespace host {

void substituteFonts() {
    // The narrow metric-compatible sans keeps the tune chooser's captions
    // inside their option boxes; the wide default sans would clip them.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont font(const QString& family, double points, bool bold, bool underline) {
    QFont f(family);
    f.setPixelSize(pointsToPixels(points));
    f.setBold(bold);
    f.setUnderline(underline);
    f.setStyleHint(family.contains(QLatin1String("Courier")) ? QFont::TypeWriter : QFont::SansSerif);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& f,
                  const QColor& color, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(f);
    setDesignPlace(label, place);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

void autoSize(QLabel* label) {
    label->resize(label->sizeHint());
    setDesignAutoSize(label, true);
}

void setBackground(QWidget* widget, const QColor& color) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                        const QFont& f, const QColor& fill) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(f);
    setDesignPlace(button, place);
    if (fill.isValid()) {
        setDesignStyleSheet(button, QStringLiteral("QPushButton{background-color:%1;color:black;border:[[2]]px outset %2;"
                                                   "border-radius:[[3]]px;}"
                                                   "QPushButton:pressed{border-style:inset;}"
                                                   "QPushButton:focus{border-color:#404040;}")
                                        .arg(fill.name(), fill.darker(140).name()));
    }
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                     const QFont& captionFont, const QColor& back, const QColor& captionColor) {
    auto* frame = new QGroupBox(caption, parent);
    setUpFrame(frame, name, place, captionFont, back, captionColor);
    return frame;
}

namespace {
// The first row of canvas with ink a reader sees, -1 for none.
int firstInkRow(const QImage& canvas) {
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(row[x]) < 192)
                return y;
    }
    return -1;
}

// How many pixels the ink of text in font, at pixels high, reaches above the
// line it is laid on, or above a place of the font's own height it is centred
// in, as controls draw their text. A fallback font's line is higher than the
// font's own: centred, it starts above the place.
int riseAt(const QString& text, const QFont& font, int pixels) {
    QFont sized(font);
    sized.setPixelSize(pixels);
    QTextLayout layout(text, sized);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const int lineHeight = qCeil(line.ascent() + line.descent());
    const int width = qCeil(line.naturalTextWidth()) + 2;
    QImage canvas(width, 3 * lineHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF(1, lineHeight));
    }
    const int lineInk = firstInkRow(canvas);
    int rise = lineInk >= 0 ? std::max(0, lineHeight - lineInk) : 0;
    canvas.fill(Qt::white);
    const QRect place(1, lineHeight, width, QFontMetrics(sized).height());
    {
        QPainter painter(&canvas);
        painter.setFont(sized);
        painter.setPen(Qt::black);
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    }
    const int top = firstInkRow(canvas);
    if (top >= 0)
        rise = std::max(rise, place.top() - top);
    return rise;
}
} // namespace

int textRise(const QString& text, const QFont& font) {
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    if (text.isEmpty() || pixels <= 0)
        return 0;
    // The glyphs are hinted to each size, and a mark sits higher at some
    // sizes than the share of the size tells: measured at the scales the
    // screens are drawn at, and at four times the size for the share.
    int rise = 0;
    for (const double scale : {1.0, 1.5, 2.0, 4.0}) {
        const int above = riseAt(text, font, qRound(pixels * scale));
        if (above > 0)
            rise = std::max(rise, qCeil(above / scale) + 1);
    }
    return rise;
}

void makeRoomAbove(QLabel* label) {
    const int rise = textRise(label->text(), label->font());
    const QRect place = designPlace(label);
    if (rise <= 0 || place.isNull())
        return;
    // Made at the design size, as makeLabel does; the layout scales it.
    label->setGeometry(place.adjusted(0, -rise, 0, 0));
    setDesignPlace(label, label->geometry());
    addDesignStyleSheet(label, QStringLiteral("QLabel{padding-top:[[%1]]px;}").arg(rise));
}

void setUpFrame(QGroupBox* frame, const QString& name, const QRect& place, const QFont& captionFont,
                const QColor& back, const QColor& captionColor) {
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setFont(captionFont);
    setDesignPlace(frame, place);
    // A caption whose marks rise above its line goes down by as much.
    const int rise = textRise(frame->title(), captionFont);
    setDesignStyleSheet(frame, QStringLiteral("QGroupBox#%1{background-color:%2;border:[[1]]px solid #808080;"
                                              "margin-top:[[%4]]px;}"
                                              "QGroupBox#%1::title{color:%3;subcontrol-origin:margin;left:[[6]]px;"
                                              "%5padding:0 [[2]]px;background-color:%2;}")
                                   .arg(name, back.name(), captionColor.name())
                                   .arg(captionFont.pixelSize() / 2)
                                   .arg(rise > 0 ? QStringLiteral("top:[[%1]]px;").arg(rise) : QString()));
}

namespace {
template <typename T>
T* makeChoice(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QFont& f,
              const QColor& textColor, const QColor& back) {
    auto* choice = new T(text, parent);
    choice->setObjectName(name);
    choice->setGeometry(place);
    choice->setFont(f);
    setDesignPlace(choice, place);
    // A style sheet, since the frame's own sheet overrides palettes below it.
    // Away from scale 1 the indicator grows with the text (a rule for it
    // changes how the style draws it, so none at scale 1).
    const bool radio = std::is_same_v<T, QRadioButton>;
    const int w = choice->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                               nullptr, choice);
    const int h = choice->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight,
                                               nullptr, choice);
    const QString cls = QLatin1String(T::staticMetaObject.className());
    setDesignStyleSheet(choice,
                        QStringLiteral("%1#%2{color:%3;background-color:%4;}")
                            .arg(cls, name, textColor.name(), back.name()),
                        QStringLiteral("%1#%2{spacing:[[%5]]px;}%1#%2::indicator{width:[[%3]]px;height:[[%4]]px;}")
                            .arg(cls, name)
                            .arg(w)
                            .arg(h)
                            .arg(choice->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                                    : QStyle::PM_CheckBoxLabelSpacing,
                                                              nullptr, choice)));
    return choice;
}
} // namespace

QRadioButton* makeOption(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                         const QFont& f, const QColor& textColor, const QColor& back) {
    auto* option = makeChoice<QRadioButton>(parent, name, place, text, f, textColor, back);
    return option;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QRect& place, const QString& text,
                     const QFont& f, const QColor& textColor, const QColor& back) {
    return makeChoice<QCheckBox>(parent, name, place, text, f, textColor, back);
}

Image* makeImage(QWidget* parent, const QString& name, const QRect& place) {
    auto* image = new Image(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    setDesignPlace(image, place);
    return image;
}

} // namespace host
