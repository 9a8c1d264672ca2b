// A school year of a class at one computer, as exercises: the generator of
// the benchmark's database and the benchmark's own new exercises.
#pragma once

#include "results/ExerciseRecord.h"

#include <QDateTime>
#include <QStringList>

#include <random>

namespace resultsbench {

inline const QStringList& classNames() {
    static const QStringList names{"Sanne", "Bram", "Noor",  "Daan", "Emma",  "Lucas", "Julia", "Sem",  "Tess",
                                   "Finn",  "Zoë",  "Levi",  "Mila", "Luuk",  "Sara",  "Milan", "Eva",  "Jesse",
                                   "Lotte", "Thijs", "Fleur", "Ruben", "Isa", "Mees",  "Yara"};
    return names;
}

// A version 4 UUID from the generator, so a run can be made again.
inline QString uuid(std::mt19937_64& rng) {
    const quint64 a = (rng() & 0xffffffffffff0fffULL) | 0x4000ULL;
    const quint64 b = (rng() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(a >> 32, 8, 16, QLatin1Char('0'))
        .arg((a >> 16) & 0xffff, 4, 16, QLatin1Char('0'))
        .arg(a & 0xffff, 4, 16, QLatin1Char('0'))
        .arg(b >> 48, 4, 16, QLatin1Char('0'))
        .arg(b & 0xffffffffffffULL, 12, 16, QLatin1Char('0'));
}

// One exercise as a child plays it: the range grows over the year, four in
// ten against the clock, most solved in a few seconds.
inline results::ExerciseRecord exercise(std::mt19937_64& rng, const QString& child, const QString& session,
                                        const QDateTime& began, double partOfYear) {
    using results::Ending;
    results::ExerciseRecord r;
    r.id = uuid(rng);
    r.sessionId = session;
    r.child = child;
    r.began = began;
    const bool high = std::bernoulli_distribution(0.2 + 0.6 * partOfYear)(rng);
    r.level = high ? game::Level::From10To20 : game::Level::UpTo10;
    r.timed = std::bernoulli_distribution(0.4)(rng);
    r.target = high ? std::uniform_int_distribution<int>(10, 20)(rng) : std::uniform_int_distribution<int>(2, 10)(rng);
    r.summandCount = r.target > 18 ? 3 : r.target < 4 ? 2 : 2 + int(rng() % 3);
    for (int& c : r.cards)
        c = std::uniform_int_distribution<int>(1, 10)(rng);
    r.suit = QChar(u"hrsk"[rng() % 4]);
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    r.ending = roll < 66 ? Ending::Solved : roll < 86 ? Ending::Overshot : roll < 99 ? Ending::TimeUp : Ending::Stopped;
    if (r.ending == Ending::TimeUp && !r.timed)
        r.ending = Ending::Overshot;
    std::lognormal_distribution<double> pause(7.2, 0.5); // about 1.3 s between picks
    const int picks = r.ending == Ending::TimeUp ? int(rng() % 3) : 1 + int(rng() % 3);
    qint64 at = 0;
    for (int i = 0; i < picks; ++i) {
        at += qint64(pause(rng));
        const int card = int(rng() % 10);
        r.picks.push_back({card, r.cards[size_t(card)], at});
    }
    r.durationMs = r.ending == Ending::TimeUp ? 10'000 : at + 150;
    if (r.timed && r.durationMs > 10'000)
        r.durationMs = 10'000, r.ending = Ending::TimeUp;
    r.points = r.ending == Ending::Solved ? 1 + high + r.timed : 0;
    return r;
}

} // namespace resultsbench
