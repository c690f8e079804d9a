#pragma once
// Test doubles of the platform services: a fixed clock, scripted dialogs, recorded program starts,
// clipboard, sounds, instance guard and desktop. Used through TestDriver (test_driver.h).
#include "runtime/platform.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv {

// Thrown through the program when a test's script fails (an unexpected dialog). No std::exception,
// so that no error handler of the program takes it for a failure of its own.
struct ScriptFailure {
    std::string message;
};

class FixedClock : public Clock {
public:
    DateTime now() override { return now_; }
    void set_now(const DateTime& now) { now_ = now; }
    // Sleeps pass at once: the clock moves on and the wait is recorded.
    void sleep(double seconds) override;
    // Moves by the waits and by advance(): work takes no time here unless a test says it does.
    std::chrono::nanoseconds steady() override { return steady_; }
    void advance(std::chrono::nanoseconds taken) { steady_ += taken; }
    void process_pending() override;
    // Counted apart, then as process_pending: the test clock holds no input that only a synced call reads.
    void process_pending_synced() override;
    double slept() const { return slept_; }  // seconds of all waits so far
    const std::vector<double>& sleeps() const { return sleeps_; }
    int pending_calls() const { return pending_calls_; }
    // Of the pending calls, those that asked to read what the display has sent first (counted before the
    // call runs, so an on-pending hook tells a synced call by the count having moved).
    int synced_calls() const { return synced_calls_; }
    // Runs at every process_pending (the driver acts "while the program lets events run").
    void set_on_pending(std::function<void(int call)> hook) { on_pending_ = std::move(hook); }
    // Runs after every sleep (another workstation acting while the program waits).
    void set_on_sleep(std::function<void(int sleep)> hook) { on_sleep_ = std::move(hook); }
    // What the person did while the program let no events run: held, as a front holds the window's
    // events, until the next process_pending or deliver_held_input, and delivered then in order.
    void hold_input(std::function<void()> input) { held_input_.push_back(std::move(input)); }
    void deliver_held_input();

private:
    DateTime now_{2024, 4, 1, 9, 0, 0};
    double slept_ = 0;
    double fraction_ = 0;
    std::chrono::nanoseconds steady_{};
    std::vector<double> sleeps_;
    int pending_calls_ = 0;
    int synced_calls_ = 0;
    std::function<void(int)> on_pending_;
    std::function<void(int)> on_sleep_;
    std::deque<std::function<void()>> held_input_;
};

enum class DialogKind { Message, Input, OpenFile, SaveFile, Print };
const char* dialog_kind_name(DialogKind kind);

// A dialog as it was shown, with the answer the script gave.
struct DialogRecord {
    DialogKind kind = DialogKind::Message;
    std::string title;
    std::string text;  // message text, input prompt; file dialogs: the initial folder
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int default_button = 1;
    std::string default_text;  // input box proposal; file dialogs: the proposed name
    int max_length = 0;        // input box: bytes it takes
    bool password = false;     // input box: typed characters hidden
    std::string answer_text;   // input and file answers
    Answer answer = Answer::Ok;
};

// An expected dialog: its kind and title, its text (exact, or a piece of it), and the answer.
struct DialogExpectation {
    DialogKind kind = DialogKind::Message;
    std::string title;
    std::string text;
    bool text_is_piece = false;
    Answer answer = Answer::Ok;
    std::string answer_text;  // input box / file dialog; cancelled_text for Cancel
    PrintDialogAnswer print;
    // What happens while the dialog waits for its answer (a timer's tick, the key that answers it).
    std::function<void()> meanwhile;
};

class ScriptedDialogs : public Dialogs {
public:
    void expect(DialogExpectation expectation) { script_.push_back(std::move(expectation)); }
    // Gives the last expected dialog something that happens while it is shown.
    void meanwhile(std::function<void()> what);
    Answer message_box(const MessageRequest& request) override;
    std::string input_box(const InputRequest& request) override;
    std::string open_file(const FileOpenRequest& request) override;
    std::string save_file(const FileSaveRequest& request) override;
    PrintDialogAnswer print_dialog(const PrintDialogRequest& request) override;

