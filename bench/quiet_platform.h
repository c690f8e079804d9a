#pragma once
// What the benchmarks that run a program share: its demonstration folder, and a platform: quiet stand-ins for the
// services the timed handlers do not use (no dialog is expected, no program is started, every copy of a program may
// run) beside the real clock and desktop.
#include "demo/demo_builder.h"
#include "runtime/runtime.h"
#include "runtime/system_platform.h"

#include <cstdlib>
#include <filesystem>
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

// The demonstration program folder of `visits` visits that a benchmark runs on: the folder named by the
// environment variable `env` when set, else `name` in the temporary folder; built once, then kept until
// the benchmark is built again (a newer builder may write other visits).
inline std::filesystem::path demo_folder(const char* env, const char* name, long visits) {
    const char* chosen = std::getenv(env);
    std::filesystem::path p = chosen ? std::filesystem::path(chosen) : std::filesystem::temp_directory_path() / name;
    const std::filesystem::path data = p / "LABFILES" / "DATA";
    std::error_code ec;
    const auto built = std::filesystem::last_write_time("/proc/self/exe", ec);
    if (!std::filesystem::exists(data) || (!ec && std::filesystem::last_write_time(data, ec) < built)) {
        std::filesystem::remove_all(p / "LABFILES", ec);
        std::filesystem::create_directories(p);
        qv::demo::Options options;
        options.visits = visits;
        options.prefix = p.string() + "/";
        qv::demo::build_demo(p, options);
    }
    return p;
}

}  // namespace bench_support
