// The bulletin board of the three sheet programs on the demonstration folder whose SIND2 is missing,
// empty or ends before the visit: every status click and every note kept reaches the visit's record,
// the file given blank records up to it in the blank form the print runs write, and the board opened
// again shows it; sheetspec's reported flag reaches an empty or short TOKU as its print run's mark does.
// A file that cannot take the click is told, never passed over: one cut inside a record shows blank and
// the board refuses the click with its own message; a record another workstation still holds after the
// busy retry is told busy, the board staying with what was typed; a share that refuses writes goes to the
// error handler, which frees the list's lock where it can and leaves for the menu.
#include "common/layout.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "runtime/test_driver.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/held_record.h"
#include "testsupport/read_only_share.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/sheet_dropped_files.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
    const qv::Layout* shown_status;  // the file whose mark the board's radios show
    std::string_view lock;           // the list's lock file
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
        {"sheetwork", start<qv::sheetwork::Sheetwork>, common_clicks(qv::sind2::REPORTED_BY_SHEETWORK),
         &qv::toku::LAYOUT_2, qv::lock_files::SHEETWORK},
        {"sheetspec", start<qv::sheetspec::Sheetspec>, common_clicks(qv::sind2::REPORTED_BY_SHEETSPEC),
         &qv::toku::LAYOUT, qv::lock_files::SHEETSPEC},
        {"sheetgen", start<qv::sheetgen::Sheetgen>, sheetgen_clicks(), &qv::sind2::LAYOUT, qv::lock_files::SHEETGEN},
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

// A status file cut inside a record at or before the visit's (an unfinished append of the other suite, or
// its crash, leaves it so), before the board opens or while it is open: the board opens and shows the
// record held only in part as blank, a click or OK that would write into it is refused with the board's
// message naming the file, the cut file keeps every byte, another status file still takes the click, and
// nothing ends: the board stays open, the list's lock stays with the program.
TEST(SheetBoardFile, AStatusFileCutInsideARecordIsShownBlankAndTheClickRefused) {
    enum class Cut { InVisitsRecord, InEarlierRecord };
    enum class When { BeforeOpen, BoardOpen };
    struct Case {
        const Program* program;
        const qv::Layout* file;  // cut
        const char* control;     // clicked
        std::string note;        // typed first
    };
    const Program& work = programs()[0];
    const Program& spec = programs()[1];
    const Program& gen = programs()[2];
    const Case cases[] = {
        {&work, &qv::toku::LAYOUT_2, "RADIO1", ""},      {&work, &qv::sind2::LAYOUT, "RADIO1", ""},
        {&work, &qv::sind2::LAYOUT, "BUTTON16", "伝言"}, {&spec, &qv::toku::LAYOUT, "RADIO1", ""},
        {&spec, &qv::sind2::LAYOUT, "RADIO2", ""},       {&spec, &qv::sind2::LAYOUT, "BUTTON16", "伝言"},
        {&gen, &qv::sind2::LAYOUT, "RADIO1", ""},        {&gen, &qv::sind2::LAYOUT, "CHECK1", ""},
        {&gen, &qv::sind2::LAYOUT, "BUTTON16", "伝言"},
    };
    for (const Case& c : cases) {
        for (const Cut cut : {Cut::InVisitsRecord, Cut::InEarlierRecord}) {
            for (const When when : {When::BeforeOpen, When::BoardOpen}) {
                SCOPED_TRACE(std::string(c.program->name) + " " + std::string(c.file->name) + " cut in " +
                             (cut == Cut::InVisitsRecord ? "the visit's record" : "an earlier record") +
                             (when == When::BeforeOpen ? " before the board opens, " : " with the board open, ") +
                             c.control);
                qv::testsupport::ScratchFolder tmp{"qv-board-files"};
                qv::testsupport::build_demo_folder(tmp, 3);
                const fs::path labfiles = tmp.path / "LABFILES";
                const fs::path file = labfiles / std::string(c.file->name);
                const fs::path sind2 = labfiles / "SIND2";
                TestDriver d;
                c.program->start(d, tmp.path);
                const int row = row_of_later_visit(d);
                ASSERT_GE(row, 0);
                const long record = d.control("LIST1").items()[static_cast<std::size_t>(row)].data;
                const long whole = cut == Cut::InVisitsRecord ? record - 1 : record - 2;
                ASSERT_GE(whole, 0);
                const auto take_part = [&] {
                    qv::testsupport::end_in_part_record(
                        file, static_cast<std::uintmax_t>(whole) * c.file->record_length, 100);
                };
                if (when == When::BeforeOpen) take_part();
                d.choose("LIST1", row);
                ASSERT_TRUE(d.rt().find_form("FORM3")) << "the board opens";
                if (when == When::BeforeOpen && cut == Cut::InVisitsRecord) {
                    if (c.file == &qv::sind2::LAYOUT) {
                        EXPECT_EQ(d.text("FORM3.EDIT26"), "") << "the record reads blank";
                    }
                    if (c.file == c.program->shown_status) {
                        EXPECT_FALSE(chosen(d, "RADIO1") || chosen(d, "RADIO2")) << "the record reads blank";
                    }
                }
                if (when == When::BoardOpen) take_part();
                const std::string kept = qv::testsupport::get_bytes(file);
                if (!c.note.empty()) d.type("FORM3.EDIT26", c.note);
                d.expect_message("掲示板", "次のファイルが途中で切れているため、記録できませんでした。\r\n" +
                                               std::string(c.file->name));
                d.click(std::string("FORM3.") + c.control);

                EXPECT_TRUE(qv::testsupport::get_bytes(file) == kept) << "nothing is written into the cut file";
                if (c.file != &qv::sind2::LAYOUT) {
                    const std::string memo = qv::testsupport::get_bytes(sind2);
                    ASSERT_GE(memo.size(), static_cast<std::size_t>(record) * qv::sind2::RECORD_LENGTH);
                    const qv::Record r(
                        qv::sind2::LAYOUT,
                        std::string_view(memo).substr(static_cast<std::size_t>(record - 1) * qv::sind2::RECORD_LENGTH));
                    EXPECT_NE(qv::trimmed(r.get(qv::sind2::NOTE_B, qv::sind2::REPORT_MARK)), "")
                        << "SIND2 still takes the click";
                }
                EXPECT_TRUE(d.rt().find_form("FORM3")) << "the board stays open";
                EXPECT_FALSE(d.ended());
                EXPECT_TRUE(d.started().empty()) << "nothing leaves for the menu";
                EXPECT_NE(qv::testsupport::get_bytes(labfiles / std::string(c.program->lock)),
                          qv::lock_record::record(false))
                    << "the list's lock stays with the program";
            }
        }
    }
}

