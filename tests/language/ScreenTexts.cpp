/*
 * Checks the texts of a shown window in three ways, for tests that open each screen in each
 * language. overflowing() asks the control's font metrics how much room a text needs and compares
 * that with the room the label, its style or the control's width gives. hiddenInk() paints each
 * text off-screen through inkIn() to find its real pixels. It then compares them with the part of
 * the control its parents leave seen, and with controls painted over it. dutchLeftIn() gathers the
 * window's texts through visibleTexts() and matches them against the source-to-translation table
 * that translatedSources() reads from a .ts file.
 */
#include "ScreenTexts.h"

#include "language/Languages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>

namespace languagetest {
namespace {

// The rounding of a scaled font may cost a pixel; below the last line of a
// label only its letters' tails use the font's descent (the farewell's four
// Dutch lines need 99 pixels of their label's 97).
constexpr int kSlack = 1;
// Only tooBig() reads this, for the height; hiddenInk() allows kSlack on every side.
constexpr int kSlackBelow = 2;

QString describe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// A doubled ampersand shows as one and a single one marks the shortcut letter, so doubles are
// parked as \x01 while singles are removed: "A && &B" becomes "A \x01 B" and then "A & B".
QString withoutAccelerator(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Visible relative to its own window, so a hidden ancestor hides it too, and not squeezed to
// nothing by its layout.
bool shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->width() > 0 && w->height() > 0; }

// Room to spare gives negative differences and never reports. Width may run over by kSlack and
// height by kSlackBelow: needing 121 x 20 in 120 x 20 passes, while 122 x 20 is reported. A caller
// passing both heights as 0 checks the width only.
void tooBig(std::vector<Problem>& out, const QWidget* w, const QString& text, QSize need, QSize room) {
    const int wide = need.width() - room.width(), high = need.height() - room.height();
    if (wide > kSlack || high > kSlackBelow)
        out.push_back({describe(w), text,
                       QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(need.width()).arg(need.height())
                           .arg(room.width()).arg(room.height())});
}

// lupdate writes a carriage return as <byte value="xd"/>: the text holds it.
QChar byteOf(const QXmlStreamReader& xml) {
    // The attribute reads like "xd": with the x removed, "d" parses as hex 13, a carriage return.
    // A value that does not parse gives 0.
    QString value = xml.attributes().value(QLatin1String("value")).toString();
    value.remove(QLatin1Char('x'));
    return QChar(value.toUShort(nullptr, 16));
}

// An element's text with its bytes; readElementText() stops at the first.
QString elementText(QXmlStreamReader& xml) {
    // Called with the reader on the element's start tag; it returns with the reader on the
    // matching end tag, which the callers' loops rely on. A byte element's own end tag has another
    // name and is passed over.
    const QString name = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += byteOf(xml);
        else if (xml.isEndElement() && xml.name() == name)
            break;
    }
    return text;
}

// Where text laid into room by flags leaves ink, in the control's
// coordinates: drawn as the style draws it (QPainter::drawText) but
// unclipped, on a canvas with room around the laid lines for what reaches
// beyond them (an Arabic tail, a mark above a letter). The font's metrics
// do not tell: a fallback font's glyphs, and marks set by the shaper, go
// past its ascent and descent.
QRect inkIn(const QWidget* w, const QRect& room, int flags, const QString& text) {
    // The block is where the metrics lay the text; the canvas adds one line height on each side.
    // For a 100 x 20 block with a 20 px line the canvas is 140 x 60, starting 20 px above and left
    // of the block.
    const QFontMetrics metrics(w->font());
    const QRect block = metrics.boundingRect(room, flags, text);
    const int margin = metrics.height();
    const QRect canvas = block.adjusted(-margin, -margin, margin, margin);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(w->font());
        painter.setLayoutDirection(w->layoutDirection());
        painter.setPen(Qt::black);
        // The text is drawn in the control's coordinates; this shift puts the canvas's corner at
        // the image's origin.
        painter.translate(-canvas.topLeft());
        // Without TextDontClip, ink beyond room would be cut away before it could be measured.
        painter.drawText(room, flags | Qt::TextDontClip, text);
    }
    // Ink a reader sees: darker than a quarter grey.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pale antialiased fringes, grey 192 and up, do not count.
            if (qGray(line[x]) < 192) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // No dark pixel, as for a text of spaces only: a null rectangle, which hiddenInk() skips.
    if (bottom < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(canvas.topLeft());
}

// Turns leading and trailing sides into screen sides: in a right-to-left layout AlignLeft becomes
// AlignRight, unless AlignAbsolute is set.
int visual(const QWidget* w, Qt::Alignment align) { return int(QStyle::visualAlignment(w->layoutDirection(), align)); }

// The control's text and its ink, as its style draws it; no ink for a
// control that shows no text of its own.
QRect inkOf(const QWidget* w, QString* text) {
    // Rich text is left out: drawn as plain text, its markup would count as ink.
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return {};
        *text = label->text();
        const int m = label->margin();
        const QRect room = label->contentsRect().marginsRemoved(QMargins(m, m, m, m));
        return inkIn(w, room, visual(w, label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), *text);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        *text = withoutAccelerator(button->text());
        if (text->isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        // The style measures the contents rect from the button's own text, ampersands included,
        // while the stripped text is what gets drawn.
        option.text = button->text();
        const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
        if (check || qobject_cast<const QRadioButton*>(w)) {
            const QRect room = w->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, w);
            return inkIn(w, room, visual(w, Qt::AlignLeft | Qt::AlignVCenter), *text);
        }
        const QRect room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w);
        // Longer than 30 characters the text wraps; overflowing() uses the same rule, and the two
        // must agree.
        return inkIn(w, room, Qt::AlignCenter | (text->size() > 30 ? Qt::TextWordWrap : 0), *text);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        *text = withoutAccelerator(box->title());
        if (text->isEmpty())
            return {};
        // The style places the title from these fields: the title, its alignment and which
        // sub-controls the box has.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect room = w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
        return inkIn(w, room, visual(w, box->alignment()) | Qt::AlignVCenter, *text);
    }
    return {};
}

