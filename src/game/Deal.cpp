/*
 * Deals one exercise: a suit, then for each card a filler and a placement pattern, each from a
 * fresh reseed; card 9's pattern places the summands last.
 */
#include "game/Deal.h"

#include "host/Random.h"

namespace game {

QChar suitLetter(int suitNumber) {
    static constexpr char kLetters[] = {'K', 'S', 'H', 'R'};
    // Maps 1..4 to the four letters; other numbers wrap, so 5 gives 'K' and 0 gives 'R'.
    return QLatin1Char(kLetters[(suitNumber - 1) & 3]);
}

Deal dealCards(int target, const std::array<int, 4>& summands, host::Random& random) {
    Deal deal;
    random.reseed();
    deal.suit = suitLetter(random.range(4));
    for (int card = 0; card < kCards; ++card) {
        random.reseed();
        int filler = random.range(10);
        while (filler == target)
            filler = random.range(10);
        deal.values[card] = filler;

        random.reseed();
        const int pattern = random.range(4);
        // A later turn can overwrite an earlier summand with its filler, but card 9's pattern puts
        // every summand in use in place last.
        const auto& places = kPlacementPatterns[pattern - 1];
        for (int s = 0; s < 4; ++s) {
            // Summand1 and Summand2 are always in use; 3 and 4 only when > 0.
            if (s < 2 || summands[s] > 0)
                deal.values[places[s]] = summands[s];
        }
        deal.lastPattern = pattern;
    }
    return deal;
}

QString faceFile(const QString& programFolder, QChar suit, int value) {
    return programFolder + QStringLiteral("/Beeld/") + suit + QString::number(value) + QStringLiteral(".gif");
}

} // namespace game
