#include "ScreenTexts.h"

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
#include <QXmlStreamReader>

namespace languagetest {
namespace {

// The rounding of a scaled font may cost a pixel; below the last line of a
// label only its letters' tails use the font's descent (the farewell's four
// Dutch lines need 99 pixels of their label's 97).
constexpr int kSlack = 1;
constexpr int kSlackBelow = 2;

QString describe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

QString withoutAccelerator(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->width() > 0 && w->height() > 0; }

void tooBig(std::vector<Problem>& out, const QWidget* w, const QString& text, QSize need, QSize room) {
    const int wide = need.width() - room.width(), high = need.height() - room.height();
    if (wide > kSlack || high > kSlackBelow)
        out.push_back({describe(w), text,
                       QStringLiteral("needs %1 x %2 px, has %3 x %4").arg(need.width()).arg(need.height())
                           .arg(room.width()).arg(room.height())});
}

// lupdate writes a carriage return as <byte value="xd"/>: the text holds it.
QChar byteOf(const QXmlStreamReader& xml) {
    QString value = xml.attributes().value(QLatin1String("value")).toString();
    value.remove(QLatin1Char('x'));
    return QChar(value.toUShort(nullptr, 16));
}

// An element's text with its bytes; readElementText() stops at the first.
QString elementText(QXmlStreamReader& xml) {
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

} // namespace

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
            if (!source.isEmpty() && translation != source)
                sources.insert(source, translation);
        }
    }
    return sources;
}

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
            tooBig(out, w, box->title(), QSize(titleMetrics.horizontalAdvance(box->title()), 0),
                   QSize(box->width(), 0));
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
        bool found = sources.contains(text);
        for (const QString& line : text.split(lineBreak, Qt::SkipEmptyParts))
            found = found || sources.contains(line) || sources.contains(line.trimmed());
        // A long Dutch sentence glued into a longer text.
        for (auto it = sources.cbegin(); !found && it != sources.cend(); ++it)
            found = it.key().size() >= 14 && text.contains(it.key());
        if (found)
            out.push_back({window->objectName(), text, QStringLiteral("Dutch source text")});
    }
    return out;
}

} // namespace languagetest
