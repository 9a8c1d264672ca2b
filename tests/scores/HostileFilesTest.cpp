// Score files and locks that a player's update must survive, each played by a
// separate process as an ordinary user (root's tests play it as "nobody"), and
// a saving process killed at random moments.
#include "scores/ScoreFile.h"

#include "ScoresTestUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using scores::TopTen;
using scorestest::former;
using scorestest::readBytes;
using scorestest::table;
using scorestest::writeBytes;

namespace {

// Helper program, run as a separate process, that plays the player's update, the list output and
// the saving loop.
const QString kPlayerProgram = QStringLiteral(SCORES_PLAYER_PATH);
// Size to which one case stretches the score file, as a sparse file.
constexpr qint64 k100MB = 100LL * 1024 * 1024;

// The user the update runs as: "nobody" when the tests run as root, else the
// tester, who cannot make files of another owner.
struct Player {
    // The real uid and gid by default; replaced by nobody's when the tests run as root.
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    // Extra arguments ("--as uid:gid") for the helper, set only when a nobody user was found.
    QStringList asArgs;
    // Stays true only when the effective uid is 0 and nobody exists. Only then are files chowned
    // and the cases that need another owner run.
    bool root = ::geteuid() == 0;
    Player() {
        if (!root)
            return;
        if (const passwd* pw = ::getpwnam("nobody")) {
            uid = pw->pw_uid;
            gid = pw->pw_gid;
            asArgs = {QStringLiteral("--as"), QStringLiteral("%1:%2").arg(uid).arg(gid)};
        } else {
            root = false;
        }
    }
};

// Outcome of one helper run; exitCode stays -1 when the process crashed or was killed.
struct PlayerRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// A file that must hold these bytes afterwards (its first bytes and its size,
// for a large one).
struct Kept {
    // File that must survive the run unchanged.
    QString path;
    QByteArray bytes;
    // -1 means the whole file is compared. Otherwise the file must have exactly this size, and
    // only its first bytes.size() bytes are compared.
    qint64 size = -1;
};

// Temporary tree with game/Data for the shared top ten and home for the personal one, all owned by
// the player.
class Room {
public:
    // Opened to 0755, so that nobody, when the helper runs as it, can reach the folders inside.
    Room() {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        for (const char* sub : {"game", "game/Data", "home"}) {
            QDir().mkpath(path(sub));
            own(path(sub));
        }
    }
    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    QString scores() const { return path("game/Data/scores1.dat"); }
    QString personal() const { return path("home/Telkiran/scores1.dat"); }
    const Player& player() const { return player_; }

    // lchown changes a link itself, not the file it points at; the test runs as root only when the
    // player is nobody.
    void own(const QString& file) const {
        if (player_.root)
            ::lchown(QFile::encodeName(file).constData(), player_.uid, player_.gid);
    }
    // A file of the player's (or, byPlayer false, of root's) with these bytes and mode.
    void make(const QString& file, const QByteArray& bytes, mode_t mode, bool byPlayer = true) const {
        writeBytes(file, bytes);
        if (byPlayer)
            own(file);
        ::chmod(QFile::encodeName(file).constData(), mode);
    }

    // Runs "update" with the game folder, the home folder, the player name Speler and the scores
    // in captions. After 60 seconds the process is killed, which leaves exitCode at -1.
    PlayerRun play(const QString& captions) const {
        QProcess p;
        p.start(kPlayerProgram, player_.asArgs + QStringList{"update", path("game"), path("home"), "Speler", captions});
        PlayerRun run;
        if (!p.waitForFinished(60000))
            p.kill();
        run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        run.out = QString::fromUtf8(p.readAllStandardOutput());
        run.err = QString::fromUtf8(p.readAllStandardError());
        return run;
    }

private:
    QTemporaryDir dir_;
    Player player_;
};

QByteArray formerBytes() { return scores::scoreFileBytes(former()); }

// "<unreadable>" makes any comparison with real bytes fail visibly. at_most limits the read, for
// the 100 MB file.
QByteArray bytesOf(const QString& path, qint64 at_most = -1) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return at_most < 0 ? f.readAll() : f.read(at_most);
}

// Where the new score must end up: the shared top ten or the player's personal one.
enum class Lands { Shared, Personal };

