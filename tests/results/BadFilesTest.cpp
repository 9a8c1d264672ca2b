// Files the store cannot use as they are: the game's process goes on, its
// queued writes never wait for the file, the status says what is wrong, and
// nothing is overwritten without a copy set aside. Each case runs the store in
// a process of its own (as "nobody" when the tests run as root, so that rights
// count).
#include "ResultsTestUtil.h"
#include "results/Database.h"
#include "results/StoreStatus.h"
#include "results/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using results::StoreState;

namespace {

const QString kHelper = QStringLiteral(RESULTS_HELPER_PATH);
constexpr int kPlayed = 3; // exercises the helper plays
constexpr int kBefore = 5; // exercises in a good file made beforehand

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The user the store runs as: "nobody" when the tests run as root.
struct Runner {
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    QStringList asArgs;
    Runner() {
        if (uid != 0)
            return;
        if (const passwd* pw = ::getpwnam("nobody")) {
            uid = pw->pw_uid;
            gid = pw->pw_gid;
            asArgs = {QStringLiteral("--as"), QStringLiteral("%1:%2").arg(uid).arg(gid)};
        }
    }
    bool rightsCount() const { return uid != 0; }
};

class Room {
public:
    Runner runner;
    Room() { ::chmod(QFile::encodeName(dir_.path()).constData(), 0755); }
    QString path(const QString& relative = QStringLiteral("results.sqlite")) const { return dir_.filePath(relative); }
    void own(const QString& relative = QStringLiteral("results.sqlite")) const {
        ASSERT_EQ(::chown(QFile::encodeName(path(relative)).constData(), runner.uid, runner.gid), 0);
    }
    // A good file with exercises of Bram, the runner's own.
    void goodFile(int exercises = kBefore) const {
        {
            results::Store::Options options;
            options.path = path();
            results::Store store(options);
            std::mt19937 rng(1);
            for (int n = 1; n <= exercises; ++n)
                store.record(resultstest::playedExercise(rng, 1000 + n, QStringLiteral("Bram"), QStringLiteral("b"),
                                                         resultstest::dutchTime(0, 8, n)));
        }
        own();
    }

private:
    QTemporaryDir dir_;
};

qint64 exercisesIn(const QString& path) {
    results::Database db(path);
    db.open(1000);
    results::DbResult o;
    const qint64 n = db.exerciseCount(&o);
    return o.ok() ? n : -1;
}

struct Lock {
    QProcess holder;
    void hold(const QString& path, bool exclusive) {
        QStringList args{QStringLiteral("hold-lock"), path};
        if (exclusive)
            args << QStringLiteral("exclusive");
        holder.start(kHelper, args);
        ASSERT_TRUE(holder.waitForStarted());
        while (!holder.canReadLine())
            ASSERT_TRUE(holder.waitForReadyRead(20000)) << holder.readAllStandardError().toStdString();
        ASSERT_EQ(holder.readLine().trimmed(), "locked");
    }
    void release() {
        if (holder.state() == QProcess::NotRunning)
            return;
        holder.closeWriteChannel();
        holder.waitForFinished(20000);
    }
    ~Lock() { release(); }
};

struct BadCase {
    const char* what;
    // Makes the bad file in the room; returns the path the store is given.
    std::function<QString(Room&)> make;
    int lock; // 0: none, 1: another program holds the write lock, 2: every lock
    StoreState state;
    const char* says; // in the status message
    bool needsRights; // only where rights count (not as root)
    // Exercises in the file at the store's path afterwards.
    int kept;
    // Files made beforehand that must be found again, whole, at these names.
    QStringList setAside;
    QString known; // the names the store knew
};

std::vector<BadCase> badCases() {
    const auto garbage = [](Room& room) {
        std::mt19937 rng(21);
        QByteArray bytes(12000, '\0');
        for (char& c : bytes)
            c = char(rng());
        room.own(QString()); // the folder, so the file can be set aside
        writeBytes(room.path(), bytes);
        room.own();
        return room.path();
    };
    return {
        {"missing_folder", [](Room& room) {
             room.own(QString());
             return room.path(QStringLiteral("new/deeper/results.sqlite"));
         }, 0, StoreState::Ok, "", false, kPlayed, {}, "Sanne"},
        {"folder_cannot_be_made", [](Room& room) {
             writeBytes(room.path(QStringLiteral("plain")), "a file, no folder");
             return room.path(QStringLiteral("plain/results.sqlite"));
         }, 0, StoreState::Unavailable, "kon niet gemaakt worden", false, -1, {}, ""},
        {"folder_not_writable", [](Room& room) {
             QDir().mkdir(room.path(QStringLiteral("shut")));
             ::chmod(QFile::encodeName(room.path(QStringLiteral("shut"))).constData(), 0555);
             return room.path(QStringLiteral("shut/Telkiran/results.sqlite"));
         }, 0, StoreState::Unavailable, "kon niet gemaakt worden", true, -1, {}, ""},
        {"empty_file", [](Room& room) {
             room.own(QString());
             writeBytes(room.path(), {});
             room.own();
             return room.path();
         }, 0, StoreState::Ok, "", false, kPlayed, {}, "Sanne"},
        {"read_only_file", [](Room& room) {
             room.own(QString());
             room.goodFile();
             ::chmod(QFile::encodeName(room.path()).constData(), 0400);
             return room.path();
         }, 0, StoreState::ReadOnly, "mag niet beschreven worden", true, kBefore, {}, "Bram"},
        {"folder_in_its_place", [](Room& room) {
             QDir().mkpath(room.path(QStringLiteral("results.sqlite/inside")));
             writeBytes(room.path(QStringLiteral("results.sqlite/inside/note")), "keep me");
             return room.path();
         }, 0, StoreState::Unavailable, "is een map en geen bestand", false, -1, {}, ""},
        {"garbage_bytes", garbage, 0, StoreState::SetAside, "results.sqlite.bad", false, kPlayed, {"results.sqlite.bad"},
         "Sanne"},
        {"garbage_beside_an_older_bad_copy", [garbage](Room& room) {
             writeBytes(room.path(QStringLiteral("results.sqlite.bad")), "an older damaged file");
             return garbage(room);
         }, 0, StoreState::SetAside, "results.sqlite.2.bad", false, kPlayed,
         {"results.sqlite.bad", "results.sqlite.2.bad"}, "Sanne"},
        {"truncated_file", [](Room& room) {
             room.own(QString());
             room.goodFile(300);
             const QByteArray whole = bytesOf(room.path());
             writeBytes(room.path(), whole.left(whole.size() * 6 / 10));
             return room.path();
         }, 0, StoreState::SetAside, "apart gezet", false, kPlayed, {"results.sqlite.bad"}, "Sanne"},
        {"locked_for_writing_by_another_program", [](Room& room) {
             room.own(QString());
             room.goodFile();
             return room.path();
         }, 1, StoreState::Locked, "een ander programma houdt", false, kBefore, {}, "Bram"},
        {"locked_entirely_by_another_program", [](Room& room) {
             room.own(QString());
             room.goodFile();
             return room.path();
         }, 2, StoreState::Locked, "een ander programma houdt", false, kBefore, {}, ""},
    };
}

class BadFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadFile, LetsThePlayGoOnAndSaysWhatIsWrong) {
    const BadCase& c = GetParam();
    Room room;
    if (c.needsRights && !room.runner.rightsCount())
        GTEST_SKIP() << "rights do not count for root, and there is no user nobody";
    const QString path = c.make(room);
    // Whatever was there before, by name (an empty file holds nothing to lose).
    std::map<QString, QByteArray> before;
    for (const QString& name : QDir(room.path(QString())).entryList(QDir::Files))
        if (!bytesOf(room.path(name)).isEmpty())
            before[name] = bytesOf(room.path(name));
    Lock lock;
    if (c.lock)
        lock.hold(path, c.lock == 2);

