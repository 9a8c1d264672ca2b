// How long laying a screen out again at a new scale takes: one step of a live
// resize. A frame lasts 16 ms.
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/Random.h"
#include "host/Controls.h"
#include "host/Dialogs.h"
#include "host/Folders.h"
#include "host/Pictures.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "settings/GameSettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A screen of 60 controls made as the screens make theirs: ten card
// pictures, six icons, two big pictures, 24 labels, two buttons, three
// frames with eight choices and two buttons inside, a strip and a check box.
QWidget* syntheticScreen() {
    static QWidget* root = [] {
        auto* w = new QWidget;
        w->resize(1920, 1080);
        const QString beeld = host::programFolder() + QStringLiteral("/Beeld/");
        auto* start = host::makeImage(w, QStringLiteral("img01"), host::rectTw(0, 0, 12015, 8385));
        start->setPictureFile(beeld + QStringLiteral("dier1.jpg"));
        auto* product = host::makeImage(w, QStringLiteral("img02"), host::rectTw(6720, 240, 5295, 8385));
        product->setPictureFile(beeld + QStringLiteral("telkiran.gif"));
        for (int i = 0; i < 10; ++i) {
            auto* card = host::makeImage(w, QStringLiteral("imgKaart(%1)").arg(i),
                                         host::rectTw(240 + (i % 5) * 1320, 840 + (i / 5) * 1680, 1095, 1455));
            card->setPictureFile(beeld + QStringLiteral("H%1.gif").arg(i + 1));
        }
        for (int i = 0; i < 6; ++i) {
            auto* icon = host::makeImage(w, QStringLiteral("icon%1").arg(i), host::rectTw(360 + i * 720, 7560, 630, 630));
            icon->setPictureFile(QStringLiteral(":/art/icon_info.png"));
        }
        const QFont caption = host::font(QStringLiteral("Arial"), 15.75, true);
        for (int i = 0; i < 24; ++i) {
            QLabel* label = host::makeLabel(w, QStringLiteral("lbl%1").arg(i),
                                            host::rectTw(240 + (i % 4) * 1900, 4320 + (i / 4) * 480, 1695, 375),
                                            QStringLiteral("oefening :"), caption, Qt::blue);
            if (i % 6 == 0)
                host::autoSize(label);
        }
        host::makeButton(w, QStringLiteral("cmdStarten"), host::rectTw(7320, 7320, 1695, 855),
                         QStringLiteral("Starten"), host::font(QStringLiteral("Arial"), 21.75), Qt::yellow);
        host::makeButton(w, QStringLiteral("cmdExtra"), host::rectTw(9320, 7320, 1695, 855), QStringLiteral("Extra"),
                         host::font(QStringLiteral("Arial"), 21.75));
        const QFont frameFont = host::font(QStringLiteral("Arial"), 14.25);
        QGroupBox* music = host::makeFrame(w, QStringLiteral("fraMuziek"), host::rectTw(240, 3840, 2295, 3495),
                                           QStringLiteral(" Kies de muziek :"), frameFont, QColor(0xFFFFC0),
                                           QColor(0x0000C0));
        for (int i = 0; i < 6; ++i)
            host::makeOption(music, QStringLiteral("optMuziek(%1)").arg(i), host::rectTw(120, 360 + i * 390, 2000, 375),
                             QStringLiteral("muziek %1").arg(i + 1), caption, Qt::red, QColor(0xFFFFC0));
        host::makeButton(music, QStringLiteral("cmdMuziekKeuze"), host::rectTw(600, 2880, 1095, 495),
                         QStringLiteral("O.K."), host::font(QStringLiteral("Arial"), 15.75), Qt::green);
        QGroupBox* timed = host::makeFrame(w, QStringLiteral("fraInstellen"), host::rectTw(1680, 4440, 3015, 855),
                                           QStringLiteral("tegen de tijd "), frameFont, QColor(0xFFFFC0),
                                           QColor(0x0000C0));
        host::makeCheck(timed, QStringLiteral("chkTijd"), host::rectTw(120, 480, 2415, 255),
                        QStringLiteral("10 seconden"), caption, Qt::red, QColor(0xFFFFC0));
        QGroupBox* range = host::makeFrame(w, QStringLiteral("fraInstellen2"), host::rectTw(3000, 5160, 3015, 2055),
                                           QStringLiteral("welk getal ? "), frameFont, QColor(0xFFFFC0),
                                           QColor(0x0000C0));
        host::makeOption(range, QStringLiteral("opt1"), host::rectTw(120, 480, 2655, 390),
                         QStringLiteral("tussen 1 en 10"), caption, Qt::red, QColor(0xFFFFC0));
        host::makeOption(range, QStringLiteral("opt2"), host::rectTw(120, 960, 2775, 390),
                         QStringLiteral("tussen 10 en 20"), caption, Qt::red, QColor(0xFFFFC0));
        host::makeButton(range, QStringLiteral("cmdInstellen"), host::rectTw(960, 1440, 1095, 495),
                         QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 15.75), Qt::green);
        auto* strip = new QWidget(w);
        strip->setGeometry(host::rectTw(240, 7440, 4455, 855));
        host::setDesignPlace(strip, strip->geometry());
        w->show();
        QCoreApplication::processEvents();
        return w;
    }();
    return root;
}

