#include "resultsview/GrowthPanel.h"

#include "host/Controls.h"
#include "resultsview/Palette.h"
#include "resultsview/ViewControls.h"

#include <QLabel>

namespace resultsview {

namespace {

QString capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
} // namespace

GrowthPanel::GrowthPanel(QWidget* parent) : QGroupBox(QStringLiteral("Groei"), parent) {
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
        return QStringLiteral("Groen geworden: %1").arg(adaptive::numbersText(g.turnedGreen));
    if (!g.days.empty())
        return QStringLiteral("De eerste dag ook al zeker tot %1").arg(g.days.front().sureUpTo);
    return QString();
}

QString GrowthPanel::nextLine(const adaptive::Growth& g) {
    if (g.answers == 0)
        return QStringLiteral("Het spel begint met kleine sommen.");
    return QStringLiteral("Het spel oefent nu: %1").arg(adaptive::sumText(g.next));
}

void GrowthPanel::setGrowth(const std::optional<adaptive::Growth>& growth, bool childPicked) {
    if (!growth) {
        standing_->clear();
        green_->setText(childPicked ? QStringLiteral("Te zien op de computer waar het kind speelt.")
                                    : QStringLiteral("Kies een kind: dan staat hier hoe het groeit."));
        next_->clear();
        setAccessibleDescription(green_->text());
        return;
    }
    standing_->setText(standingLine(*growth));
    green_->setText(greenLine(*growth));
    next_->setText(nextLine(*growth));
    setAccessibleDescription(standing_->text() + QStringLiteral(". ") + green_->text() +
                                     QStringLiteral(". ") + next_->text());
}

} // namespace resultsview