    const std::vector<DialogRecord>& shown() const { return shown_; }
    const std::deque<DialogExpectation>& remaining() const { return script_; }
    // Reported failures (also thrown as ScriptFailure at the dialog).
    const std::vector<std::string>& failures() const { return failures_; }

private:
    const DialogExpectation& next(DialogRecord record);

    std::deque<DialogExpectation> script_;
    std::vector<DialogRecord> shown_;
    std::vector<std::string> failures_;
};

struct StartRecord {
    std::string requested;  // the file name as the program gave it
    std::string program;    // the executable it means
    bool waited = false;
    ShowMode show = ShowMode::NoActivate;
};

// Records starts. Programs are "installed" by name; a start of any other raises error 53, as the
// real starter does. A hook can stand in for the started program (write the clipboard, a file).
class FakeProgramStarter : public ProgramStarter {
public:
    void install(const std::string& program, std::function<void()> behaviour = {});
    void install_all() { install_all_ = true; }
    void start(const std::string& file_name, bool wait, ShowMode show) override;
    // Opens a document, or raises 53 as the real starter does when the desktop has no opener.
    void open_document(const std::string& path) override;
    void remove_document_opener() { has_opener_ = false; }
    const std::vector<StartRecord>& started() const { return started_; }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::map<std::string, std::function<void()>> installed_;
    bool install_all_ = false;
    bool has_opener_ = true;
    std::vector<StartRecord> started_;
    std::vector<std::string> opened_;
};

class MemoryClipboard : public Clipboard {
public:
    void clear() override { text_.clear(); }
    void set_text(const std::string& text) override { text_ = text; }
    std::string text() override { return text_; }
    bool has_text() override { return !text_.empty(); }

private:
    std::string text_;
};

class RecordingSound : public Sound {
public:
    void play(const std::string& file_name) override { played_.push_back(file_name); }
    void beep() override { ++beeps_; }
    const std::vector<std::string>& played() const { return played_; }
    int beeps() const { return beeps_; }

private:
    std::vector<std::string> played_;
    int beeps_ = 0;
};

// Program names are matched without regard to case, as the real guard's lock file names are.
class FakeInstanceGuard : public InstanceGuard {
public:
    bool acquire(const std::string& program) override;
    // Another copy of `program` is running.
    void set_running(const std::string& program);

private:
    std::set<std::string> running_;
    std::set<std::string> held_;
};

class FakeDesktop : public Desktop {
public:
    ScreenSize screen_size() override { return screen_; }
    std::string os_line() override { return os_line_; }
    std::string desktop_folder() override { return desktop_folder_; }
    std::string make_shortcut(const Shortcut& shortcut) override;  // recorded, not written
    void set_screen_size(ScreenSize size) { screen_ = size; }
    void set_os_line(std::string line) { os_line_ = std::move(line); }
    void set_desktop_folder(std::string folder) { desktop_folder_ = std::move(folder); }
    const std::vector<Shortcut>& shortcuts() const { return shortcuts_; }

private:
    ScreenSize screen_{1280, 1024};
    std::string os_line_ = "Debian GNU/Linux 12 (bookworm)";
    std::string desktop_folder_ = "/home/user/Desktop";
    std::vector<Shortcut> shortcuts_;
};

// All test doubles together, with the Platform that points at them.
struct TestPlatform {
    FixedClock clock;
    ScriptedDialogs dialogs;
    FakeProgramStarter programs;
    MemoryClipboard clipboard;
    RecordingSound sound;
    FakeInstanceGuard instance;
    FakeDesktop desktop;
    Platform platform() { return Platform{clock, dialogs, programs, clipboard, sound, instance, desktop}; }
};

}  // namespace qv
