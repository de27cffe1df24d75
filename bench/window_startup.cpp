// SPDX-License-Identifier: GPL-3.0-or-later
// Measures a desktop program's start-up as a whole process: starts it, waits
// until a top-level window whose title contains NAME is mapped, then stops it
// and prints the time and the process's peak memory. Run under an X server
// without a window manager (xvfb-run), typically through hyperfine.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
        std::fprintf(stderr, "usage: window_startup NAME -- COMMAND [ARGS...]\n");
        return 2;
    }
    const std::string name = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_startup: no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        char* title = nullptr;
        const bool match = XFetchName(display, event.xmap.window, &title) && title &&
                           std::strstr(title, name.c_str()) != nullptr;
        if (title) XFree(title);
        if (match) break;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::fprintf(stderr, "window mapped after %.1f ms; peak memory %ld KB\n", ms, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
