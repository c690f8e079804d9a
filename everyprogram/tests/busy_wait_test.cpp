// A person's action in a sheet program waiting for records another workstation holds, one row per kind of
// caller: while it waits its windows are paused (no input, the wait pointer), a click made meanwhile is refused
// and does nothing after it, and the action waits one retry in all on the driven clock, however many records it
// takes: 49 waits of 0.1 s for a record held all through (50 attempts, which take no time on the test's clock).
#include "testsupport/busy_wait.h"
#include "common/layout.h"
#include "common/layouts_visit.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;

template <class M>
void start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

// The row of the list's newest visit after the first record, and another row.
struct Rows {
    int row = -1, other = -1;
    long record = 0;
};
Rows rows_of(TestDriver& d) {
    Rows r;
    const auto& items = d.control("MAINFORM.LIST1").items();
    for (std::size_t k = 0; k < items.size() && r.row < 0; ++k)
        if (items[k].data > 1) r = {static_cast<int>(k), k == 0 ? 1 : 0, items[k].data};
    return r;
}

bool chosen(TestDriver& d, const char* control) { return d.control(std::string("FORM3.") + control).value() == 1; }
// The radio of the board not chosen now: a click on it writes its mark.
std::string other_radio(TestDriver& d) { return chosen(d, "RADIO1") ? "FORM3.RADIO2" : "FORM3.RADIO1"; }

struct HeldFile {
    const qv::Layout* file;
    int given_up_at;      // 0: held all through
    bool newest = false;  // DATA's newest record, else the visit's
};

TEST(EverySheetWait, TheActionsWindowsArePausedAClickMeanwhileDoesNothingAndOneRetryIsWaitedInAll) {
    struct Case {
        const char* what;
        std::function<void(TestDriver&, const fs::path&)> start;
        bool board_open;  // the visit's board opened first
        std::vector<HeldFile> held;
        std::vector<std::string> windows;  // paused while it waits
        std::function<bool(TestDriver&, const Rows&)> click;
        std::function<void(TestDriver&, const Rows&)> act;
        int waits;
        const char* busy_file;  // told ＢＵＳＹ, naming it
    };
    const auto list_click = [](TestDriver& d, const Rows& r) {
        return d.control("MAINFORM.LIST1").user_choose(r.other);
    };
    const Case cases[] = {
        {"a scan (the rebuild)",
         start<qv::sheetwork::Sheetwork>,
         false,
         {{&qv::data_file::LAYOUT, 0, true}},
         {"MAINFORM"},
         [](TestDriver& d, const Rows&) { return d.control("MAINFORM.BUTTON57").user_click(); },
         [](TestDriver& d, const Rows&) { d.click("MAINFORM.BUTTON57"); },
         49,
         "DATA"},
        {"a board's opening",
         start<qv::sheetwork::Sheetwork>,
         false,
         {{&qv::sind2::LAYOUT, 0}},
         {"MAINFORM", "FORM3"},
         list_click,
         [](TestDriver& d, const Rows& r) { d.choose("MAINFORM.LIST1", r.row); },
         49,
         "SIND2"},
        {"a board's radio",
         start<qv::sheetgen::Sheetgen>,
         true,
         {{&qv::sind2::LAYOUT, 0}},
         {"FORM3", "MAINFORM"},
         [](TestDriver& d, const Rows&) { return d.control("FORM3.BUTTON16").user_click(); },
         [](TestDriver& d, const Rows&) { d.click(other_radio(d)); },
         49,
         "SIND2"},
        {"a board's ＯＫ",
         start<qv::sheetgen::Sheetgen>,
         true,
         {{&qv::sind2::LAYOUT, 0}},
         {"FORM3", "MAINFORM"},
         [](TestDriver& d, const Rows&) { return d.control("FORM3.RADIO1").user_click(); },
         [](TestDriver& d, const Rows&) {
             d.type("FORM3.EDIT26", "伝言");
             d.click("FORM3.BUTTON16");
         },
         49,
         "SIND2"},
        // The mark goes to TOKU_2 and SIND2: the first given up at the 20th wait, the second held all through.
        {"a two-file mark, both held",
         start<qv::sheetwork::Sheetwork>,
         true,
         {{&qv::toku::LAYOUT_2, 20}, {&qv::sind2::LAYOUT, 0}},
         {"FORM3", "MAINFORM"},
         [](TestDriver& d, const Rows&) { return d.control("FORM3.BUTTON16").user_click(); },
         [](TestDriver& d, const Rows&) { d.click(other_radio(d)); },
         49,
         "SIND2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qv::testsupport::ScratchFolder tmp{"qv-busy-wait"};
        qv::testsupport::build_demo_folder(tmp, 3);
        const fs::path labfiles = tmp.path / "LABFILES";
        TestDriver d;
        c.start(d, tmp.path);
        const Rows r = rows_of(d);
        ASSERT_GE(r.row, 0);
        if (c.board_open) d.choose("MAINFORM.LIST1", r.row);
        std::vector<qv::testsupport::Hold> holds;
        for (const HeldFile& h : c.held) {
            const fs::path file = labfiles / std::string(h.file->name);
            const long record = h.newest ? static_cast<long>(fs::file_size(file) / h.file->record_length) : r.record;
            holds.push_back({file, record, h.file->record_length, h.given_up_at});
        }
        qv::testsupport::WaitWatch watch(d, holds, c.windows, [&] { return c.click(d, r); });
        d.expect_message("ＢＵＳＹ", qv::piece(std::string("\r\n") + c.busy_file));
        c.act(d, r);
        watch.give_up_holds();
        EXPECT_EQ(watch.waits(), c.waits) << "waits of the retry, in all";
        EXPECT_TRUE(watch.paused()) << "every window of the action paused, with the wait pointer, at every wait";
        EXPECT_EQ(watch.clicked(), std::optional<bool>(false)) << "the click meanwhile refused";
        EXPECT_EQ(d.dialogs_shown().size(), 1u) << "only the hold told";
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.form("MAINFORM").pointer() == qv::Pointer::Arrow) << "the arrow again";
    }
}

}  // namespace
