// The store as the game, the grown-ups' view and the server's sender use it:
// what goes in comes out whole, names find their child, and the figures of
// the view agree with the exercises counted one by one.
#include "ResultsTestUtil.h"
#include "results/ChildKey.h"
#include "results/Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using results::Ending;
using results::ExerciseRecord;
using results::Statistics;
using results::Store;
using resultstest::dutchTime;
using resultstest::playedExercise;

namespace {

// Each test gets its own empty temporary folder. open() builds a Store on results.sqlite inside
// it, so a second open() in the same test reopens the same file, which is how the tests check what
// survives a restart.
class StoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("results.sqlite")); }
    // A unique_ptr lets a test end the store with reset() or a closing brace before opening the
    // file again.
    std::unique_ptr<Store> open() {
        Store::Options options;
        options.path = path();
        return std::make_unique<Store>(options);
    }
};

// began is compared as epoch milliseconds and as UTC offset apart, because two QDateTimes with
// different offsets but the same instant compare equal with ==. The second check makes the stored
// offset itself come back.
void expectSame(const ExerciseRecord& a, const ExerciseRecord& b) {
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.sessionId, b.sessionId);
    EXPECT_EQ(a.child, b.child);
    EXPECT_EQ(a.began.toMSecsSinceEpoch(), b.began.toMSecsSinceEpoch());
    EXPECT_EQ(a.began.offsetFromUtc(), b.began.offsetFromUtc());
    EXPECT_EQ(a.level, b.level);
    EXPECT_EQ(a.timed, b.timed);
    EXPECT_EQ(a.target, b.target);
    EXPECT_EQ(a.cards, b.cards);
    EXPECT_EQ(a.suit, b.suit);
    // ASSERT stops this helper before the loop, so a shorter picks list is never indexed past its
    // end.
    ASSERT_EQ(a.picks.size(), b.picks.size());
    for (size_t i = 0; i < a.picks.size(); ++i) {
        // Streaming i names the failing pick in the message.
        EXPECT_EQ(a.picks[i].card, b.picks[i].card) << i;
        EXPECT_EQ(a.picks[i].value, b.picks[i].value) << i;
        EXPECT_EQ(a.picks[i].afterMs, b.picks[i].afterMs) << i;
    }
    EXPECT_EQ(a.ending, b.ending);
    EXPECT_EQ(a.durationMs, b.durationMs);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.computer, b.computer);
}

// Keeps the records' order, so comparing two lists checks the order as well as the membership.
QStringList idsOf(const std::vector<ExerciseRecord>& records) {
    QStringList ids;
    for (const ExerciseRecord& r : records)
        ids << r.id;
    return ids;
}

