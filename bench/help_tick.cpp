// Cost of one tick of the scrolling help text, and of the opening steps that
// every pass end runs again.
#include "help/HelpScreen.h"
#include "host/Folders.h"

#include <QImage>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A help file of n lines of ordinary length in a program folder of its own.
class HelpFolder {
public:
    explicit HelpFolder(int lines) {
        QDir().mkpath(dir_.path() + QStringLiteral("/Data"));
        QFile file(dir_.path() + QStringLiteral("/Data/Help.txt"));
        file.open(QIODevice::WriteOnly);
        for (int i = 1; i <= lines; ++i)
            file.write("Regel " + QByteArray::number(i) + ": klik op de kaarten die samen het getal maken.\r\n");
        host::setProgramFolderForTesting(dir_.path());
    }
    ~HelpFolder() { host::setProgramFolderForTesting(QString()); }

private:
    QTemporaryDir dir_;
};

void BM_HelpTick(benchmark::State& state) {
    HelpFolder folder(static_cast<int>(state.range(0)));
    help::HelpScreen screen;
    screen.scrollTimer()->stop();
    // The tick lays the frame out; the text area paints it (into the
    // window's backing store when shown, here into a picture of its size).
    QImage frame(screen.textArea()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        screen.scrollOneStep();
        screen.textArea()->render(&frame);
    }
    state.counters["offset"] = screen.scrollOffset();
}
// 0 lines: the gradient alone; 60 lines: the size of the shipped text;
// 3000: the most the table holds.
BENCHMARK(BM_HelpTick)->Arg(0)->Arg(60)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_HelpOpening(benchmark::State& state) {
    HelpFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        help::HelpScreen screen;
        benchmark::DoNotOptimize(screen.helpLineCount());
    }
}
BENCHMARK(BM_HelpOpening)->Arg(60)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
