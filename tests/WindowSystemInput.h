#pragma once

// Xlib's headers define macros (None, Bool, Status, ...) that clash with Qt's: include this
// after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>

// Input sent to the X server as a user's mouse and keyboard would send it (the XTest extension),
// on a connection of its own, so that it can come from another thread while the program's own
// thread is busy: the program sees it only when it reads its connection. Each call returns once
// the server has the input.
class WindowSystemInput {
public:
    using Clock = std::chrono::steady_clock;

    WindowSystemInput() : display(XOpenDisplay(nullptr))
    {
        int event = 0, error = 0, major = 0, minor = 0;
        usable = display && XTestQueryExtension(display, &event, &error, &major, &minor);
    }
    ~WindowSystemInput()
    {
        if (display)
            XCloseDisplay(display);
    }
    WindowSystemInput(const WindowSystemInput&) = delete;
    WindowSystemInput& operator=(const WindowSystemInput&) = delete;

    bool Usable() const { return usable; }

    // A left click at (x, y) of the screen; returns when the server had it.
    Clock::time_point Click(int x, int y)
    {
        XTestFakeMotionEvent(display, -1, x, y, 0);
        XSync(display, False);
        XTestFakeButtonEvent(display, 1, True, 0);
        XTestFakeButtonEvent(display, 1, False, 0);
        XSync(display, False);
        return Clock::now();
    }

    // Alt+F4, which window managers take as closing the active window.
    Clock::time_point AltF4()
    {
        const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
        const KeyCode f4 = XKeysymToKeycode(display, XK_F4);
        XTestFakeKeyEvent(display, alt, True, 0);
        XTestFakeKeyEvent(display, f4, True, 0);
        XTestFakeKeyEvent(display, f4, False, 0);
        XTestFakeKeyEvent(display, alt, False, 0);
        XSync(display, False);
        return Clock::now();
    }

private:
    Display* display;
    bool usable = false;
};
