// The sheet programs' reads after their start, on the demonstration folder while another workstation holds the record
// read: every later build of the list window (RESET, the return from the print window, a board's close, an empty
// date search), the print window's opening, RESET and year filter, the criteria dialog's opening, and a print run's
// tables and criteria, and a row's hand-over, which reads the row's visit in DATA. Another workstation has changed
// every window setting before the action, so that a build that shows anything of what it read shows it. A hold given up
// during the retry is waited for: the windows, pages and files as without it. A hold past the retry is told ＢＵＳＹ
// naming the file (a print run names it in its closing box and prints no page), nothing is written, and the windows
// show what they showed before, none opened and no program started.
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "programbase/sheet_config.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/folder_state.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::HeldRecord;

using qv::testsupport::kNetworkBusyBeforeFiles;

struct Program {
    const char* name;
    const qv::SheetConfig& (*config)();
    std::function<void(TestDriver&, const fs::path&, const std::shared_ptr<qv::RecordingPrinter>&)> start;
};

template <class M>
void start(TestDriver& d, const fs::path& folder, const std::shared_ptr<qv::RecordingPrinter>& printer) {
    d.install_program("menuhub");
    d.start<M>(folder, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
}

const Program kSheetwork{"sheetwork", qv::sheetwork::config, start<qv::sheetwork::Sheetwork>};
const Program kSheetspec{"sheetspec", qv::sheetspec::config, start<qv::sheetspec::Sheetspec>};
const Program kSheetgen{"sheetgen", qv::sheetgen::config, start<qv::sheetgen::Sheetgen>};

enum class Held { Moment, PastTheRetry };

struct Running;

// What a person does once the window is open, queuing ＢＵＳＹ (Running::busy) where the action meets the held file.
struct Action {
    const char* what;
    std::function<void(Running&)> open;
    std::function<void(Running&, Held)> act;
    bool prints = false;  // a print run: past the retry its closing box names the file
    // What the person's own click changes whatever the build reads: a window it closes ("FORM4"), or a list it sets
    // ("FORM4.COMBO3").
    const char* own = "";
    bool ends = false;  // the action's road ends the program (a hand-over to the entry program)
};

struct Read {
    const Program* program;
    const Action* action;
    std::string file;  // from the program folder
    std::string told() const { return fs::path(file).filename().string(); }
};

struct Running {
    qv::testsupport::ScratchFolder tmp{"qv-sheet-held-read"};
    TestDriver d;
    std::shared_ptr<qv::RecordingPrinter> printer = std::make_shared<qv::RecordingPrinter>();
    const Read& read;
    long visit = 0;                    // the DATA record held, where the window chose it (else the first bytes)
    qv::testsupport::HandOver handed;  // what a hand-over gave the program it started

    explicit Running(const Read& r) : read(r) {
        qv::testsupport::build_demo_folder(tmp, 12);
        // The file held is there to be held: where the folder has none, a blank record (read as a missing one is).
        if (!fs::exists(path()) || fs::file_size(path()) == 0)
            qv::testsupport::put_bytes(path(), std::string(4096, ' '));
        r.program->start(d, tmp.path, printer);
        another_workstation_changes_the_settings();
        if (r.action->open) r.action->open(*this);
    }
    fs::path path() const { return tmp.path / read.file; }
    std::unique_ptr<HeldRecord> hold() const {
        return visit > 0 ? std::make_unique<HeldRecord>(path(), visit, qv::data_file::RECORD_LENGTH)
                         : std::make_unique<HeldRecord>(path(), 1, 4096);
    }
    fs::path labfiles() const { return tmp.path / "LABFILES"; }
    const qv::SheetConfig& config() const { return read.program->config(); }

    // Every option ticked the other way, every default text another, and the chosen check-ups in other lists.
    void another_workstation_changes_the_settings() const {
        for (const qv::SheetOption& option : config().options) {
            const fs::path folder = option.file.place == qv::SettingsPlace::DataFolder ? labfiles() : tmp.path;
            qv::write_setting(folder, option.file, qv::read_setting(folder, option.file) == "1" ? "0" : "1");
        }
        int k = 0;
        for (const qv::DefaultText& row : config().defaults) {
            const qv::Layout& layout = row.file ? *row.file : *config().default_texts;
            const fs::path file = labfiles() / std::string(layout.name);
            qv::Record record = qv::read_first_record(file, layout).value_or(qv::Record(layout));
            record.set(*row.field, "OTHER TEXT " + std::to_string(++k));
            qv::write_first_record(file, record);
        }
        if (const qv::Layout* choice = config().checkup_choice) {
            const fs::path file = labfiles() / std::string(choice->name);
            qv::Record record = qv::read_first_record(file, *choice).value_or(qv::Record(*choice));
            const std::string first = record.get(qv::checkup_choice::CHECKUP_CHOICE, 1);
            record.set(qv::checkup_choice::CHECKUP_CHOICE, record.get(qv::checkup_choice::CHECKUP_CHOICE, 2), 1);
            record.set(qv::checkup_choice::CHECKUP_CHOICE, first, 2);
            qv::write_first_record(file, record);
        }
    }

    qv::testsupport::FolderFiles files() const { return qv::testsupport::folder_files(tmp.path); }

    // What every open window shows (but `own`, a window or a control): its controls' texts, values, looks and rows,
    // and whether it is shown and takes input, where `state` asks for it.
    std::string windows(bool state = true, std::string_view own = "") {
        std::string shown;
        for (const qv::Form* form : d.rt().open_forms()) {
            if (form->name() == own) continue;
            shown += form->name();
            if (state)
                shown += std::string(form->visible() ? " shown" : " hidden") + (form->enabled() ? " on" : " off");
            shown += "\n";
            for (const auto& c : form->controls()) {
                if (form->name() + "." + c->name() == own) continue;
                shown += c->name() + " '" + c->text() + "' " + std::to_string(c->value()) +
                         (c->font().bold ? " bold" : "") + " @" + std::to_string(c->list_index()) + "\n";
                for (const qv::ListItem& item : c->items()) shown += "  " + item.text + "\n";
            }
        }
        return shown;
    }
    // The lines of every page printed.
    std::vector<std::vector<std::string>> pages() const {
        std::vector<std::vector<std::string>> pages;
        if (printer->documents().empty()) return pages;
        for (int p = 1; p <= static_cast<int>(printer->document().pages.size()); ++p)
            pages.push_back(printer->page_lines(p));
        return pages;
    }
    std::vector<std::string> dialogs() const {
        std::vector<std::string> dialogs;
        for (const qv::DialogRecord& shown : d.dialogs_shown()) dialogs.push_back(shown.title + ": " + shown.text);
        return dialogs;
    }
    void act(Held held) { read.action->act(*this, held); }
    void busy(Held held) {
        if (held == Held::PastTheRetry) d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + read.told());
    }
};

