#include "game/Play.h"

namespace game {

Outcome checkTotal(double target, double total) {
    if (total == target)
        return Outcome::Solved;
    if (target < total)
        return Outcome::Failed;
    return Outcome::Open;
}

int pointsFor(int level, bool timed) { return 1 + (level == 2 ? 1 : 0) + (timed ? 1 : 0); }

QString secondsWords(int secondsLeft) {
    return secondsLeft == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
}

QString solvedText(const QString& target) {
    return QStringLiteral("Je hebt het getal ") + target + QStringLiteral(" JUIST gevonden.") +
           QStringLiteral("\r\n\r\nProbeer het volgende getal eens te maken.");
}

QString failedText(const QString& target, const QString& total) {
    return QStringLiteral("Je hebt het getal ") + target + QStringLiteral(" NIET JUIST gevonden.") +
           QStringLiteral("\r\n\r\nJe hebt nu ") + total + QStringLiteral(" gemaakt, maar we zochten ") + target +
           QStringLiteral(".\r\n\r\nProbeer het volgende getal eens te maken.");
}

} // namespace game