// One record with every field set to a value that is easy to lose: quoting characters, a summer
// offset, milliseconds, and numbers beyond 32 bits. It is written, the store is closed, and the
// record is read back through both the sender's path and the view's path.
TEST_F(StoreTest, KeepsEveryFieldOfAnExercise) {
    ExerciseRecord r;
    r.id = QStringLiteral("6f1c2f3e-8a4b-4c5d-9e6f-7a8b9c0d1e2f");
    r.sessionId = QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    // A double quote, a semicolon and non-ASCII letters: anything that quotes, splits or encodes
    // text carelessly would change this name.
    r.child = QStringLiteral("Zoë \"Z\"; ü");
    // Summer time, with milliseconds, on a day whose offset differs from winter.
    r.began = QDateTime(QDate(2025, 6, 30), QTime(23, 59, 58, 765), Qt::OffsetFromUTC, 7200);
    r.level = game::Level::From10To20;
    r.timed = true;
    r.target = 17;
    r.summandCount = 3;
    r.cards = {10, 7, 1, 9, 3, 3, 8, 2, 6, 5};
    r.suit = QLatin1Char('k');
    // The second and third picks repeat card index 1. The last afterMs, 5'000'000'000, is above
    // 2'147'483'647, so a 32-bit column would not hold it.
    r.picks = {{0, 10, 1234}, {1, 7, 2500}, {1, 7, 300000}, {9, 5, 5'000'000'000LL}};
    r.ending = Ending::Overshot;
    // Also above the 32-bit range, like the last pick's afterMs.
    r.durationMs = 5'000'000'100LL;
    r.points = 0;
    r.computer = QStringLiteral("lokaal-12");
    {
        // The inner block ends this store before the second open(), so the record must already be
        // in the file.
        auto store = open();
        store->record(r);
    }
    auto store = open();
    const std::vector<ExerciseRecord> pending = store->pendingForServer(10);
    ASSERT_EQ(pending.size(), 1u);
    expectSame(pending[0], r);
    // The statistics for the record's own child carry its session as lastSession, holding just
    // this record.
    const Statistics st = store->statistics(r.child);
    ASSERT_EQ(st.lastSession.size(), 1u);
    expectSame(st.lastSession[0], r);

    // No picks, no suit, no computer: empty comes back empty.
    ExerciseRecord bare = r;
    // A new id, because a record whose id is already kept is ignored (see the next test).
    bare.id = QStringLiteral("6f1c2f3e-8a4b-4c5d-9e6f-000000000000");
    bare.picks.clear();
    bare.suit = QChar();
    bare.computer.clear();
    bare.ending = Ending::Stopped;
    store->record(bare);
    const std::vector<ExerciseRecord> both = store->pendingForServer(10);
    ASSERT_EQ(both.size(), 2u);
    // Both records began at the same moment. The test expects the one recorded second to come
    // second.
    expectSame(both[1], bare);
}

TEST_F(StoreTest, AnIdKeptBeforeIsIgnoredAndCountedOnce) {
    auto store = open();
    // A fixed seed makes playedExercise produce the same exercise on every run.
    std::mt19937 rng(3);
    const ExerciseRecord r = playedExercise(rng, 1, QStringLiteral("Sanne"), QStringLiteral("s1"), dutchTime(0, 9, 0));
    ExerciseRecord again = r;
    again.points = 99; // a resend never changes what was kept
    store->record(r);
    store->record(again);
    const Statistics st = store->statistics();
    // Both counts are added because playedExercise may end an exercise as stopped, and stopped
    // ones are not in exercises.
    EXPECT_EQ(st.total.exercises + st.total.stopped, 1);
    const std::vector<ExerciseRecord> kept = store->pendingForServer(10);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].points, r.points);
}

// Six exercises one minute apart, numbered 1..6. exerciseId(n) is the id of the exercise made with
// number n.
TEST_F(StoreTest, SendsOldestFirstAndEachOnce) {
    auto store = open();
    std::mt19937 rng(4);
    for (int n = 1; n <= 6; ++n)
        store->record(playedExercise(rng, n, QStringLiteral("Sanne"), QStringLiteral("s1"), dutchTime(0, 9, n)));
    using resultstest::exerciseId;
    // A limit of 2 gives the two oldest, in order.
    EXPECT_EQ(idsOf(store->pendingForServer(2)), (QStringList{exerciseId(1), exerciseId(2)}));
    // Arrivals out of order, and one the store never had.
    store->markSent({exerciseId(3), exerciseId(1), QStringLiteral("unknown")});
    // 1 and 3 are gone whatever order they were marked in, and the unknown id changed nothing.
    EXPECT_EQ(idsOf(store->pendingForServer(10)), (QStringList{exerciseId(2), exerciseId(4), exerciseId(5), exerciseId(6)}));
    store->markSent({exerciseId(2), exerciseId(4), exerciseId(5), exerciseId(6)});
    EXPECT_TRUE(store->pendingForServer(10).empty());
    // Recorded after everything else was sent. After the restart only this one is pending, so the
    // sent marks were kept in the file.
    store->record(playedExercise(rng, 7, QStringLiteral("Sanne"), QStringLiteral("s1"), dutchTime(0, 9, 7)));
    store.reset();
    store = open();
    EXPECT_EQ(idsOf(store->pendingForServer(10)), QStringList{exerciseId(7)});
}

