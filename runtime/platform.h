#pragma once
// Platform services, each a small interface with a real implementation (system_*.h) and a test one
// (test_platform.h). A Platform bundles the ones a program uses.
#include "runtime/clock.h"
#include "runtime/dialogs.h"

#include <functional>
#include <string>
#include <utility>

namespace qv {

// How a started program's window is shown (the original show values).
enum class ShowMode { Normal = 1, Minimized = 2, NoActivate = 8 };

// Starts programs of the suite by file name, from the program folder only.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // "menuhub.EXE", "menuhub.EXE ", "menuhub" all start the executable `menuhub`. A program that is
    // not installed raises RuntimeError 53. With wait, returns when the program has ended, keeping
    // the caller's windows responsive meanwhile.
    virtual void start(const std::string& file_name, bool wait, ShowMode show = ShowMode::NoActivate) = 0;
    // Opens a document with its associated program (not waited for).
    virtual void open_document(const std::string& path) = 0;

    // Once `ending` holds (the runtime's session ending, asked as it starts and waits), a wait for a program started
    // ends early, the program left to end on its own, and a program started then does not join the ending session.
    void set_session_ending(std::function<bool()> ending) { session_ending_ = std::move(ending); }

protected:
    bool session_ending() const { return session_ending_ && session_ending_(); }

private:
    std::function<bool()> session_ending_;
};

// The desktop's program that opens a document with its associated program.
inline constexpr const char* kDocumentOpener = "xdg-open";

// The executable name a start request means: blanks trimmed, a final ".exe" (any case) removed.
// Empty when the request names no program of the folder (empty, a path, "." or "..").
std::string normalise_program_name(const std::string& file_name);

// The suite's clipboard: one text handed from one program to another, also after the writer ended.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void set_text(const std::string& text) = 0;
    virtual std::string text() = 0;  // "" when empty
    virtual bool has_text() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a sound file of the program folder (name found without regard to case); a beep when the
    // file or a player is missing. Not waited for.
    virtual void play(const std::string& file_name) = 0;
    virtual void beep() = 0;
};

// One running copy per program and user.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when this process now holds the program's guard (held for the process's life); false
    // when another process holds it.
    virtual bool acquire(const std::string& program) = 0;
};

struct ScreenSize {
    int width = 0, height = 0;
};

struct Shortcut {
    std::string folder;  // where the .desktop file goes
    std::string name;    // shown name; also the file name (+ ".desktop")
    std::string target;  // the program's full path
    std::string working_folder;
    std::string icon;  // optional
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual ScreenSize screen_size() = 0;      // 0 x 0 when unknown
    virtual std::string os_line() = 0;         // the distribution's name, "" when unknown
    virtual std::string desktop_folder() = 0;  // the user's desktop folder (XDG)
    // Writes (or replaces) a desktop shortcut; returns the file written. RuntimeError on failure.
    virtual std::string make_shortcut(const Shortcut& shortcut) = 0;
};

// The services a running program reaches through its Runtime.
struct Platform {
    Clock& clock;
    Dialogs& dialogs;
    ProgramStarter& programs;
    Clipboard& clipboard;
    Sound& sound;
    InstanceGuard& instance;
    Desktop& desktop;
};

}  // namespace qv
