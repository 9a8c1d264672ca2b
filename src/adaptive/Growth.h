// Where a child stands, in words a parent reads at a glance: up to which
// target every sum is sure, which targets it is busy with, which targets
// became sure since it began, and what the game practises next.
#pragma once

#include "adaptive/Ratings.h"

#include <QDate>
#include <QString>

#include <vector>

namespace adaptive {

struct Growth {
    int answers = 0;               // the child's endings counted so far
    int sureUpTo = 0;              // every target 2..sureUpTo is sure; 0: not even 2
    std::vector<int> busyWith;     // the targets above it that are within reach
    std::vector<int> turnedGreen;  // sure now, not sure at the end of the first day played
    Item next;                     // the sum the game is most likely to deal next
    struct Day {
        QDate day;
        int sureUpTo = 0;
    };
    std::vector<Day> days;         // sureUpTo at the end of each day played, oldest first
};

// A target is sure where the child's chance of solving it, over the summand
// counts it can be dealt with, is at least kSure, and within reach from kBusy.
inline constexpr double kSure = 0.9;
inline constexpr double kBusy = 0.5;

double targetChance(const ChildRating& child, const ItemRatings& items, int target);

struct AbilityOnDay {
    QDate day;
    double ability = 0;
};
Growth growthOf(const ItemRatings& items, const ChildRating& child, const std::vector<AbilityOnDay>& days);

// "zeker tot 8, bezig met 9 en 10"; "nog niet gespeeld" before any answer.
QString standingText(const Growth& growth);
// The words are in the language of the game (the Dutch ones are the source).
// "8, 9 en 10"
QString numbersText(const std::vector<int>& numbers);
// The same with three or more numbers in a row as one run: "2–9, 12 en 14".
QString runsText(const std::vector<int>& numbers);
// "11 met drie getallen"
QString sumText(const Item& item);

} // namespace adaptive