TEST_F(StoreTest, ARefusedExerciseIsKeptButOfferedNoMore) {
    std::mt19937 rng(6);
    using resultstest::exerciseId;
    {
        auto store = open();
        // Counts commits as the store reports them.
        QSignalSpy recorded(store.get(), &Store::exerciseRecorded);
        for (int n = 1; n <= 4; ++n)
            store->record(playedExercise(rng, n, QStringLiteral("Sanne"), QStringLiteral("s1"), dutchTime(0, 9, n)));
        store->waitForWrites();
        // The signal is delivered only once the event loop runs, hence processEvents after
        // waitForWrites.
        QCoreApplication::processEvents();
        EXPECT_EQ(recorded.count(), 4) << "each commit is told, for the classroom server's sender";
        // Exercises 1 and 3 are refused. Marking 3 sent afterwards must not make it count as plain
        // sent.
        store->markRefused({exerciseId(1), exerciseId(3)});
        store->markSent({exerciseId(3)}); // refused stays refused
    }
    auto store = open();
    // Read after a restart, so the refused marks come from the file.
    EXPECT_EQ(idsOf(store->pending(10)), (QStringList{exerciseId(2), exerciseId(4)}));
    const Statistics st = store->statistics();
    // The four exercises include the refused ones.
    EXPECT_EQ(st.total.exercises + st.total.stopped, 4) << "kept here all the same";
}

TEST_F(StoreTest, ATypedNameFindsItsChildWhateverItsCaseAndEndBlanks) {
    const struct {
        const char* typed;
        int minute;
    } plays[] = {{"Sanne", 0}, {"Bram", 1}, {" sanne ", 2}, {"Ayşe", 3}, {"SANNE\t", 4}, {"bram", 5}, {"AYŞE", 6}};
    std::mt19937 rng(5);
    {
        auto store = open();
        QSignalSpy changed(store.get(), &Store::knownChildrenChanged);
        int n = 0;
        for (const auto& play : plays) {
            const QString name = QString::fromUtf8(play.typed);
            store->startSession(QStringLiteral("s%1").arg(n), name, dutchTime(0, 9, play.minute));
            // Each exercise begins 30 seconds into its minute, after its session started.
            store->record(playedExercise(rng, ++n, name, QStringLiteral("s%1").arg(n), dutchTime(0, 9, play.minute, 30)));
        }
        store->waitForWrites();
        // The latest spelling of each child, the one who played last first.
        EXPECT_EQ(store->knownChildren(), (QStringList{"AYŞE", "bram", "SANNE\t"}));
        QCoreApplication::processEvents(); // what the store's thread posted
        ASSERT_FALSE(changed.isEmpty());
        // The last signal carries the same list that knownChildren returns.
        EXPECT_EQ(changed.last().at(0).toStringList(), (QStringList{"AYŞE", "bram", "SANNE\t"}));
        // The key ignores case and blanks at either end, so these two spellings are one child.
        EXPECT_EQ(results::childKey(QStringLiteral(" Sanne\t")), results::childKey(QStringLiteral("sANNE")));
        const Statistics sanne = store->statistics(QStringLiteral("sanne"));
        // All three of Sanne's spellings count under the lower-case name.
        EXPECT_EQ(sanne.total.exercises + sanne.total.stopped, 3);
    }
    // Known from the file at the next start.
    auto store = open();
    store->waitForWrites();
    // Reopened, the store gives the two most recent of the three names, read back from the file.
    EXPECT_EQ(store->knownChildren(2), (QStringList{"AYŞE", "bram"}));
}

// dutchTime(i / 5, 9, i) puts names 0..4 on day 0, 5..9 on day 1 and 10..14 on day 2, so Kind 14
// is the latest. Of fifteen names, the twelve newest are 14 down to 3, and Kind 0, 1 and 2 drop
// out.
TEST_F(StoreTest, KnowsTwelveNamesMostRecentFirst) {
    auto store = open();
    for (int i = 0; i < 15; ++i)
        store->startSession(QStringLiteral("s%1").arg(i), QStringLiteral("Kind %1").arg(i), dutchTime(i / 5, 9, i));
    store->waitForWrites();
    QStringList expected;
    for (int i = 14; i >= 3; --i)
        expected << QStringLiteral("Kind %1").arg(i);
    EXPECT_EQ(store->knownChildren(), expected);
}