// --- the actions --------------------------------------------------------------------------------------------------

void open_print_window(Running& r) {
    r.d.expect_message("caution", qv::piece(""));
    r.d.click("BUTTON58");
}

const Action kReset{"RESET", {}, [](Running& r, Held held) {
                        r.busy(held);
                        r.d.click("BUTTON57");
                    }};
const Action kPrintWindowReturn{"the return from the print window", open_print_window,
                                [](Running& r, Held held) {
                                    r.busy(held);
                                    r.d.click("FORM4.BUTTON31");
                                },
                                false, "FORM4"};
const Action kBoardClose{"a board's close", [](Running& r) { r.d.choose("LIST1", 0); },
                         [](Running& r, Held held) {
                             r.busy(held);
                             r.d.click("FORM3.BUTTON16");
                         },
                         false, "FORM3"};
const Action kEmptyDate{"an empty date search",
                        {},
                        [](Running& r, Held held) {
                            r.busy(held);
                            r.d.choose("COMBO1", 0);
                        },
                        false,
                        "MAINFORM.COMBO1"};
const Action kPrintWindowOpening{"the print window's opening", {}, [](Running& r, Held held) {
                                     r.d.expect_message("caution", qv::piece(""));
                                     r.busy(held);
                                     r.d.click("BUTTON58");
                                 }};
