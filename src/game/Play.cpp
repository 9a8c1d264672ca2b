/*
 * Free functions for the rules of one exercise. checkTotal judges a running total against the
 * target and pointsFor scores a solved sum. The other functions build the ending and countdown
 * texts through Qt's translation under the "game::Play" context.
 */
#include "game/Play.h"

#include "language/Languages.h"
#include "language/Translation.h"

#include <QCoreApplication>

namespace game {

Verdict checkTotal(double target, double total) {
    // Exact comparison: with target 8, a total of 8 is Solved, 9 is Failed and 7 is still Open.
    if (total == target)
        return Verdict::Solved;
    if (target < total)
        return Verdict::Failed;
    return Verdict::Open;
}

bool earnsRangePoint(Level level, int target) {
    switch (level) {
    case Level::UpTo10: return false;
    case Level::From10To20: return true;
    case Level::Adaptive: return target >= 10;
    }
    return false;
}

// Adaptive with target 12, played timed, gives 1 + 1 + 1 = 3; UpTo10 without the clock gives 1.
int pointsFor(Level level, int target, bool timed) {
    return 1 + (earnsRangePoint(level, target) ? 1 : 0) + (timed ? 1 : 0);
}

QString secondsWords(int secondsLeft) {
    // Dutch is the source: its two forms as they are written.
    if (language::current() == QLatin1String(language::kSourceCode))
        return secondsLeft == 1 ? QStringLiteral("seconde over") : QStringLiteral("seconden over");
    // In other languages, passing secondsLeft as the count lets the translation pick its own
    // plural form.
    return QCoreApplication::translate(
        "game::Play", "seconden over",
        "after the big number of seconds left, without the number: a form for each plural form of it", secondsLeft);
}

QString solvedText(const QString& target) {
    return QCoreApplication::translate(
               "game::Play", "Je hebt het getal %1 JUIST gevonden.\r\n\r\nProbeer het volgende getal eens te maken.")
        .arg(target);
}

QString failedText(const QString& target, const QString& total) {
    //: %1 the number to make, %2 the total made.
    return QCoreApplication::translate("game::Play",
                                       "Je hebt het getal %1 NIET JUIST gevonden.\r\n\r\nJe hebt nu %2 gemaakt, maar we "
                                       "zochten %1.\r\n\r\nProbeer het volgende getal eens te maken.")
        .arg(target, total);
}

QString timeUpText() { return QCoreApplication::translate("game::Play", "Je tijd is verstreken."); }

} // namespace game
