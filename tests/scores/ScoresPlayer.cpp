// A game's score updates without the game, run by the score tests and the
// install check as another process (and, when started by root, as another
// user):
//   scores_player [--as UID:GID] update <program folder> <data home> <name> <caption>[,<caption>...]
//       one top-ten update per caption, as after a solved exercise; prints
//       "pending" when the first update had to wait off the user-interface
//       thread, the longest time an update took on it, the list lines, and
//       the lines the next game shows ("next game: ...")
//   scores_player loop <program folder>
//       load, insert one point more than entry 1, save, for ever (killed by the test)
#include "host/Folders.h"
#include "scores/ScoreFile.h"
#include "scores/TopTenUpdate.h"
#include "scores/TopTenScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <cstdio>
#include <cstring>
#include <memory>

#include <grp.h>
#include <unistd.h>

namespace {

int update(int argc, char** argv) {
    if (argc != 4)
        return 2;
    qputenv("XDG_DATA_HOME", argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "scores_player";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Telkiran"));
    host::setProgramFolderForTesting(QString::fromLocal8Bit(argv[0]));
    const QString player = QString::fromUtf8(argv[2]);
    // Made once per run, before the first update: not part of its time.
    auto screen = std::make_unique<scores::TopTenScreen>();
    const auto show = [&screen](const scores::TopTen& shown) { screen->showTable(shown); };
    scores::TopTen table;
    scores::TopTenUpdater updater;
    qint64 longest = 0;
    bool first = true;
    for (const QString& caption : QString::fromUtf8(argv[3]).split(QLatin1Char(','))) {
        QElapsedTimer onUiThread;
        onUiThread.start();
        updater.update(table, player, scores::leadingNumber(caption), 1, show);
        longest = std::max(longest, onUiThread.nsecsElapsed());
        if (first && updater.pending())
            std::printf("pending\n");
        first = false;
    }
    updater.waitForAll();
    std::printf("ui-us %lld\n", static_cast<long long>(longest / 1000));
    const QListWidget* list = screen->findChild<QListWidget*>(QStringLiteral("lstScores"));
    for (int i = 0; i < list->count(); ++i)
        std::printf("%s\n", list->item(i)->text().toUtf8().constData());
    // What the next game shows: the top ten this player sees, read afresh.
    scores::TopTen next;
    scores::readScoreFile(next);
    for (int k = 1; k <= scores::kEntries; ++k)
        std::printf("next game: %s\n", scores::listLine(next[k - 1], k).toUtf8().constData());
    return 0;
}

int loop(int argc, char** argv) {
    if (argc != 1)
        return 2;
    int qtArgc = 1;
    char name[] = "scores_player";
    char* qtArgv[] = {name, nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    host::setProgramFolderForTesting(QString::fromLocal8Bit(argv[0]));
    const QString path = scores::scoreFilePath();
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        scores::ScoreFileLock lock(path, 10000);
        if (!lock.locked())
            return 3;
        scores::TopTen table;
        const scores::ReadResult read = scores::readScoreFileAt(path, table);
        if (read.status == scores::ReadResult::Failed)
            return 4;
        scores::insertEntry(table, QStringLiteral("K"), table[0].score + 1, 1);
        if (!scores::writeScoreFileAt(path, table, !read.wholeFile))
            return 5;
    }
}

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--as") == 0) {
        unsigned uid = 0, gid = 0;
        if (std::sscanf(argv[2], "%u:%u", &uid, &gid) != 2 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 ||
            ::setuid(uid) != 0) {
            std::perror("scores_player: cannot become the player");
            return 2;
        }
        first = 3;
    }
    if (argc > first && std::strcmp(argv[first], "update") == 0)
        return update(argc - first - 1, argv + first + 1);
    if (argc > first && std::strcmp(argv[first], "loop") == 0)
        return loop(argc - first - 1, argv + first + 1);
    std::fprintf(stderr, "usage: scores_player [--as UID:GID] update|loop ...\n");
    return 2;
}