const Action kPrintWindowReset{"the print window's RESET", open_print_window, [](Running& r, Held held) {
                                   r.busy(held);
                                   r.d.click("FORM4." + std::string(r.config().print_reset_button));
                               }};
const Action kPrintWindowYear{
    "the print window's year", open_print_window,
    [](Running& r, Held held) {
        r.busy(held);
        // The oldest year listed, which no visit has: the dialog tells so, where it tells by a message.
        if (held == Held::Moment && r.config().print_list_sound != qv::PrintListSound::AfterEveryYear)
            r.d.expect_message("NOT EXIST DATA", qv::piece("健診が実施されていません。"));
        r.d.choose("FORM4.COMBO3", r.d.control("FORM4.COMBO3").item_count() - 1);
    },
    false, "FORM4.COMBO3"};
const Action kCriteriaOpening{"the criteria dialog's opening", {}, [](Running& r, Held held) {
                                  r.busy(held);
                                  r.d.click("BUTTON38");
                              }};
const Action kPrintRun{"a print run",
                       [](Running& r) {
                           open_print_window(r);
                           r.d.choose("FORM4.LIST4", 0);
                       },
                       [](Running& r, Held held) {
                           for (const qv::RunQuestion& q : r.config().run_questions)
                               if (q.when_option.empty())
                                   r.d.expect_message(std::string(q.title), qv::piece(""), qv::Answer::Yes);
                           r.d.expect_print_dialog({true, "", 1, ""});
                           if (held == Held::PastTheRetry)
                               r.d.expect_message(
                                   "印刷", qv::piece("次のファイルを開く、読む、または書くことができませんでした。"));
                           r.d.click("FORM4.BUTTON32");
                       },
                       true};

// A double-click on the list's first row, its visit the record held: on the list the window starts with (through the
// examinee picker, which cancels) and on the list of one examinee's visits that the ID box looks up (straight to the
// entry program, which ends the program). The double-click's first click has opened the row's board, which the
// hand-over closes.
enum class Listed { AtTheStart, ByTheIdBox };
template <Listed listed>
void choose_first_row(Running& r) {
    const auto first_row = [&r] { return r.d.control("MAINFORM.LIST1").items().at(0).data; };
    if (listed == Listed::ByTheIdBox) {
        qv::RecordFile data(r.labfiles() / qv::data_file::FILE_NAME, qv::data_file::LAYOUT, qv::OpenMode::read_only);
        r.d.type_line("MAINFORM.EDIT316",
                      qv::trimmed(data.read(static_cast<std::size_t>(first_row()), qv::data_file::LAYOUT)
                                      .get(qv::data_file::PATIENT_ID)));
    }
    r.d.choose("MAINFORM.LIST1", 0);
    r.visit = first_row();
}
void hand_over(Running& r, Held held) {
    r.busy(held);
    r.handed = qv::testsupport::hand_over_row(r.d, r.config());
}
const Action kHandOverToThePicker{"a row's hand-over to the picker", choose_first_row<Listed::AtTheStart>, hand_over,
                                  false, "FORM3"};
const Action kHandOverToTheEntry{"a looked-up row's hand-over to the entry program",
                                 choose_first_row<Listed::ByTheIdBox>,
                                 hand_over,
                                 false,
                                 "FORM3",
                                 true};

