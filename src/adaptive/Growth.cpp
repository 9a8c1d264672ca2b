#include "adaptive/Growth.h"

#include "language/Languages.h"
#include "language/Translation.h"

#include <QCoreApplication>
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
    // "8, 9 en 10", "8, 9 und 10", "8, 9 ve 10": the language's own way.
    return language::locale(language::current()).createSeparatedList(words);
}

QString runsText(const std::vector<int>& numbers) {
    QStringList words;
    for (size_t i = 0; i < numbers.size();) {
        size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        if (end - i >= 3) {
            words << QString::number(numbers[i]) + QChar(0x2013) + QString::number(numbers[end - 1]);
        } else {
            for (size_t k = i; k < end; ++k)
                words << QString::number(numbers[k]);
        }
        i = end;
    }
    return language::locale(language::current()).createSeparatedList(words);
}

QString sumText(const Item& item) {
    static const char* const kSums[] = {
        //: A sum the game deals: the target, made with two of the cards (hidden numbers).
        QT_TRANSLATE_NOOP("adaptive::Growth", "%1 met twee getallen"),
        //: A sum the game deals: the target, made with three of the cards (hidden numbers).
        QT_TRANSLATE_NOOP("adaptive::Growth", "%1 met drie getallen"),
        //: A sum the game deals: the target, made with four of the cards (hidden numbers).
        QT_TRANSLATE_NOOP("adaptive::Growth", "%1 met vier getallen"),
    };
    if (item.summands < 2 || item.summands > 4)
        return QString::number(item.target);
    return QCoreApplication::translate("adaptive::Growth", kSums[item.summands - 2]).arg(item.target);
}

QString standingText(const Growth& g) {
    if (g.answers == 0)
        //: Where a child stands in the practice at its own level, for its parents.
        return QCoreApplication::translate("adaptive::Growth", "nog niet gespeeld");
    if (g.sureUpTo >= 20)
        //: Every target from 2 to 20 is solved with certainty.
        return QCoreApplication::translate("adaptive::Growth", "zeker tot 20: alles");
    // A few targets only: what it is busy with now, not all that lies ahead.
    std::vector<int> busy(g.busyWith.begin(), g.busyWith.begin() + std::min<size_t>(g.busyWith.size(), 3));
    const int n = int(busy.size());
    if (g.sureUpTo >= 2 && busy.empty())
        //: Every target from 2 up to %1 is solved with certainty.
        return QCoreApplication::translate("adaptive::Growth", "zeker tot %1").arg(g.sureUpTo);
    if (g.sureUpTo >= 2)
        //: %1: every target up to it is sure; %2: the one to three targets just above it the child is
        //: learning now ("9 en 10"); the plural follows how many there are.
        return QCoreApplication::translate("adaptive::Growth", "zeker tot %1, bezig met %2", nullptr, n)
            .arg(g.sureUpTo)
            .arg(numbersText(busy));
    if (busy.empty())
        //: Not even the target 2 is solved with certainty yet.
        return QCoreApplication::translate("adaptive::Growth", "nog niets zeker");
    //: No target is sure yet; %1: the one to three targets the child is learning now ("2, 3 en 4").
    return QCoreApplication::translate("adaptive::Growth", "nog niets zeker, bezig met %1", nullptr, n)
        .arg(numbersText(busy));
}

} // namespace adaptive