// What the view shows, counted one exercise at a time.
struct Counted {
    // A stopped exercise still adds its day, so days can include a day with nothing but stopped
    // exercises.
    std::set<QDate> days;
    int exercises = 0, solved = 0, stopped = 0;
    std::vector<qint64> solveTimes;
    void add(const ExerciseRecord& r) {
        days.insert(r.began.date());
        // Stopped exercises are counted apart and never enter exercises or solveTimes.
        if (r.ending == Ending::Stopped) {
            ++stopped;
            return;
        }
        ++exercises;
        if (r.ending == Ending::Solved) {
            ++solved;
            solveTimes.push_back(r.durationMs);
        }
    }
    // For an even count this takes the lower of the two middle values: with times {10, 20, 30,
    // 40}, (4 - 1) / 2 = 1 gives 20. With three times it takes index 1, the true middle.
    std::optional<qint64> median() const {
        if (solveTimes.empty())
            return std::nullopt;
        std::vector<qint64> sorted = solveTimes;
        std::sort(sorted.begin(), sorted.end());
        return sorted[(sorted.size() - 1) / 2];
    }
};

void expectTally(const results::Tally& t, const Counted& c, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(t.exercises, c.exercises);
    EXPECT_EQ(t.solved, c.solved);
    EXPECT_EQ(t.stopped, c.stopped);
    // ASSERT here means the median is only dereferenced when both sides have one.
    ASSERT_EQ(t.medianSolveMs.has_value(), c.median().has_value());
    if (c.median()) // counted in buckets 100 ms wide: off by half a bucket at most
        EXPECT_LE(std::abs(*t.medianSolveMs - *c.median()), 50) << *t.medianSolveMs << " " << *c.median();
}

// Recomputes every figure of a Statistics from the played records by brute force and compares each
// tally, day and target with what the store reports.
void expectStatistics(const Statistics& st, const std::vector<ExerciseRecord>& played, const std::string& what) {
    SCOPED_TRACE(what);
    // There are three levels, and two clock states indexed by the bool timed, so false is 0 and
    // true is 1.
    Counted total, perLevel[3], perClock[2];
    std::map<QDate, Counted> perDay;
    std::map<int, Counted> perTarget;
    for (const ExerciseRecord& r : played) {
        total.add(r);
        perLevel[results::levelIndex(r.level)].add(r);
        perClock[r.timed].add(r);
        perDay[r.began.date()].add(r);
        // Targets leave out stopped exercises, so a stopped one never counts as an attempt.
        if (r.ending != Ending::Stopped)
            perTarget[r.target].add(r);
    }
    // daysPlayed counts the days of stopped exercises too, but the day list below keeps only days
    // with a non-stopped exercise.
    EXPECT_EQ(st.daysPlayed, int(total.days.size()));
    expectTally(st.total, total, "total");
    for (int i = 0; i < 3; ++i)
        expectTally(st.perLevel[size_t(i)], perLevel[i], "level " + std::to_string(i + 1));
    for (int i = 0; i < 2; ++i)
        expectTally(st.perClock[size_t(i)], perClock[i], "clock " + std::to_string(i));
    std::vector<results::DayTally> days;
    // std::map iterates dates in ascending order, so the store's days are expected oldest first.
    for (const auto& [day, c] : perDay)
        if (c.exercises > 0)
            days.push_back({day, c.exercises, c.solved});
    ASSERT_EQ(st.days.size(), days.size());
    for (size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(st.days[i].day, days[i].day);
        EXPECT_EQ(st.days[i].exercises, days[i].exercises);
        EXPECT_EQ(st.days[i].solved, days[i].solved);
    }
    ASSERT_EQ(st.targets.size(), perTarget.size());
    size_t i = 0;
    // Likewise, targets are expected in ascending order.
    for (const auto& [target, c] : perTarget) {
        const results::TargetTally& t = st.targets[i++];
        EXPECT_EQ(t.target, target);
        EXPECT_EQ(t.attempts, c.exercises);
        EXPECT_EQ(t.solved, c.solved);
        // Stopped is 0 because targets never hold stopped exercises.
        results::Tally asTally{t.attempts, t.solved, 0, t.medianSolveMs};
        expectTally(asTally, c, "target " + std::to_string(target));
    }
}