std::vector<Read> reads() {
    std::vector<Read> rows;
    const auto add = [&](const Program& p, const Action& a, std::vector<std::string> files) {
        for (std::string& f : files) rows.push_back({&p, &a, std::move(f)});
    };
    // The window's settings at each later build: every file at RESET, one at each other rebuild.
    add(kSheetwork, kReset,
        {"LABFILES/DANTAIMEI_5", "LABFILES/KENSIN_JIG", "LABFILES/ZENKAI_JIG", "HANDA_ISI_JIG", "HANTEIKIJUN_JIG"});
    add(kSheetspec, kReset, {"LABFILES/DANTAIMEI_4", "LABFILES/KENSIN_TOK", "LABFILES/ZENKAI_TOKU", "SOUGOU_INS"});
    add(kSheetgen, kReset, {"LABFILES/DANTAIMEI", "LABFILES/KIKANMEI_1", "LABFILES/ZENKAI_JUU", "LABFILES/HYO_HIMA"});
    for (const Action* a : {&kPrintWindowReturn, &kBoardClose}) {
        add(kSheetwork, *a, {"LABFILES/KENSIN_JIG"});
        add(kSheetspec, *a, {"LABFILES/DANTAIMEI_4"});
        add(kSheetgen, *a, {"LABFILES/KIKANMEI_1"});
    }
    add(kSheetspec, kEmptyDate, {"LABFILES/KENSIN_TOK"});
    add(kSheetgen, kEmptyDate, {"LABFILES/DANTAIMEI"});
    // The print window's row switches and chosen check-ups, and the criteria dialog's limits.
    for (const Action* a : {&kPrintWindowOpening, &kPrintWindowReset, &kPrintWindowYear}) {
        add(kSheetwork, *a, {"LABFILES/TOKU_CK_2", "LABFILES/KENSIN_JIG"});
        add(kSheetspec, *a, {"LABFILES/TOKU_CK", "LABFILES/KENSIN_TOK"});
    }
    for (const Program* p : {&kSheetspec, &kSheetgen}) add(*p, kCriteriaOpening, {"LABFILES/METABO_H"});
    // A print run's tables, read once a run, and the criteria each sheet reads.
    for (const Program* p : {&kSheetwork, &kSheetspec, &kSheetgen})
        add(*p, kPrintRun, {"LABFILES/HANTEI", "LABFILES/HANTEI_2", "LABFILES/TOKUTEI_H"});
    add(kSheetwork, kPrintRun,
        {"LABFILES/DANTAIMEI_5", "HANDA_ISI_JIG", "SOUGOU_INS_JIG", "LABFILES/TOKU_CK_2", "LABFILES/KENSIN_JIG"});
    add(kSheetspec, kPrintRun, {"LABFILES/DANTAIMEI_4", "LABFILES/TOKU_CK", "LABFILES/KENSIN_TOK"});
    add(kSheetgen, kPrintRun,
        {"LABFILES/SIDO", "LABFILES/VORER_MOKUHYO", "LABFILES/HBS_CHE", "LABFILES/B_KAN_HANTEI",
         "LABFILES/KIKANMEI_1"});
    for (const Program* p : {&kSheetwork, &kSheetspec, &kSheetgen})
        for (const Action* a : {&kHandOverToThePicker, &kHandOverToTheEntry}) add(*p, *a, {"LABFILES/DATA"});
    return rows;
}

std::string trace(const Read& r) { return std::string(r.program->name) + ", " + r.action->what + ", " + r.file; }

class SheetHeldRead : public ::testing::TestWithParam<std::string_view> {
protected:
    static std::vector<Read> rows() {
        std::vector<Read> mine;
        for (Read& r : reads())
            if (r.program->name == GetParam()) mine.push_back(std::move(r));
        return mine;
    }
};

INSTANTIATE_TEST_SUITE_P(Programs, SheetHeldRead, ::testing::Values("sheetwork", "sheetspec", "sheetgen"),
                         [](const ::testing::TestParamInfo<std::string_view>& row) { return std::string(row.param); });