// The part of w its parents leave to be seen, in window coordinates.
QRect seenPart(const QWidget* w, const QWidget* window) {
    // Each ancestor below the window clips it. A 50 x 50 child at (10, 10) in a 40 x 40 parent at
    // the window's corner keeps 30 x 30, from (10, 10) to (39, 39). Siblings that cover it are
    // paintedOver()'s matter.
    QRect seen(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        seen &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return seen & window->rect();
}

// Whether upper is painted over lower: a child over its parent, and of two
// children of one parent the later over the earlier (raise() moves a child
// to the end).
bool paintedOver(const QWidget* upper, const QWidget* lower) {
    // Walks up from upper and, for each of its ancestors, up from lower, until both chains meet at
    // one parent; their order in its children list decides. Controls with no shared parent give
    // false.
    if (lower->isAncestorOf(upper))
        return true;
    if (upper->isAncestorOf(lower))
        return false;
    for (const QWidget* a = upper; a->parentWidget(); a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        for (const QWidget* b = lower; b->parentWidget(); b = b->parentWidget()) {
            if (b->parentWidget() == parent)
                return parent->children().indexOf(a) > parent->children().indexOf(b);
        }
    }
    return false;
}

} // namespace

std::vector<const char*> codes() {
    std::vector<const char*> all;
    for (const language::Language& l : language::all())
        all.push_back(l.code);
    return all;
}

// TELKIRAN_SOURCE_DIR is fixed at build time, so the file is read from the source tree. A missing
// file gives an empty table. Each source is paired with the next translation, and a source that
// occurs twice keeps its last one.
QHash<QString, QString> translatedSources(const QString& code) {
    QHash<QString, QString> sources;
    QFile file(QStringLiteral(TELKIRAN_SOURCE_DIR "/translations/telkiran_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            // Plural forms: the first stands for them.
            QString translation;
            bool plural = false;
            // Reads from the translation's start tag to its end tag. Text and bytes are gathered
            // only until a plural form is met, and the first form then replaces them.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    const QString form = elementText(xml);
                    if (!plural)
                        translation = form;
                    plural = true;
                } else if (!plural && xml.isCharacters()) {
                    translation += xml.text();
                } else if (!plural && xml.isStartElement() && xml.name() == QLatin1String("byte")) {
                    translation += byteOf(xml);
                }
            }
            // An empty translation still differs from its source, so that source is kept as Dutch.
            if (!source.isEmpty() && translation != source)
                sources.insert(source, translation);
        }
    }
    return sources;
}

// The window itself counts even when not shown, its children only when shown(). Label texts keep
// any markup and group box titles their ampersands; empty strings are dropped, repeats are not.
QStringList visibleTexts(const QWidget* window) {
    QStringList texts;
    if (!window->windowTitle().isEmpty())
        texts << window->windowTitle();
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (w != window && !shown(w))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << withoutAccelerator(button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            texts << box->title();
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
    }
    texts.removeAll(QString());
    return texts;
}

