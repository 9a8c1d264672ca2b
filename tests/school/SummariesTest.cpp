// The figures of the grown-ups' view from the classroom server's summaries,
// as the game's own record has them for the same exercises; and the
// summaries built once from the exercises a server already held.
#include "../results/ResultsTestUtil.h"
#include "../results/SameFigures.h"
#include "results/ClassroomServer.h"
#include "results/ServerSender.h"
#include "results/Store.h"
#include "school/SchoolTestSupport.h"

#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using results::ExerciseRecord;
using testsupport::PostgresServer;

namespace {

// A class's fortnight: some children on some days only, two sessions on
// some days, names typed in other spellings, a day of stopped exercises
// only, slow ones past one and past ten minutes, and a computer west of UTC
// whose evening is the next day in UTC.
std::vector<ExerciseRecord> aFortnight() {
    std::mt19937 rng(29);
    std::vector<ExerciseRecord> played;
    const QStringList children{"Sanne", "Bram", "Noor", "Ayşe", "Tim"};
    int n = 0;
    for (int day = 0; day < 14; ++day) {
        for (const QString& child : children) {
            if (std::bernoulli_distribution(0.3)(rng))
                continue;
            const int sessions = std::uniform_int_distribution<int>(1, 2)(rng);
            for (int s = 0; s < sessions; ++s) {
                const QString typed = s == 1 ? QStringLiteral(" %1 ").arg(child.toLower()) : child;
                const QString session = schooltest::uuidFor(QStringLiteral("%1-%2-%3").arg(child).arg(day).arg(s));
                QDateTime at = resultstest::dutchTime(day, 9 + 4 * s, int(rng() % 60));
                if (child == u"Tim")
                    at = QDateTime(at.date(), QTime(22, 30), Qt::OffsetFromUTC, -5 * 3600);
                for (int i = std::uniform_int_distribution<int>(1, 12)(rng); i > 0; --i) {
                    ExerciseRecord r = resultstest::playedExercise(rng, ++n, typed, session, at);
                    if (day == 3)
                        r.ending = results::Ending::Stopped;
                    if (n % 17 == 0 && r.ending == results::Ending::Solved)
                        r.durationMs = 60'000 + 997 * n;
                    if (n % 41 == 0 && r.ending == results::Ending::Solved)
                        r.durationMs = 700'000;
                    at = at.addMSecs(r.durationMs + 1500);
                    played.push_back(r);
                }
            }
        }
    }
    return played;
}

class Summaries : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        ASSERT_TRUE(server.start() && server.createClassroom({QStringLiteral("s")})) << server.error().toStdString();
        results::Store::Options options;
        options.path = dir.filePath(QStringLiteral("results.sqlite"));
        store = std::make_unique<results::Store>(options);
        for (const ExerciseRecord& r : aFortnight())
            store->record(r);
        store->waitForWrites();
        results::SenderOptions sending;
        sending.database = server.connectionString(PostgresServer::computersLogin(QStringLiteral("s")),
                                                   PostgresServer::computersPassword(QStringLiteral("s")));
        sending.batchSize = 37;
        results::ServerSender sender(*store, sending);
        sender.start();
        ASSERT_TRUE(schooltest::waitUntil([&] { return store->pending(10).empty(); }));
        sender.stop();
    }

    // Every figure, for the class and for each child as a grown-up may type it.
    void expectTheSameFigures() {
        results::ClassroomReader teacher(server.connectionString(PostgresServer::teacherLogin(QStringLiteral("s")),
                                                                 PostgresServer::teacherPassword(QStringLiteral("s"))));
        for (const std::optional<QString>& child :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("Sanne")),
              std::optional<QString>(QStringLiteral("BRAM")), std::optional<QString>(QStringLiteral("ayşe ")),
              std::optional<QString>(QStringLiteral("Tim")), std::optional<QString>(QStringLiteral("Niemand"))}) {
            SCOPED_TRACE(child.value_or(QStringLiteral("the class")).toStdString());
            results::Statistics fromServer;
            ASSERT_EQ(teacher.statistics(child, &fromServer), results::ExerciseRows::Reading::Ok)
                << teacher.errorText().toStdString();
            results::Statistics local = store->statistics(child);
            for (ExerciseRecord& e : local.lastSession)
                e.id = QUuid::fromString(e.id).toString(QUuid::WithoutBraces);
            for (ExerciseRecord& e : fromServer.lastSession)
                e.id = QUuid::fromString(e.id).toString(QUuid::WithoutBraces);
            resultstest::expectSameFigures(fromServer, local);
            if (!child)
                EXPECT_GT(fromServer.total.stopped, 0);
        }
    }

    QTemporaryDir dir;
    PostgresServer server;
    std::unique_ptr<results::Store> store;
};

TEST_F(Summaries, TheServersFiguresAreTheLocalRecordsForTheSameExercises) {
    expectTheSameFigures();
    // Handed in again (a lost confirmation): counted once.
    const std::optional<QString> before =
        server.psql(QStringLiteral("SELECT sum(exercises) FROM telkiran.day_summary"), QStringLiteral("telkiran"));
    results::SenderOptions again;
    again.database = server.connectionString(PostgresServer::computersLogin(QStringLiteral("s")),
                                             PostgresServer::computersPassword(QStringLiteral("s")));
    schooltest::FakePending source;
    for (const ExerciseRecord& r : aFortnight())
        source.add(r);
    results::ServerSender sender(source, again);
    sender.start();
    ASSERT_TRUE(schooltest::waitUntil([&] { return source.waiting() == 0; }));
    sender.stop();
    EXPECT_EQ(server.psql(QStringLiteral("SELECT sum(exercises) FROM telkiran.day_summary"), QStringLiteral("telkiran")),
              before);
    expectTheSameFigures();
}

TEST_F(Summaries, AreBuiltOnceFromTheExercisesOfAServerMadeBeforeThem) {
    // A server of before the summaries: its exercises, and no summaries.
    ASSERT_TRUE(server.psql(QStringLiteral("DELETE FROM telkiran.day_summary; DELETE FROM telkiran.target_summary;"
                                           " DELETE FROM telkiran.solve_time;"),
                            QStringLiteral("telkiran")))
        << server.error().toStdString();
    ASSERT_TRUE(server.psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-summaries.sql"),
                                QStringLiteral("telkiran")))
        << server.error().toStdString();
    expectTheSameFigures();
    // Run again by mistake: the same figures, nothing counted twice.
    ASSERT_TRUE(server.psqlFile(QStringLiteral(TELKIRAN_SOURCE_DIR "/packaging/postgresql/telkiran-summaries.sql"),
                                QStringLiteral("telkiran")))
        << server.error().toStdString();
    expectTheSameFigures();
}

TEST_F(Summaries, OnlyTheTeacherOfTheClassReadsThem) {
    results::ClassroomReader computers(server.connectionString(PostgresServer::computersLogin(QStringLiteral("s")),
                                                               PostgresServer::computersPassword(QStringLiteral("s"))));
    results::Statistics figures;
    EXPECT_EQ(computers.statistics(std::nullopt, &figures), results::ExerciseRows::Reading::NotAllowed);
    EXPECT_EQ(figures.total.exercises, 0);
}

} // namespace
