// CPU used while help screens scroll in a real window: runs for a while and
// prints the process CPU time per second of wall time.
// help_cpu [seconds] [lines] [screens]; with a display it shows the screens.
#include "help/HelpScreen.h"
#include "host/Folders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 60;
    const int screens = argc > 3 ? std::atoi(argv[3]) : 1;

    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/Data"));
    QFile file(dir.path() + QStringLiteral("/Data/Help.txt"));
    file.open(QIODevice::WriteOnly);
    for (int i = 1; i <= lines; ++i)
        file.write(i % 5 == 0 ? QByteArray("\r\n")
                              : "Regel " + QByteArray::number(i) + ": klik op de kaarten die samen het getal maken.\r\n");
    file.close();
    host::setProgramFolderForTesting(dir.path());

    for (int i = 0; i < screens; ++i)
        help::openHelpScreen();

    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &app, [&] {
        const double cpu = cpuSeconds() - cpuStart;
        std::printf("%d screen(s), %d lines: %.3f s CPU in %.1f s = %.2f %% of one core\n", screens, lines, cpu,
                    wall.elapsed() / 1000.0, 100.0 * cpu / (wall.elapsed() / 1000.0));
        help::closeAllHelpScreens();
        app.quit();
    });
    return app.exec();
}
