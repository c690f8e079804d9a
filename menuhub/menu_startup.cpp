// The menu's start-up: the drawn main window, the data-drive prefix, the data folders, the first-run
// copies of the master files and the operating-system line.
#include "common/data_folders.h"
#include "common/data_path.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/text_file.h"
#include "common/text_master.h"
#include "menuhub/forms.h"
#include "menuhub/main_window.h"
#include "menuhub/menu_context.h"
#include "programbase/start_retry.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace qv::menuhub {

namespace {

struct Panel {
    const char* heading;
    int x1, y1, x2, y2;      // the yellow frame; the white one lies one dot right and down
    int hx1, hy1, hx2, hy2;  // the heading box
    int x, y;                // heading anchor
    double size;
};

constexpr Panel kPanels[] = {
    {"main menu", 20, 68, 340, 655, 80, 45, 280, 70, 90, 43, 36},
    {"reference", 375, 68, 660, 655, 415, 45, 615, 70, 425, 43, 36},
    {"maintenance", 700, 68, 995, 360, 735, 45, 965, 70, 740, 43, 36},
    {"online system", 700, 390, 995, 605, 735, 370, 965, 395, 740, 368, 30},
};

// Master files copied from the program folder's KOTAIHENDOU at the first start.
constexpr const char* kMasters[] = {"KIJUN.DA", "HANTEI", "HANTEI_2", "KOUMOKU_HL7"};

// A reference-range master of 157 lines gets a blank range 158, which newer programs expect.
constexpr std::size_t kKijunOldLines = 157;

void print_colour(Surface& s, int x, int y, const std::string& text, int colour) {
    s.set_text_colour_number(colour);
    s.print_at(x, y, text);
}

void print_colour(Surface& s, int x, int y, const std::string& text, Rgb colour) {
    s.set_text_colour(colour);
    s.print_at(x, y, text);
}

void DRAW_PANEL_HEADING(Surface& s, const Panel& p) {
    s.set_font(Font{kMincho, p.size, true, true});
    s.filled_box(p.hx1, p.hy1, p.hx2, p.hy2, kMenuBack);
    print_colour(s, p.x, p.y, p.heading, 15);
    print_colour(s, p.x + 1, p.y + 1, p.heading, 7);
    print_colour(s, p.x + 4, p.y + 3, p.heading, 0);
    print_colour(s, p.x + 2, p.y + 2, p.heading, kMenuBack);
}

}  // namespace

void MainWindow::MODULE_MAIN() {
    Form& form = window();
    form.set_pointer(Pointer::Busy);
    const ScreenSize screen = cx_.rt.desktop().screen_size();
    if (screen.width > 0 && screen.height > 0) {
        cx_.state.SCREEN_WIDTH = screen.width;
        cx_.state.SCREEN_HEIGHT = screen.height;
    }
    cx_.state.DESKTOP_FOLDER = trimmed(cx_.rt.desktop().desktop_folder());
    cx_.config = load_menu_config(cx_.program.program_folder());
    draw_title_lines();
    form["TIMER1"].set_enabled(true);
    draw_panels();
    const auto manifest = cx_.program.program_file("wbcentry.exe.manifest");
    if (std::filesystem::is_regular_file(manifest)) {
        std::filesystem::remove(manifest);
        cx_.rt.sleep(0.02);
    }
    cx_.apply_captions(form);
    Surface& s = form.surface();
    for (const Panel& p : kPanels) DRAW_PANEL_HEADING(s, p);
    s.set_font(Font{kMincho, 36});
    // A prefix held past the retry is told and the menu ends, to be started again: without it the menu could name
    // no file of the data folder, and would read and write the program folder's own in their place.
    if (!started_or_told(form, {},
                         [this](StartSteps& steps) { steps.take(settings::DDRR.name, [this] { READ_DATA_DRIVE(); }); }))
        cx_.end_menu();
    MAKE_DATA_FOLDERS();
    COPY_MISSING_MASTERS();
    upgrade_masters();
    SHOW_OS_VERSION();
    cx_.MENU_EVENT_LOOP();
}

void MainWindow::draw_title_lines() {
    Surface& s = window().surface();
    s.set_back_colour(kMenuBack);
    s.clear();
    const std::string title = "Quorvale ver." + std::string(VERSION_TEXT);
    s.set_font(Font{kMincho, 34, true, true});
    print_colour(s, 18, 1, title, 15);
    print_colour(s, 19, 2, title, 7);
    print_colour(s, 22, 4, title, 0);
    print_colour(s, 20, 3, title, kMenuBack);
    s.set_font_size(14);
    print_colour(s, 596, 696, title, 15);
    print_colour(s, 595, 695, title, 1);
    print_colour(s, 594, 694, title, 7);
    s.set_bold(false);
    s.set_italic(false);
}

void MainWindow::draw_panels() {
    Surface& s = window().surface();
    for (const Panel& p : kPanels) {
        s.box(p.x1 + 1, p.y1 + 1, p.x2 + 1, p.y2 + 1, 15);
        s.box(p.x1, p.y1, p.x2, p.y2, 14);
    }
    // The note stands below the maintenance entries, under the master file copy.
    s.set_font(Font{kMincho, 13});
    print_colour(s, 866, 347, "* need password", 15);
    print_colour(s, 865, 346, "* need password", 0);
}

void MainWindow::READ_DATA_DRIVE() { cx_.program.read_data_drive(); }

void MainWindow::MAKE_DATA_FOLDERS() { ensure_data_folders(cx_.program.program_folder()); }

void MainWindow::COPY_MISSING_MASTERS() {
    for (const char* name : kMasters) {
        // A data folder copied from Windows may spell LABFILES in another case.
        const auto target = resolve_path(cx_.program.lab_file(name));
        if (!find_existing(target)) {
            const auto source = find_existing(cx_.program.program_file(std::string("KOTAIHENDOU\\") + name));
            if (!source) throw RuntimeError(err::path_not_found, "no master " + std::string(name) + " to copy");
            if (!std::filesystem::is_directory(target.parent_path()))
                throw RuntimeError(err::path_not_found, "no folder " + target.parent_path().string());
            std::ifstream in(*source, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            if (!in && !in.eof()) throw_errno(EIO, "read " + source->string());
            rewrite_file(target, bytes);
        }
        cx_.rt.sleep(0.02);
    }
}

void MainWindow::upgrade_masters() {
    const auto kijun = find_existing(cx_.program.lab_file("KIJUN.DA"));
    if (!kijun || read_lines(*kijun).size() != kKijunOldLines) return;
    std::ifstream in(*kijun, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    const MasterLine blank = {"   ", "   ", "   ", "   ", "   ", "", "    ", "", "", "", "", "", "", "", "", "", ""};
    bytes += encode_cp932(format_master_line(blank)) + "\r\n";
    rewrite_file(*kijun, bytes);
}

void MainWindow::SHOW_OS_VERSION() {
    // The line names only the old systems of its table; no current system matches a row, so the
    // line stays empty and nothing is drawn.
    cx_.state.OS_TEXT.clear();
}

}  // namespace qv::menuhub
