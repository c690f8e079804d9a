#pragma once
// The real platform services on Linux. Programs are started with exec and argument vectors (no
// shell), from the program folder only.
#include "runtime/platform.h"

#include <functional>
#include <string>

namespace qv {

// The user's runtime folder: $XDG_RUNTIME_DIR, or /tmp/quorvale-<uid> (made 0700 and checked to be
// the user's own), or, when another user holds that name, ~/.quorvale-run (made 0700). Guard files and
// the clipboard file live here. RuntimeError (70) when none of them can be had.
std::string user_runtime_folder();
// The same from the given environment: $XDG_RUNTIME_DIR (may be null), the temporary folder, $HOME.
std::string user_runtime_folder_from(const char* xdg_runtime_dir, const std::string& tmp_folder,
                                     const std::string& home);

class SystemProgramStarter : public ProgramStarter {
public:
    // `clock` is given so that a wait can let the caller's windows run meanwhile.
    SystemProgramStarter(std::string program_folder, Clock& clock);
    void start(const std::string& file_name, bool wait, ShowMode show) override;
    void open_document(const std::string& path) override;
    // The executable a request names: the exact name in the program folder, else one that matches
    // without regard to case. RuntimeError 53 when there is none.
    std::string resolve(const std::string& file_name) const;

private:
    std::string folder_;
    Clock& clock_;
};

// The clipboard kept in one file of the user's runtime folder, replaced atomically.
class FileClipboard : public Clipboard {
public:
    explicit FileClipboard(std::string path = default_path());
    static std::string default_path();
    void clear() override;
    void set_text(const std::string& text) override;
    std::string text() override;
    bool has_text() override;
    const std::string& path() const { return path_; }
    // Called after each change made here (the front mirrors the text to the desktop clipboard).
    void set_on_change(std::function<void(const std::string&)> on_change) { on_change_ = std::move(on_change); }

private:
    std::string path_;
    std::function<void(const std::string&)> on_change_;
};

class SystemSound : public Sound {
public:
    explicit SystemSound(std::string program_folder);
    void play(const std::string& file_name) override;
    void beep() override;
    // The front replaces the terminal bell with the desktop's.
    void set_beep_hook(std::function<void()> hook) { beep_hook_ = std::move(hook); }

private:
    std::string folder_;
    std::function<void()> beep_hook_;
};

// The desktop session a program runs in, as a part of a file name: the Wayland display, else the X
// display without its screen number (":0.1" and ":0" are one session), with every character that
// is not a letter, digit, '-' or '_' as '_'; empty without a display.
std::string desktop_session_from(const char* wayland_display, const char* x_display);
std::string desktop_session();

// A lock file per program, user and desktop session under the user's runtime folder, held with flock
// for the process's life (closed on exec, so programs started from here do not inherit it). Each
// screen of one account (a second seat, a thin client) keeps its own copy of each program.
class FlockInstanceGuard : public InstanceGuard {
public:
    explicit FlockInstanceGuard(std::string folder = user_runtime_folder(), std::string session = desktop_session());
    bool acquire(const std::string& program) override;

private:
    std::string folder_;
    std::string session_;
};

class SystemDesktop : public Desktop {
public:
    SystemDesktop() = default;
    ScreenSize screen_size() override;
    std::string os_line() override;
    std::string desktop_folder() override;
    std::string make_shortcut(const Shortcut& shortcut) override;
    // The front reports the screen's size.
    void set_screen_size(ScreenSize size) { screen_ = size; }
    // For tests of the readers: other files than /etc/os-release and the user's XDG settings.
    void set_os_release_path(std::string path) { os_release_ = std::move(path); }

private:
    ScreenSize screen_;
    std::string os_release_ = "/etc/os-release";
};

// The folder of the running program's executable: where the suite's programs, sounds and settings lie.
std::string program_folder();

// All real services of one program; the front supplies the dialogs and may supply a clock of its own
// (one whose waits keep its windows painted).
template <class DialogsType, class ClockType = SystemClock>
struct SystemPlatform {
    explicit SystemPlatform(const std::string& folder) : programs(folder, clock), sound(folder) {}
    DialogsType dialogs;
    ClockType clock;
    SystemProgramStarter programs;
    FileClipboard clipboard;
    SystemSound sound;
    FlockInstanceGuard instance;
    SystemDesktop desktop;
    Platform platform() { return Platform{clock, dialogs, programs, clipboard, sound, instance, desktop}; }
};

// The distribution's name from os-release text (PRETTY_NAME, else NAME); "" when neither is there.
std::string os_line_from_release(const std::string& os_release_text);
// The desktop folder from the text of user-dirs.dirs and the home folder ("$HOME/Desktop" by default).
std::string desktop_folder_from_user_dirs(const std::string& user_dirs_text, const std::string& home);
// The text of a .desktop file for a shortcut.
std::string desktop_entry_text(const Shortcut& shortcut);

}  // namespace qv
