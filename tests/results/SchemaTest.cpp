// The file itself: its schema version and upgrades, its journal, and who may
// read it.
#include "ResultsTestUtil.h"
#include "SameFigures.h"
#include "results/Database.h"
#include "results/Store.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using results::Database;
using results::ExerciseRecord;
using results::Statistics;
using results::Store;

namespace {

int modeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// SQL on the file from outside the store, as another program would.
QVariant sql(const QString& path, const QStringList& statements) {
    QVariant last;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema-test"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements) {
            EXPECT_TRUE(q.exec(s)) << s.toStdString();
            last = q.next() ? q.value(0) : QVariant();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("schema-test"));
    return last;
}

std::unique_ptr<Store> storeAt(const QString& path) {
    Store::Options options;
    options.path = path;
    return std::make_unique<Store>(options);
}

void play(Store& store, int count, int seed = 1) {
    std::mt19937 rng(seed);
    for (int n = 1; n <= count; ++n) {
        const QString child = n % 3 ? QStringLiteral("Sanne") : QStringLiteral("Bram");
        store.record(resultstest::playedExercise(rng, n, child, QStringLiteral("s%1").arg(n / 40),
                                                 resultstest::dutchTime(n / 50, 9, n % 60)));
    }
    store.waitForWrites();
}

TEST(Schema, ANewFileCarriesItsVersionKeepsAJournalAndIsTheUsersAlone) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/Telkiran"));
    const QString path = folder + QStringLiteral("/results.sqlite");
    {
        auto store = storeAt(path);
        play(*store, 3);
        EXPECT_EQ(store->status().state, results::StoreState::Ok);
        // While the game runs, the journal files are there, as private as the file.
        EXPECT_EQ(modeOf(path), 0600);
        EXPECT_EQ(modeOf(path + QStringLiteral("-wal")), 0600);
        EXPECT_EQ(modeOf(path + QStringLiteral("-shm")), 0600);
    }
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("data"))), 0700);
    EXPECT_EQ(sql(path, {"PRAGMA user_version"}).toInt(), Database::kVersion);
    EXPECT_EQ(sql(path, {"PRAGMA journal_mode"}).toString(), QStringLiteral("wal"));
    EXPECT_EQ(sql(path, {"SELECT count(*) FROM exercise"}).toInt(), 3);
}

TEST(Schema, AFileOthersCouldReadBecomesTheUsersAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    play(*storeAt(path), 1);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    play(*storeAt(path), 2);
    EXPECT_EQ(modeOf(path), 0600);
}

// What version 4 brought: the summands, and the practice's ratings beside them.
const char* const kNoRatings[] = {"ALTER TABLE exercise DROP COLUMN summands", "DROP TABLE rating_item",
                                  "DROP TABLE rating_child", "DROP TABLE rating_day",
                                  "DELETE FROM meta WHERE key LIKE 'ratings%'"};

// A file of an older version, made from a new one by taking away what came after.
struct Older {
    const char* name;
    QStringList downgrade;
};

class OlderFile : public ::testing::TestWithParam<Older> {};

TEST_P(OlderFile, IsUpgradedWithTheExercisesItHoldsAndTheirMarks) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    Statistics before, beforeBram;
    QStringList waiting;
    {
        auto store = storeAt(path);
        play(*store, 400, 2);
        before = store->statistics();
        beforeBram = store->statistics(QStringLiteral("Bram"));
        // Half of them reached the classroom server.
        QStringList sent;
        for (const ExerciseRecord& e : store->pendingForServer(1000))
            (sent.size() < 200 ? sent : waiting) << e.id;
        store->markSent(sent);
        store->waitForWrites();
    }
    sql(path, GetParam().downgrade);
    auto store = storeAt(path);
    const Statistics after = store->statistics();
    EXPECT_EQ(store->status().state, results::StoreState::Ok);
    EXPECT_EQ(sql(path, {"PRAGMA user_version"}).toInt(), Database::kVersion);
    resultstest::expectSameFigures(after, before);
    resultstest::expectSameFigures(store->statistics(QStringLiteral("Bram")), beforeBram);
    QStringList pending;
    for (const ExerciseRecord& e : store->pendingForServer(1000))
        pending << e.id;
    EXPECT_EQ(pending, waiting);
    // And it goes on counting, and marking.
    std::mt19937 rng(9);
    store->record(resultstest::playedExercise(rng, 1000, QStringLiteral("Bram"), QStringLiteral("new"),
                                              resultstest::dutchTime(30, 9, 0)));
    const Statistics more = store->statistics(QStringLiteral("Bram"));
    EXPECT_EQ(more.total.exercises + more.total.stopped,
              beforeBram.total.exercises + beforeBram.total.stopped + 1);
    store->markRefused({waiting.first()});
    store->markSent(waiting.mid(1));
    EXPECT_EQ(store->pendingForServer(10).size(), 1u) << "only the new one";
}

