#pragma once
// A person's mouse and keyboard on the test's X display, through the X server (XTest) from a connection of
// its own, as the desk's input reaches a program: every call returns once the server has taken its events
// (and sent them to the program), whether or not the program has read them yet.
#include <string>

struct _XDisplay;

namespace qtest {

class ServerInput {
public:
    ServerInput();  // on $DISPLAY
    ~ServerInput();
    ServerInput(const ServerInput&) = delete;
    ServerInput& operator=(const ServerInput&) = delete;

    // Empty when the display and its XTest extension are there; else why not.
    const std::string& missing() const { return missing_; }

    void move_to(int x, int y);  // screen coordinates
    void click();                // the left button, pressed and released where the pointer is
    void key(const char* name);  // a key by its X name ("Escape", "a"), pressed and released

private:
    // Waits until the server has taken what was sent: it takes its input in order, so once the pointer stands
    // where the last event moved it, every event before has been taken too.
    void taken();
    _XDisplay* display_ = nullptr;
    std::string missing_;
    int x_ = 0, y_ = 0;
    bool nudged_ = false;  // the pointer stands a dot right of (x_, y_)
};

}  // namespace qtest