// Random play over 12 days for three children: each child skips a day with chance 0.3 and
// otherwise plays 1 to 25 exercises in one session that day.
TEST_F(StoreTest, FiguresOfTheViewAgreeWithTheExercisesCountedOneByOne) {
    auto store = open();
    std::mt19937 rng(11);
    const QStringList children{"Sanne", "Bram", "Noor"};
    std::vector<ExerciseRecord> played;
    std::map<QString, std::vector<ExerciseRecord>> perChild;
    std::map<QString, QString> lastSession;
    int n = 0;
    for (int day = 0; day < 12; ++day) {
        for (const QString& child : children) {
            if (std::bernoulli_distribution(0.3)(rng))
                continue; // not every child plays every day
            const QString session = QStringLiteral("%1-%2").arg(child).arg(day);
            // The session starts between 08:00 and 15:59, at a random minute.
            QDateTime at = dutchTime(day, 8 + int(rng() % 8), int(rng() % 60));
            store->startSession(session, child, at);
            const int count = std::uniform_int_distribution<int>(1, 25)(rng);
            for (int i = 0; i < count; ++i) {
                ExerciseRecord r = playedExercise(rng, ++n, child, session, at);
                // Each exercise begins 1.5 s after the previous one ends, so times rise within a
                // session.
                at = at.addMSecs(r.durationMs + 1500);
                store->record(r);
                played.push_back(r);
                perChild[child].push_back(r);
            }
            lastSession[child] = session;
        }
    }
    // About 12 × 3 × 0.7 × 13 ≈ 330 are expected, so more than 200 checks that the figures rest on
    // a fair amount of data.
    ASSERT_GT(played.size(), 200u);
    expectStatistics(store->statistics(), played, "all children");
    for (const QString& child : children) {
        // The upper-case name must find the child recorded in mixed case.
        const Statistics st = store->statistics(child.toUpper());
        expectStatistics(st, perChild[child], child.toStdString());
        std::vector<ExerciseRecord> last;
        for (const ExerciseRecord& r : perChild[child])
            if (r.sessionId == lastSession[child])
                last.push_back(r);
        // The last session is that child's latest session id, with its exercises in the order they
        // were recorded.
        EXPECT_EQ(idsOf(st.lastSession), idsOf(last));
    }
    const Statistics all = store->statistics();
    ASSERT_FALSE(all.lastSession.empty());
    // For all children, the last session ends with the very last exercise played.
    EXPECT_EQ(all.lastSession.back().id, played.back().id);
    // A name that never played gives no days.
    EXPECT_TRUE(store->statistics(QStringLiteral("Niemand")).days.empty());
}

// Three days in which Sanne and then Bram each play a ten-exercise session. Afterwards only Bram's
// 30 exercises are expected anywhere.
TEST_F(StoreTest, ForgettingAChildLeavesTheOthersWhole) {
    auto store = open();
    std::mt19937 rng(12);
    std::vector<ExerciseRecord> bram;
    int n = 0;
    for (int day = 0; day < 3; ++day) {
        for (const QString child : {"Sanne", "Bram"}) {
            store->startSession(child + QString::number(day), child, dutchTime(day, 9, 0));
            for (int i = 0; i < 10; ++i) {
                const ExerciseRecord r =
                    playedExercise(rng, ++n, child, child + QString::number(day), dutchTime(day, 9, i + 1));
                store->record(r);
                if (child == QLatin1String("Bram"))
                    bram.push_back(r);
            }
        }
    }
    // The leading blank and lower case still find Sanne.
    EXPECT_TRUE(store->forgetChild(QStringLiteral(" sanne")));
    EXPECT_EQ(store->knownChildren(), QStringList{"Bram"});
    EXPECT_EQ(store->statistics(QStringLiteral("Sanne")).total.exercises, 0);
    expectStatistics(store->statistics(), bram, "all after forgetting");
    expectStatistics(store->statistics(QStringLiteral("Bram")), bram, "Bram");
    // The exercises waiting for the server are Bram's alone, in the order they were recorded.
    EXPECT_EQ(idsOf(store->pendingForServer(100)), idsOf(bram));
    // Forgetting a name the store never had still returns true.
    EXPECT_TRUE(store->forgetChild(QStringLiteral("Niemand")));
}

