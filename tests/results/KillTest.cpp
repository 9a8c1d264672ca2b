// A game killed at any moment (kill -9) while it writes exercises: the file
// stays sound, and what is missing is at most the exercise just finished.
#include "ResultsTestUtil.h"
#include "results/Database.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

const QString kHelper = QStringLiteral(RESULTS_HELPER_PATH);

QString readLine(QProcess& p) {
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(20000))
            return QString();
    }
    return QString::fromUtf8(p.readLine()).trimmed();
}

TEST(Kills, LoseAtMostTheExerciseJustFinishedAndNeverTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    std::mt19937 rng(19);
    constexpr int kRounds = 16;
    constexpr int kPerRound = 30;
    int next = 1;
    int lostTheLast = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // 0: as soon as the store is made, while it opens the file.
        const int killAfter = std::uniform_int_distribution<int>(0, kPerRound - 1)(rng);
        QProcess game;
        game.start(kHelper, {QStringLiteral("write"), path, QString::number(next), QString::number(kPerRound)});
        ASSERT_TRUE(game.waitForStarted());
        ASSERT_EQ(readLine(game), QStringLiteral("ready"));
        int lastQueued = next - 1;
        for (int i = 0; i < killAfter; ++i) {
            const QString line = readLine(game);
            ASSERT_FALSE(line.isEmpty());
            lastQueued = line.toInt();
        }
        // A moment somewhere in the write of the next exercise, or after it.
        // Not a wait: the check below holds at any moment.
        const qint64 spinNs = std::uniform_int_distribution<qint64>(0, 8'000'000)(rng);
        QElapsedTimer spin;
        spin.start();
        while (spin.nsecsElapsed() < spinNs) {
        }
        game.kill();
        ASSERT_TRUE(game.waitForFinished(20000));
        // What it said before it died.
        for (const QByteArray& line : game.readAllStandardOutput().split('\n'))
            if (line.trimmed().toInt() > 0)
                lastQueued = line.trimmed().toInt();

        results::Database db(path);
        ASSERT_TRUE(db.open(1000).ok());
        EXPECT_EQ(db.integrityCheck(), QStringLiteral("ok"));
        QSqlQuery q(db.connection());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT uid FROM exercise ORDER BY id")));
        int kept = 0;
        while (q.next())
            ASSERT_EQ(q.value(0).toString(), resultstest::exerciseId(++kept)) << "a gap after " << kept - 1;
        // The one queued last may be lost; one queued but not yet announced may be kept.
        EXPECT_GE(kept, lastQueued - 1);
        EXPECT_LE(kept, lastQueued + 1);
        if (kept == lastQueued - 1)
            ++lostTheLast;
        // The summaries were written in the same transactions as the exercises.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT count(*), coalesce(sum(ending = 0), 0) FROM exercise")));
        ASSERT_TRUE(q.next());
        const results::Statistics st = db.statistics(std::nullopt);
        EXPECT_EQ(st.total.exercises + st.total.stopped, q.value(0).toInt());
        EXPECT_EQ(st.total.solved, q.value(1).toInt());
        q.finish();
        next = kept + 1;
    }
    EXPECT_GT(next, kRounds * 5) << "the rounds wrote little";
    RecordProperty("rounds_that_lost_the_last_exercise", lostTheLast);
}

} // namespace