// A click or OK on a record that another workstation holds, still held after the bounded retry: the busy
// message naming the held file, and nothing ends: the board stays open with the note typed, which takes
// the keys again, the radios show the mark as stored, the list's lock stays with the program, and the held
// record is unchanged. A mark that goes to two files is written into neither, whichever of them is held,
// and once the record is free the click stores it in both. At the board's opening the board closes after
// the message, what was pressed while the retry waited does nothing, and the list takes clicks.
TEST(SheetBoardFile, AClickOnARecordAnotherWorkstationHoldsIsToldBusyAndTheBoardStays) {
    // A report mark that goes to two files: each file's field and the value it takes.
    struct Mark {
        const qv::Layout* file;
        const qv::Field* field;
        std::size_t index;
        std::string_view value;
    };
    using Marks = std::array<Mark, 2>;
    struct Case {
        const Program* program;
        const char* control;     // clicked after the note is typed; none: the board's opening
        const qv::Layout* held;  // the file whose record is held
        const Marks* marks = nullptr;
        bool note = true;  // a note typed before the click (its box's focus asks for ＯＫ already)
    };
    const Program& work = programs()[0];
    const Program& spec = programs()[1];
    const Program& gen = programs()[2];
    const Marks work_marks{
        {{&qv::toku::LAYOUT_2, &qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, "1"},
         {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, qv::sind2::REPORTED_BY_SHEETWORK}}};
    const Marks spec_marks{
        {{&qv::toku::LAYOUT, &qv::toku::TOKU_FLAG, qv::toku::REPORTED_MARK, "1"},
         {&qv::sind2::LAYOUT, &qv::sind2::NOTE_B, qv::sind2::REPORT_MARK, qv::sind2::REPORTED_BY_SHEETSPEC}}};
    const Case cases[] = {
        {&work, "RADIO1", &qv::toku::LAYOUT_2, &work_marks},
        {&work, "RADIO1", &qv::sind2::LAYOUT, &work_marks},
        {&work, "BUTTON16", &qv::sind2::LAYOUT},
        {&spec, "RADIO1", &qv::toku::LAYOUT, &spec_marks},
        {&spec, "RADIO1", &qv::sind2::LAYOUT, &spec_marks},
        {&spec, "BUTTON16", &qv::sind2::LAYOUT},
        {&gen, "RADIO1", &qv::sind2::LAYOUT},
        {&gen, "CHECK1", &qv::sind2::LAYOUT},
        {&gen, "BUTTON16", &qv::sind2::LAYOUT},
        {&work, "RADIO1", &qv::toku::LAYOUT_2, &work_marks, false},
        {&spec, "RADIO1", &qv::sind2::LAYOUT, &spec_marks, false},
        {&gen, "CHECK1", &qv::sind2::LAYOUT, nullptr, false},
        {&work, nullptr, &qv::sind2::LAYOUT},
        {&work, nullptr, &qv::toku::LAYOUT_2},
        {&spec, nullptr, &qv::sind2::LAYOUT},
        {&spec, nullptr, &qv::toku::LAYOUT},
        {&gen, nullptr, &qv::sind2::LAYOUT},
    };
    const std::string busy = "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program->name) + " " + (c.control ? c.control : "opening") + ", " +
                     std::string(c.held->name) + " held" + (c.note ? "" : ", no note typed"));
        qv::testsupport::ScratchFolder tmp{"qv-board-files"};
        qv::testsupport::build_demo_folder(tmp, 3);
        const fs::path labfiles = tmp.path / "LABFILES";
        const fs::path file = labfiles / std::string(c.held->name);
        const fs::path lock = labfiles / std::string(c.program->lock);
        TestDriver d;
        c.program->start(d, tmp.path);
        ASSERT_NE(qv::testsupport::get_bytes(lock), qv::lock_record::record(false)) << "the list's lock taken";
        const int row = row_of_later_visit(d);
        ASSERT_GE(row, 0);
        const long record = d.control("LIST1").items()[static_cast<std::size_t>(row)].data;
        if (c.marks)
            for (const Mark& mark : *c.marks)
                qv::testsupport::put_fields(labfiles, *mark.file, record, {{mark.field, mark.index, ""}});
        if (!c.control) {
            const int other = row == 0 ? 1 : 0;
            ASSERT_LT(other, d.control("LIST1").item_count());
            const std::string before = qv::testsupport::get_bytes(file);
            {
                const qv::testsupport::HeldRecord held(file, record, c.held->record_length);
                // Another row clicked while the opening waits for the record.
                bool clicked = false;
                d.platform().clock.set_on_sleep([&](int) {
                    if (!std::exchange(clicked, true)) d.act_while_busy([&] { d.control("LIST1").user_choose(other); });
                });
                d.expect_message("ＢＵＳＹ", busy + std::string(c.held->name));
                d.choose("LIST1", row);
                d.platform().clock.set_on_sleep({});
                EXPECT_TRUE(clicked) << "the opening waited";
            }
            EXPECT_FALSE(d.rt().find_form("FORM3")) << "the board closes, and the click while it waited opened none";
            EXPECT_EQ(d.dialogs_shown().size(), 1u) << "one message";
            EXPECT_TRUE(qv::testsupport::get_bytes(file) == before) << "the held record unchanged";
            d.choose("LIST1", row);
            EXPECT_TRUE(d.rt().find_form("FORM3")) << "the list takes clicks: its board opens once the record is free";
            EXPECT_NE(qv::testsupport::get_bytes(lock), qv::lock_record::record(false)) << "the list's lock kept";
            EXPECT_TRUE(d.started().empty()) << "nothing leaves for the menu";
            EXPECT_FALSE(d.ended());
            continue;
        }
        // The visit not reported, so that radios showing a mark that was never stored show it.
        const bool sind2_shown = c.program->shown_status == &qv::sind2::LAYOUT;
        qv::testsupport::put_fields(labfiles, *c.program->shown_status, record,
                                    {{sind2_shown ? &qv::sind2::NOTE_B : &qv::toku::TOKU_FLAG,
                                      sind2_shown ? qv::sind2::REPORT_MARK : qv::toku::REPORTED_MARK, ""}});
        d.choose("LIST1", row);
        const bool ticked_before = std::string_view(c.control) == "CHECK1" && chosen(d, "CHECK1");
        if (c.note) d.type("FORM3.EDIT26", "伝言");
        const std::string note = c.note ? "伝言" : "";
        // The hint: ＊ ＯＫボタンをどうぞ！！ in place of the board's first line, once a change asks for ＯＫ.
        const bool asks_for_ok = d.control("FORM3.TEXT2").visible();
        EXPECT_EQ(asks_for_ok, c.note);
        const std::string before = qv::testsupport::get_bytes(file);
        ASSERT_GE(before.size(), static_cast<std::size_t>(record) * c.held->record_length);
        std::vector<std::string> marks_before;
        if (c.marks)
            for (const Mark& mark : *c.marks)
                marks_before.push_back(qv::testsupport::get_bytes(labfiles / std::string(mark.file->name)));
        std::optional<qv::testsupport::HeldRecord> held(std::in_place, file, record, c.held->record_length);

        d.expect_message("ＢＵＳＹ", busy + std::string(c.held->name));
        d.click(std::string("FORM3.") + c.control);
        EXPECT_TRUE(qv::testsupport::get_bytes(file) == before) << "the held record unchanged";
        if (std::string_view(c.control) == "RADIO1") {
            EXPECT_FALSE(chosen(d, "RADIO1")) << "the radios show the mark as stored: not reported";
            EXPECT_TRUE(chosen(d, "RADIO2"));
        }
        if (std::string_view(c.control) == "CHECK1") {
            EXPECT_EQ(chosen(d, "CHECK1"), ticked_before) << "the box shows what is stored";
        }
        if (c.marks) {
            for (std::size_t k = 0; k < c.marks->size(); ++k) {
                const Mark& mark = (*c.marks)[k];
                EXPECT_TRUE(qv::testsupport::get_bytes(labfiles / std::string(mark.file->name)) == marks_before[k])
                    << mark.file->name << " unchanged: the mark is written in neither file";
            }
        }
        EXPECT_TRUE(d.rt().find_form("FORM3")) << "the board stays open";
        EXPECT_EQ(d.rt().find_form("FORM3") ? d.text("FORM3.EDIT26") : "", note) << "with the note typed";
        if (std::string_view(c.control) != "BUTTON16") {
            EXPECT_EQ(d.control("FORM3.TEXT2").visible(), asks_for_ok) << "the hint as it was: nothing changed";
            EXPECT_EQ(d.control("FORM3.TEXT1").visible(), !asks_for_ok);
        }
        EXPECT_FALSE(d.form("MAINFORM").enabled()) << "the main window waits while the board is open";
        EXPECT_TRUE(d.rt().find_form("FORM3") && d.control("FORM3.EDIT26").has_focus())
            << "which has the keyboard focus again";
        EXPECT_NE(qv::testsupport::get_bytes(lock), qv::lock_record::record(false)) << "the list's lock kept";
        EXPECT_TRUE(d.started().empty()) << "nothing leaves for the menu";
        EXPECT_FALSE(d.ended());
        if (!c.marks) continue;
        held.reset();
        d.click("FORM3.RADIO1");
        EXPECT_TRUE(chosen(d, "RADIO1")) << "once the record is free, the click stores the mark";
        EXPECT_TRUE(d.control("FORM3.TEXT2").visible()) << "and the hint asks for ＯＫ";
        for (const Mark& mark : *c.marks) {
            const qv::Record stored = qv::RecordFile(labfiles / std::string(mark.file->name), *mark.file)
                                          .read(static_cast<std::size_t>(record), *mark.file);
            EXPECT_EQ(stored.get(*mark.field, mark.index), mark.value) << "in both files: " << mark.file->name;
        }
    }
}

