// The grown-ups' view's controller without a window: the order of its
// requests to a source far away (a late answer for an old pick never
// overwrites a newer one), deleting, the source it gives way to, and what it
// refuses while an export keeps the source busy.
#include "resultsview/ResultsController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using resultsview::ResultsController;
using resultsview::ResultsSource;

namespace {

// What a far source's threads and the test share: each read of figures
// waits until the test lets one through.
struct Shared {
    // Guards every field below; the source's threads and the test take it in turn.
    std::mutex mutex;
    std::condition_variable changed;
    // Reads that may still finish; each finished read takes one.
    int letThrough = 0;
    // A read is added before it waits, so the test can see a read has begun while it is still
    // held.
    std::vector<std::optional<QString>> reads; // the figures asked for, in turn
    QStringList names{QStringLiteral("Noor"), QStringLiteral("Bram")};
    // Names taken out of the list that children() returns.
    QStringList forgotten;
    // Decides what forgetChild returns and whether status() reports Ok.
    bool forgetting = true;
    // When set, status() reports a refusal and readingRefused() returns true.
    bool refusing = false;
    bool exportUntilCancelled = false;

    // Wakes every waiting read. Only as many as n get through, since each lowers letThrough by
    // one.
    void release(int n = 1) {
        const std::lock_guard lock(mutex);
        letThrough += n;
        changed.notify_all();
    }
    // QTest::qWaitFor keeps processing events while it waits, up to 10 seconds.
    bool waitForReads(size_t count) {
        return QTest::qWaitFor(
            [&] {
                const std::lock_guard lock(mutex);
                return reads.size() >= count;
            },
            10'000);
    }
};

// Every copy shares one Shared, so the copy that farReader's maker builds is held by the same gate
// as the test's source.
struct FarSource : ResultsSource {
    explicit FarSource(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    // A large release when any copy ends, so no read stays blocked after its source is gone.
    ~FarSource() override { shared_->release(1000); }

    results::Statistics statistics(const std::optional<QString>& child) override {
        std::unique_lock lock(shared_->mutex);
        shared_->reads.push_back(child);
        // Blocks here, holding no lock, until the test lets a read through.
        shared_->changed.wait(lock, [this] { return shared_->letThrough > 0; });
        --shared_->letThrough;
        results::Statistics st;
        // 40 for all children, 3 for Noor and 5 for any other child, so each answer shows which
        // pick it belongs to.
        st.total.exercises = !child ? 40 : *child == QStringLiteral("Noor") ? 3 : 5;
        return st;
    }
    QStringList children() override {
        const std::lock_guard lock(shared_->mutex);
        QStringList names = shared_->names;
        for (const QString& gone : shared_->forgotten)
            names.removeAll(gone);
        return names;
    }
    results::StoreStatus status() override {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->refusing)
            return {results::StoreState::Unavailable, QStringLiteral("Deze login mag niet lezen.")};
        // The test expects this refusal message as the second argument of forgetFailed.
        return shared_->forgetting ? results::StoreStatus{results::StoreState::Ok, {}}
                                   : results::StoreStatus{results::StoreState::Unavailable, QStringLiteral("De server zegt nee.")};
    }
    bool canExport() const override { return true; }
    // Keeps the source busy until the controller sets the cancel flag, then reports a cancelled
    // export.
    results::ExportResult exportCsv(const QString&, const results::ExportControl& control) override {
        while (!control.cancel->load())
            QThread::msleep(1);
        results::ExportResult done;
        done.cancelled = true;
        return done;
    }
    bool canForget() const override { return true; }
    bool forgetChild(const QString& child) override {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->forgetting)
            shared_->forgotten << child;
        return shared_->forgetting;
    }
    // The maker captures the shared_ptr, so the gate outlives the test's own source if a copy
    // still runs.
    Maker farReader() const override {
        return [shared = shared_] { return std::make_unique<FarSource>(shared); };
    }
    bool readingRefused() const override {
        const std::lock_guard lock(shared_->mutex);
        return shared_->refusing;
    }

    std::shared_ptr<Shared> shared_;
};

// This computer's results, asked right here.
struct NearSource : ResultsSource {
    // Answers at once: 2 for a child and 7 for all, and records each question.
    results::Statistics statistics(const std::optional<QString>& child) override {
        asked.push_back(child);
        results::Statistics st;
        st.total.exercises = child ? 2 : 7;
        return st;
    }
    QStringList children() override { return {QStringLiteral("Sanne")}; }
    results::StoreStatus status() override { return {results::StoreState::Ok, {}}; }
    bool canForget() const override { return true; }
    // The fallback maker copies a NearSource, so questions are recorded in the copy and not in the
    // test's own object.
    std::vector<std::optional<QString>> asked;
};

class ControllerOfAFarSource : public ::testing::Test {
protected:
    // Members are built in this order: the gate, then the source on it, then a controller that
    // holds the source.
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    FarSource source{shared};
    std::unique_ptr<ResultsController> controller = std::make_unique<ResultsController>(source);

