// The bulletin board of the three sheet programs on the demonstration folder whose SIND2 is missing,
// empty or ends before the visit: every status click and every note kept reaches the visit's record,
// the file given blank records up to it in the blank form the print runs write, and the board opened
// again shows it. A file that cannot take the click is told, never passed over.
#include "common/layout.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_dropped_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;
using qv::testsupport::Dropped;

// What one act on the board stores in SIND2, and how the board opened again shows it.
struct Click {
    const char* control;     // clicked on the board
    std::string note;        // typed into the note first (the click is then OK)
    const qv::Field* field;  // of SIND2
    std::size_t index;
    std::string stored;
    std::function<bool(TestDriver&)> shown;
};

bool chosen(TestDriver& d, const char* control) { return d.control(std::string("FORM3.") + control).value() == 1; }

std::vector<Click> common_clicks(std::string_view reported) {
    return {
        {"RADIO1", "", &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, std::string(reported),
         [](TestDriver& d) { return chosen(d, "RADIO1"); }},
        {"RADIO2", "", &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, " ",
         [](TestDriver& d) { return chosen(d, "RADIO2"); }},
        {"BUTTON16", "伝言", &qv::sind2::MEMO_LINE, 1, "伝言",
         [](TestDriver& d) { return d.text("FORM3.EDIT26") == "伝言\r\n"; }},
    };
}

struct Program {
    const char* name;
    std::function<void(TestDriver&, const fs::path&)> start;
    std::vector<Click> clicks;
};

template <class M>
void start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

std::vector<Click> sheetgen_clicks() {
    std::vector<Click> clicks = common_clicks(qv::sind2::REPORTED_BY_SHEETGEN);
    clicks.push_back({"CHECK1", "", &qv::sind2::MEMO_LINE, qv::sind2::JUDGEMENT_INPUT_PRINTED, "1",
                      [](TestDriver& d) { return chosen(d, "CHECK1"); }});
    return clicks;
}

const std::vector<Program>& programs() {
    static const std::vector<Program> list = {
        {"sheetwork", start<qv::sheetwork::Sheetwork>, common_clicks(qv::sind2::REPORTED_BY_SHEETWORK)},
        {"sheetspec", start<qv::sheetspec::Sheetspec>, common_clicks(qv::sind2::REPORTED_BY_SHEETSPEC)},
        {"sheetgen", start<qv::sheetgen::Sheetgen>, sheetgen_clicks()},
    };
    return list;
}

// The main list's row of a visit after the first record (so that a file shorter than the visit still
// holds a record); -1 when there is none.
int row_of_later_visit(TestDriver& d) {
    const auto& items = d.control("LIST1").items();
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].data > 1) return static_cast<int>(k);
    return -1;
}

int row_of(TestDriver& d, long record) {
    const auto& items = d.control("LIST1").items();
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].data == record) return static_cast<int>(k);
    return -1;
}

// Cuts `file` as `how` says for the visit of record `record`.
void take_away(const fs::path& file, Dropped how, long record, std::size_t record_length) {
    if (how == Dropped::Missing) fs::remove(file);
    if (how == Dropped::Empty) fs::resize_file(file, 0);
    if (how == Dropped::Short) fs::resize_file(file, static_cast<std::uintmax_t>(record - 1) * record_length);
}

class SheetBoardFiles : public ::testing::TestWithParam<const Program*> {};

TEST_P(SheetBoardFiles, EveryClickReachesAMissingEmptyOrShortSind2) {
    static constexpr const char* kHow[] = {"missing", "empty", "short"};
    const Program& program = *GetParam();
    for (const Click& click : program.clicks) {
        for (const Dropped how : {Dropped::Missing, Dropped::Empty, Dropped::Short}) {
            SCOPED_TRACE(std::string(program.name) + " " + click.control + ", SIND2 " + kHow[static_cast<int>(how)]);
            qv::testsupport::ScratchFolder tmp{"qv-board-files"};
            qv::testsupport::build_demo_folder(tmp, 3);
            const fs::path sind2 = tmp.path / "LABFILES" / "SIND2";
            TestDriver d;
            program.start(d, tmp.path);
            const int row = row_of_later_visit(d);
            ASSERT_GE(row, 0);
            const long record = d.control("LIST1").items()[static_cast<std::size_t>(row)].data;
            ASSERT_TRUE(fs::exists(sind2));
            take_away(sind2, how, record, qv::sind2::RECORD_LENGTH);
            const std::string kept = how == Dropped::Short ? qv::testsupport::get_bytes(sind2) : "";

            d.choose("LIST1", row);
            if (!click.note.empty()) d.type("FORM3.EDIT26", click.note);
            d.click(std::string("FORM3.") + click.control);

            const std::string blank = qv::Record(qv::sind2::LAYOUT).bytes();
            std::string expected = kept;
            while (expected.size() < static_cast<std::size_t>(record - 1) * qv::sind2::RECORD_LENGTH) expected += blank;
            qv::Record visit(qv::sind2::LAYOUT);
            visit.set(*click.field, click.stored, click.index);
            expected += visit.bytes();
            EXPECT_TRUE(qv::testsupport::get_bytes(sind2) == expected)
                << "the records before the visit as they were or blank, the visit's record blank but the field";

            if (d.rt().find_form("FORM3")) d.click("FORM3.BUTTON16");
            d.choose("LIST1", row_of(d, record));
            EXPECT_TRUE(click.shown(d)) << "the board opened again shows what was stored";
            EXPECT_FALSE(d.ended());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, SheetBoardFiles, ::testing::Values(&programs()[0], &programs()[1], &programs()[2]),
                         [](const ::testing::TestParamInfo<const Program*>& param) { return param.param->name; });

// A file that cannot take the click (SIND2 ending inside a record; sheetspec's TOKU, which holds records
// but ends before the visit) is told by the program's error message, and nothing is written.
TEST(SheetBoardFile, AFileThatCannotTakeTheClickIsTold) {
    struct Case {
        const Program* program;
        const qv::Layout* file;
        const char* told;  // the error message's title
    };
    const Case cases[] = {{&programs()[0], &qv::sind2::LAYOUT, "システムエラー"},
                          {&programs()[1], &qv::sind2::LAYOUT, "システムエラー"},
                          {&programs()[2], &qv::sind2::LAYOUT, "システムエラー"},
                          {&programs()[1], &qv::toku::LAYOUT, "ファイルディスクリプタ異常"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program->name) + " " + std::string(c.file->name));
        qv::testsupport::ScratchFolder tmp{"qv-board-files"};
        qv::testsupport::build_demo_folder(tmp, 3);
        const fs::path file = tmp.path / "LABFILES" / std::string(c.file->name);
        TestDriver d;
        c.program->start(d, tmp.path);
        const int row = row_of_later_visit(d);
        ASSERT_GE(row, 0);
        const long record = d.control("LIST1").items()[static_cast<std::size_t>(row)].data;
        d.choose("LIST1", row);
        take_away(file, Dropped::Short, record, c.file->record_length);
        if (c.file == &qv::sind2::LAYOUT) fs::resize_file(file, fs::file_size(file) + 100);
        const auto before = qv::testsupport::get_bytes(tmp.path / "LABFILES" / "SIND2");
        d.expect_message(c.told, qv::piece("確認して下さい。"));
        d.click("FORM3.RADIO1");
        EXPECT_EQ(qv::testsupport::get_bytes(tmp.path / "LABFILES" / "SIND2"), before);
        ASSERT_FALSE(d.started().empty());
        EXPECT_EQ(d.started().back().program, "menuhub") << "the error handler's road back to the menu";
    }
}

}  // namespace
