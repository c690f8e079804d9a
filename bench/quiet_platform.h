#pragma once
// A program's platform for the benchmarks: quiet stand-ins for the services the timed handlers do not
// use (no dialog is expected, no program is started, every copy of a program may run) beside the real
// clock and desktop.
#include "runtime/runtime.h"
#include "runtime/system_platform.h"

#include <string>

namespace bench_support {

struct QuietDialogs : qv::Dialogs {
    qv::Answer message_box(const qv::MessageRequest&) override { return qv::Answer::Ok; }
    std::string input_box(const qv::InputRequest&) override { return qv::cancelled_text; }
    std::string open_file(const qv::FileOpenRequest&) override { return qv::cancelled_text; }
    std::string save_file(const qv::FileSaveRequest&) override { return qv::cancelled_text; }
    qv::PrintDialogAnswer print_dialog(const qv::PrintDialogRequest&) override { return {}; }
};
struct NoPrograms : qv::ProgramStarter {
    void start(const std::string&, bool, qv::ShowMode) override {}
    void open_document(const std::string&) override {}
};
struct HeldClipboard : qv::Clipboard {
    std::string held;
    void clear() override { held.clear(); }
    void set_text(const std::string& text) override { held = text; }
    std::string text() override { return held; }
    bool has_text() override { return !held.empty(); }
};
struct Silence : qv::Sound {
    void play(const std::string&) override {}
    void beep() override {}
};
struct AnyInstance : qv::InstanceGuard {
    bool acquire(const std::string&) override { return true; }
};

struct QuietPlatform {
    qv::SystemClock clock;
    QuietDialogs dialogs;
    NoPrograms programs;
    HeldClipboard clipboard;
    Silence sound;
    AnyInstance instance;
    qv::SystemDesktop desktop;
    qv::Platform platform() { return qv::Platform{clock, dialogs, programs, clipboard, sound, instance, desktop}; }
};

}  // namespace bench_support
