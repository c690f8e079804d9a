#include "runtime/qt/qt_app.h"

#include "common/runtime_error.h"
#include "runtime/qt/qt_dialogs.h"
#include "runtime/qt/qt_form_window.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_services.h"
#include "runtime/qt/qt_style.h"
#include "runtime/qt/qt_termination.h"
#include "runtime/runtime.h"

#include <malloc.h>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qv {

void prepare_qt_environment() {
    // Positions and sizes of the forms are dots of the screen: no scaling of any kind.
    setenv("QT_SCALE_FACTOR", "1", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0", 1);
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    // Point sizes of the forms' fonts as on the screens they were laid out for.
    setenv("QT_FONT_DPI", "96", 1);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform) {
        // Wayland does not let a program place its windows; XWayland does. Wayland itself only
        // when there is no X server at all.
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 1);
    }
}

void prepare_print_allocator() {
    // The PDF engine compresses every page through two 16 MiB buffers (the page read back, the compressed page) and
    // frees them when the page is written. Left to itself, glibc raises its mmap threshold to 16 MiB after the first
    // such free and its trim threshold to twice that; whether the 32 MiB then freed at the heap's top exceeds it
    // depends on what else the process has allocated, so in some processes every page gives the buffers back to the
    // system (brk down) and faults them in again (brk up): 3,421 brk calls for 1,000 pages. Measured in alternating
    // processes, 500 sheets or 1,000 report pages to PDF, machine load 16-28: sheetwork 1,714-2,779 ms -> 984-1,545 ms
    // (page faults 82,700 -> 15,900), sheetspec 2,799-2,801 -> 1,379-1,649 ms, saltreport 4,144-4,444 -> 2,029-2,643
    // ms, sheetgen 4,917-5,133 -> 2,863-4,361 ms in the processes that churn (217,850 -> 31,230 faults; 2,855 ms in one
    // that did not), a dense A4 report 2,885-3,048 -> 1,422-1,970 ms (259,000 -> 1,300 faults); reportone and
    // reportwide did not churn and gain nothing measurable. What it keeps: up to kTrim of freed memory at the heap's
    // top stays with the process between pages and after a run, and the heap grows by kTopPad of address space at a
    // time (pages never touched cost nothing); measured, the peak and final resident memory of those runs moved by
    // under 2 MB (25-285 MB).
    constexpr int kMib = 1 << 20;
    constexpr int kMmapThreshold = 32 * kMib;  // the page buffers come from the heap (glibc's largest)
    constexpr int kTrim = 64 * kMib;           // above the 32 MiB a page frees at the heap's top
    constexpr int kTopPad = 16 * kMib;         // one heap growth holds a page buffer
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrim);
    mallopt(M_TOP_PAD, kTopPad);
}

void prepare_qt_application(QApplication& app) {
    app.setQuitOnLastWindowClosed(false);  // the program ends when its last form is closed in the model
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
}

namespace {

using QtPlatform = SystemPlatform<QtDialogs, QtClock>;

// Once the session is ending no one is there to read it: the box is not shown then.
enum class FatalBox { Shown, NotShown };

void report_fatal(const std::string& message, FatalBox box_shown = FatalBox::Shown) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (box_shown == FatalBox::NotShown) return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("ERROR"), qtext(message), QMessageBox::Ok);
    box.exec();
}

}  // namespace

int run_with_qt(int argc, char** argv, const ModuleFactory& make_module, const std::string& main_resource) {
    return run_with_qt_in(program_folder(), argc, argv, make_module, main_resource);
}

int run_with_qt_in(const std::string& folder, int argc, char** argv, const ModuleFactory& make_module,
                   const std::string& main_resource) {
    prepare_print_allocator();
    prepare_qt_environment();
    QApplication app(argc, argv);
    prepare_qt_application(app);

    // The services find the user's runtime folder and the program folder: a failure there is shown in a
    // message box like any other start-up failure, never a silent abort.
    std::unique_ptr<QtPlatform> platform;
    try {
        platform = std::make_unique<QtPlatform>(folder);
    } catch (const std::exception& e) {
        report_fatal(QtFront::error_report(e));
        return 1;
    }
    QtPlatform& services = *platform;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        services.desktop.set_screen_size({screen->geometry().width(), screen->geometry().height()});
    services.sound.set_beep_hook([] { QApplication::beep(); });
    ClipboardMirror mirror(services.clipboard);

    Runtime runtime(services.platform());
    QtFront front(runtime, folder);
    services.dialogs.set_owner_lookup(
        [&front](Form* form) -> QWidget* { return form ? front.window(*form) : nullptr; });
    services.dialogs.set_before_dialog([&front] { front.apply_visibility(); });
    front.drive_events_of(services.clock);
    const auto fatal_box = [&runtime] { return runtime.session_ending() ? FatalBox::NotShown : FatalBox::Shown; };
    front.set_on_fatal([&](const std::string& message) { report_fatal(message, fatal_box()); });
    int status = 0;
    front.set_on_end([&status](int code) {
        status = code;
        QCoreApplication::exit(code);
    });

    // A desktop log-out or `kill` (SIGTERM) ends the session as the log-off does: every form's
    // _QUERYCLOSE runs with the log-off reason, so that the program releases what its close box releases.
    // Taken from before the start, whose waits let the event loop run: one that comes while the program
    // starts ends the start, so that the lock it wrote is freed (Runtime::log_off).
    TerminationSignal termination(services.clock, [&front] { front.session_ending(); });
    std::unique_ptr<Module> module;
    try {
        module = make_module(runtime);
        runtime.start(*module, main_resource);
    } catch (const ProgramEnd&) {
    } catch (const std::exception& e) {
        report_fatal(QtFront::error_report(e), fatal_box());
        return 1;
    }
    if (runtime.ended()) return status;
    app.exec();
    return status;
}

}  // namespace qv