INSTANTIATE_TEST_SUITE_P(
    Versions, OlderFile,
    ::testing::Values(
        // Version 4 did not keep the summands, and had no ratings.
        Older{"Four", {kNoRatings[0], kNoRatings[1], kNoRatings[2], kNoRatings[3], kNoRatings[4],
                       "PRAGMA user_version = 4"}},
        // Version 3 made the child keys by another rule (see below).
        Older{"Three", {kNoRatings[0], kNoRatings[1], kNoRatings[2], kNoRatings[3], kNoRatings[4],
                        "PRAGMA user_version = 3"}},
        // Version 2 had no refusals by the classroom server.
        Older{"Two", {kNoRatings[0], kNoRatings[1], kNoRatings[2], kNoRatings[3], kNoRatings[4],
                      "ALTER TABLE exercise DROP COLUMN refused_ms", "PRAGMA user_version = 2"}},
        // Version 1 had the exercises but no summaries either.
        Older{"One",
              {kNoRatings[0], kNoRatings[1], kNoRatings[2], kNoRatings[3], kNoRatings[4],
               "ALTER TABLE exercise DROP COLUMN refused_ms", "DROP TABLE day_summary", "DROP TABLE target_summary",
               "DROP TABLE solve_time", "PRAGMA user_version = 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Version 3 kept a child's key case-folded, where the classroom server
// lower-cases it: the upgrade makes the keys again, and the child is found by
// either spelling the server would call the same child.
TEST(Schema, AnUpgradeMakesTheChildKeysAgainByTheServersRule) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    {
        auto store = storeAt(path);
        std::mt19937 rng(4);
        store->record(resultstest::playedExercise(rng, 1, QStringLiteral("Νίκος"), QStringLiteral("s"),
                                                  resultstest::dutchTime(0, 9, 0)));
        store->waitForWrites();
    }
    ASSERT_EQ(sql(path, {"SELECT key FROM child"}).toString(), QStringLiteral("νίκος"));
    // As version 3 wrote it: the final sigma folded.
    sql(path, {"UPDATE child SET key = 'νίκοσ'", kNoRatings[0], kNoRatings[1], kNoRatings[2], kNoRatings[3],
               kNoRatings[4], "PRAGMA user_version = 3"});
    auto store = storeAt(path);
    const Statistics found = store->statistics(QStringLiteral("νίκος\t"));
    EXPECT_EQ(found.total.exercises + found.total.stopped, 1);
    EXPECT_EQ(store->status().state, results::StoreState::Ok);
    EXPECT_EQ(sql(path, {"PRAGMA user_version"}).toInt(), Database::kVersion);
    EXPECT_EQ(sql(path, {"SELECT key FROM child"}).toString(), QStringLiteral("νίκος"));
}

// Case folding left a capital I with dot as it was, so version 3 could hold
// "İlayda" and "ilayda" as two children, whose keys the rule makes one: the
// upgrade keeps both children and their exercises apart rather than fail.
TEST(Schema, AnUpgradeKeepsTwoChildrenWhoseNewKeysWouldMeet) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    {
        auto store = storeAt(path);
        std::mt19937 rng(5);
        store->record(resultstest::playedExercise(rng, 1, QStringLiteral("ilayda"), QStringLiteral("s"),
                                                  resultstest::dutchTime(0, 9, 0)));
        store->record(resultstest::playedExercise(rng, 1, QStringLiteral("Other"), QStringLiteral("s"),
                                                  resultstest::dutchTime(0, 9, 5)));
        store->record(resultstest::playedExercise(rng, 1, QStringLiteral("Other"), QStringLiteral("s"),
                                                  resultstest::dutchTime(0, 9, 6)));
        store->waitForWrites();
    }
    // The second child as version 3 wrote it: its own key, a dotted capital kept.
    sql(path, {kNoRatings[0], kNoRatings[1], kNoRatings[2], kNoRatings[3], kNoRatings[4], "PRAGMA user_version = 3"});
    sql(path, {"UPDATE child SET key = 'İlayda', name = 'İlayda' WHERE id = (SELECT max(id) FROM child)"});
    sql(path, {"UPDATE child SET key = 'ilayda' WHERE id = (SELECT min(id) FROM child)"});
    ASSERT_EQ(sql(path, {"SELECT count(*) FROM child"}).toInt(), 2);
    auto store = storeAt(path);
    const Statistics first = store->statistics(QStringLiteral("ilayda"));
    EXPECT_EQ(first.total.exercises + first.total.stopped, 1);
    EXPECT_EQ(store->status().state, results::StoreState::Ok) << store->status().message.toStdString();
    EXPECT_EQ(sql(path, {"PRAGMA user_version"}).toInt(), Database::kVersion);
    EXPECT_EQ(sql(path, {"SELECT count(*) FROM child"}).toInt(), 2);
}

// Files the store must not change: made by a newer game, or not the game's.
struct Foreign {
    const char* what;
    QStringList make;
    results::StoreState state;
    const char* says;
};

class ForeignFile : public ::testing::TestWithParam<Foreign> {};

TEST_P(ForeignFile, IsLeftAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    sql(path, GetParam().make);
    const QByteArray bytes = bytesOf(path);
    {
        auto store = storeAt(path);
        play(*store, 2);
        EXPECT_EQ(store->status().state, GetParam().state);
        EXPECT_TRUE(store->status().message.contains(QString::fromUtf8(GetParam().says)))
            << store->status().message.toStdString();
        EXPECT_TRUE(store->knownChildren().isEmpty());
    }
    EXPECT_EQ(bytesOf(path), bytes);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.bad"}).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignFile,
    ::testing::Values(Foreign{"newer", {"CREATE TABLE exercise (x)", "PRAGMA application_id = 1416326258", "PRAGMA user_version = 99"},
                              results::StoreState::TooNew, "nieuwere versie van Telkiran"},
                      Foreign{"another_program", {"CREATE TABLE contacts (name, phone)", "INSERT INTO contacts VALUES ('a', 'b')"},
                              results::StoreState::Unavailable, "geen resultatenbestand"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
