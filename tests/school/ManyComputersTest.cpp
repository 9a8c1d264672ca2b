// Thirty computers of a class hand in exercises at once while the server is
// stopped and started again: every exercise arrives, and only once.
#include "results/ServerSender.h"
#include "school/SchoolTestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QUuid>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace std::chrono_literals;
using testsupport::PostgresServer;

namespace schooltest {
namespace {

constexpr int kComputers = 30;
constexpr int kExercisesEach = 60;
constexpr int kPlayEveryMs = 30; // the pace of play in the test, faster than a child

QString idName(int computer, int exercise) {
    return QStringLiteral("computer %1 exercise %2").arg(computer).arg(exercise);
}

void say(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

// One computer: plays its exercises at a steady pace, hands each in as it
// ends, says "down" when the server cannot be reached and "done" when all
// were confirmed.
int runComputer(const QStringList& arguments) {
    if (arguments.size() != 2)
        return 2;
    const int computer = arguments[0].toInt();
    FakePending source;
    results::SenderOptions options;
    options.database = arguments[1];
    options.computer = QStringLiteral("pc%1").arg(computer);
    options.batchSize = 10;
    options.firstRetry = 50ms;
    options.longestRetry = 500ms;
    options.idleLook = 200ms;
    results::ServerSender sender(source, options);
    QObject::connect(&sender, &results::ServerSender::unreachable, &sender, [] { say("down"); });
    sender.start();

    int played = 0;
    QTimer play;
    QObject::connect(&play, &QTimer::timeout, &play, [&] {
        if (played < kExercisesEach) {
            source.add(makeRecord(idName(computer, played), QStringLiteral("Kind %1").arg(played % 25), played));
            ++played;
            sender.wake();
        }
        if (played == kExercisesEach && source.waiting() == 0) {
            play.stop();
            say("done");
            QCoreApplication::exit(0);
        }
    });
    play.start(kPlayEveryMs);
    QTimer::singleShot(240s, [] { QCoreApplication::exit(3); });
    const int code = QCoreApplication::exec();
    sender.stop();
    return code;
}

namespace {

struct Computer {
    std::unique_ptr<QProcess> process;
    int downs = 0;
    bool done = false;
};

TEST(ManyComputers, EveryExerciseArrivesOnceThoughTheServerRestarts) {
    if (const QString reason = PostgresServer::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    PostgresServer server;
    ASSERT_TRUE(server.start() && server.createClassroom({QStringLiteral("a")})) << server.error().toStdString();
    const QString database = server.connectionString(PostgresServer::computersLogin(QStringLiteral("a")),
                                                     PostgresServer::computersPassword(QStringLiteral("a")));

    std::vector<Computer> computers(kComputers);
    for (int i = 0; i < kComputers; ++i) {
        Computer& c = computers[i];
        c.process = std::make_unique<QProcess>();
        c.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Thirty computers' log lines about the stopped server say nothing the test does not check.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("telkiran.server.warning=false"));
        c.process->setProcessEnvironment(env);
        QObject::connect(c.process.get(), &QProcess::readyReadStandardOutput, c.process.get(), [&c] {
            while (c.process->canReadLine()) {
                const QByteArray line = c.process->readLine().trimmed();
                c.downs += line == "down";
                c.done |= line == "done";
            }
        });
        c.process->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--computer"), QString::number(i), database});
    }
    const auto rows = [&] {
        return superuserValue(server, QStringLiteral("SELECT count(*) FROM telkiran.exercises")).toInt();
    };

    // A quarter in: the server goes down as if the power went.
    ASSERT_TRUE(waitUntil([&] { return rows() >= kComputers * kExercisesEach / 4; }, 120000));
    ASSERT_TRUE(server.stop(true));
    std::vector<int> downsBefore;
    for (const Computer& c : computers)
        downsBefore.push_back(c.downs);
    // Until every computer still playing has found the server gone.
    const bool allNoticed = waitUntil(
        [&] {
            for (int i = 0; i < kComputers; ++i)
                if (!computers[i].done && computers[i].downs == downsBefore[i])
                    return false;
            return true;
        },
        120000);
    ASSERT_TRUE(allNoticed);
    int stillPlaying = 0;
    for (const Computer& c : computers)
        stillPlaying += !c.done;
    EXPECT_GT(stillPlaying, 0) << "the server went down after every computer had finished";
    ASSERT_TRUE(server.start()) << server.error().toStdString();

    ASSERT_TRUE(waitUntil(
        [&] {
            for (const Computer& c : computers)
                if (c.process->state() != QProcess::NotRunning)
                    return false;
            return true;
        },
        240000));
    for (int i = 0; i < kComputers; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(computers[i].process->exitCode(), 0);
        EXPECT_TRUE(computers[i].done);
    }

    std::set<QString> expected;
    for (int computer = 0; computer < kComputers; ++computer)
        for (int exercise = 0; exercise < kExercisesEach; ++exercise)
            expected.insert(uuidFor(idName(computer, exercise)));
    EXPECT_EQ(rows(), kComputers * kExercisesEach);
    EXPECT_EQ(serverIds(server), expected);
    // Each computer's exercises carry its name.
    EXPECT_EQ(superuserValue(server, QStringLiteral("SELECT count(DISTINCT computer) FROM telkiran.exercises")).toInt(),
              kComputers);
}

} // namespace
} // namespace schooltest
