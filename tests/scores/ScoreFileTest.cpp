// The score file on disk: missing files, atomic replacement, and two games
// updating the same file at once, and a lock left behind by a crashed game.
#include "host/Folders.h"
#include "scores/ScoreFile.h"
#include "scores/TopTenUpdate.h"

#include "ScoresTestUtil.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using scores::TopTen;
using scorestest::former;
using scorestest::readBytes;
using scorestest::table;
using scorestest::writeBytes;

namespace {

// Writes the shared top ten under its lock, as an update does.
bool save(const TopTen& t) {
    scores::ScoreFileLock lock;
    return lock.locked() && scores::writeScoreFileAt(scores::scoreFilePath(), t);
}

TEST(ScoreFile, PathIsBesideTheProgram) {
    testsupport::TempProgramFolder folder(false);
    EXPECT_EQ(scores::scoreFilePath(), folder.path() + "/Data/scores1.dat");
}

TEST(ScoreFile, MissingFileOrFolderReadsAsAnEmptyFile) {
    testsupport::TempProgramFolder folder(false);
    TopTen t = former();
    EXPECT_EQ(scores::readScoreFile(t), 0);  // no Data folder
    QDir().mkpath(folder.file("Data"));
    EXPECT_EQ(scores::readScoreFile(t), 0);  // folder, no file
    EXPECT_EQ(t, former());
    EXPECT_FALSE(QFileInfo::exists(scores::scoreFilePath()));  // reading never creates it
}

TEST(ScoreFile, SavingCreatesFolderAndFileAndReplacesTheOldOne) {
    testsupport::TempProgramFolder folder(false);
    const TopTen first = table({{"Anna", 3, 1}});
    ASSERT_TRUE(save(first));
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(first));
    const TopTen second = table({{"Bram", 4, 2}});
    ASSERT_TRUE(save(second));
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(second));
    EXPECT_EQ(QDir(folder.file("Data")).entryList(QDir::Files), QStringList{"scores1.dat"});  // no leftovers
}

// Files may grow no further than `bytes` while it lives; works for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(ScoreFile, AFailingWriteLeavesTheOldFileWhole) {
    testsupport::TempProgramFolder folder(false);
    const TopTen old = table({{"Anna", 3, 1}});
    ASSERT_TRUE(save(old));
    const TopTen big = table({{QString(scores::kMaxNameLength, QLatin1Char('x')), 9, 1}});
    {
        FileSizeLimit limit(100);  // the disk is "full" after 100 bytes
        EXPECT_FALSE(save(big));
    }
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(old));
    EXPECT_EQ(QDir(folder.file("Data")).entryList(QDir::Files), QStringList{"scores1.dat"});

    // A place where the folder cannot be made: the write fails without harm.
    QDir(folder.file("Data")).removeRecursively();
    writeBytes(folder.file("Data"), "not a folder");
    EXPECT_FALSE(save(old));
    EXPECT_EQ(readBytes(folder.file("Data")), "not a folder");
}

// In a Data folder shared by several players, a score file that is a link
// must not carry one player's save into some other file: the link itself is replaced.
TEST(ScoreFile, ALinkedScoreFileIsNotWrittenThrough) {
    testsupport::TempProgramFolder folder(false);
    QDir().mkpath(folder.file("Data"));
    writeBytes(folder.file("victim.txt"), "precious");
    ASSERT_TRUE(QFile::link(folder.file("victim.txt"), scores::scoreFilePath()));
    EXPECT_TRUE(save(table({{"Anna", 3, 1}})));
    EXPECT_EQ(readBytes(folder.file("victim.txt")), "precious");
    EXPECT_FALSE(QFileInfo(scores::scoreFilePath()).isSymLink());
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(table({{"Anna", 3, 1}})));
}

// One side of the two-games test; runs only when started by it.
TEST(ScoresChild, UpdatesInALoop) {
    const QString dir = qEnvironmentVariable("TELKIRAN_SCORES_CHILD_FOLDER");
    if (dir.isEmpty())
        GTEST_SKIP() << "started by TwoGamesUpdatingAtOnceLoseNothing";
    host::setProgramFolderForTesting(dir);
    const QString name = qEnvironmentVariable("TELKIRAN_SCORES_CHILD_NAME");
    const int level = qEnvironmentVariableIntValue("TELKIRAN_SCORES_CHILD_LEVEL");
    const QStringList points = qEnvironmentVariable("TELKIRAN_SCORES_CHILD_SCORES").split(',');
    // Both games start together, so their updates overlap: each says it is
    // ready, then waits for the word to go.
    writeBytes(dir + "/ready-" + name, "");
    const QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(dir + "/go") && !deadline.hasExpired())
        QThread::msleep(1);
    TopTen t;
    scores::TopTenUpdater updater;
    for (const QString& score : points)
        updater.update(t, name, score.toDouble(), level);
    updater.waitForAll();
}