    QProcess game;
    game.start(kHelper, room.runner.asArgs + QStringList{QStringLiteral("play"), path, QString::number(kPlayed)});
    // With the file held the whole time, the process must still finish.
    ASSERT_TRUE(game.waitForFinished(60000)) << "the store waited for the file";
    const QString out = QString::fromUtf8(game.readAllStandardOutput());
    const QString err = QString::fromUtf8(game.readAllStandardError());
    EXPECT_EQ(game.exitCode(), 0) << err.toStdString();
    if (c.lock)
        EXPECT_EQ(lock.holder.state(), QProcess::Running);
    lock.release();

    QStringList lines;
    for (const QString& line : out.split(QLatin1Char('\n')))
        lines << line.trimmed();
    EXPECT_TRUE(lines.contains(QStringLiteral("recorded"))) << out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("state %1").arg(int(c.state)))) << out.toStdString();
    const QString message = lines.filter(QRegularExpression(QStringLiteral("^message"))).value(0);
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
    EXPECT_EQ(message.size() > QStringLiteral("message ").size(), c.state != StoreState::Ok) << message.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("known %1").arg(c.known).trimmed())) << out.toStdString();
    // One line in the log says why, where results are not kept.
    if (c.state != StoreState::Ok)
        EXPECT_TRUE(err.contains(QStringLiteral("telkiran: results"))) << err.toStdString();

    // Nothing made beforehand is lost: each file is where it was, or set aside whole.
    for (const auto& [name, bytes] : before) {
        const bool here = bytesOf(room.path(name)) == bytes;
        bool aside = false;
        for (const QString& badName : c.setAside)
            aside = aside || bytesOf(room.path(badName)) == bytes;
        EXPECT_TRUE(here || aside) << name.toStdString();
    }
    for (const QString& badName : c.setAside)
        EXPECT_TRUE(QFileInfo::exists(room.path(badName))) << badName.toStdString();
    if (c.setAside.isEmpty())
        EXPECT_TRUE(QDir(room.path(QString())).entryList({"*.bad"}).isEmpty());
    if (c.kept >= 0)
        EXPECT_EQ(exercisesIn(path), c.kept);
    else
        EXPECT_FALSE(QFileInfo(path).isFile());
    if (c.state == StoreState::Ok || c.state == StoreState::SetAside)
        EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_TRUE(QFile::exists(room.path(QStringLiteral("results.sqlite/inside/note"))) ||
                std::string(c.what) != "folder_in_its_place");
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile, ::testing::ValuesIn(badCases()),
                         [](const auto& info) { return std::string(info.param.what); });

