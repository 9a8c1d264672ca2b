// Times the start of a program as a player sees it: from exec to its first
// window viewable on the X server, to that window's first frame painted, and
// to the main screen.
// usage: startup_probe [--first] [--colour RRGGBB] <program> [timeout-ms [arguments...]]; prints
// "window_ms main_ms painted_ms": the first window viewable, the first as large
// as the main screen (-1 with --first, which stops at the first frame), and the
// first frame painted in the first window. Windows are the program's by their
// _NET_WM_PID. A frame counts as painted once a pixel near the window's corner
// has the colour given (--colour), or else is no longer black: the X server
// must run with a black root (Xvfb -br), as Qt gives its windows no background
// of their own. Inside a window manager's frame the corner shows the frame's
// own colour before the program paints: give the colour the program paints there.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

long windowPid(Display* d, Window w) {
    static const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

struct Found {
    Window first = 0; // some viewable window of the program
    int largest = 0;  // the area of its largest viewable window
};

// The program's viewable windows below w.
void findViewable(Display* d, Window w, pid_t pid, Found& found, int depth = 0) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && windowPid(d, w) == pid) {
        if (!found.first)
            found.first = w;
        found.largest = std::max(found.largest, a.width * a.height);
    }
    if (depth > 3)
        return;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n; ++i)
            findViewable(d, children[i], pid, found, depth + 1);
        if (children)
            XFree(children);
    }
}

// The colour painted near the corner; -1: any but black.
long paintedColour = -1;

// With TELKIRAN_START_TRACE set, the probe's own steps on the game's clock
// (see src/app/StartTrace.h).
void trace(const char* step) {
    static const bool on = std::getenv("TELKIRAN_START_TRACE") != nullptr;
    if (on)
        std::fprintf(stderr, "start-trace %.3f 0 0 %s\n",
                     std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(), step);
}

bool painted(Display* d, Window w) {
    XImage* image = XGetImage(d, w, 3, 3, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const long colour = long(XGetPixel(image, 0, 0) & 0xFFFFFF);
    const bool drawn = paintedColour < 0 ? colour != 0 : colour == paintedColour;
    XDestroyImage(image);
    return drawn;
}
} // namespace

int main(int argc, char** argv) {
    bool firstOnly = false;
    if (argc > 1 && std::strcmp(argv[1], "--first") == 0) {
        firstOnly = true;
        --argc;
        ++argv;
    }
    if (argc > 2 && std::strcmp(argv[1], "--colour") == 0) {
        paintedColour = std::strtol(argv[2], nullptr, 16);
        argc -= 2;
        argv += 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe [--first] [--colour RRGGBB] <program> [timeout-ms [arguments...]]\n");
        return 2;
    }
    const int timeoutMs = argc > 2 ? std::atoi(argv[2]) : 10000;
    // Windows come and go while the tree is walked; a vanished one is no error.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const auto t0 = Clock::now();
    trace("probe: exec");
    pid_t pid;
    // The program's name, then whatever follows the timeout.
    std::vector<char*> args{argv[1]};
    for (int i = 3; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, args.data(), environ) != 0) {
        std::perror("posix_spawn");
        return 2;
    }
    long shown = -1, mainScreen = -1, paintedAt = -1;
    Window first = 0;
    while (true) {
        const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
        if (ms > timeoutMs)
            break;
        if (first && paintedAt < 0 && painted(d, first)) {
            paintedAt = ms;
            trace("probe: painted");
        }
        Found found;
        findViewable(d, DefaultRootWindow(d), pid, found);
        if (found.first && shown < 0) {
            shown = ms;
            trace("probe: on screen");
            first = found.first;
            if (painted(d, first)) {
                paintedAt = ms;
                trace("probe: painted");
            }
        }
        if (firstOnly && paintedAt >= 0)
            break;
        if (found.largest >= 1000 * 700) {
            mainScreen = ms;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    std::printf("%ld %ld %ld\n", shown, mainScreen, paintedAt);
    return shown < 0 ? 1 : 0;
}
