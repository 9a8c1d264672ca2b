// The ratings kept in the record's file: the same as a replay of the
// exercises, rebuilt when they are not, and gone with a child's results.
#include "adaptive/Ratings.h"
#include "results/Database.h"
#include "results/RatingsTables.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <map>
#include <random>

using results::Database;
using results::ExerciseRecord;

namespace {

// Every exercise of played() goes to one of these three, and expectAsReplayed checks each of them.
const QString kChildren[] = {QStringLiteral("Sanne"), QStringLiteral("Bram"), QStringLiteral("Fenna")};

// Apart from the ids, which are fresh UUIDs at each call, the same count and seed give the same
// exercises.
std::vector<ExerciseRecord> played(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<ExerciseRecord> out;
    const QDateTime start(QDate(2025, 9, 1), QTime(9, 0), Qt::OffsetFromUTC, 7200);
    for (int n = 0; n < count; ++n) {
        ExerciseRecord r;
        r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.child = kChildren[rng() % 3];
        // One session per block of 50 exercise numbers: exercise 120 of Sanne gets "Sanne-2".
        r.sessionId = QStringLiteral("%1-%2").arg(r.child).arg(n / 50);
        r.began = start.addSecs(qint64(n) * 3600 * 7);
        r.level = game::kAllLevels[rng() % 3];
        r.summandCount = 2 + int(rng() % 3);
        // The target always fits its summand count: with 3 summands it is drawn from 3 to min(20,
        // 27) = 20.
        r.target = std::uniform_int_distribution<int>(r.summandCount, std::min(20, 9 * r.summandCount))(rng);
        // Every 17th exercise (0, 17, 34, ...) loses its summand count after its target is drawn,
        // so the replay also meets answers that move only the child.
        if (n % 17 == 0)
            r.summandCount = 0; // kept before the summands were
        const int roll = int(rng() % 10);
        // A roll of 0 to 9: six in ten solved, two overshot, one time up, one stopped.
        r.ending = roll < 6 ? results::Ending::Solved
                   : roll < 8 ? results::Ending::Overshot
                   : roll < 9 ? results::Ending::TimeUp
                              : results::Ending::Stopped;
        r.durationMs = 500 + qint64(rng() % 12000);
        out.push_back(r);
    }
    return out;
}

// The ratings a replay of these exercises gives, in the order kept.
std::map<QString, adaptive::ChildRating> replay(const std::vector<ExerciseRecord>& exercises,
                                                adaptive::ItemRatings& items) {
    // The caller's items are reset to the prior, so the replay starts from the same point as a
    // file with no exercises.
    items = adaptive::priorItems();
    std::map<QString, adaptive::ChildRating> children;
    for (const ExerciseRecord& r : exercises) {
        auto it = children.find(r.child);
        if (it == children.end())
            it = children.emplace(r.child, adaptive::newChild(items)).first;
        adaptive::update(it->second, items, results::ratings::answerOf(r));
    }
    return children;
}

// Misses are compared pairwise by item and by the answer count at which they were missed.
void expectSame(const adaptive::ChildRating& a, const adaptive::ChildRating& b) {
    EXPECT_DOUBLE_EQ(a.ability, b.ability);
    EXPECT_EQ(a.answers, b.answers);
    EXPECT_EQ(a.lastTarget, b.lastTarget);
    EXPECT_DOUBLE_EQ(a.solvedScore, b.solvedScore);
    for (size_t i = 0; i < a.misses.size(); ++i) {
        EXPECT_EQ(a.misses[i].item, b.misses[i].item);
        EXPECT_EQ(a.misses[i].atAnswer, b.misses[i].atAnswer);
    }
}

// The sums' ratings are shared, so every child's snapshot must hold the same items; a child
// without exercises must match a new child made from them.
void expectAsReplayed(Database& db, const std::vector<ExerciseRecord>& exercises) {
    adaptive::ItemRatings items;
    const auto children = replay(exercises, items);
    for (const QString& child : kChildren) {
        SCOPED_TRACE(child.toStdString());
        results::DbResult o;
        const results::ratings::Snapshot s = db.ratings(child, &o);
        ASSERT_TRUE(o.ok()) << o.text.toStdString();
        for (int i = 0; i < adaptive::kItems; ++i) {
            EXPECT_DOUBLE_EQ(s.items[size_t(i)].difficulty, items[size_t(i)].difficulty) << "sum " << i;
            EXPECT_EQ(s.items[size_t(i)].answers, items[size_t(i)].answers) << "sum " << i;
        }
        const auto it = children.find(child);
        expectSame(s.child, it == children.end() ? adaptive::newChild(items) : it->second);
    }
}

// The connection lives in the inner scope so the database and query are gone before removeDatabase
// runs. The result is the first column of the first row, or an invalid QVariant when there is no
// row.
QVariant sqlOn(const QString& path, const QString& statement) {
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ratings-test"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(statement)) << statement.toStdString();
        value = q.next() ? q.value(0) : QVariant();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ratings-test"));
    return value;
}

class RatingsInTheFile : public ::testing::Test {
protected:
    // Every test starts from a fresh file holding the same 600 exercises of seed 26.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        exercises = played(600, 26);
        Database db(path());
        ASSERT_TRUE(db.open(1000).ok());
        for (const ExerciseRecord& r : exercises)
            ASSERT_TRUE(db.record(r).ok()) << [&] { const auto o = db.record(r); return std::to_string(o.kind) + " " + std::to_string(o.code) + " " + o.text.toStdString(); }();
    }
    QString path() const { return dir.filePath(QStringLiteral("results.sqlite")); }
    QTemporaryDir dir;
    std::vector<ExerciseRecord> exercises;
};

} // namespace

