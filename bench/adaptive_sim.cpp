// Simulated children playing at their own level and in the two fixed ranges,
// side by side, with a fixed seed (docs/measurements.md, "Practice at the
// child's level"). Each child has a chance of solving each sum that follows
// its skill for that sum; answering a sum near its level raises that skill
// most. Prints the share solved over exercises 21..100 and the exercises
// needed until every target 2..20 is solved with a chance of at least 0.9.
//   adaptive_sim [children per kind, default 1000] [peak of learning, default 0.7; 0: one half, symmetric]
#include "adaptive/Ratings.h"
#include "game/Targets.h"
#include "host/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using adaptive::Item;
using adaptive::kItems;

// The learner model's constants (their reasons: docs/measurements.md).
struct Learner {
    static constexpr double kBase = -2.2;        // true difficulty of 2 = 1 + 1
    static constexpr double kPerTarget = 0.32;   // each step of the target
    static constexpr double kPerSummand = 0.65;  // each hidden summand beyond two
    static constexpr double kItemSpread = 0.3;   // the child's own ease or trouble with one sum
    static constexpr double kChildSpread = 0.3;  // children of one kind differ
    static constexpr double kLearnItem = 0.12;   // skill on the sum answered, at the best distance
    static constexpr double kLearnNear = 0.04;   // on the sums one target away, same summands
    static constexpr double kLearnAll = 0.006;   // on every sum
    static constexpr double kLearnWidth = 0.25;  // how far from the peak an answer still teaches
    static constexpr int kCap = 6000;            // exercises after which a child counts as not there
};
// The chance at which an answer teaches most; 0 stands for the symmetric
// model, 4p(1 - p), whose peak is one half.
double learnPeak = 0.7;

struct Kind {
    const char* name;
    double start;
};
constexpr Kind kKinds[] = {{"zwak", -1.5}, {"gemiddeld", 0.0}, {"sterk", 1.5}};

double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

struct Child {
    double general = 0;
    std::array<double, kItems> own{}; // per sum: the child's own offset, grows with practice
    std::array<double, kItems> truth{};

    Child(double start, std::mt19937_64& rng) {
        std::normal_distribution<double> spread(0, Learner::kItemSpread), childSpread(0, Learner::kChildSpread);
        general = start + childSpread(rng);
        for (int i = 0; i < kItems; ++i) {
            const Item item = adaptive::itemAt(i);
            truth[size_t(i)] = Learner::kBase + Learner::kPerTarget * (item.target - 2) +
                               Learner::kPerSummand * (item.summands - 2) + spread(rng);
        }
    }
    double chance(int i) const { return logistic(general + own[size_t(i)] - truth[size_t(i)]); }
    // Practice moves the skill most near the child's level: where the sum is
    // solved often enough to be worked out and not so often that it is
    // known; far too hard or far too easy teaches little.
    void practise(int i) {
        const double p = chance(i);
        const double off = (p - learnPeak) / Learner::kLearnWidth;
        const double gain = learnPeak > 0 ? std::exp(-off * off) : 4 * p * (1 - p);
        own[size_t(i)] += Learner::kLearnItem * gain;
        const Item item = adaptive::itemAt(i);
        for (const int t : {item.target - 1, item.target + 1})
            if (const int j = adaptive::itemIndex(t, item.summands); j >= 0)
                own[size_t(j)] += Learner::kLearnNear * gain;
        general += Learner::kLearnAll * gain;
    }
    // Every target 2..20 solved with a chance of at least 0.9, over the
    // summand counts it can be dealt with.
    bool knowsAll() const {
        for (int t = 2; t <= 20; ++t) {
            double sum = 0;
            int n = 0;
            for (int k = 2; k <= 4; ++k)
                if (const int i = adaptive::itemIndex(t, k); i >= 0)
                    sum += chance(i), ++n;
            if (sum / n < 0.9)
                return false;
        }
        return true;
    }
};

struct Played {
    int solved21to100 = 0;
    int exercisesToKnowAll = Learner::kCap; // kCap: not within the cap
};

using Chooser = std::function<Item(int n, const Child&, host::Random&)>;
using Told = std::function<void(const Item&, bool, std::int64_t)>;

Played play(Child child, host::Random& random, std::mt19937_64& rng, const Chooser& chooser, const Told& told) {
    Played o;
    std::uniform_real_distribution<double> u(0, 1);
    std::normal_distribution<double> jitter(0, 600);
    for (int n = 1; n <= Learner::kCap; ++n) {
        const Item item = chooser(n, child, random);
        const int i = adaptive::itemIndex(item.target, item.summands);
        const double p = child.chance(i);
        const bool solved = u(rng) < p;
        const std::int64_t ms = solved ? std::int64_t(std::max(800.0, 1500 + 8000 * (1 - p) + jitter(rng))) : 3000;
        if (told)
            told(item, solved, ms);
        child.practise(i);
        if (n >= 21 && n <= 100)
            o.solved21to100 += solved;
        if (n % 5 == 0 && child.knowsAll()) {
            o.exercisesToKnowAll = n;
            break;
        }
    }
    return o;
}

Item randomRange(game::Level level, host::Random& random) {
    const game::TargetDraw d = game::makeTarget(level, random);
    return {d.target, d.summandCount};
}