// What the action does without a hold, the settings changed all the same.
struct Plain {
    std::map<std::string, std::string> changed;
    std::string windows;
    std::vector<std::string> dialogs;
    std::vector<std::vector<std::string>> pages;
    qv::testsupport::HandOver handed;
    long pauses;  // the action's own waits of the retry's length (a hand-over's pause)
};

long pauses(const TestDriver& d, std::size_t from) {
    return std::count(d.sleeps().begin() + static_cast<long>(from), d.sleeps().end(), qv::kBusyWait);
}

Plain plain(const Read& read) {
    Running r(read);
    const auto before = r.files();
    const std::size_t slept = r.d.sleeps().size();
    r.act(Held::Moment);
    return {
        qv::testsupport::changes(before, r.files()), r.windows(), r.dialogs(), r.pages(), r.handed, pauses(r.d, slept)};
}

// Held a moment (given up at the retry's first wait): the action waits for it and is the action without the hold.
TEST_P(SheetHeldRead, AHoldGivenUpDuringTheRetryIsWaitedForAndTheActionIsAsWithoutIt) {
    for (const Read& read : rows()) {
        SCOPED_TRACE(trace(read));
        const Plain without = plain(read);
        Running r(read);
        const auto before = r.files();
        auto held = r.hold();
        int waits = 0;
        r.d.platform().clock.set_on_sleep([&](int) {
            if (r.d.sleeps().back() != qv::kBusyWait) return;
            ++waits;
            held.reset();
        });
        r.act(Held::Moment);
        r.d.platform().clock.set_on_sleep({});
        EXPECT_EQ(waits, without.pauses + 1) << "the action met the hold";
        EXPECT_EQ(r.windows(), without.windows) << "the windows as without the hold";
        EXPECT_EQ(r.dialogs(), without.dialogs) << "no message but the action's own";
        EXPECT_EQ(r.pages(), without.pages) << "the pages as without the hold";
        EXPECT_EQ(qv::testsupport::changes(before, r.files()), without.changed) << "the files as without the hold";
        EXPECT_EQ(r.handed, without.handed) << "the program started, and what it was given, as without the hold";
        EXPECT_EQ(r.d.ended(), read.action->ends);
    }
}

// Held past the retry: ＢＵＳＹ naming the file, or the run's closing box naming it with no page printed; the files as
// without the hold but for what the read would have decided, the windows as they were before the action.
TEST_P(SheetHeldRead, AHoldPastTheRetryIsToldAndTheWindowsKeepWhatTheyShowed) {
    for (const Read& read : rows()) {
        SCOPED_TRACE(trace(read));
        const Plain without = plain(read);
        Running r(read);
        const auto before = r.files();
        // A list the click set shows again the choice its rows were listed for; only a window the click closes goes.
        const std::string_view own = read.action->own;
        const std::string_view closed = own.find('.') == std::string_view::npos ? own : "";
        const std::string windows = r.windows(false, closed);
        auto held = r.hold();
        r.act(Held::PastTheRetry);
        held.reset();
        EXPECT_FALSE(r.d.ended()) << "the program runs";
        EXPECT_TRUE(r.d.started().empty()) << "no program started";
        if (read.action->prints) {
            EXPECT_NE(r.dialogs().back().find(read.told()), std::string::npos) << "the closing box names the file";
            EXPECT_EQ(r.pages().size(), 0u) << "no page printed without what the file holds";
            EXPECT_TRUE(qv::testsupport::changes(before, r.files()).empty()) << "no visit marked";
        } else {
            EXPECT_EQ(r.windows(false, closed), windows) << "the windows as they were, none opened";
            EXPECT_EQ(qv::testsupport::changes(before, r.files()), without.changed)
                << "the files as the action leaves them anyway";
        }
        EXPECT_EQ(r.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
    }
}

}  // namespace
