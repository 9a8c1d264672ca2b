/*
 * Elo-style rating of a child and of 52 sums. itemIndex and itemAt map between a sum and its slot.
 * After each ending, update moves both ratings by K times the surprise, and K fades with answer
 * counts. It also keeps a short list of recent misses. choose either revisits one of those misses
 * or picks at random among the sums whose chance of solving lies nearest kAim. The chance of
 * solving is the expected score divided by the child's usual solved score.
 */
#include "adaptive/Ratings.h"

#include "host/Random.h"

#include <algorithm>
#include <cmath>

namespace adaptive {

namespace {

using C = Constants;

// Items in the order 2..18 with two summands, 3..20 with three, 4..20 with four.
constexpr int kFirstOfCount[] = {0, 17, 35};

double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// Falls linearly from first to steady over `over` answers, then stays steady; for example,
// childK(10) = 0.25 + 0.55 * 0.5 = 0.525.
double fading(double first, double steady, int answers, int over) {
    const double left = std::max(0.0, 1.0 - double(answers) / over);
    return steady + (first - steady) * left;
}

void forget(ChildRating& child, int item) {
    auto& m = child.misses;
    const auto end = std::remove_if(m.begin(), m.end(), [item](const Miss& x) { return x.item == item; });
    // Slots freed by remove_if are reset to empty Miss values (item -1), so the empty slots always
    // sit after the used ones.
    std::fill(end, m.end(), Miss{});
}

void remember(ChildRating& child, int item) {
    forget(child, item);
    auto& m = child.misses;
    // The newest last; the oldest makes room.
    auto free = std::find_if(m.begin(), m.end(), [](const Miss& x) { return x.item < 0; });
    // When the list is full, the entries shift left, dropping the oldest at the front, and the
    // newest takes the last slot.
    if (free == m.end()) {
        std::move(m.begin() + 1, m.end(), m.begin());
        free = m.end() - 1;
    }
    *free = {item, child.answers};
}

} // namespace

int itemIndex(int target, int summands) {
    // Rejecting target > 9 * summands caps sums with two summands at 18; for example, itemIndex(5,
    // 3) = 17 + 5 - 3 = 19.
    if (summands < 2 || summands > 4 || target < summands || target > 20 || target > 9 * summands)
        return -1;
    return kFirstOfCount[summands - 2] + target - summands;
}

Item itemAt(int index) {
    for (int count = 4; count >= 2; --count)
        if (index >= kFirstOfCount[count - 2])
            return {index - kFirstOfCount[count - 2] + count, count};
    // A negative index matches no count and yields an empty Item.
    return {};
}

double expectedScore(double ability, double difficulty) { return logistic(ability - difficulty); }

double chanceOfSolving(const ChildRating& child, double difficulty) {
    // The expected score includes the speed discount, so dividing by the usual solved score
    // recovers the plain chance; it is capped at 1.
    return std::min(1.0, expectedScore(child.ability, difficulty) / child.solvedScore);
}

double scoreOf(const Answer& answer) {
    if (answer.result != Result::Solved)
        return 0;
    // Example: 5000 ms gives a share of 0.5, so the score is 1 - 0.3 * 0.5 = 0.85.
    const double share = std::clamp(double(answer.durationMs) / C::kSpeedLimitMs, 0.0, 1.0);
    return 1.0 - C::kSpeedWeight * share;
}

double childK(int answers) { return fading(C::kChildKFirst, C::kChildKSteady, answers, C::kChildKAnswers); }

double itemK(int answers) { return fading(C::kItemKFirst, C::kItemKSteady, answers, C::kItemKAnswers); }

ItemRatings priorItems() {
    ItemRatings items;
    for (int i = 0; i < kItems; ++i) {
        const Item item = itemAt(i);
        items[size_t(i)].difficulty =
            C::kPriorBase + C::kPriorPerTarget * (item.target - 2) + C::kPriorPerSummand * (item.summands - 2);
    }
    return items;
}

ChildRating newChild(const ItemRatings& items) {
    ChildRating child;
    child.solvedScore = C::kSolvedScoreFirst;
    const double first = items[size_t(itemIndex(C::kFirstTarget, 2))].difficulty;
    const double expected = C::kAim * child.solvedScore;
    // The log-odds puts the expected score on the first sum at kAim * solvedScore = 0.595, so that
    // the chance of solving it equals kAim.
    child.ability = first + std::log(expected / (1.0 - expected));
    return child;
}

void update(ChildRating& child, ItemRatings& items, const Answer& answer) {
    // An out-of-range target changes nothing, not even lastTarget.
    if (answer.target < 2 || answer.target > 20)
        return;
    child.lastTarget = answer.target;
    if (answer.result == Result::Stopped)
        return;
    const double score = scoreOf(answer);
    if (answer.result == Result::Solved)
        child.solvedScore += C::kSolvedScoreRate * (score - child.solvedScore);
    const int index = itemIndex(answer.target, answer.summands);
    if (index < 0) {
        // The summands are not known: the target's sums together.
        double sum = 0;
        int n = 0;
        for (int count = 2; count <= 4; ++count) {
            if (const int i = itemIndex(answer.target, count); i >= 0) {
                sum += expectedScore(child.ability, items[size_t(i)].difficulty);
                ++n;
            }
        }
        // Any target from 2 to 20 has at least one valid count, so n is never 0 here. The misses
        // and the sums stay unchanged.
        child.ability += childK(child.answers) * (score - sum / n);
        ++child.answers;
        return;
    }
    ItemRating& item = items[size_t(index)];
    const double surprise = score - expectedScore(child.ability, item.difficulty);
    // Both from the ratings before this answer.
    const double kChild = childK(child.answers), kItem = itemK(item.answers);
    child.ability += kChild * surprise;
    item.difficulty -= kItem * surprise;
    ++item.answers;
    ++child.answers;
    if (answer.result == Result::Solved)
        forget(child, index);
    else
        remember(child, index);
}

Item choose(const ChildRating& child, const ItemRatings& items, host::Random& random) {
    // A sum missed lately, once others came between, while it is not far out of reach.
    if (random.draw() < C::kReviewChance) {
        for (const Miss& m : child.misses) {
            if (m.item < 0 || child.answers - m.atAnswer < C::kReviewAfter)
                continue;
            const Item item = itemAt(m.item);
            if (item.target != child.lastTarget &&
                chanceOfSolving(child, items[size_t(m.item)].difficulty) >= C::kReviewFloor)
                return item;
        }
    }
    struct Near {
        double distance;
        int item;
    };
    std::array<Near, kItems> near{};
    int n = 0;
    for (int i = 0; i < kItems; ++i) {
        if (itemAt(i).target == child.lastTarget)
            continue;
        near[size_t(n++)] = {std::abs(chanceOfSolving(child, items[size_t(i)].difficulty) - C::kAim), i};
    }
    std::sort(near.begin(), near.begin() + n,
              [](const Near& a, const Near& b) { return a.distance < b.distance || (a.distance == b.distance && a.item < b.item); });
    int candidates = 0;
    while (candidates < n && near[size_t(candidates)].distance <= C::kBand)
        ++candidates;
    // At least kFewestNear candidates are kept even when few lie inside the band, but never more
    // than n.
    candidates = std::min(n, std::max(candidates, C::kFewestNear));
    // Clamped so that the pick stays within the candidates.
    const int pick = std::min(candidates - 1, int(random.draw() * candidates));
    return itemAt(near[size_t(pick)].item);
}

} // namespace adaptive
