// The results written by another process, for the tests of bad files and of
// kills (and, when started by root, as another user):
//   results_helper [--as UID:GID] play <file> <count>
//       records count exercises of "Sanne", prints "recorded" once they are
//       queued, then, once the store has tried the file, "state <n>",
//       "message <text>" and "known <names, | between>"
//   results_helper [--as UID:GID] write <file> <first> <count>
//       prints "ready" once the store is made, then records exercises first,
//       first + 1, ... one at a time, printing each number once it is queued
//       and waiting for its write before the next; "done" at the end
//   results_helper hold-lock <file> [exclusive]
//       holds the file's write lock (exclusive: every lock, so nobody reads
//       it either), prints "locked", and lets go when stdin closes
#include "ResultsTestUtil.h"
#include "results/Store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstring>

#include <grp.h>
#include <unistd.h>

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int play(const QString& file, int count) {
    results::Store::Options options;
    options.path = file;
    options.busyTimeoutMs = 300;
    results::Store store(options);
    std::mt19937 rng(7);
    const QString session = QStringLiteral("10000000-0000-4000-8000-000000000001");
    store.startSession(session, QStringLiteral("Sanne"), resultstest::dutchTime(0, 9, 0));
    for (int i = 1; i <= count; ++i)
        store.record(resultstest::playedExercise(rng, i, QStringLiteral("Sanne"), session,
                                                 resultstest::dutchTime(0, 9, i)));
    say(QStringLiteral("recorded"));
    store.waitForWrites();
    const results::StoreStatus status = store.status();
    say(QStringLiteral("state %1").arg(int(status.state)));
    say(QStringLiteral("message %1").arg(status.message));
    say(QStringLiteral("known %1").arg(store.knownChildren().join(QLatin1Char('|'))));
    return 0;
}

int write(const QString& file, int first, int count) {
    results::Store::Options options;
    options.path = file;
    results::Store store(options);
    say(QStringLiteral("ready"));
    std::mt19937 rng(first);
    const QString session = QStringLiteral("20000000-0000-4000-8000-%1").arg(first, 12, 10, QLatin1Char('0'));
    store.startSession(session, QStringLiteral("Bram"), resultstest::dutchTime(1, 10, 0));
    for (int n = first; n < first + count; ++n) {
        store.record(resultstest::playedExercise(rng, n, QStringLiteral("Bram"), session,
                                                 resultstest::dutchTime(1, 10, 0).addSecs(n)));
        say(QString::number(n));
        store.waitForWrites();
    }
    say(QStringLiteral("done"));
    return 0;
}

int holdLock(const QString& file, bool exclusive) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(file);
    if (!db.open())
        return 1;
    QSqlQuery q(db);
    // Held open and never committed: the file stays as it was.
    const QStringList steps = exclusive ? QStringList{"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE"}
                                        : QStringList{"BEGIN IMMEDIATE"};
    for (const QString& sql : steps) {
        if (!q.exec(sql)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
            return 1;
        }
    }
    say(QStringLiteral("locked"));
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int at = 1;
    if (argc > 2 && std::strcmp(argv[1], "--as") == 0) {
        unsigned uid = 0, gid = 0;
        if (std::sscanf(argv[2], "%u:%u", &uid, &gid) != 2 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 ||
            ::setuid(uid) != 0) {
            std::perror("results_helper --as");
            return 3;
        }
        at = 3;
    }
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(at);
    if (args.size() == 3 && args[0] == QLatin1String("play"))
        return play(args[1], args[2].toInt());
    if (args.size() == 4 && args[0] == QLatin1String("write"))
        return write(args[1], args[2].toInt(), args[3].toInt());
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("hold-lock"))
        return holdLock(args[1], args.size() == 3);
    std::fprintf(stderr, "usage: see the head of ResultsHelper.cpp\n");
    return 2;
}