    // The controller ends first, then any read still held is let through, then the test waits for
    // source threads to end before the source itself is destroyed.
    void TearDown() override {
        controller.reset();
        shared->release(1000);
        resultsview::SourceThread::waitForThreadsLeft();
    }
    bool readDone() { return QTest::qWaitFor([&] { return !controller->reading(); }, 10'000); }
    // Everything the source's thread has answered so far has been taken.
    bool answersTaken() {
        // A queued call runs after everything posted to the controller before it, so once it has
        // run, every earlier answer has been handled.
        bool handled = false;
        QMetaObject::invokeMethod(controller.get(), [&handled] { handled = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return handled; }, 10'000);
    }
    // start() asks for all children's figures once. One release lets that first read finish.
    void startOnAllChildren() {
        controller->start();
        shared->release();
        ASSERT_TRUE(readDone());
        ASSERT_EQ(controller->figures().total.exercises, 40);
        ASSERT_EQ(controller->names(), (QStringList{"Noor", "Bram"}));
    }
};

// Trace: read 1 (all) is done. Read 2 (Noor) begins and waits. Bram is picked, then Noor's read is
// let through. Read 3 (Bram) begins. Noor's late answer must change nothing, so the figures stay
// at 40 until Bram's 5 arrive.
TEST_F(ControllerOfAFarSource, ALateAnswerForAnOldPickNeverOverwritesTheNewerOne) {
    startOnAllChildren();
    QSignalSpy figures(controller.get(), &ResultsController::figuresChanged);
    ASSERT_TRUE(controller->pick(QStringLiteral("Noor")));
    ASSERT_TRUE(shared->waitForReads(2)); // Noor's read has begun and waits
    ASSERT_TRUE(controller->pick(QStringLiteral("Bram")));
    shared->release(); // Noor's answer comes after Bram was picked
    ASSERT_TRUE(shared->waitForReads(3));
    ASSERT_TRUE(answersTaken());
    EXPECT_EQ(figures.count(), 0) << "Noor's figures were shown";
    EXPECT_EQ(controller->figures().total.exercises, 40);
    EXPECT_EQ(controller->child(), QStringLiteral("Bram"));
    // Bram's read still waits at the gate.
    EXPECT_TRUE(controller->reading());

    shared->release();
    ASSERT_TRUE(readDone());
    EXPECT_EQ(controller->figures().total.exercises, 5);
    EXPECT_EQ(figures.count(), 1);
}

TEST_F(ControllerOfAFarSource, NamesAskedForByAnOvertakenRequestStillCome) {
    startOnAllChildren();
    // Another computer deleted Noor meanwhile; the grown-up reads again and
    // at once picks Bram, whose read overtakes the one that was to bring the names.
    {
        // Noor is deleted behind the controller's back, as another computer would do it.
        const std::lock_guard lock(shared->mutex);
        shared->forgotten << QStringLiteral("Noor");
    }
    controller->refresh();
    ASSERT_TRUE(controller->pick(QStringLiteral("Bram")));
    // Two reads are let through: the refresh's read and Bram's.
    shared->release(2);
    ASSERT_TRUE(readDone());
    // The names from the overtaken refresh still arrive, without Noor.
    EXPECT_EQ(controller->names(), QStringList{"Bram"});
    EXPECT_EQ(controller->child(), QStringLiteral("Bram"));
    EXPECT_EQ(controller->figures().total.exercises, 5);
}

TEST_F(ControllerOfAFarSource, DeletingShowsAllChildrenWithoutTheOneDeleted) {
    startOnAllChildren();
    ASSERT_TRUE(controller->pick(QStringLiteral("Noor")));
    shared->release();
    ASSERT_TRUE(readDone());
    QSignalSpy failed(controller.get(), &ResultsController::forgetFailed);
    // After a deletion that works, the controller reads all children again, and the next release
    // lets that read through.
    ASSERT_TRUE(controller->forget(QStringLiteral("Noor")));
    shared->release();
    ASSERT_TRUE(readDone());
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(controller->names(), QStringList{"Bram"});
    EXPECT_EQ(controller->child(), std::nullopt);
    EXPECT_EQ(controller->figures().total.exercises, 40);
    // Noor is no longer among the names, so picking her is refused.
    EXPECT_FALSE(controller->pick(QStringLiteral("Noor")));
}

TEST_F(ControllerOfAFarSource, ADeletionRefusedIsToldEvenWhenAnotherChildIsPickedByThen) {
    {
        const std::lock_guard lock(shared->mutex);
        // Set before start so that status() already reports the refusal.
        shared->forgetting = false;
    }
    startOnAllChildren();
    ASSERT_TRUE(controller->pick(QStringLiteral("Noor")));
    shared->release();
    ASSERT_TRUE(readDone());
    QSignalSpy failed(controller.get(), &ResultsController::forgetFailed);
    ASSERT_TRUE(controller->forget(QStringLiteral("Noor")));
    // Picked before the refusal comes back.
    ASSERT_TRUE(controller->pick(QStringLiteral("Bram")));
    // One release is enough: only Bram's read waits.
    shared->release();
    ASSERT_TRUE(readDone());
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("Noor"));
    EXPECT_EQ(failed.at(0).at(1).toString(), QStringLiteral("De server zegt nee."));
    // The refusal keeps Noor in the names.
    EXPECT_EQ(controller->names(), (QStringList{"Noor", "Bram"}));
    EXPECT_EQ(controller->child(), QStringLiteral("Bram"));
    EXPECT_EQ(controller->figures().total.exercises, 5);
}

TEST_F(ControllerOfAFarSource, WhileAnExportRunsNothingElseIsAskedOfTheSource) {
    startOnAllChildren();
    QTemporaryDir dir;
    // The far source's export runs until it is cancelled, so the source stays busy.
    ASSERT_TRUE(controller->exportTo(dir.filePath(QStringLiteral("uit.csv"))));
    EXPECT_FALSE(controller->exportTo(dir.filePath(QStringLiteral("twee.csv")))) << "one export at a time";
    EXPECT_FALSE(controller->forget(QStringLiteral("Noor")));
    EXPECT_FALSE(controller->pick(QStringLiteral("Noor")));
    QSignalSpy finished(controller.get(), &ResultsController::exportFinished);
    controller->cancelExport();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller->exporting(); }, 10'000));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).value<results::ExportResult>().cancelled);
    {
        const std::lock_guard lock(shared->mutex);
        EXPECT_TRUE(shared->forgotten.isEmpty());
        // Only the read made by start() reached the source; nothing asked during the export did.
        EXPECT_EQ(shared->reads.size(), 1u);
    }
    // Picks are accepted again once the export has ended.
    EXPECT_TRUE(controller->pick(QStringLiteral("Noor")));
}

TEST_F(ControllerOfAFarSource, ALoginThatMayNotReadGivesWayToThisComputersResultsOnce) {
    {
        const std::lock_guard lock(shared->mutex);
        shared->refusing = true;
    }
    NearSource own;
    int made = 0;
    // The maker counts how often it is called, to check that the switch happens once.
    controller->setFallback([&]() -> std::unique_ptr<ResultsSource> {
        ++made;
        return std::make_unique<NearSource>(own);
    });
    QSignalSpy switched(controller.get(), &ResultsController::sourceChanged);
    controller->start();
    // sourceChanged fires once at start, and once more when the controller switches to the
    // fallback after the far source refuses.
    EXPECT_EQ(switched.count(), 1);
    shared->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return switched.count() == 2; }, 10'000));
    ASSERT_TRUE(readDone());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(controller->names(), QStringList{"Sanne"});
    EXPECT_EQ(controller->figures().total.exercises, 7);
    EXPECT_TRUE(controller->status().message.isEmpty());
    EXPECT_FALSE(controller->canExport());
    // Read right here from now on; the far source is asked nothing more.
    ASSERT_TRUE(controller->pick(QStringLiteral("Sanne")));
    // The test expects the near source to answer within pick(), with no read left running.
    EXPECT_FALSE(controller->reading());
    EXPECT_EQ(controller->figures().total.exercises, 2);
    const std::lock_guard lock(shared->mutex);
    // The far source saw only its first read.
    EXPECT_EQ(shared->reads.size(), 1u);
}

// With no fallback, the refusal stays on screen along with the far source's names.
TEST(ControllerWithoutFallback, ALoginThatMayNotReadSaysWhy) {
    auto shared = std::make_shared<Shared>();
    shared->refusing = true;
    FarSource source(shared);
    {
        ResultsController controller(source);
        controller.start();
        shared->release();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !controller.reading(); }, 10'000));
        EXPECT_EQ(controller.status().message, QStringLiteral("Deze login mag niet lezen."));
        EXPECT_EQ(controller.names(), (QStringList{"Noor", "Bram"}));
    }
    // Waits for the source's threads before the source is destroyed at the end of the test.
    resultsview::SourceThread::waitForThreadsLeft();
}

} // namespace