const QRect kContent = host::rectTw(0, 0, 12255, 8625);

// Scales of a corner dragged one pixel at a time, from 1280 x 720 up.
double dragScale(int step) {
    return host::fitScale(kContent, QSize(1280 + step % 640, 720 + (step % 640) * 9 / 16)).scale;
}

void ApplyScale(benchmark::State& state) {
    QWidget* root = syntheticScreen();
    int step = 0;
    for (auto _ : state) {
        const host::Fit fit = host::fitScale(kContent, QSize(1280 + step % 640, 720 + (step % 640) * 9 / 16));
        host::applyScale(root, fit.scale, fit.offset);
        ++step;
    }
    state.counters["controls"] = double(root->findChildren<QWidget*>().size());
}
BENCHMARK(ApplyScale)->Unit(benchmark::kMicrosecond);

// The relayout and the frame it leads to, all the way to pixels.
void ApplyScaleAndPaint(benchmark::State& state) {
    QWidget* root = syntheticScreen();
    int step = 0;
    for (auto _ : state) {
        host::applyScale(root, dragScale(step++), QPoint());
        root->repaint();
    }
}
BENCHMARK(ApplyScaleAndPaint)->Unit(benchmark::kMicrosecond);

// The game's own main screen in play, whose controls remember their design places.
game::GameScreen* mainScreen() {
    static game::GameScreen* screen = [] {
        static host::Random random;
        static settings::GameSettings settings;
        static host::QtDialogProvider dialogs;
        static game::Game game(random);
        game.setTimed(settings.timed());
        auto* s = new game::GameScreen(game, settings, dialogs);
        s->resize(1920, 1080);
        s->show();
        s->findChild<QWidget*>(QStringLiteral("cmdStarten"))->hide();
        game.start();
        QElapsedTimer wait;
        wait.start();
        while (!(s->windowHandle() && s->windowHandle()->isExposed()) && wait.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return s;
    }();
    return screen;
}

void ApplyScaleMainScreen(benchmark::State& state) {
    game::GameScreen* screen = mainScreen();
    int step = 0;
    for (auto _ : state) {
        host::applyScale(screen, dragScale(step++), QPoint());
        screen->repaint();
    }
}
BENCHMARK(ApplyScaleMainScreen)->Unit(benchmark::kMicrosecond);

// One step of a corner dragged on the main screen's window: the resize
// asked of the window system and answered, the screen's own relayout and
// the frame painted. Run it on a real X
// server (QT_QPA_PLATFORM=xcb) to include the window system; no picture
// file may be read while the drag goes on.
class PaintCount : public QObject {
public:
    int paints = 0;
    QElapsedTimer clock;
    qint64 resizedAt = -1;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::Resize && resizedAt < 0)
            resizedAt = clock.nsecsElapsed();
        return false;
    }
};

