// The bulletin board of the three sheet programs on the demonstration folder whose SIND2 is missing,
// empty or ends before the visit: every status click and every note kept reaches the visit's record,
// the file given blank records up to it in the blank form the print runs write, and the board opened
// again shows it; sheetspec's reported flag reaches an empty or short TOKU as its print run's mark does.
// A file that cannot take the click is told, never passed over.
#include "common/layout.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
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
#include <string_view>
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

// sheetspec's reported flag in a TOKU that holds nothing or ends before the visit, cut before the program
// starts (the list reads the visits past its end blank) or while the board is open: the click adds the
// visit's record after blank ones, as the print run's mark does; the note typed before it is kept by OK,
// the list shows the visit reported, and the board opened again shows what was clicked. A missing TOKU is
// not made, as by the print run, and the person is told that the click was not stored. Nothing ends.
TEST(SheetBoardFile, SheetspecsReportedFlagReachesAnEmptyOrShortToku) {
    enum class Cut { BeforeStart, BoardOpen };
    struct Case {
        Dropped how;
        Cut when;
        const char* radio;
        std::string flag;  // TOKU_FLAG(46) as stored; empty: no TOKU
        std::string mark;  // SIND2 NOTE_B(7) as stored, trimmed
    };
    const std::string reported(qv::sind2::REPORTED_BY_SHEETSPEC);
    const Case cases[] = {{Dropped::Short, Cut::BeforeStart, "RADIO1", "1", reported},
                          {Dropped::Empty, Cut::BeforeStart, "RADIO1", "1", reported},
                          {Dropped::Empty, Cut::BeforeStart, "RADIO2", " ", ""},
                          {Dropped::Short, Cut::BoardOpen, "RADIO1", "1", reported},
                          {Dropped::Missing, Cut::BeforeStart, "RADIO1", "", reported}};
    const qv::Layout& toku = qv::toku::LAYOUT;
    for (const Case& c : cases) {
        static constexpr const char* kHow[] = {"missing", "empty", "short"};
        SCOPED_TRACE(std::string(kHow[static_cast<int>(c.how)]) + " TOKU cut " +
                     (c.when == Cut::BeforeStart ? "before the start, " : "with the board open, ") + c.radio);
        qv::testsupport::ScratchFolder tmp{"qv-board-files"};
        qv::testsupport::build_demo_folder(tmp, 3);
        const fs::path file = tmp.path / "LABFILES" / std::string(toku.name);
        // Before the start the cut keeps the first record, which every visit listed after it lies beyond.
        if (c.when == Cut::BeforeStart) take_away(file, c.how, 2, toku.record_length);
        TestDriver d;
        programs()[1].start(d, tmp.path);
        const int row = row_of_later_visit(d);
        ASSERT_GE(row, 0);
        const long record = d.control("LIST1").items()[static_cast<std::size_t>(row)].data;
        d.choose("LIST1", row);
        if (c.when == Cut::BoardOpen) take_away(file, c.how, record, toku.record_length);
        std::string expected = c.how == Dropped::Missing ? "" : qv::testsupport::get_bytes(file);
        ASSERT_LT(expected.size(), static_cast<std::size_t>(record) * toku.record_length);

        d.type("FORM3.EDIT26", "伝言");
        if (c.how == Dropped::Missing)
            d.expect_message("掲示板", "次のファイルがないため、この印を記録できませんでした。\r\nTOKU");
        d.click(std::string("FORM3.") + c.radio);
        const std::string blank = qv::Record(toku).bytes();
        while (expected.size() < static_cast<std::size_t>(record - 1) * toku.record_length) expected += blank;
        qv::Record visit(toku);
        visit.set(qv::toku::TOKU_FLAG, c.flag, qv::toku::REPORTED_MARK);
        expected += visit.bytes();
        if (c.how == Dropped::Missing) {
            EXPECT_FALSE(fs::exists(file)) << "a missing TOKU is not made";
        } else {
            EXPECT_TRUE(qv::testsupport::get_bytes(file) == expected)
                << "the records before the visit as they were or blank, the visit's record blank but the flag";
        }
        ASSERT_TRUE(d.rt().find_form("FORM3"));
        d.click("FORM3.BUTTON16");

        const std::string sind2 = qv::testsupport::get_bytes(tmp.path / "LABFILES" / "SIND2");
        const qv::Record memo(qv::sind2::LAYOUT, std::string_view(sind2).substr(static_cast<std::size_t>(record - 1) *
                                                                                qv::sind2::RECORD_LENGTH));
        EXPECT_EQ(qv::trimmed(memo.get(qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), c.mark);
        EXPECT_EQ(qv::trimmed(memo.get(qv::sind2::MEMO_LINE, 1)), "伝言");
        const int again = row_of(d, record);
        ASSERT_GE(again, 0);
        EXPECT_EQ(d.control("LIST1").items()[static_cast<std::size_t>(again)].text.find("報告済") != std::string::npos,
                  c.flag == "1")
            << "the list shows the visit reported as stored";
        d.choose("LIST1", again);
        EXPECT_EQ(chosen(d, "RADIO1"), c.flag == "1") << "the board opened again shows the flag stored";
        EXPECT_EQ(chosen(d, "RADIO2"), c.flag == " ");
        EXPECT_EQ(d.text("FORM3.EDIT26"), "伝言\r\n") << "the note typed before the click is kept";
        EXPECT_FALSE(d.ended());
    }
}

// A file that cannot take the click (SIND2 or sheetspec's TOKU ending inside a record) is told by the
// program's error message, and nothing is written.
TEST(SheetBoardFile, AFileThatCannotTakeTheClickIsTold) {
    struct Case {
        const Program* program;
        const qv::Layout* file;
        const char* told;  // the error message's title
    };
    const Case cases[] = {{&programs()[0], &qv::sind2::LAYOUT, "システムエラー"},
                          {&programs()[1], &qv::sind2::LAYOUT, "システムエラー"},
                          {&programs()[2], &qv::sind2::LAYOUT, "システムエラー"},
                          {&programs()[1], &qv::toku::LAYOUT, "システムエラー"}};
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
        fs::resize_file(file, fs::file_size(file) + 100);
        const fs::path sind2 = tmp.path / "LABFILES" / "SIND2";
        const auto before = qv::testsupport::get_bytes(sind2);
        const auto cut = qv::testsupport::get_bytes(file);
        d.expect_message(c.told, qv::piece("確認して下さい。"));
        d.click("FORM3.RADIO1");
        EXPECT_EQ(qv::testsupport::get_bytes(sind2), before);
        EXPECT_EQ(qv::testsupport::get_bytes(file), cut);
        ASSERT_FALSE(d.started().empty());
        EXPECT_EQ(d.started().back().program, "menuhub") << "the error handler's road back to the menu";
    }
}

}  // namespace