// One hostile layout, together with what the update must do with it.
struct HostileCase {
    const char* what;
    bool needsOtherOwner;  // makes a file the player does not own
    // Lays out the hostile files; returns what must be kept, byte for byte.
    std::function<std::vector<Kept>(const Room&)> setup;
    Lands lands;
    TopTen base;           // the top ten the new score goes into
    bool keptAside;        // the old file is found again as scores1.dat.bad
    bool pending = false;  // the update waits off the user-interface thread
};

// Ten records with NUL bytes after the score and after the count. For k = 1 the record is
// "oud1",91 NUL,2 NUL NUL CRLF.
QByteArray nulRecords() {
    QByteArray bytes;
    for (int k = 1; k <= 10; ++k)
        bytes += "\"oud" + QByteArray::number(k) + "\"," + QByteArray::number(92 - k) + QByteArray(1, '\0') + "," +
                 QByteArray::number(1 + k % 2) + QByteArray(2, '\0') + "\r\n";
    return bytes;
}

// A global, because setup returns only the kept files. The test closes it once the helper has run.
int heldLock = -1;  // the live game's lock, held while the case runs

const std::vector<HostileCase>& hostileCases() {
    // Built once and copied into the parameters by ValuesIn.
    static const std::vector<HostileCase> cases = {
        {"missing file", false, [](const Room&) { return std::vector<Kept>{}; }, Lands::Shared, {}, false},
        {"unreadable file of the player", false,
         [](const Room& r) {
             // The player owns a write-only file it cannot read, so the score goes to the personal
             // top ten and the shared file stays byte for byte.
             r.make(r.scores(), formerBytes(), 0222);
             return std::vector<Kept>{{r.scores(), formerBytes()}};
         },
         Lands::Personal, {}, false},
        {"unreadable file of another owner", true,
         [](const Room& r) {
             // Root's file that the player can write but not read.
             r.make(r.scores(), formerBytes(), 0622, false);
             return std::vector<Kept>{{r.scores(), formerBytes()}};
         },
         Lands::Personal, {}, false},
        {"folder in its place", false,
         [](const Room& r) {
             // A folder, with content that must stay, sits where the score file belongs.
             QDir().mkpath(r.scores());
             r.own(r.scores());
             r.make(r.scores() + "/inside", "keep", 0644);
             return std::vector<Kept>{{r.scores() + "/inside", "keep"}};
         },
         Lands::Personal, {}, false},
        {"link to a file of the player", false,
         [](const Room& r) {
             // The link must be read through, giving a base of three entries. Afterwards
             // scores1.dat must be a regular file while mine.dat is unchanged, so the link itself
             // is replaced.
             const QByteArray three = scores::scoreFileBytes(table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"Cas", 3, 1}}));
             r.make(r.path("mine.dat"), three, 0644);
             QFile::link(r.path("mine.dat"), r.scores());
             r.own(r.scores());
             return std::vector<Kept>{{r.path("mine.dat"), three}};
         },
         Lands::Shared, table({{"Anna", 12, 1}, {"Bram", 7, 2}, {"Cas", 3, 1}}), false},
        {"link to an unreadable file of another owner", true,
         [](const Room& r) {
             // Root's private file is unreadable through the link, so the score goes personal and
             // the secret stays as it was.
             r.make(r.path("secret"), "root's own\n", 0600, false);
             QFile::link(r.path("secret"), r.scores());
             r.own(r.scores());
             return std::vector<Kept>{{r.path("secret"), "root's own\n"}};
         },
         Lands::Personal, {}, false},
        {"link to a readable file of another owner", true,
         [](const Room& r) {
             // Root's readable notes are not a score table. A copy is set aside as
             // scores1.dat.bad, the notes themselves are untouched, and the shared top ten starts
             // empty.
             r.make(r.path("notes"), "precious\n", 0644, false);
             QFile::link(r.path("notes"), r.scores());
             r.own(r.scores());
             return std::vector<Kept>{{r.path("notes"), "precious\n"}, {r.scores() + ".bad", "precious\n"}};
         },
         Lands::Shared, {}, true},
        {"100 MB file", false,
         [](const Room& r) {
             // The valid table is stretched with zeros to 100 MB. The whole file is set aside,
             // while the new table starts from former().
             r.make(r.scores(), formerBytes(), 0644);
             ::truncate(QFile::encodeName(r.scores()).constData(), k100MB);  // sparse
             return std::vector<Kept>{{r.scores() + ".bad", formerBytes(), k100MB}};
         },
         Lands::Shared, former(), true},
        {"NUL bytes in every record", false,
         [](const Room& r) {
             // The expected top ten is former() with the new score, and nothing is set aside.
             r.make(r.scores(), nulRecords(), 0644);
             return std::vector<Kept>{};
         },
         Lands::Shared, former(), false},
        {"NUL bytes through a number", false,
         [](const Room& r) {
             // The length is given because the literal holds NUL bytes; \000 is a full octal
             // escape, so the 2 after it is its own character. Only Bram's record is expected to
             // survive, and the file is set aside.
             const QByteArray bytes = QByteArray("\"Anna\",1\0002,1\r\n\"Bram\",7\0,2\r\n", 27);
             r.make(r.scores(), bytes, 0644);
             return std::vector<Kept>{{r.scores() + ".bad", bytes}};
         },
         Lands::Shared, table({{"Bram", 7, 2}}), true},
        {"one long line", false,
         [](const Room& r) {
             // One MiB of 'x' without a line end.
             r.make(r.scores(), QByteArray(1 << 20, 'x'), 0644);
             return std::vector<Kept>{{r.scores() + ".bad", QByteArray(1 << 20, 'x')}};
         },
         Lands::Shared, {}, true},
        {"empty lock", false,
         [](const Room& r) {
             r.make(r.scores(), formerBytes(), 0664);
             // Root owns the empty lock, yet the update must still land in the shared file.
             r.make(r.scores() + ".lock", "", 0644, false);
             return std::vector<Kept>{};
         },
         Lands::Shared, former(), false},
        {"lock of a dead process", false,
         [](const Room& r) {
             r.make(r.scores(), formerBytes(), 0664);
             // The child exits at once and is reaped, so the lock records a pid that belongs to no
             // live process.
             const pid_t child = ::fork();
             if (child == 0)
                 ::_exit(0);
             ::waitpid(child, nullptr, 0);
             r.make(r.scores() + ".lock", QByteArray::number(child) + "\ntelkiran\nhost\n", 0644, false);
             return std::vector<Kept>{};
         },
         Lands::Shared, former(), false},
        {"lock held by a live game all along", false,
         [](const Room& r) {
             r.make(r.scores(), formerBytes(), 0664);
             // O_CLOEXEC keeps this descriptor, and with it the flock, out of the helper. The
             // update must wait, report pending and put the score in the personal top ten.
             heldLock = ::open(QFile::encodeName(r.scores() + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
             ::flock(heldLock, LOCK_EX);
             return std::vector<Kept>{{r.scores(), formerBytes()}};
         },
         Lands::Personal, former(), false, true},
        {"link as the lock", false,
         [](const Room& r) {
             // The lock path is a link to a world-writable file, which must not be written
             // through.
             r.make(r.scores(), formerBytes(), 0664);
             r.make(r.path("elsewhere"), "not a lock", 0666);
             QFile::link(r.path("elsewhere"), r.scores() + ".lock");
             return std::vector<Kept>{{r.scores(), formerBytes()}, {r.path("elsewhere"), "not a lock"}};
         },
         Lands::Personal, former(), false},
        {"folder as the lock", false,
         [](const Room& r) {
             r.make(r.scores(), formerBytes(), 0664);
             QDir().mkpath(r.scores() + ".lock");
             return std::vector<Kept>{{r.scores(), formerBytes()}};
         },
         Lands::Personal, former(), false},
    };
    return cases;
}