struct Figures {
    double share = 0;      // solved over exercises 21..100
    double meanToAll = 0;  // exercises until every target is known
    double medianToAll = 0;
    double notThere = 0;   // share of children not there within the cap
};

template <typename MakeChooser> Figures run(const Kind& kind, int children, std::uint64_t seed, MakeChooser make) {
    std::mt19937_64 rng(seed);
    host::Random random;
    random.seedForTesting(seed);
    Figures f;
    std::vector<int> toAll;
    long solved = 0;
    for (int c = 0; c < children; ++c) {
        Child child(kind.start, rng);
        auto [chooser, told] = make();
        const Played o = play(child, random, rng, chooser, told);
        solved += o.solved21to100;
        toAll.push_back(o.exercisesToKnowAll);
        f.notThere += o.exercisesToKnowAll >= Learner::kCap;
    }
    f.share = double(solved) / (80.0 * children);
    double sum = 0;
    for (int n : toAll)
        sum += n;
    f.meanToAll = sum / children;
    std::sort(toAll.begin(), toAll.end());
    f.medianToAll = toAll[toAll.size() / 2];
    f.notThere /= children;
    return f;
}

// The practice at the child's level, from a new child on sums rated as at a first start.
std::pair<Chooser, Told> adaptivePlay() {
    auto items = std::make_shared<adaptive::ItemRatings>(adaptive::priorItems());
    auto rating = std::make_shared<adaptive::ChildRating>(adaptive::newChild(*items));
    Chooser choose = [items, rating](int, const Child&, host::Random& random) {
        return adaptive::choose(*rating, *items, random);
    };
    Told told = [items, rating](const Item& item, bool solved, std::int64_t ms) {
        adaptive::update(*rating, *items,
                         {item.target, item.summands, solved ? adaptive::Result::Solved : adaptive::Result::NotSolved, ms});
    };
    return {choose, told};
}

std::pair<Chooser, Told> fixedRange(game::Level level) {
    return {[level](int, const Child&, host::Random& random) { return randomRange(level, random); }, {}};
}

// The first range until exercise switchAt, then the second.
std::pair<Chooser, Told> switchedAt(int switchAt) {
    return {[switchAt](int n, const Child&, host::Random& random) {
                return randomRange(n < switchAt ? game::Level::UpTo10 : game::Level::From10To20, random);
            },
            {}};
}

// A grown-up who sees the child know every target up to 10 and switches then.
std::pair<Chooser, Told> switchedWhenReady() {
    auto switched = std::make_shared<bool>(false);
    return {[switched](int, const Child& child, host::Random& random) {
                if (!*switched) {
                    bool ready = true;
                    for (int t = 2; t <= 10 && ready; ++t)
                        for (int k = 2; k <= 4; ++k)
                            if (const int i = adaptive::itemIndex(t, k); i >= 0 && child.chance(i) < 0.9)
                                ready = false;
                    *switched = ready;
                }
                return randomRange(*switched ? game::Level::From10To20 : game::Level::UpTo10, random);
            },
            {}};
}

} // namespace

int main(int argc, char** argv) {
    const int children = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    if (argc > 2)
        learnPeak = std::atof(argv[2]);
    constexpr std::uint64_t kSeed = 20261217;
    std::printf("%d simulated children per kind, seed %llu, at most %d exercises each, learning peak %s\n\n",
                children, static_cast<unsigned long long>(kSeed), Learner::kCap,
                learnPeak > 0 ? std::to_string(learnPeak).c_str() : "4p(1-p)");
    std::printf("%-10s %-34s %8s %10s %10s %8s\n", "kind", "play", "21..100", "mean", "median", "not");
    for (const Kind& kind : kKinds) {
        const auto line = [&](const char* what, const Figures& f) {
            std::printf("%-10s %-34s %8.3f %10.0f %10.0f %7.1f%%\n", kind.name, what, f.share, f.meanToAll,
                        f.medianToAll, 100 * f.notThere);
        };
        const Figures own = run(kind, children, kSeed, adaptivePlay);
        line("op jouw niveau", own);
        if (std::getenv("ADAPTIVE_ONLY"))
            continue;
        line("tussen 1 en 10", run(kind, children, kSeed, [] { return fixedRange(game::Level::UpTo10); }));
        line("tussen 10 en 20", run(kind, children, kSeed, [] { return fixedRange(game::Level::From10To20); }));
        // The best single moment to switch, found on a fifth of the children.
        int best = 0;
        double bestMean = 1e18;
        for (int at = 25; at <= 1500; at += 25) {
            const Figures f = run(kind, std::max(1, children / 5), kSeed + 1, [at] { return switchedAt(at); });
            if (f.meanToAll < bestMean)
                bestMean = f.meanToAll, best = at;
        }
        const std::string switched = "1..10, then 10..20 at " + std::to_string(best);
        const Figures atBest = run(kind, children, kSeed, [best] { return switchedAt(best); });
        line(switched.c_str(), atBest);
        const Figures ready = run(kind, children, kSeed, switchedWhenReady);
        line("1..10, 10..20 once 2..10 known", ready);
        const double better = std::min(atBest.meanToAll, ready.meanToAll);
        std::printf("%-10s adaptive / best random range play: %.2f\n\n", kind.name, own.meanToAll / better);
    }
    return 0;
}