TEST(ScoreFileLock, TwoGamesUpdatingAtOnceLoseNothing) {
    testsupport::TempProgramFolder folder(false);
    // Game A adds the even scores rising, game B the odd ones falling: the
    // ten best of all (100 down to 91) come from both games at different
    // moments, and each is added once, so a lost update shows.
    constexpr int kEach = 50;
    QStringList even, odd;
    for (int i = 1; i <= kEach; ++i) {
        even << QString::number(2 * i);
        odd << QString::number(2 * (kEach - i) + 1);
    }
    auto start = [&](const char* name, int level, const QStringList& captions) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TELKIRAN_SCORES_CHILD_FOLDER", folder.path());
        env.insert("TELKIRAN_SCORES_CHILD_NAME", name);
        env.insert("TELKIRAN_SCORES_CHILD_LEVEL", QString::number(level));
        env.insert("TELKIRAN_SCORES_CHILD_SCORES", captions.join(','));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScoresChild.*"});
        return p;
    };
    std::unique_ptr<QProcess> a(start("A", 2, even));
    std::unique_ptr<QProcess> b(start("B", 1, odd));
    ASSERT_TRUE(a->waitForStarted(10000));
    ASSERT_TRUE(b->waitForStarted(10000));
    const QDeadlineTimer deadline(20000);
    while (!(QFileInfo::exists(folder.file("ready-A")) && QFileInfo::exists(folder.file("ready-B"))) &&
           !deadline.hasExpired())
        QThread::msleep(1);
    ASSERT_FALSE(deadline.hasExpired()) << "a game did not get ready";
    writeBytes(folder.file("go"), "");
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    TopTen result;
    ASSERT_EQ(scores::readScoreBytes(readBytes(scores::scoreFilePath()), result), 10);
    for (int k = 1; k <= 10; ++k) {
        const int s = 2 * kEach + 1 - k;
        EXPECT_EQ(result[k - 1], (scores::Entry{s % 2 == 0 ? "A" : "B", double(s), s % 2 == 0 ? 2 : 1})) << k;
    }
    QLockFile lock(scores::scoreFilePath() + ".lock");
    EXPECT_TRUE(lock.tryLock(0));  // released by both
}

// The other side of the crashed-game test: takes the lock, says so, and waits
// to be killed.
TEST(ScoresChild, DiesHoldingTheLock) {
    const QString dir = qEnvironmentVariable("TELKIRAN_SCORES_LOCK_FOLDER");
    if (dir.isEmpty())
        GTEST_SKIP() << "started by ALockLeftByACrashedGameIsTakenOver";
    host::setProgramFolderForTesting(dir);
    scores::ScoreFileLock lock;
    ASSERT_TRUE(lock.locked());
    std::printf("lock taken\n");
    std::fflush(stdout);
    QThread::sleep(60);
}

TEST(ScoreFileLock, ALockLeftByACrashedGameIsTakenOver) {
    testsupport::TempProgramFolder folder(false);
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TELKIRAN_SCORES_LOCK_FOLDER", folder.path());
    game.setProcessEnvironment(env);
    game.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScoresChild.DiesHoldingTheLock"});
    ASSERT_TRUE(game.waitForStarted(10000));
    QByteArray said;
    const QDeadlineTimer deadline(20000);
    while (!said.contains("lock taken") && !deadline.hasExpired()) {
        game.waitForReadyRead(100);
        said += game.readAllStandardOutput();
    }
    ASSERT_FALSE(deadline.hasExpired()) << "the other game never took the lock";
    game.kill();  // a crash: no destructor, the lock file stays
    ASSERT_TRUE(game.waitForFinished(10000));
    const QString lockPath = scores::scoreFilePath() + ".lock";
    ASSERT_TRUE(QFileInfo::exists(lockPath));

    {
        // Taken over at once, not after the bounded wait.
        scores::ScoreFileLock lock;
        EXPECT_TRUE(lock.locked());
    }
    TopTen t;
    scores::TopTenUpdater().update(t, "Anna", 5, 1);
    EXPECT_EQ(readBytes(scores::scoreFilePath()), scores::scoreFileBytes(table({{"Anna", 5, 1}})));
    EXPECT_FALSE(QFileInfo::exists(lockPath));
}

} // namespace