// Each HostileCase from hostileCases is one instance of the test.
class HostileScoreFile : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileScoreFile, LosesNoTopTenAndKeepsTheScore) {
    const HostileCase& c = GetParam();
    Room room;
    // Without root no file of another owner can be made, so these cases are skipped.
    if (c.needsOtherOwner && !room.player().root)
        GTEST_SKIP() << "needs root, to make a file the player does not own and play as nobody";
    const std::vector<Kept> kept = c.setup(room);
    // The first 4096 bytes of a regular shared file, to show that cases landing in the personal
    // top ten leave it alone.
    const QByteArray sharedBefore = QFileInfo(room.scores()).isFile() ? bytesOf(room.scores(), 4096) : QByteArray();

    const PlayerRun run = room.play("95");
    // The live game's lock is let go after the run, so no later case finds it held.
    if (heldLock >= 0) {
        ::close(heldLock);
        heldLock = -1;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    if (c.lands == Lands::Personal && !sharedBefore.isEmpty())
        EXPECT_EQ(bytesOf(room.scores(), 4096), sharedBefore);
    for (const Kept& k : kept) {
        ::chmod(QFile::encodeName(k.path).constData(), 0644);  // an unreadable one, to look inside
        const QFileInfo info(k.path);
        if (k.size >= 0) {
            EXPECT_EQ(info.size(), k.size) << k.path.toStdString();
            EXPECT_EQ(bytesOf(k.path, k.bytes.size()), k.bytes) << k.path.toStdString();
        } else {
            EXPECT_EQ(bytesOf(k.path), k.bytes) << k.path.toStdString();
        }
    }
    // The expected table: the case's base with Speler's 95 inserted at count 1.
    TopTen expected = c.base;
    scores::insertEntry(expected, "Speler", 95, 1);
    const QByteArray expectedBytes = scores::scoreFileBytes(expected);
    if (c.lands == Lands::Shared) {
        EXPECT_EQ(bytesOf(room.scores()), expectedBytes);
        // The shared result must be a regular file, not a link written through.
        EXPECT_FALSE(QFileInfo(room.scores()).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(room.personal()));
    } else {
        EXPECT_EQ(bytesOf(room.personal()), expectedBytes);
        EXPECT_TRUE(run.err.contains("kept in the player's own top ten")) << run.err.toStdString();
    }
    EXPECT_EQ(QFileInfo::exists(room.scores() + ".bad"), c.keptAside);
    if (c.keptAside)
        EXPECT_TRUE(run.err.contains(".bad")) << run.err.toStdString();
    // What the list shows is the top ten that holds the score.
    EXPECT_TRUE(run.out.contains("1. Speler" + QString(21, ' ') + "95    1")) << run.out.toStdString();
    // "pending" on the first line appears only when the update had to wait.
    EXPECT_EQ(run.out.startsWith("pending\n"), c.pending) << run.out.toStdString();
    // Nothing of a write is left behind, and the lock is let go.
    const QStringList left =
        QDir(room.path("game/Data")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : left)
        EXPECT_FALSE(scores::isTemporaryScoreFileName(name, "scores1.dat")) << name.toStdString();
    const QFileInfo lock(room.scores() + ".lock");
    // A lock taken with 0, as in the crash test where it is taken at once, succeeds only if the
    // update let go of it. Links and folders at the lock path are left alone.
    if (lock.isFile() && !lock.isSymLink())
        EXPECT_TRUE(scores::ScoreFileLock(room.scores(), 0).locked());
}

// Test names come from what, with every non-alphanumeric character turned into '_', so "100 MB
// file" becomes 100_MB_file.
INSTANTIATE_TEST_SUITE_P(Cases, HostileScoreFile, ::testing::ValuesIn(hostileCases()), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// A player whose shared top ten is not theirs to write keeps a top ten of
// their own, started from the shared one, that grows game after game.
TEST(PersonalTopTen, GrowsWhereTheSharedOneIsReadOnly) {
    Room room;
    // A read-only file in a 0555 folder: the shared top ten can be neither rewritten nor replaced.
    room.make(room.scores(), formerBytes(), 0444);
    ::chmod(QFile::encodeName(room.path("game/Data")).constData(), 0555);
    ASSERT_EQ(room.play("95").exitCode, 0);
    // The second game sends two scores; both must join the personal top ten made by the first
    // game.
    const PlayerRun second = room.play("96,97");
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    ::chmod(QFile::encodeName(room.path("game/Data")).constData(), 0755);
    EXPECT_EQ(bytesOf(room.scores()), formerBytes());
    TopTen expected = former();
    for (const double s : {95, 96, 97})
        scores::insertEntry(expected, "Speler", s, 1);
    EXPECT_EQ(bytesOf(room.personal()), scores::scoreFileBytes(expected));
    // The leading newline ties the match to the start of a line.
    EXPECT_TRUE(second.out.contains("\n1. Speler" + QString(21, ' ') + "97    1")) << second.out.toStdString();
    // The next game shows the player's own top ten from the start.
    EXPECT_TRUE(second.out.contains("next game: 1. Speler" + QString(21, ' ') + "97    1")) << second.out.toStdString();
}

// Place 1 holds k and the others count down from it: the table after k saves
// of the loop in scores_player.
bool isStateOfTheLoop(const TopTen& t, int& k) {
    // k is read back from place 1. Place i must hold max(k - i + 1, 0), named "K" with count 1
    // while positive and empty otherwise. For k = 3 that gives 3, 2, 1 and then seven empty
    // entries.
    k = int(t[0].score);
    for (int i = 1; i <= scores::kEntries; ++i) {
        const int s = std::max(k - i + 1, 0);
        if (t[i - 1] != scores::Entry{s > 0 ? "K" : "", double(s), s > 0 ? 1 : 0})
            return false;
    }
    return true;
}

TEST(CrashConsistency, AKilledSaveLeavesTheOldOrTheNewTableAndNoDebrisAfterTheNextSave) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString path = folder + "/Data/scores1.dat";
    // Starts from an empty top ten, which the loop state allows with k = 0.
    writeBytes(path, scores::scoreFileBytes(TopTen{}));
    // scripts/kill-scores.sh runs more rounds, with other seeds.
    auto setting = [](const char* name, int otherwise) {
        return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
    };
    // Both settings can be raised from the environment; they default to 300 rounds and a fixed
    // seed.
    const int rounds = setting("SCORES_CRASH_ROUNDS", 300);
    std::mt19937 random(static_cast<unsigned>(setting("SCORES_CRASH_SEED", 20261216)));
    // Killing at a random moment in the first 6 ms reaches the save at different steps.
    std::uniform_int_distribution<int> moment(0, 6000);  // microseconds after the loop starts
    int k = 0;
    int debris = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess p;
        p.start(kPlayerProgram, {"loop", folder});
        // The loop's first output shows it has started before the timer runs.
        ASSERT_TRUE(p.waitForReadyRead(10000)) << round;
        ::usleep(static_cast<useconds_t>(moment(random)));
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        ASSERT_TRUE(p.waitForFinished(10000));
        // A CrashExit shows the kill, not the loop's own end, stopped the process.
        ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << "the loop stopped on its own: " << p.exitCode();

        const QByteArray bytes = readBytes(path);
        TopTen t;
        // A killed save must leave exactly ten records, in the bytes the writer makes for them, so
        // no half-written table remains.
        ASSERT_EQ(scores::readScoreBytes(bytes, t), 10) << round;
        EXPECT_EQ(bytes, scores::scoreFileBytes(t)) << round;
        int now = 0;
        ASSERT_TRUE(isStateOfTheLoop(t, now)) << round << ": " << bytes.toStdString();
        // The table never goes back; k holds the highest value seen, including the test's own
        // saves.
        ASSERT_GE(now, k) << round;
        k = now;
        const QStringList files = QDir(folder + "/Data").entryList(QDir::Files);
        // Temporary files left by the kill are only counted, since the next save must remove them.
        for (const QString& name : files)
            debris += scores::isTemporaryScoreFileName(name, "scores1.dat") ? 1 : 0;

        // The next save: the killed game's lock is taken at once, and only
        // the score file is left.
        {
            // The killed process no longer holds the flock, so a lock with 0 must be taken at
            // once.
            scores::ScoreFileLock lock(path, 0);
            ASSERT_TRUE(lock.locked()) << round << ": " << lock.error().toStdString();
            TopTen next;
            ASSERT_EQ(scores::readScoreFileAt(path, next).status, scores::ReadResult::Read);
            scores::insertEntry(next, "K", next[0].score + 1, 1);
            // The test's own save moves the table one step on, so the next round must find at
            // least k.
            ASSERT_TRUE(scores::writeScoreFileAt(path, next));
            ++k;
        }
        // After the lock's scope ends, the folder holds only scores1.dat: no temporary file and no
        // lock file.
        EXPECT_EQ(QDir(folder + "/Data").entryList(QDir::Files), QStringList{"scores1.dat"}) << round;
    }
    // Printed for information only; debris is not checked against a limit.
    std::printf("[ info     ] %d saves, %d kills left a temporary file, removed by the next save\n", k, debris);
}

} // namespace