// A folder where the file should be, taken away while the game plays: what
// waited in memory is written, up to the newest keptInMemory.
TEST_F(StoreTest, KeepsWritesInMemoryUntilTheFileCanTakeThem) {
    // A folder in the place of the file, so the store cannot open it.
    ASSERT_TRUE(QDir().mkdir(path()));
    Store::Options options;
    options.path = path();
    // Retries every 50 ms, keeping at most five writes waiting.
    options.retryMs = 50;
    options.keptInMemory = 5;
    Store store(options);
    QSignalSpy spy(&store, &Store::statusChanged);
    std::mt19937 rng(13);
    // Eight exercises arrive while the file is unavailable. Only the newest five, 8 - 5 + 1 = 4
    // through 8, are expected to reach the file.
    for (int n = 1; n <= 8; ++n)
        store.record(playedExercise(rng, n, QStringLiteral("Sanne"), QStringLiteral("s"), dutchTime(0, 9, n)));
    store.waitForWrites();
    EXPECT_EQ(store.status().state, results::StoreState::Unavailable);
    // With the folder gone, a later retry can create the file.
    ASSERT_TRUE(QDir().rmdir(path()));
    // This loops because statusChanged may report other states before Ok.
    while (store.status().state != results::StoreState::Ok)
        ASSERT_TRUE(spy.wait(10000)) << "never written";
    QStringList newest;
    for (int n = 4; n <= 8; ++n)
        newest << resultstest::exerciseId(n);
    EXPECT_EQ(idsOf(store.pendingForServer(10)), newest);
}

// The game opens its record once the splash is on screen: until then the
// store costs no thread; whatever comes first opens it, and nothing is lost.
TEST_F(StoreTest, AStoreOpenedLaterOpensAtOpenOrItsFirstWriteOrRead) {
    const QDateTime began = dutchTime(0, 9, 0);
    struct Case {
        const char* what;
        std::function<void(Store&)> first;
        bool opens;
    };
    // Each case makes one first call on a store opened later and says whether that call should
    // start its thread.
    const Case cases[] = {
        {"open()", [](Store& s) { s.open(); }, true},
        {"a write", [&](Store& s) { s.startSession(QStringLiteral("s1"), QStringLiteral("Roos"), began); }, true},
        {"a read", [](Store& s) { s.statistics(); }, true},
        {"what memory answers", [](Store& s) { s.status(), s.knownChildren(); }, false},
    };
    for (const Case& c : cases) {
        // A folder of its own per case, so no case finds another's file.
        QTemporaryDir folder;
        Store::Options options;
        options.path = folder.filePath(QStringLiteral("results.sqlite"));
        options.openLater = true;
        Store store(options);
        EXPECT_FALSE(store.threadStarted()) << c.what;
        c.first(store);
        EXPECT_EQ(store.threadStarted(), c.opens) << c.what;
        // A write after the first call, including in the case that did not open the store, must
        // still reach the file.
        store.startSession(QStringLiteral("s2"), QStringLiteral("Bram"), began.addSecs(60));
        store.waitForWrites();
        EXPECT_TRUE(store.knownChildren().contains(QStringLiteral("Bram"))) << c.what;
    }
    // Without openLater the thread starts in the constructor.
    EXPECT_TRUE(open()->threadStarted()) << "by default at once";
}

TEST_F(StoreTest, SaysWhenItIsReady) {
    auto store = open();
    QSignalSpy spy(store.get(), &Store::statusChanged);
    // The Ok status is only expected once the opening has finished.
    store->waitForWrites();
    EXPECT_EQ(store->status().state, results::StoreState::Ok);
    EXPECT_TRUE(store->status().message.isEmpty());
    QCoreApplication::processEvents(); // what the store's thread posted
    ASSERT_FALSE(spy.isEmpty());
    // The signal's argument carries the same StoreStatus the store reports.
    EXPECT_EQ(spy.last().at(0).value<results::StoreStatus>().state, results::StoreState::Ok);
}

} // namespace
