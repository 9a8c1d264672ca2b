#include "adaptive/Growth.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace adaptive {

namespace {

int sureUpTo(const ChildRating& child, const ItemRatings& items) {
    int upTo = 0;
    for (int t = 2; t <= 20 && targetChance(child, items, t) >= kSure; ++t)
        upTo = t;
    return upTo;
}

} // namespace

double targetChance(const ChildRating& child, const ItemRatings& items, int target) {
    double sum = 0;
    int n = 0;
    for (int count = 2; count <= 4; ++count)
        if (const int i = itemIndex(target, count); i >= 0)
            sum += chanceOfSolving(child, items[size_t(i)].difficulty), ++n;
    return n ? sum / n : 0;
}

Growth growthOf(const ItemRatings& items, const ChildRating& child, const std::vector<AbilityOnDay>& days) {
    Growth g;
    g.answers = child.answers;
    g.sureUpTo = sureUpTo(child, items);
    for (int t = std::max(2, g.sureUpTo + 1); t <= 20; ++t) {
        const double chance = targetChance(child, items, t);
        if (chance >= kBusy && chance < kSure)
            g.busyWith.push_back(t);
    }
    for (const AbilityOnDay& d : days) {
        ChildRating then = child;
        then.ability = d.ability;
        g.days.push_back({d.day, sureUpTo(then, items)});
    }
    if (!days.empty()) {
        ChildRating first = child;
        first.ability = days.front().ability;
        for (int t = 2; t <= 20; ++t)
            if (targetChance(child, items, t) >= kSure && targetChance(first, items, t) < kSure)
                g.turnedGreen.push_back(t);
    }
    // The sum nearest the aim, as the choice sees it.
    double nearest = 2;
    for (int i = 0; i < kItems; ++i) {
        const Item item = itemAt(i);
        if (item.target == child.lastTarget)
            continue;
        const double distance = std::abs(chanceOfSolving(child, items[size_t(i)].difficulty) - Constants::kAim);
        if (distance < nearest)
            nearest = distance, g.next = item;
    }
    return g;
}

QString numbersText(const std::vector<int>& numbers) {
    QStringList words;
    for (int n : numbers)
        words << QString::number(n);
    if (words.size() < 2)
        return words.join(QString());
    const QString last = words.takeLast();
    return words.join(QStringLiteral(", ")) + QStringLiteral(" en ") + last;
}

QString sumText(const Item& item) {
    static const char* const kCounts[] = {"twee", "drie", "vier"};
    if (item.summands < 2 || item.summands > 4)
        return QString::number(item.target);
    return QStringLiteral("%1 met %2 getallen").arg(item.target).arg(QLatin1String(kCounts[item.summands - 2]));
}

QString standingText(const Growth& g) {
    if (g.answers == 0)
        return QStringLiteral("nog niet gespeeld");
    QString text = g.sureUpTo >= 2 ? QStringLiteral("zeker tot %1").arg(g.sureUpTo) : QStringLiteral("nog niets zeker");
    if (g.sureUpTo >= 20)
        return QStringLiteral("zeker tot 20: alles");
    // A few targets only: what it is busy with now, not all that lies ahead.
    std::vector<int> busy(g.busyWith.begin(), g.busyWith.begin() + std::min<size_t>(g.busyWith.size(), 3));
    if (!busy.empty())
        text += QStringLiteral(", bezig met ") + numbersText(busy);
    return text;
}

} // namespace adaptive
