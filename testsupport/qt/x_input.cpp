#include "testsupport/qt/x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace qtest {

ServerInput::ServerInput() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        missing_ = "no X display";
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) missing_ = "the X server has no XTest";
}

ServerInput::~ServerInput() {
    if (display_) XCloseDisplay(display_);
}

void ServerInput::taken() {
    // The pointer moves a dot and back in turn: no event of a test depends on it.
    nudged_ = !nudged_;
    const int x = x_ + (nudged_ ? 1 : 0);
    XTestFakeMotionEvent(display_, -1, x, y_, 0);
    constexpr int kLooks = 10000;  // the server takes it at once: this only bounds a broken one
    for (int i = 0; i < kLooks; ++i) {
        Window root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &rx, &ry, &wx, &wy, &mask);
        if (rx == x && ry == y_) return;
    }
}

void ServerInput::move_to(int x, int y) {
    x_ = x;
    y_ = y;
    nudged_ = true;
    taken();
}

void ServerInput::click() {
    XTestFakeButtonEvent(display_, Button1, True, 0);
    XTestFakeButtonEvent(display_, Button1, False, 0);
    taken();
}

void ServerInput::key(const char* name) {
    const unsigned code = XKeysymToKeycode(display_, XStringToKeysym(name));
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    taken();
}

}  // namespace qtest
