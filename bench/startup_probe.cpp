// Times the start of the game as a player sees it: from exec to the first
// window of the game viewable on the X server, and to the main screen.
// usage: startup_probe <program> [timeout-ms [arguments...]]; prints
// "splash_ms main_ms" (the first window, and the first as large as the main
// screen).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

bool isGameWindow(Display* d, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint))
        return false;
    const bool game = hint.res_name && std::strcmp(hint.res_name, "telkiran") == 0;
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return game;
}

// Largest viewable game window below w (0 when none).
int largestViewable(Display* d, Window w, int depth = 0) {
    int best = 0;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && isGameWindow(d, w))
        best = a.width * a.height;
    if (depth > 3)
        return best;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n; ++i)
            best = std::max(best, largestViewable(d, children[i], depth + 1));
        if (children)
            XFree(children);
    }
    return best;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe <program> [timeout-ms [arguments...]]\n");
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
    long splash = -1, mainScreen = -1;
    while (true) {
        const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
        if (ms > timeoutMs)
            break;
        const int area = largestViewable(d, DefaultRootWindow(d));
        if (area > 0 && splash < 0)
            splash = ms;
        if (area >= 1000 * 700) {
            mainScreen = ms;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(d);
    std::printf("%ld %ld\n", splash, mainScreen);
    return splash < 0 ? 1 : 0;
}
