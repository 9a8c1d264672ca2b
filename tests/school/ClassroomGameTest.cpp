// The game on a computer of a class, its settings naming the class's
// PostgreSQL server (one this test starts): what it keeps reaches the server
// once, play goes on while the server is down, the class's names come back
// for the name prompt, and the teacher's export, figures and window read the
// server.
#include "app/Program.h"
#include "../app/AppTestSupport.h"
#include "../results/SameFigures.h"
#include "results/ClassroomServer.h"
#include "results/ServerSender.h"
#include "results/Store.h"
#include "resultsview/ResultsView.h"
#include "resultsview/ResultsWindow.h"
#include "resultsview/ServerSource.h"
#include "school/SchoolTestSupport.h"
#include "settings/SettingsFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

using schooltest::makeRecord;
using schooltest::waitUntil;
using testsupport::PostgresServer;

namespace {

// Stops the shared server while the application still exists.
class SharedServerEnvironment : public ::testing::Environment {
public:
    // Runs after every test of the binary has finished, so the shared server is stopped once
    // rather than by each fixture.
    void TearDown() override { schooltest::stopSharedServer(); }
};
// GoogleTest takes ownership of the environment; the pointer is kept only so the registration
// happens during static initialisation.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new SharedServerEnvironment);

// The grown-up agrees to every question and chooses no file.
struct AgreeingViewDialogs : resultsview::ViewDialogs {
    // Every text the view tells the grown-up, so a test can check that no message came.
    QStringList told;
    bool confirm(QWidget*, const QString&, const QString&) override { return true; }
    // An empty name stands for a cancelled save dialog.
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
    void tell(QWidget*, const QString&, const QString& text, bool) override { told << text; }
};

// Brings an id to QUuid's text form without braces, the form the server's ids come back in, so
// locally kept ids can be compared with them.
QString canonical(const QString& id) { return QUuid::fromString(id).toString(QUuid::WithoutBraces); }

// Sets an environment variable for as long as it lives.
class ScopedEnv {
public:
    // Remembers whether the variable was set and its old value before setting it. The name must
    // outlive the object, which the string literals used here do.
    ScopedEnv(const char* name, const QString& value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    // Restores the old value, or removes the variable if it was unset before, so a set-but-empty
    // variable and an absent one stay distinct.
    ~ScopedEnv() {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

// The school's settings file in a system folder of the test's own.
void writeSchoolSettings(const QString& folder, const QString& database) {
    // The settings file's parent folders are made first so the open can succeed.
    const QString path = settings::SettingsFiles::fileIn(folder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes the database connection and locks it; an empty database leaves "database=" with no
    // value.
    file.write("[results]\ndatabase=" + database.toUtf8() + "\n[locked]\ndatabase=true\n");
}

// Each test runs the program with its own XDG folders in a temporary directory, so its settings,
// data and local record never touch the user's.
class ClassroomGame : public ::testing::Test {
protected:
    // Skips without PostgreSQL. Starts the shared server if an earlier test left it stopped.
    // Points the school's settings at class a's computers login.
    void SetUp() override {
        if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        QString whyNot;
        server = schooltest::sharedServer(&whyNot);
        ASSERT_TRUE(server) << whyNot.toStdString();
        ASSERT_TRUE(server->isRunning() || server->start()) << server->error().toStdString();
        writeSchoolSettings(dir.filePath(QStringLiteral("xdg")),
                            server->connectionString(PostgresServer::computersLogin(QStringLiteral("a")),
                                                     PostgresServer::computersPassword(QStringLiteral("a"))));
    }
    // The program goes first, then objects it left for deleteLater are deleted at once, before the
    // fixture's folders and environment go. A server stopped by the test is started again for the
    // next one.
    void TearDown() override {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (server && !server->isRunning())
            server->start();
    }

    // The program as a computer of class a starts it, up to its main screen.
    app::Program& startProgram() {
        // A silent player sharing the fixture's heard record, and scripted dialogs that answer the
        // name prompt with Sanne.
        app::Program::Options options;
        options.makePlayer = [h = heard] { return std::make_unique<apptest::SilentPlayer>(h); };
        options.dialogs = &dialogs;
        dialogs.promptAnswers = {QStringLiteral("Sanne")};
        program = std::make_unique<app::Program>(std::move(options));
        program->startSequence();
        // The start sequence is done once the name prompt has been answered.
        EXPECT_TRUE(dialogs.waitUntilAnswered());
        return *program;
    }

    // Counts the server's rows for these ids as superuser; an id stored twice would count twice,
    // which is how the tests show that each arrived once.
    int countOnServer(const QStringList& ids) const {
        QStringList quoted;
        for (const QString& id : ids)
            quoted << QStringLiteral("'%1'").arg(canonical(id));
        return schooltest::superuserValue(
                   *server, QStringLiteral("SELECT count(*) FROM telkiran.exercises WHERE id IN (%1)").arg(quoted.join(',')))
            .toInt();
    }
    // True when every id, in canonical form, is among the ids on the server.
    bool allOnServer(const QStringList& ids) const {
        const std::set<QString> there = schooltest::serverIds(*server);
        for (const QString& id : ids)
            if (!there.count(canonical(id)))
                return false;
        return true;
    }

    PostgresServer* server = nullptr;
    QTemporaryDir dir;
    // Declared after dir so its path exists when these are built. They are destroyed before it, so
    // the variables are restored before the folder goes.
    ScopedEnv systemEnv{"XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("xdg"))};
    ScopedEnv homeEnv{"XDG_CONFIG_HOME", dir.filePath(QStringLiteral("home"))};
    ScopedEnv dataEnv{"XDG_DATA_HOME", dir.filePath(QStringLiteral("data"))};
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    std::shared_ptr<apptest::Heard> heard = std::make_shared<apptest::Heard>();
    // Reset in TearDown so the program ends before the deferred deletes are sent.
    std::unique_ptr<app::Program> program;
};

TEST_F(ClassroomGame, WhatIsKeptArrivesOnTheServerOnceAndTheNamesComeBack) {
    app::Program& game = startProgram();
    ASSERT_TRUE(game.serverSender()) << "started from the school's settings";
    // Made before any record, so it catches the first change of the class's names.
    QSignalSpy names(&game, &app::Program::classNamesChanged);
    QStringList ids;
    for (int n = 0; n < 3; ++n) {
        const results::ExerciseRecord r = makeRecord(QStringLiteral("once-%1").arg(n), QStringLiteral("Sanne"), n);
        game.resultsStore().record(r);
        ids << r.id;
    }
    ASSERT_TRUE(waitUntil([&] { return allOnServer(ids); })) << "sent, woken by the commits";
    EXPECT_EQ(countOnServer(ids), 3);
    ASSERT_TRUE(waitUntil([&] { return game.classNames().contains(QStringLiteral("Sanne")); }))
        << "the class's names, for the name prompt";
    EXPECT_GE(names.count(), 1);
    EXPECT_TRUE(game.resultsStore().pending(10).empty()) << "each marked sent";

    // Kept again (an id kept before) and sent again: still once.
    game.resultsStore().record(makeRecord(QStringLiteral("once-0"), QStringLiteral("Sanne"), 0));
    // once-0 was recorded again just above and once-3 is new. Waiting for once-3 and then counting
    // all four ids gives 4 only if once-0 stayed a single row.
    const results::ExerciseRecord last = makeRecord(QStringLiteral("once-3"), QStringLiteral("Sanne"), 3);
    game.resultsStore().record(last);
    ASSERT_TRUE(waitUntil([&] { return allOnServer({last.id}); }));
    EXPECT_EQ(countOnServer(ids + QStringList{last.id}), 4);
}

TEST_F(ClassroomGame, WithTheServerDownPlayGoesOnAndWhatWaitedArrivesLater) {
    // Stopped before the program starts, so the sender's very first attempt already fails.
    ASSERT_TRUE(server->stop(true));
    app::Program& game = startProgram();
    QSignalSpy unreachable(game.serverSender(), &results::ServerSender::unreachable);

    // A board played as with no server at all.
    QTest::mouseClick(game.mainScreen()->findChild<QWidget*>(QStringLiteral("cmdStarten")), Qt::LeftButton);
    ASSERT_EQ(game.game().phase(), game::Game::Phase::Playing);
    // setBoardForTesting gets 5 and cards that are all 1 except card 0, which is 5; clicking card
    // 0 is then expected to finish the board with the success dialog.
    std::array<int, game::kCards> values{};
    values.fill(1);
    values[0] = 5;
    game.game().setBoardForTesting(5, values);
    QTest::mouseClick(game.mainScreen()->findChild<QWidget*>(QStringLiteral("imgKaart(0)")), Qt::LeftButton);
    ASSERT_TRUE(dialogs.waitUntilAnswered()) << "PRIMA !";
    // 2 means a second board was dealt after the first was solved.
    EXPECT_EQ(game.game().exerciseCount(), 2) << "the next board dealt";

    const results::ExerciseRecord r = makeRecord(QStringLiteral("while-down"), QStringLiteral("Sanne"), 7);
    game.resultsStore().record(r);
    ASSERT_TRUE(waitUntil([&] { return unreachable.count() > 0; })) << "the sender met the stopped server";
    // After the sender has met the stopped server, the store finishes its writes before pending is
    // counted.
    game.resultsStore().waitForWrites();
    // The board played is kept too, by the program itself.
    ASSERT_EQ(game.resultsStore().pending(10).size(), 2u) << "waiting on this computer";

    ASSERT_TRUE(server->start()) << server->error().toStdString();
    // Up to 60000 ms, leaving room for the sender's retries while the server comes back.
    ASSERT_TRUE(waitUntil([&] { return allOnServer({r.id}); }, 60000)) << "sent once the server answers";
    // Exactly once, though it waited through failed attempts.
    EXPECT_EQ(countOnServer({r.id}), 1);
    EXPECT_TRUE(waitUntil([&] { return game.resultsStore().pending(10).empty(); }));
}

TEST_F(ClassroomGame, WithoutADatabaseNothingIsSent) {
    // Writes an empty database into the school's settings, over the one SetUp put there.
    writeSchoolSettings(dir.filePath(QStringLiteral("xdg")), QString());
    app::Program& game = startProgram();
    // No sender is made, so no class names can come back.
    EXPECT_FALSE(game.serverSender());
    EXPECT_TRUE(game.classNames().isEmpty());
}

struct ProgramRun {
    // Stays -1 when the program did not finish within the wait or did not exit normally; out and
    // err stay empty after a timeout.
    int exitCode = -1;
    QString out, err;
};

// The built program, with no display, the school's settings in xdg.
ProgramRun runProgram(const QStringList& arguments, const QString& xdg, const QString& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these the program has no display to open.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // HOME and the XDG folders point into the test's directory, so the run reads the school's
    // settings from xdg and keeps its own files under home.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), xdg);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TELKIRAN_PATH), arguments);
    ProgramRun run;
    // On a timeout the QProcess destructor ends the process, and the run keeps its -1.
    if (!p.waitForFinished(60000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// The file's bytes, or an empty array if it cannot be opened.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Class b's exercises from two computers, each with its own local record.
TEST_F(ClassroomGame, TheTeachersExportFiguresAndWindowReadEveryComputerOfTheClass) {
    // Class b's computers login, on the server's default database.
    const QString database = server->connectionString(PostgresServer::computersLogin(QStringLiteral("b")),
                                                      PostgresServer::computersPassword(QStringLiteral("b")));
    // Eighty exercises played in turn on two computers, each with its own
    // children; and all of them on one record too, to compare with.
    std::vector<results::ExerciseRecord> played;
    QStringList ids;
    // Odd sequences go to Ayşe and Tim, even ones to Noor and Bram, with the name switching every
    // two: 0 Noor, 1 Ayşe, 2 Bram, 3 Tim, 4 Noor. So Noor has sequences 0, 4, …, 76, which is 20
    // of the 80.
    for (int sequence = 0; sequence < 80; ++sequence) {
        const QStringList children = sequence % 2 ? QStringList{QStringLiteral("Ayşe"), QStringLiteral("Tim")}
                                                  : QStringList{QStringLiteral("Noor"), QStringLiteral("Bram")};
        played.push_back(makeRecord(QStringLiteral("class-b-%1").arg(sequence), children[(sequence / 2) % 2], sequence));
        ids << played.back().id;
    }
    // One store with all 80, the reference the server's export and figures are compared with.
    results::Store::Options allOptions;
    allOptions.path = dir.filePath(QStringLiteral("all.sqlite"));
    results::Store all(allOptions);
    for (const results::ExerciseRecord& r : played)
        all.record(r);
    // Computer 0 keeps the even indices and computer 1 the odd ones, so each has 40 exercises and
    // only its own two children.
    for (int computer = 0; computer < 2; ++computer) {
        results::Store::Options options;
        options.path = dir.filePath(QStringLiteral("pc-%1.sqlite").arg(computer));
        results::Store store(options);
        for (size_t i = size_t(computer); i < played.size(); i += 2)
            store.record(played[i]);
        results::SenderOptions senderOptions;
        senderOptions.database = database;
        senderOptions.computer = QStringLiteral("pc-%1").arg(computer);
        results::ServerSender sender(store, senderOptions);
        sender.start();
        // A computer is done when its store has nothing left waiting. Its store and sender end
        // with the iteration, leaving pc-0.sqlite for later.
        ASSERT_TRUE(waitUntil([&] { return store.pending(100).empty(); })) << "computer " << computer;
        sender.stop();
    }
    ASSERT_TRUE(allOnServer(ids));

    // The teacher's settings in a folder of their own, with class b's teacher login.
    const QString xdg = dir.filePath(QStringLiteral("teacher-xdg"));
    writeSchoolSettings(xdg, server->connectionString(PostgresServer::teacherLogin(QStringLiteral("b")),
                                                      PostgresServer::teacherPassword(QStringLiteral("b"))));
    const QString fromServer = dir.filePath(QStringLiteral("klas.csv"));
    // The program exports the class from the server to klas.csv and must report all 80 exercises.
    const ProgramRun run = runProgram({QStringLiteral("--export-csv"), fromServer}, xdg, dir.filePath("teacher"));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("80 exercises"))) << run.out.toStdString();
    const QString local = dir.filePath(QStringLiteral("alles.csv"));
    // The same export made from the local record of all 80; the two files must match byte for
    // byte.
    results::StoreRows allRows(all);
    ASSERT_TRUE(results::exportCsv(allRows, local).ok);
    EXPECT_EQ(bytesOf(fromServer), bytesOf(local)) << "the same columns, every computer of the class";

    // The grown-ups' figures from the server, as the local record has them.
    results::ClassroomReader reader(
        server->connectionString(PostgresServer::teacherLogin(QStringLiteral("b")),
                                 PostgresServer::teacherPassword(QStringLiteral("b"))));
    // The whole class, one child by name, and one in lower case ("tim" for Tim); each is compared
    // between the server and the local record.
    for (const std::optional<QString>& child :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("Noor")),
          std::optional<QString>(QStringLiteral("tim"))}) {
        SCOPED_TRACE(child.value_or(QStringLiteral("all")).toStdString());
        results::Statistics fromRows;
        const results::ExerciseRows::Reading status = reader.statistics(child, &fromRows);
        ASSERT_EQ(status, results::ExerciseRows::Reading::Ok) << reader.errorText().toStdString();
        results::Statistics kept = all.statistics(child);
        // The server writes ids its own way.
        for (results::ExerciseRecord& e : kept.lastSession)
            e.id = canonical(e.id);
        resultstest::expectSameFigures(fromRows, kept);
    }

    // The grown-ups' view reads the class through the teacher's login; the
    // computers' login shows why it cannot.
    resultsview::ServerSource view(server->connectionString(PostgresServer::teacherLogin(QStringLiteral("b")),
                                                            PostgresServer::teacherPassword(QStringLiteral("b"))));
    // The teacher's login reads as many exercises as the local record of all 80 holds.
    EXPECT_EQ(view.statistics(std::nullopt).total.exercises, all.statistics(std::nullopt).total.exercises);
    EXPECT_TRUE(view.status().keeping()) << view.status().message.toStdString();
    EXPECT_TRUE(view.children().contains(QStringLiteral("Noor"), Qt::CaseInsensitive));
    // The computers' login reads nothing: no exercises, not keeping, a message, and readingRefused
    // set, which the teacher's view does not have.
    resultsview::ServerSource childsView(server->connectionString(
        PostgresServer::computersLogin(QStringLiteral("b")), PostgresServer::computersPassword(QStringLiteral("b"))));
    EXPECT_EQ(childsView.statistics(std::nullopt).total.exercises, 0);
    EXPECT_FALSE(childsView.status().keeping());
    EXPECT_FALSE(childsView.status().message.isEmpty());
    EXPECT_TRUE(childsView.readingRefused());
    EXPECT_FALSE(view.readingRefused());

    // The computers' login hands in exercises but reads none: the export says so.
    const ProgramRun refused =
        runProgram({QStringLiteral("--export-csv"), dir.filePath(QStringLiteral("niet.csv"))},
                   dir.filePath(QStringLiteral("xdg")), dir.filePath("child"));
    // dir/xdg still holds SetUp's settings with class a's computers login. Its reading is refused,
    // so the run gives exit code 1, an error naming the classroom server, and no file.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("classroom server"))) << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("niet.csv"))));

    // A child's computer opens the grown-ups' view on the server, which
    // refuses the computers' login: the view ends on the computer's own results.
    {
        // pc-0.sqlite, left by computer 0 above with its 40 exercises.
        results::Store::Options own;
        own.path = dir.filePath(QStringLiteral("pc-0.sqlite"));
        qint64 kept = 0;
        {
            // Opened only to count, and closed at the end of this block, before the view opens the
            // same file.
            results::Store store(own);
            kept = store.statistics(std::nullopt).total.exercises;
        }
        ASSERT_GT(kept, 0);
        AgreeingViewDialogs ownDialogs;
        resultsview::ResultsView childsComputer(
            server->connectionString(PostgresServer::computersLogin(QStringLiteral("b")),
                                     PostgresServer::computersPassword(QStringLiteral("b"))),
            own, &ownDialogs);
        resultsview::ResultsWindow& ownWindow = childsComputer.window();
        ownWindow.show();
        // The window is done when it shows the local count and has stopped reading. Ending there,
        // the status label stays hidden and no message is told.
        ASSERT_TRUE(waitUntil([&] { return ownWindow.statistics().total.exercises == kept && !ownWindow.reading(); }))
            << ownWindow.statistics().total.exercises;
        EXPECT_FALSE(ownWindow.findChild<QLabel*>(QStringLiteral("statusMessage"))->isVisibleTo(&ownWindow))
            << ownWindow.findChild<QLabel*>(QStringLiteral("statusMessage"))->text().toStdString();
        EXPECT_TRUE(ownDialogs.told.isEmpty());
    }

    // The teacher's window reads the class beside its own thread, and
    // deletes a child there.
    AgreeingViewDialogs viewDialogs;
    // Reads through the teacher's ServerSource; each step below waits for reading() to end before
    // checking.
    resultsview::ResultsWindow window(view, &viewDialogs);
    ASSERT_TRUE(waitUntil([&] { return !window.reading(); }));
    EXPECT_EQ(window.statistics().total.exercises, all.statistics(std::nullopt).total.exercises);
    ASSERT_TRUE(window.showChild(QStringLiteral("Noor")));
    ASSERT_TRUE(waitUntil([&] { return !window.reading(); }));
    // 20 exercises for Noor, by the trace above.
    const qint64 noors = all.statistics(QStringLiteral("Noor")).total.exercises;
    ASSERT_GT(noors, 0);
    EXPECT_EQ(window.statistics().total.exercises, noors);
    // AgreeingViewDialogs confirms the deletion.
    window.forgetChild();
    ASSERT_TRUE(waitUntil([&] { return !window.reading(); }));
    EXPECT_TRUE(viewDialogs.told.isEmpty()) << viewDialogs.told.join('\n').toStdString();
    EXPECT_EQ(window.child(), std::nullopt);
    // Noor is gone: no child is shown, and showing her again fails.
    EXPECT_FALSE(window.showChild(QStringLiteral("Noor")));
    // 80 - 20 = 60 exercises left for the class.
    EXPECT_EQ(window.statistics().total.exercises, all.statistics(std::nullopt).total.exercises - noors);
}

} // namespace
