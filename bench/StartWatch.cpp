// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a program from its start to its first window on screen, on the X display named by
// DISPLAY:
//
//   quellmir_startwatch [--settle MS] [--timeout MS] -- PROGRAM ARGS...
//
// Prints two times in milliseconds, from just before the program is started: until its first
// top-level window is mapped, and until that window first shows anything but black, which is the
// first frame the program drew. The second needs a black root window behind the new window
// (Xvfb -br) and no window manager; a window that asks the server to fill its background counts
// as drawn as soon as the fill shows. The window is read only when the X server reports drawing
// in it (the Damage extension): reading it over and over would take the CPU from the program
// being timed. Then waits `settle` ms (default 0), ends the program with SIGTERM (the process that
// owns the window, by _NET_WM_PID, else the one started) and waits for the started process, so
// that a wrapper such as /usr/bin/time can report.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(2);

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A window can go away between two requests; the next look simply finds nothing.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

bool exited(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, WNOHANG) == child;
}

// Whether any pixel of the window is not black; false when it cannot be read.
bool showsAnything(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool lit = false;
    const unsigned long colourBits = image->red_mask | image->green_mask | image->blue_mask;
    for (int y = 0; y < image->height && !lit; ++y) {
        if (image->bits_per_pixel == 32) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < image->width && !lit; ++x)
                lit = (row[x] & colourBits) != 0;
        } else {
            for (int x = 0; x < image->width && !lit; ++x)
                lit = (XGetPixel(image, x, y) & colourBits) != 0;
        }
    }
    XDestroyImage(image);
    return lit;
}

pid_t windowPid(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    if (property == None)
        return 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

int usage()
{
    std::fputs("usage: quellmir_startwatch [--settle MS] [--timeout MS] -- PROGRAM ARGS...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int settleMs = 0;
    int timeoutMs = 60000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return usage();
        if (option == "--settle")
            settleMs = std::atoi(argv[++first]);
        else if (option == "--timeout")
            timeoutMs = std::atoi(argv[++first]);
        else
            return usage();
    }
    if (first >= argc)
        return usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("quellmir_startwatch: cannot open the display\n", stderr);
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fputs("quellmir_startwatch: the X server has no Damage extension\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::fprintf(stderr, "quellmir_startwatch: cannot start %s\n", argv[first]);
        return 1;
    }

    // Waits up to a poll interval for the X server to say something. Once the program has ended
    // or the deadline has passed, says which (ended or late), stops the program and returns false.
    auto waitForServer = [&](const char* ended, const char* late) {
        const char* why = exited(child) ? ended : Clock::now() > deadline ? late : nullptr;
        if (why) {
            std::fprintf(stderr, "quellmir_startwatch: %s\n", why);
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        ::poll(&connection, 1, static_cast<int>(kPollInterval.count()));
        return true;
    };

    Window window = None;
    double mapped = -1;
    while (window == None) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root &&
                !event.xmap.override_redirect) {
                window = event.xmap.window;
                mapped = millisecondsSince(start);
                break;
            }
        }
        if (window == None && !waitForServer("the program ended without showing a window",
                                             "no window before the deadline"))
            return 1;
    }

    // Damage reported from the window's mapping on; each report is answered by one look at the
    // window, and the next report comes only after the damage seen so far is cleared.
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    XSync(display, False);
    double painted = -1;
    bool damaged = true; // whatever was drawn before the damage was asked for
    while (painted < 0) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify)
                damaged = true;
        }
        if (damaged) {
            damaged = false;
            XDamageSubtract(display, damage, None, None);
            if (showsAnything(display, window)) {
                painted = millisecondsSince(start);
                break;
            }
        }
        if (!waitForServer("the program ended before its window showed anything",
                           "the window stayed black until the deadline"))
            return 1;
    }
    XDamageDestroy(display, damage);
    std::printf("%.1f %.1f\n", mapped, painted);
    std::fflush(stdout);

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const pid_t owner = windowPid(display, window);
    ::kill(owner > 0 ? owner : child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 0;
}