void ResizeMainScreen(benchmark::State& state) {
    game::GameScreen* screen = mainScreen();
    PaintCount count;
    screen->installEventFilter(&count);
    const int reads = host::pictureFileReads();
    int step = 0;
    count.clock.start();
    double resizeToPainted = 0;
    for (auto _ : state) {
        // The window system answers the resize; the layout follows it, the
        // frame is painted.
        const QSize size(1280 + step % 640, 720 + (step % 640) * 9 / 16);
        const int paints = count.paints;
        ++step;
        count.resizedAt = -1;
        screen->resize(size);
        QElapsedTimer wait;
        wait.start();
        while ((screen->size() != size || count.paints == paints) && wait.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (count.resizedAt >= 0)
            resizeToPainted += double(count.clock.nsecsElapsed() - count.resizedAt);
    }
    screen->removeEventFilter(&count);
    // From the resize event to the frame painted and handed to the window system.
    state.counters["resize_to_painted_us"] = resizeToPainted / 1000.0 / std::max(step, 1);
    state.counters["file_reads"] = host::pictureFileReads() - reads;
    state.counters["paints_per_step"] = double(count.paints) / std::max(step, 1);
}
BENCHMARK(ResizeMainScreen)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
// What follows once the size has settled: the start picture decoded at its
// new size (1920 x 1080: from dier1@2x.jpg), the card faces of a board.
void SettledStartPicture(benchmark::State& state) {
    const QString path = host::programFolder() + QStringLiteral("/Beeld/dier1.jpg");
    const QSize size = host::scaledRect(host::rectTw(0, 0, 12015, 8385), dragScale(639)).size();
    for (auto _ : state) {
        host::clearPictureCache();
        benchmark::DoNotOptimize(host::loadPictureAt(path, size));
    }
    state.counters["width"] = size.width();
}
BENCHMARK(SettledStartPicture)->Unit(benchmark::kMillisecond);

void SettledBoardOfCards(benchmark::State& state) {
    const QString beeld = host::programFolder() + QStringLiteral("/Beeld/");
    const QSize size = host::scaledRect(host::rectTw(240, 840, 1095, 1455), dragScale(639)).size();
    for (auto _ : state) {
        host::clearPictureCache();
        for (int value = 1; value <= 10; ++value)
            benchmark::DoNotOptimize(host::loadPictureAt(beeld + QStringLiteral("R%1.gif").arg(value), size));
    }
}
BENCHMARK(SettledBoardOfCards)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
long statusKb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The synthetic screen settled in a window of the given height (16:9; 0 is
// the design size at scale 1), every picture decoded at its size: memory
// after. Run each alone, for example --benchmark_filter=SettledScreen/1080.
void SettledScreen(benchmark::State& state) {
    QWidget* root = syntheticScreen();
    const int height = int(state.range(0));
    root->resize(height == 0 ? host::sizeTw(19080, 13740) : QSize(height * 16 / 9, height));
    const host::Fit fit = height == 0 ? host::Fit() : host::fitScale(kContent, root->size());
    for (auto _ : state) {
        host::applyScale(root, fit.scale, fit.offset);
        QElapsedTimer wait;
        wait.start();
        auto settled = [&] {
            for (host::Image* image : root->findChildren<host::Image*>())
                if (!image->showsSettledPicture())
                    return false;
            return true;
        };
        while (!settled() && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        root->repaint();
    }
    state.counters["scale"] = fit.scale;
    state.counters["rss_kb"] = double(statusKb("VmRSS:"));
    state.counters["peak_rss_kb"] = double(statusKb("VmHWM:"));
    state.counters["cache_kb"] = double(host::pictureCacheBytes() / 1024);
}
BENCHMARK(SettledScreen)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(0)->Arg(1080)->Arg(2160);
} // namespace
