#include "resultsview/GrowthPanel.h"

#include "host/Controls.h"
#include "resultsview/Format.h"
#include "resultsview/Palette.h"
#include "resultsview/ViewControls.h"

#include <QLabel>
#include <QStringList>

namespace resultsview {

namespace {

// By the language's own rule: Turkish "i" becomes "İ".
QString capitalised(const QString& text) {
    if (text.isEmpty())
        return text;
    const int first = text.at(0).isHighSurrogate() ? 2 : 1;
    return viewLocale().toUpper(text.left(first)) + text.mid(first);
}
} // namespace

GrowthPanel::GrowthPanel(QWidget* parent) : QGroupBox(tr("Groei"), parent) {
    host::setUpFrame(this, QStringLiteral("growthFrame"), QRect(496, 306, 313, 90), viewFont(14.25), palette::kPanel,
                     palette::kText);
    standing_ = viewLabel(this, QStringLiteral("growthStanding"), QRect(10, 24, 293, 22), QString(), 12, true,
                          palette::kFigure);
    green_ = viewLabel(this, QStringLiteral("growthGreen"), QRect(10, 46, 293, 18), QString(), 9.75, false,
                       palette::kText);
    next_ = viewLabel(this, QStringLiteral("growthNext"), QRect(10, 64, 293, 18), QString(), 9.75, false,
                      palette::kText);
    setGrowth(std::nullopt, false);
}

QString GrowthPanel::standingLine(const adaptive::Growth& g) { return capitalised(adaptive::standingText(g)); }

QString GrowthPanel::greenLine(const adaptive::Growth& g) {
    if (g.answers == 0)
        return QString();
    if (!g.turnedGreen.empty())
        //: The targets the child became sure of since its first day ("8, 9 en 10"); the plural
        //: follows how many there are.
        return tr("Groen geworden: %1", nullptr, int(g.turnedGreen.size())).arg(adaptive::runsText(g.turnedGreen));
    if (g.days.empty())
        return QString();
    if (g.days.front().sureUpTo >= 2)
        //: Nothing new turned green: every target up to %1 was sure on the child's first day already.
        return tr("De eerste dag ook al zeker tot %1").arg(g.days.front().sureUpTo);
    return tr("Nog geen getal groen geworden");
}

QString GrowthPanel::nextLine(const adaptive::Growth& g) {
    if (g.answers == 0)
        return tr("Het spel begint met kleine sommen.");
    //: %1: the sum the game deals the child next, such as "11 met drie getallen".
    return tr("Het spel oefent nu: %1").arg(adaptive::sumText(g.next));
}

void GrowthPanel::showLine(QLabel* label, const QString& text) {
    // A line that does not fit (a long row of numbers turned green) ends in
    // "…"; the whole of it is in the tooltip and said by the screen reader.
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

void GrowthPanel::setGrowth(const std::optional<adaptive::Growth>& growth, bool childPicked) {
    if (!growth) {
        showLine(standing_, QString());
        showLine(green_, childPicked ? tr("Te zien op de computer waar het kind speelt.")
                                 : tr("Kies een kind: dan staat hier hoe het groeit."));
        showLine(next_, QString());
        setAccessibleDescription(green_->text());
        return;
    }
    const QString lines[] = {standingLine(*growth), greenLine(*growth), nextLine(*growth)};
    QLabel* const labels[] = {standing_, green_, next_};
    QStringList said;
    for (int i = 0; i < 3; ++i) {
        showLine(labels[i], lines[i]);
        if (!lines[i].isEmpty())
            said << lines[i];
    }
    setAccessibleDescription(said.join(QStringLiteral(". ")));
}

} // namespace resultsview