// A status click on a share that refuses every write (mounted read-only): the error handler's "エラー",
// and the menu started although the list's lock cannot be written back either.
TEST(SheetBoardFile, AClickOnAReadOnlyShareStillLeavesForTheMenu) {
    const Program& program = programs()[0];
    qv::testsupport::ScratchFolder tmp{"qv-board-files"};
    qv::testsupport::build_demo_folder(tmp, 3);
    const fs::path labfiles = tmp.path / "LABFILES";
    fs::remove(labfiles / std::string(program.lock));  // a lock on a read-only share is never taken
    const int failures = qv::testsupport::on_read_only_share(labfiles, [&] {
        int bits = 0;
        TestDriver d;
        program.start(d, tmp.path);
        const int row = row_of_later_visit(d);
        if (row < 0) return 1;
        d.choose("LIST1", row);
        d.expect_message("エラー", qv::piece("発生原因を確認して下さい。"));
        d.click("FORM3.RADIO1");
        if (d.dialogs_shown().empty() || d.dialogs_shown().back().title != "エラー") bits |= 2;
        if (d.started().empty() || d.started().back().program != "menuhub") bits |= 4;
        if (!d.ended()) bits |= 8;
        return bits;
    });
    EXPECT_EQ(failures, 0) << "failed checks (bits): 1 no row, 2 no error message, 4 no menu, 8 not ended";
}

}  // namespace
