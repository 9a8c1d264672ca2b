// Dealing the ten cards: fillers that skip the target, summands placed by patterns.
#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace host {
class Random;
}

namespace game {

inline constexpr int kCards = 10;

// Card index that receives Summand1..Summand4 under pattern 1..4.
inline constexpr std::array<std::array<int, 4>, 4> kPlacementPatterns{{
    {1, 5, 7, 9},
    {2, 7, 4, 0},
    {8, 2, 7, 5},
    {5, 0, 8, 6},
}};

struct Deal {
    QChar suit;                       // 'K', 'S', 'H' or 'R'
    std::array<int, kCards> values{}; // the value each card ends with, 1..10
    int lastPattern = 0;              // the pattern drawn at card 9's turn
};

QChar suitLetter(int suitNumber); // 1..4 -> K, S, H, R

// The whole deal: one suit; at each card's turn a reseed and a filler
// (redrawn while it equals the target), then a reseed and a placement
// pattern whose cards get the summands in use. 21 reseeds in all.
Deal dealCards(int target, const std::array<int, 4>& summands, host::Random& random);

// "K7" -> folder/Beeld/K7.gif
QString faceFile(const QString& programFolder, QChar suit, int value);

} // namespace game