TEST_F(RatingsInTheFile, EachKeptExerciseMovesThemAsAReplayWould) {
    Database db(path());
    ASSERT_TRUE(db.open(1000).ok());
    EXPECT_FALSE(db.ratingsRebuiltAtOpen()) << "kept up to date exercise by exercise";
    expectAsReplayed(db, exercises);
    EXPECT_EQ(db.ratings(QStringLiteral("Nieuw")).child.answers, 0) << "a child not seen is new";
}

// Each way the tables can be wrong is found at the next open and replayed.
TEST_F(RatingsInTheFile, DamagedOrOldRatingsAreRebuiltFromTheExercises) {
    const char* const damages[] = {
        "UPDATE meta SET value = 0 WHERE key = 'ratings_version'",
        "DELETE FROM meta WHERE key = 'ratings_version'",
        "UPDATE rating_item SET difficulty = 9e999 WHERE item = 7",
        "UPDATE rating_item SET difficulty = 'zwaar' WHERE item = 3",
        "DELETE FROM rating_item WHERE item = 40",
        "INSERT INTO rating_item VALUES (99, 0.5, 3)",
        "UPDATE rating_child SET ability = 1e300",
        "DROP TABLE rating_child",
        "DROP TABLE rating_item",
        "ALTER TABLE rating_child DROP COLUMN solved_score",
        "ALTER TABLE rating_child DROP COLUMN solved_score; UPDATE meta SET value = 1 WHERE key = 'ratings_version'",
        "UPDATE meta SET value = value - 5 WHERE key = 'ratings_through'",
        "DELETE FROM exercise WHERE id = (SELECT max(id) FROM exercise)",
    };
    // All damages go to the same file with no fresh fixture between them, so each open must cope
    // with the file as the previous open left it.
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        // Statements joined by ';' are run one exec at a time, since one QSqlQuery exec runs a
        // single statement here.
        for (const QString& statement : QString::fromLatin1(damage).split(QLatin1Char(';')))
            sqlOn(path(), statement);
        // The expected list drops its last exercise to match the row deleted from the file.
        if (QByteArray(damage).startsWith("DELETE FROM exercise"))
            exercises.pop_back();
        Database db(path());
        ASSERT_TRUE(db.open(1000).ok());
        EXPECT_TRUE(db.ratingsRebuiltAtOpen());
        expectAsReplayed(db, exercises);
    }
}

TEST_F(RatingsInTheFile, AForgottenChildLeavesNoTraceInThem) {
    Database db(path());
    ASSERT_TRUE(db.open(1000).ok());
    // The name is given in lower case while the records say "Bram", and the expected list then
    // drops "Bram": forgetting matches the name regardless of case.
    ASSERT_TRUE(db.forgetChild(QStringLiteral("bram")).ok());
    std::erase_if(exercises, [](const ExerciseRecord& r) { return r.child == QStringLiteral("Bram"); });
    expectAsReplayed(db, exercises);
    // Only Sanne and Fenna remain, both in the children's ratings and in the per-day rows.
    EXPECT_EQ(sqlOn(path(), QStringLiteral("SELECT count(*) FROM rating_child")).toInt(), 2);
    EXPECT_EQ(sqlOn(path(), QStringLiteral("SELECT count(DISTINCT child_id) FROM rating_day")).toInt(), 2);
}
