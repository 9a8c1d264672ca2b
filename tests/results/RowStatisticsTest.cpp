// The figures computed from rows, as the grown-ups' view computes them from a
// classroom server's exercises: the same as the local record's summaries on
// the same exercises, for all children and for each.
#include "ResultsTestUtil.h"
#include "SameFigures.h"
#include "results/RowStatistics.h"
#include "results/Store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using results::ExerciseRecord;
using results::ExerciseRows;
using results::Statistics;

namespace {

// A class's week on one computer: children who play on some days only, two
// sessions on some days, names typed in other spellings, days with only
// stopped exercises, and slow ones past a minute.
std::vector<ExerciseRecord> aWeek() {
    // A fixed seed makes the same week on every run, so a failed comparison can be repeated
    // exactly.
    std::mt19937 rng(21);
    std::vector<ExerciseRecord> played;
    const QStringList children{"Sanne", "Bram", "Noor", "Ayşe"};
    int n = 0;
    for (int day = 0; day < 7; ++day) {
        for (const QString& child : children) {
            // About one child in four skips each day, so the children's days played differ.
            if (std::bernoulli_distribution(0.25)(rng))
                continue;
            const int sessions = std::uniform_int_distribution<int>(1, 2)(rng);
            for (int s = 0; s < sessions; ++s) {
                // The second session types the name lower-cased with a space on each side, so each
                // child's figures are spread over two spellings.
                const QString typed = s == 1 ? QStringLiteral(" %1 ").arg(child.toLower()) : child;
                const QString session = QStringLiteral("%1-%2-%3").arg(child).arg(day).arg(s);
                // The first session starts at nine and the second at thirteen, at a random minute.
                QDateTime at = resultstest::dutchTime(day, 9 + 4 * s, int(rng() % 60));
                // One to fifteen exercises per session; n runs over the whole week, so every
                // exercise id is unique.
                for (int i = std::uniform_int_distribution<int>(1, 15)(rng); i > 0; --i) {
                    ExerciseRecord r = resultstest::playedExercise(rng, ++n, typed, session, at);
                    // The fourth day holds only stopped exercises, a day with attempts and nothing
                    // finished.
                    if (day == 3)
                        r.ending = results::Ending::Stopped;
                    // Every 17th exercise that was solved takes over a minute: n = 34 gives 60000
                    // + 997 * 34 = 93898 ms.
                    if (n % 17 == 0 && r.ending == results::Ending::Solved)
                        r.durationMs = 60'000 + 997 * n;
                    // The next exercise begins 1.5 s after this one ends, so the exercises follow
                    // each other in time without overlapping.
                    at = at.addMSecs(r.durationMs + 1500);
                    played.push_back(r);
                }
            }
        }
    }
    return played;
}

class RowStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        results::Store::Options options;
        options.path = dir.filePath(QStringLiteral("results.sqlite"));
        store = std::make_unique<results::Store>(options);
        for (const ExerciseRecord& r : aWeek())
            store->record(r);
        // Waits for every queued write, so each test reads the whole week.
        store->waitForWrites();
    }
    QTemporaryDir dir;
    std::unique_ptr<results::Store> store;
};

TEST_F(RowStatistics, AgreeWithTheLocalRecordsFigures) {
    results::StoreRows rows(*store);
    // No child (all of them), an exact name, upper case, lower case with a trailing space, and a
    // name no exercise has.
    for (const std::optional<QString>& child :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("Sanne")),
          std::optional<QString>(QStringLiteral("BRAM")), std::optional<QString>(QStringLiteral("ayşe ")),
          std::optional<QString>(QStringLiteral("Noor")), std::optional<QString>(QStringLiteral("Niemand"))}) {
        SCOPED_TRACE(child.value_or(QStringLiteral("all children")).toStdString());
        const Statistics local = store->statistics(child);
        // Starts as Failed, so the Ok check below proves statisticsOf set it.
        ExerciseRows::Status status = ExerciseRows::Status::Failed;
        const Statistics fromRows = results::statisticsOf(rows, child, &status);
        EXPECT_EQ(status, ExerciseRows::Status::Ok);
        resultstest::expectSameFigures(fromRows, local);
    }
    const Statistics all = results::statisticsOf(rows);
    // These guard against an agreement over empty figures: the week must hold stopped exercises,
    // solved ones with a median, and a last session.
    EXPECT_GT(all.total.stopped, 0);
    ASSERT_TRUE(all.total.medianSolveMs);
    EXPECT_FALSE(all.lastSession.empty());
}

// Rows that fail as a server out of reach does.
class UnreachableRows : public ExerciseRows {
public:
    // Hands over one exercise before failing, so the test below shows that rows already taken are
    // dropped when the source fails.
    Status forEachExercise(const results::RowFilter&, const std::function<void(const ExerciseRecord&)>& take) override {
        // Half a class's rows, then the connection goes.
        std::mt19937 rng(2);
        take(resultstest::playedExercise(rng, 1, QStringLiteral("Sanne"), QStringLiteral("s"),
                                         resultstest::dutchTime(0, 9, 0)));
        return Status::Unreachable;
    }
    QString errorText() const override { return QStringLiteral("server closed the connection unexpectedly"); }
};

TEST(RowStatisticsOfAFailure, AreEmptyAndSayWhy) {
    UnreachableRows rows;
    // Starts as Ok, so the check below proves the failure was reported.
    ExerciseRows::Status status = ExerciseRows::Status::Ok;
    const Statistics st = results::statisticsOf(rows, std::nullopt, &status);
    EXPECT_EQ(status, ExerciseRows::Status::Unreachable);
    EXPECT_EQ(st.total.exercises + st.total.stopped, 0);
    EXPECT_TRUE(st.days.empty());
    EXPECT_TRUE(st.lastSession.empty());
}

TEST_F(RowStatistics, TheExportThroughRowsIsTheStoresOwn) {
    const QString own = dir.filePath(QStringLiteral("own.csv"));
    const QString throughRows = dir.filePath(QStringLiteral("rows.csv"));
    ASSERT_TRUE(store->exportCsv(own).ok);
    results::StoreRows rows(*store);
    const results::ExportResult exported = results::exportCsv(rows, throughRows);
    ASSERT_TRUE(exported.ok) << exported.error.toStdString();
    // The week holds well over a hundred exercises, so the byte comparison below covers many rows.
    EXPECT_GT(exported.exercises, 100);
    QFile a(own), b(throughRows);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // Rows that fail leave no file behind.
    UnreachableRows failing;
    const QString none = dir.filePath(QStringLiteral("none.csv"));
    // The error reported is the rows' own errorText, and no partial file is left.
    const results::ExportResult failed = results::exportCsv(failing, none);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, failing.errorText());
    EXPECT_FALSE(QFile::exists(none));
}

} // namespace