std::vector<Problem> overflowing(const QWidget* window) {
    std::vector<Problem> out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w))
            continue;
        const QFontMetrics metrics(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                             label->margin(), label->margin()));
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // The room's width with a nearly unlimited height lets the metrics wrap the text as
            // the label does and report the height that takes.
            const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text());
            tooBig(out, w, label->text(), need.size(), room.size());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            const QString text = withoutAccelerator(button->text());
            if (text.isEmpty())
                continue;
            if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
                // The box or circle, the gap and the text.
                // Their height is the design's, for every language alike.
                tooBig(out, w, text, QSize(button->sizeHint().width(), 0), QSize(button->width(), 0));
            } else {
                // The text inside the frame the style draws around it.
                QStyleOptionButton option;
                option.initFrom(button);
                const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const int flags = Qt::AlignCenter | (text.size() > 30 ? Qt::TextWordWrap : 0);
                const QRect need = metrics.boundingRect(QRect(0, 0, inside.width(), 100000), flags, text);
                tooBig(out, w, text, need.size(), inside.size());
            }
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            if (box->title().isEmpty())
                continue;
            const QFontMetrics titleMetrics(box->font());
            // The title's width on one line, against the whole box's width.
            tooBig(out, w, box->title(), QSize(titleMetrics.horizontalAdvance(box->title()), 0),
                   QSize(box->width(), 0));
        }
    }
    return out;
}

std::vector<Problem> hiddenInk(const QWidget* window, const QList<const QWidget*>& onTop) {
    std::vector<Problem> out;
    QList<const QWidget*> all;
    // Controls of a child window, such as an open dialog, are left out because their window()
    // differs.
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window && w->isVisibleTo(window) && w->width() > 0 && w->height() > 0)
            all << w;
    for (const QWidget* w : all) {
        const auto holds = [w](const QWidget* overlay) { return overlay == w || overlay->isAncestorOf(w); };
        // With onTop, only controls that are an overlay or lie inside one are measured, yet every
        // control in all may still cover them.
        if (!onTop.isEmpty() && std::none_of(onTop.begin(), onTop.end(), holds))
            continue;
        QString text;
        const QRect ownInk = inkOf(w, &text);
        if (ownInk.isNull())
            continue;
        const QRect ink = ownInk.translated(w->mapTo(window, QPoint(0, 0)));
        const QRect seen = seenPart(w, window);
        // Across, a text wider than its own control is overflowing()'s.
        const QRect own(w->mapTo(window, QPoint(0, 0)), w->size());
        // Above and below are measured against the seen part. Left and right clamp both to the
        // control's own rect, so only clipping by a parent counts. With own 0 to 99 and seen to
        // 79, ink to 95 gives 16 px right; ink to 120 with seen to 99 gives 0.
        const int above = seen.top() - ink.top(), below = ink.bottom() - seen.bottom();
        const int left = std::max(seen.left(), own.left()) - std::max(ink.left(), own.left());
        const int right = std::min(ink.right(), own.right()) - std::min(seen.right(), own.right());
        if (above > kSlack || below > kSlack || left > kSlack || right > kSlack)
            out.push_back({describe(w), text,
                           QStringLiteral("ink cut off by its control or frame: %1 px above, %2 below, %3 left, %4 right")
                               .arg(above).arg(below).arg(left).arg(right)});
        // Only ink that shows can be hidden. A child counts as over its parent, so a control
        // inside a group box may cover its title, and each covering control is a problem of its
        // own.
        const QRect shows = ink & seen;
        for (const QWidget* other : all) {
            if (other == w || !paintedOver(other, w))
                continue;
            const QRect under = shows & seenPart(other, window);
            if (under.width() > kSlack && under.height() > kSlack)
                out.push_back({describe(w), text,
                               QStringLiteral("ink hidden under %1 by %2 x %3 px")
                                   .arg(describe(other)).arg(under.width()).arg(under.height())});
        }
    }
    return out;
}

std::vector<Problem> dutchLeftIn(const QWidget* window, const QHash<QString, QString>& sources) {
    std::vector<Problem> out;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // A translation may use a text that is also a Dutch source (the German
    // "S" of "Stufe" is the Dutch "S" of "Score").
    QSet<QString> translated;
    for (const QString& translation : sources)
        translated.insert(translation);
    for (const QString& text : visibleTexts(window)) {
        if (translated.contains(text))
            continue;
        // Checked in this order: the whole text, each of its lines as is and trimmed, then any
        // source of 14 characters or more anywhere in it. Shorter sources match only a whole text
        // or line.
        bool found = sources.contains(text);
        for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts))
            found = found || sources.contains(line) || sources.contains(line.trimmed());
        // A long Dutch sentence glued into a longer text.
        for (auto it = sources.cbegin(); !found && it != sources.cend(); ++it)
            found = it.key().size() >= 14 && text.contains(it.key());
        // Problem::where names the window, not the control holding the text.
        if (found)
            out.push_back({window->objectName(), text, QStringLiteral("Dutch source text")});
    }
    return out;
}

} // namespace languagetest