// Damage found while the store is open, by a write of the game or a read of
// the view: the file goes aside whole and a new one is started (where the
// exercise that met it is kept).
struct DamageCase {
    const char* what;
    bool byWrite;
};

class DamageFoundLater : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageFoundLater, SetsTheFileAsideWholeAndStartsANewOne) {
    Room room;
    room.goodFile(200);
    results::Store::Options options;
    options.path = room.path();
    results::Store store(options);
    store.waitForWrites();
    ASSERT_EQ(store.status().state, StoreState::Ok);
    // Every page after the first (the header and the schema, read at the
    // start) becomes noise; what comes next reads pages it had not read yet.
    QFile file(room.path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    std::mt19937 rng(5);
    QByteArray noise(int(file.size() - 4096), '\0');
    for (char& c : noise)
        c = char(rng());
    file.seek(4096);
    ASSERT_EQ(file.write(noise), noise.size());
    file.close();
    const QByteArray damaged = bytesOf(room.path());

    std::mt19937 play(6);
    const results::ExerciseRecord r = resultstest::playedExercise(play, 1, QStringLiteral("Noor"), QStringLiteral("n"),
                                                                  resultstest::dutchTime(2, 9, 0));
    if (GetParam().byWrite)
        store.record(r);
    else
        EXPECT_EQ(store.statistics().total.exercises, 0);
    store.waitForWrites();
    EXPECT_EQ(store.status().state, StoreState::SetAside);
    EXPECT_TRUE(store.status().message.contains(QStringLiteral("results.sqlite.bad")));
    EXPECT_EQ(bytesOf(room.path(QStringLiteral("results.sqlite.bad"))), damaged);
    const std::vector<results::ExerciseRecord> kept = store.pendingForServer(10);
    ASSERT_EQ(kept.size(), GetParam().byWrite ? 1u : 0u);
    if (GetParam().byWrite) {
        EXPECT_EQ(kept[0].id, r.id);
        EXPECT_EQ(store.knownChildren(), QStringList{"Noor"});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamageFoundLater,
                         ::testing::Values(DamageCase{"by_a_write", true}, DamageCase{"by_the_view", false}),
                         [](const auto& info) { return std::string(info.param.what); });

QByteArray noise(int size, unsigned seed) {
    std::mt19937 rng(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(rng());
    return bytes;
}

// A disk that damages every file: the first damaged file goes aside, the new
// one is found damaged too, and then the store says so instead of renaming on.
TEST(FailingDisk, SetsOneFileAsideARunThenSaysTheResultsCannotBeKept) {
    Room room;
    writeBytes(room.path(), noise(64 * 1024, 1));
    results::Store::Options options;
    options.path = room.path();
    options.retryMs = 50;
    results::Store store(options);
    store.waitForWrites();
    ASSERT_EQ(store.status().state, StoreState::SetAside);
    const auto badFiles = [&] { return QDir(room.path(QString())).entryList({QStringLiteral("*.bad")}, QDir::Files); };
    ASSERT_EQ(badFiles(), QStringList{"results.sqlite.bad"});
    std::mt19937 play(2);
    store.record(resultstest::playedExercise(play, 1, QStringLiteral("Noor"), QStringLiteral("n"),
                                             resultstest::dutchTime(2, 9, 0)));
    store.waitForWrites();
    ASSERT_EQ(store.pendingForServer(10).size(), 1u);

    // The new file, its log and its index turn to noise on the disk.
    unsigned seed = 10;
    for (const char* part : {"", "-wal", "-shm"}) {
        const QString file = room.path() + QLatin1String(part);
        if (QFile::exists(file))
            writeBytes(file, noise(std::max<int>(8192, int(QFileInfo(file).size())), ++seed));
    }
    for (int n = 2; n <= 4; ++n) {
        store.record(resultstest::playedExercise(play, n, QStringLiteral("Noor"), QStringLiteral("n"),
                                                 resultstest::dutchTime(2, 9, n)));
        store.waitForWrites();
        QString error;
        store.statistics(std::nullopt, &error);
        EXPECT_FALSE(error.isEmpty()) << "a record that cannot be read is not an empty one";
    }
    EXPECT_EQ(store.status().state, StoreState::WriteFailed);
    EXPECT_TRUE(store.status().message.startsWith(QStringLiteral("De resultaten kunnen niet bewaard worden: ")))
        << store.status().message.toStdString();
    EXPECT_EQ(badFiles(), QStringList{"results.sqlite.bad"});
}

} // namespace
