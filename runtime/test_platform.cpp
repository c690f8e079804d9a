/*
 * Lets a program run without a clock, a person or other programs, by answering from state that the
 * test sets up beforehand. A dialog request is recorded, compared with the front of the script and
 * answered from it; a mismatch is both stored and thrown, so it stays known even if the program
 * catches it. Sleeping only moves the stored times, and letting events run delivers held input
 * before the test's hook. Program starts are looked up among the installed names and may run a
 * test function in place of the program.
 */
#include "runtime/test_platform.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "runtime/names.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv {

// --- clock ----------------------------------------------------------------------------------------

namespace {
int days_in_month(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Takes zero or more seconds and carries upwards. One second added to 2024/12/31 23:59:59 gives
// second 60, minute 60 and hour 24, hence one day: day 32 passes 31, month 13 passes 12, and the
// result is 2025/01/01 00:00:00.
void add_seconds(DateTime& t, long seconds) {
    long s = t.second + seconds;
    long carry_min = s / 60;
    t.second = static_cast<int>(s % 60);
    long m = t.minute + carry_min;
    t.minute = static_cast<int>(m % 60);
    long h = t.hour + m / 60;
    t.hour = static_cast<int>(h % 24);
    for (long d = h / 24; d > 0; --d) {
        if (++t.day > days_in_month(t.year, t.month)) {
            t.day = 1;
            if (++t.month > 12) {
                t.month = 1;
                ++t.year;
            }
        }
    }
}
}  // namespace

void FixedClock::sleep(double seconds) {
    if (seconds <= 0) return;
    sleeps_.push_back(seconds);
    slept_ += seconds;
    steady_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    // The date holds whole seconds only, so the rest is kept for the next sleep: 2.5 moves the
    // clock by 2 and leaves 0.5, and a further 0.5 then moves it by 1.
    fraction_ += seconds;
    long whole = static_cast<long>(std::floor(fraction_));
    fraction_ -= static_cast<double>(whole);
    add_seconds(now_, whole);
    // Last, so that the hook sees the clock already moved; it gets the number of recorded sleeps,
    // starting at 1.
    if (on_sleep_) on_sleep_(static_cast<int>(sleeps_.size()));
}

void FixedClock::process_pending() {
    ++pending_calls_;
    deliver_held_input();
    if (on_pending_) on_pending_(pending_calls_);
}

void FixedClock::process_pending_synced() {
    ++synced_calls_;
    process_pending();
}

void FixedClock::deliver_held_input() {
    while (!held_input_.empty()) {
        // Taken off the queue before it runs, because the input may let events run again and so
        // come back here; left in front, it would be delivered twice. Input added meanwhile is
        // delivered by the same loop.
        const std::function<void()> input = std::move(held_input_.front());
        held_input_.pop_front();
        input();
    }
}

// --- dialogs --------------------------------------------------------------------------------------

const char* dialog_kind_name(DialogKind kind) {
    switch (kind) {
    case DialogKind::Message: return "message box";
    case DialogKind::Input: return "input box";
    case DialogKind::OpenFile: return "file-open dialog";
    case DialogKind::SaveFile: return "file-save dialog";
    case DialogKind::Print: return "print dialog";
    }
    return "dialog";
}

namespace {
std::string describe(const DialogRecord& r) {
    std::string s = std::string(dialog_kind_name(r.kind)) + " titled \"" + r.title + "\"";
    if (!r.text.empty()) s += " with text \"" + r.text + "\"";
    return s;
}
}  // namespace

// Returns a reference to the front expectation, which stays in the script: the caller must copy it
// and then pop it. The dialog is recorded before the comparison, so an unexpected one is also
// found among those shown.
const DialogExpectation& ScriptedDialogs::next(DialogRecord record) {
    shown_.push_back(record);
    std::string problem;
    if (script_.empty()) {
        problem = "unexpected " + describe(record) + " (the script expects no more dialogs)";
    } else {
        const DialogExpectation& e = script_.front();
        // A message's text is always compared, so an exact expectation with empty text matches
        // only an empty message. For the other kinds an empty expected text means that the text
        // does not matter. A print dialog's title is not compared.
        bool text_ok = e.text_is_piece ? record.text.find(e.text) != std::string::npos : record.text == e.text;
        if (e.kind != record.kind || (e.kind != DialogKind::Print && e.title != record.title) ||
            ((record.kind == DialogKind::Message || !e.text.empty()) && !text_ok)) {
            DialogRecord wanted;
            wanted.kind = e.kind;
            wanted.title = e.title;
            wanted.text = e.text;
            problem = "unexpected " + describe(record) + "; the script expects a " + describe(wanted) +
                      (e.text_is_piece ? " (a piece of the text)" : "");
        }
    }
    if (!problem.empty()) {
        // The expectation is used up, so that one mistake gives one failure.
        if (!script_.empty()) script_.pop_front();
        failures_.push_back(problem);
        throw ScriptFailure{problem};
    }
    return script_.front();
}

Answer ScriptedDialogs::message_box(const MessageRequest& request) {
    DialogRecord r{DialogKind::Message, request.title, request.text,
                   request.buttons,     request.icon,  request.default_button};
    // A copy, since pop_front destroys the element that the reference points to.
    DialogExpectation e = next(r);
    script_.pop_front();
    // Must be set before meanwhile runs: that may show another dialog, whose record would then be
    // the last one.
    shown_.back().answer = e.answer;
    // The box waits for the person in a loop of its own, which lets the program's other events (a
    // timer's tick) come in before the answer returns; so does every dialog.
    if (e.meanwhile) e.meanwhile();
    return e.answer;
}

void ScriptedDialogs::meanwhile(std::function<void()> what) {
    if (script_.empty()) throw std::logic_error("meanwhile() needs an expected dialog");
    script_.back().meanwhile = std::move(what);
}

std::string ScriptedDialogs::input_box(const InputRequest& request) {
    DialogRecord r{DialogKind::Input, request.title, request.prompt};
    r.default_text = request.default_text;
    r.max_length = request.max_length;
    r.password = request.password;
    DialogExpectation e = next(r);
    script_.pop_front();
    std::string answer = e.answer_text;
    // The box takes no more than its limit.
    if (!is_cancelled(answer) && request.max_length > 0) answer = sjis_left(answer, request.max_length);
    shown_.back().answer_text = answer;
    shown_.back().answer = is_cancelled(answer) ? Answer::Cancel : Answer::Ok;
    if (e.meanwhile) e.meanwhile();
    return answer;
}

std::string ScriptedDialogs::open_file(const FileOpenRequest& request) {
    DialogRecord r{DialogKind::OpenFile, request.title, request.folder};
    r.default_text = request.file_name;
    DialogExpectation e = next(r);
    script_.pop_front();
    shown_.back().answer_text = e.answer_text;
    shown_.back().answer = is_cancelled(e.answer_text) ? Answer::Cancel : Answer::Ok;
    if (e.meanwhile) e.meanwhile();
    return e.answer_text;
}

std::string ScriptedDialogs::save_file(const FileSaveRequest& request) {
    DialogRecord r{DialogKind::SaveFile, request.title, request.folder};
    r.default_text = request.file_name;
    DialogExpectation e = next(r);
    script_.pop_front();
    shown_.back().answer_text = e.answer_text;
    shown_.back().answer = is_cancelled(e.answer_text) ? Answer::Cancel : Answer::Ok;
    if (e.meanwhile) e.meanwhile();
    return e.answer_text;
}

PrintDialogAnswer ScriptedDialogs::print_dialog(const PrintDialogRequest& request) {
    DialogRecord r{DialogKind::Print, request.title, ""};
    DialogExpectation e = next(r);
    script_.pop_front();
    shown_.back().answer = e.print.accepted ? Answer::Ok : Answer::Cancel;
    shown_.back().answer_text = e.print.printer;
    if (e.meanwhile) e.meanwhile();
    return e.print;
}

// --- programs -------------------------------------------------------------------------------------

void FakeProgramStarter::install(const std::string& program, std::function<void()> behaviour) {
    installed_[program] = std::move(behaviour);
}

void FakeProgramStarter::open_document(const std::string& path) {
    // Raised before the path is recorded, so opened() lists only documents that an opener took.
    if (!has_opener_) throw RuntimeError(err::file_not_found, std::string(kDocumentOpener) + " is not installed");
    opened_.push_back(path);
}

void FakeProgramStarter::start(const std::string& file_name, bool wait, ShowMode show) {
    std::string program = normalise_program_name(file_name);
    // Found without regard to case, as the program folder's executables are.
    auto it = std::find_if(installed_.begin(), installed_.end(),
                           [&](const auto& entry) { return same_name(entry.first, program); });
    // An empty name fails even when all programs count as installed. A refused start leaves no
    // record.
    if (program.empty() || (it == installed_.end() && !install_all_))
        throw RuntimeError(err::file_not_found, "program not installed: " + file_name);
    // The record carries the name as installed, whatever case the program used.
    if (it != installed_.end()) program = it->first;
    started_.push_back(StartRecord{file_name, program, wait, show});
    // Runs after the start is recorded, so starts made by the behaviour come later in the list. It
    // finishes before start returns, whether or not the program asked to wait.
    if (it != installed_.end() && it->second) it->second();
}

bool FakeInstanceGuard::acquire(const std::string& program) {
    std::string name = ascii_upper(program);
    // Only names given to set_running are refused, compared in upper case.
    if (running_.count(name)) return false;
    held_.insert(name);
    return true;
}

void FakeInstanceGuard::set_running(const std::string& program) { running_.insert(ascii_upper(program)); }

std::string FakeDesktop::make_shortcut(const Shortcut& shortcut) {
    shortcuts_.push_back(shortcut);
    return shortcut.folder + "/" + shortcut.name + ".desktop";
}

}  // namespace qv
