// The tables of this file are laid out by hand, a row a line.
// clang-format off
// The rules that come with the shared files: remarks, deleted visits, visit chains, index positions,
// result item places, the per-visit WBCC file, settings records, lock records, masters and the roster
// pick reply.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/clipboard_messages.h"
#include "common/cp932.h"
#include "common/layouts_index.h"
#include "common/visit_reader.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/masters.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/text_file.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/code_of.h"

namespace qv {
namespace {

using testsupport::code_of;

// The 200-byte field holds three lines of 63 bytes at offsets 0, 64 and 128, with commas at 63 and
// 127 and nine blanks from 191. Because a line is found by its place and not by splitting at
// commas, a comma typed into a remark cannot shift the lines after it.
TEST(VisitRecord, RemarksKeepTheirCommasAndPlaces) {
    Record data(data_file::LAYOUT);
    data.set(data_file::REMARKS, data_file::remarks_text("再検査をお勧めします", "", "ｺﾒﾝﾄ3"));
    const std::string_view field = data.cp932(data_file::REMARKS);
    EXPECT_EQ(field[63], ',');
    EXPECT_EQ(field[127], ',');
    EXPECT_EQ(field.substr(64, 63), std::string(63, ' '));
    EXPECT_EQ(field.substr(191), std::string(9, ' '));
    const std::string stored = data.raw(data_file::REMARKS);
    EXPECT_EQ(data_file::remark_line(stored, 1), "再検査をお勧めします" + std::string(43, ' '));
    EXPECT_EQ(data_file::remark_line(stored, 3), "ｺﾒﾝﾄ3" + std::string(58, ' '));
    // A line longer than 63 bytes keeps its first 63, never half a character.
    const std::string long_line(40, 'A');
    // 40 ASCII bytes and twelve kanji of two bytes make 64, one too many. Eleven kanji end at byte
    // 62, and a blank fills byte 63 instead of the first half of the twelfth.
    const std::string remarks = data_file::remarks_text(long_line + "漢字漢字漢字漢字漢字漢字", "x", "y");
    EXPECT_EQ(data_file::remark_line(remarks, 1), long_line + "漢字漢字漢字漢字漢字漢 ");
    EXPECT_EQ(data_file::remark_line(remarks, 2), "x" + std::string(62, ' '));
}

// The deletion mark is a lower-case "del" at the start of the first kana name; upper case, or the
// same letters later in the name, leave the visit alive. The second half covers both ways of
// walking the visit links.
TEST(VisitRecord, DeletedVisitsAndChains) {
    Record data(data_file::LAYOUT);
    struct Case { const char* kana; bool deleted; };
    for (const Case c : {Case{"delﾔﾏﾀﾞ", true}, Case{"del", true}, Case{"DELﾔﾏﾀﾞ", false}, Case{"ﾔﾏﾀﾞ del", false}}) {
        data.set(data_file::KANA_NAME_1, c.kana);
        EXPECT_EQ(is_deleted_visit(data.view()), c.deleted) << c.kana;
    }
    // Leading blanks of either width do not hide the mark.
    data.bytes().replace(data_file::KANA_NAME_1.offset, 5, "\x81\x40 de");
    // The replacement covers five bytes: a full-width blank of two bytes, an ASCII blank, "d" and
    // "e". This sixth byte completes the mark behind the blanks.
    data.bytes()[data_file::KANA_NAME_1.offset + 5] = 'l';
    EXPECT_TRUE(is_deleted_visit(data.view()));

    // Entry 4 stays blank, which separates the two walks: FirstZero stops there, while
    // DownSkippingZeros starts at the highest entry, steps over gaps and so still reaches entry 5.
    data.set(data_file::VISIT_LINK, "5", 1);
    data.set(data_file::VISIT_LINK, "9", 2);
    data.set(data_file::VISIT_LINK, "12", 3);
    data.set(data_file::VISIT_LINK, "30", 5);  // after the blank entry: never read
    EXPECT_EQ(visit_chain(data.view(), qv::ChainStop::FirstZero), (std::vector<long>{5, 9, 12}));
    EXPECT_EQ(visit_chain(data.view(), qv::ChainStop::DownSkippingZeros), (std::vector<long>{30, 12, 9, 5}))
        << "from entry 100 down, the blank entry left out";
    // A stored "0" counts the same as a blank entry. With entry 2 zeroed, the forward walk ends
    // after 5, and the downward walk merely loses the 9.
    data.set(data_file::VISIT_LINK, "0", 2);
    EXPECT_EQ(visit_chain(data.view(), qv::ChainStop::FirstZero), (std::vector<long>{5}));
    EXPECT_EQ(visit_chain(data.view(), qv::ChainStop::DownSkippingZeros), (std::vector<long>{30, 12, 5}));
    // With all 100 entries filled there is no zero to stop at, so the walk has to end at the last
    // entry of the table.
    for (std::size_t i = 1; i <= 100; ++i) data.set(data_file::VISIT_LINK, std::to_string(i), i);
    EXPECT_EQ(visit_chain(data.view(), qv::ChainStop::FirstZero).size(), 100u);
}

// Twenty examinees share a RECO record, so number n sits in record (n - 1) / 20 + 1 at slot (n -
// 1) % 20 + 1. For 40 that is 39 / 20 + 1 = 2 and 19 + 1 = 20; 41 opens record 3.
TEST(ExamineeIndex, PositionsInRecoAndTheHighestIssuedNumber) {
    struct Case { long n; reco::Position at; };
    for (const Case c : {Case{1, {1, 1}}, Case{20, {1, 20}}, Case{21, {2, 1}}, Case{40, {2, 20}}, Case{41, {3, 1}}}) {
        EXPECT_EQ(reco::position(c.n), c.at) << c.n;
    }
    // Numbers start at 1; zero and negatives raise an error instead of yielding a position before
    // the first record.
    EXPECT_EQ(code_of([] { reco::position(0); }), err::illegal_call);
    EXPECT_EQ(code_of([] { reco::position(-3); }), err::illegal_call);

    std::vector<Record> records;
    for (int id = 1; id <= 250; ++id) {
        records.emplace_back(idno::LAYOUT);
        records.back().set(idno::INDEX_ID, std::to_string(id));
    }
    // The views are built anew on each call, so the check after the blanking below works on the
    // changed records.
    auto views = [&] {
        std::vector<RecordView> v;
        for (const Record& r : records) v.push_back(r.view());
        return v;
    };
    EXPECT_EQ(highest_issued_id(views()), 250);
    EXPECT_EQ(highest_issued_id({}), 0);
    // Index 100 is record 101. The numbers 102 to 250 still follow it, yet the answer drops to
    // 100.
    records[100].set(idno::INDEX_ID, "");  // a blank record ends the issued numbers
    EXPECT_EQ(highest_issued_id(views()), 100);

    // Read from the file: the same numbers.
    const testsupport::ScratchFolder scratch{"qv-idno"};
    const auto path = scratch / "IDNO";
    {
        RecordFile file(path, idno::LAYOUT);
        EXPECT_EQ(highest_issued_id(file, {}), 0);
        // Record numbers in the file count from 1 and the vector from 0, hence the n - 1.
        for (std::size_t n = 1; n <= records.size(); ++n) file.write(n, records[n - 1]);
        EXPECT_EQ(highest_issued_id(file, {}), 100);
        // records[0] holds number 1. Filling the gap with it lets the search run on to record 250,
        // and the small number in the middle does not lower the result. The same open file also
        // has to show the write at once.
        file.write(101, records[0]);
        EXPECT_EQ(highest_issued_id(file, {}), 250);
    }
}

// Result items are spread over three layouts, a hundred each: 1 to 100 in the first, 101 to 200 in
// the second, 201 to 300 in the third. The index restarts at 1 each time, so item 141 is index 41
// and item 200 is index 100. Layouts are compared by address, so an equal copy would not pass.
TEST(ResultItems, PlacesInTheVisitFiles) {
    struct Case { int item; const Layout* layout; std::size_t index; };
    for (const Case c : {Case{1, &data_file::LAYOUT, 1}, Case{100, &data_file::LAYOUT, 100},
                         Case{141, &tuketa::LAYOUT, 41}, Case{200, &tuketa::LAYOUT, 100},
                         Case{201, &tuketa_2::LAYOUT, 1}, Case{300, &tuketa_2::LAYOUT, 100}}) {
        const ItemPlace p = item_place(c.item);
        EXPECT_EQ(p.layout, c.layout) << c.item;
        EXPECT_EQ(p.index, c.index) << c.item;
    }
    EXPECT_EQ(code_of([] { item_place(0); }), err::out_of_range);
    EXPECT_EQ(code_of([] { item_place(301); }), err::out_of_range);
}

// The 60 values of a visit are stored as one line of quoted, comma-separated fields, and empty
// ones are still written as a pair of quotes so that each value keeps its place.
TEST(WbccFile, NamesValuesAndAddedItems) {
    EXPECT_EQ(wbcc::relative_path(7), "WBCC\\WBCC_7");
    EXPECT_EQ(wbcc::relative_path(123), "WBCC\\WBCC_123");
    EXPECT_EQ(code_of([] { wbcc::relative_path(0); }), err::illegal_call);

    const testsupport::ScratchFolder scratch{"qv-wbcc"};
    const auto path = scratch / "WBCC_1";
    std::vector<std::string> values(60);
    values[18] = "12.5%";
    // The comma inside this value must not split it in two on reading, or every later value would
    // move by one place.
    values[39] = "ﾘﾝﾊﾟ球, 異型";
    wbcc::write_values(path, values);
    const auto lines = read_lines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("\"\",\"\",")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(",\"\"")) << lines[0];
    EXPECT_EQ(wbcc::read_values(path), values);

    struct Case { const char* stored; const char* value; };
    // The percent sign, the L or H flag and outer blanks are taken off. This has to go by whole
    // characters: removing flag bytes from the last case would leave broken halves of its two
    // kana.
    for (const Case c : {Case{"45.2% H", "45.2"}, Case{"3%", "3"}, Case{"%", ""}, Case{" 2.0% L ", "2.0"},
                         Case{"キォ1%", "キォ1"}}) {  // キ and ォ hold the bytes of "L" and "H"
        EXPECT_EQ(wbcc::added_item_value(c.stored), c.value) << c.stored;
    }
}

TEST(SettingsFiles, RecordOneHoldsTheFieldThenZeroBytes) {
    for (const SettingsFile& f : settings::ALL) {
        SCOPED_TRACE(f.name);
        // The value is two CP932 bytes, so the field is those two and blanks up to its width. The
        // remainder of the record is zero bytes, not blanks.
        const std::string r = settings_record(f, "ｱ1");
        ASSERT_EQ(r.size(), f.record_length);
        // The literal is split because a hex escape takes in every hex digit after it, and the "1"
        // would become part of the escape.
        EXPECT_EQ(r.substr(0, f.field.width), "\xB1" "1" + std::string(f.field.width - 2, ' '));
        EXPECT_EQ(r.substr(f.field.width), std::string(f.record_length - f.field.width, '\0'));
    }
    EXPECT_EQ(settings::IN_DATA.record_length, 2000u);

    const testsupport::ScratchFolder scratch{"qv-settings"};
    const std::filesystem::path& folder = scratch.path;
    EXPECT_EQ(read_setting(folder, settings::LABEDIT_KENSUU), "100");  // missing: the default
    EXPECT_FALSE(std::filesystem::exists(folder / "KENSUU")) << "reading a setting never creates its file";
    // A blank that was written is a value of its own and reads back as empty; the default stands
    // in for the missing file above, not for a blank field.
    write_setting(folder, settings::LABEDIT_KENSUU, "");
    EXPECT_EQ(read_setting(folder, settings::LABEDIT_KENSUU), "");      // a blank field is no default
    write_setting(folder, settings::IN_DATA, " 2 ");
    EXPECT_EQ(std::filesystem::file_size(folder / "IN_DATA"), 2000u);
    EXPECT_EQ(read_setting(folder, settings::IN_DATA), "2");
    EXPECT_EQ(settings::KENSIN_MIKA.record_length, 500u);
    const std::string salt = vorer_mokuhyo::record("8", "7");
    // Two targets of ten bytes each start the record: "8" fills bytes 0 to 9 and "7" bytes 10 to
    // 19. Blanks run on to byte 99, then 156 zero bytes complete the 256.
    EXPECT_EQ(salt.substr(0, 100), "8" + std::string(9, ' ') + "7" + std::string(89, ' '));
    EXPECT_EQ(salt.substr(100), std::string(156, '\0'));
}

// A lock is free when its first 20 bytes are blank in either width, or when there are no bytes at
// all. Any other text there means held, even one this code would not write itself, such as
// "OTHER".
TEST(LockRecords, FreeOrHeld) {
    struct Case { std::string bytes; bool free; };
    const Case cases[] = {
        {"", true},
        {std::string(20, ' '), true},
        {"\x81\x40\x81\x40" + std::string(16, ' ') + "XYZ", true},  // only the 20-byte field counts
        {lock_record::record(false), true},
        {lock_record::record(true), false},
        {"OTHER" + std::string(15, ' '), false},
    };
    for (const Case& c : cases) EXPECT_EQ(lock_record::is_free(c.bytes), c.free) << c.bytes;
    EXPECT_EQ(lock_record::record(true).substr(0, 20), "CHECH" + std::string(15, ' '));
    EXPECT_EQ(std::size(RELEASE_LOCKS), 18u);
    // The positions are pinned, not just the count, so an entry inserted ahead of these fails the
    // test.
    EXPECT_EQ(RELEASE_LOCKS[1].name, "LBQ_CHE");
    EXPECT_EQ(RELEASE_LOCKS[10].place, LockPlace::DataBFolder);
    EXPECT_EQ(RELEASE_LOCKS[12].place, LockPlace::DataCFolder);
}

TEST(Masters, EcgCommentsAndNameLists) {
    std::vector<MasterLine> ecg;
    for (int k = 1; k <= 20; ++k) ecg.push_back({k == 10 ? " " : std::to_string(k), "所見" + std::to_string(k)});
    const auto entries = ecg_entries(ecg);
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[8].code, "9");
    EXPECT_EQ(entries[8].text, "所見9");

    // Here blank entries are dropped without ending the list, and blanks of both widths are
    // trimmed from the rest. The escaped entry is a lone full-width blank in UTF-8.
    EXPECT_EQ(comment_entries({"　経過観察 ", "", "   ", "\xE3\x80\x80", "再検査"}),
              (std::vector<std::string>{"経過観察", "再検査"}));

    // An empty list is still written as one line, holding only the comma between number and name.
    EXPECT_EQ(names_list_lines({}), (std::vector<std::string>{","}));
    EXPECT_EQ(names_list_lines({"　山田 太郎 ", "鈴木"}), (std::vector<std::string>{"1,山田 太郎", "2,鈴木"}));
    // A line with a blank number is skipped even when it has a name, and reading goes on after it.
    EXPECT_EQ(names_from_lines({{"1", "山田"}, {"", ""}, {" ", "x"}, {"2", "鈴木"}}),
              (std::vector<std::string>{"山田", "鈴木"}));
}

// A voiced half-width kana is its base kana followed by a separate mark, so ｶﾞﾓｳ starts with ｶ and
// falls in the same row as unvoiced names. A name that is empty or starts with kanji has no row
// file.
TEST(RosterFiles, RowFileByTheFirstKana) {
    struct Case { const char* name; std::string_view file; };
    for (const Case c : {Case{"ｱｵｷ ﾀﾛｳ", "Z_AAGY"}, Case{"ｶﾞﾓｳ", "Z_BKGY"}, Case{"ｿﾉ", "Z_CSGY"},
                         Case{"ﾄﾞｲ", "Z_DTGY"}, Case{"ﾉﾑﾗ", "Z_ENGY"}, Case{"ﾎﾝﾀﾞ", "Z_FHGY"},
                         Case{"ﾓﾘ", "Z_GMGY"}, Case{"ﾖｼﾀﾞ", "Z_HYGY"}, Case{"ﾛｯｶｸ", "Z_IRGY"},
                         Case{"ﾜﾀﾞ", "Z_JWGY"}, Case{"山田", ""}, Case{"", ""}}) {
        EXPECT_EQ(roster::row_file(c.name), c.file) << c.name;
    }
}

TEST(RosterFiles, LinesUpToTheFirstBlankIdAndTheirListRows) {
    const testsupport::ScratchFolder scratch{"qv-roster"};
    const auto path = scratch / "Z_ZENT";
    // Quoted and bare fields are both accepted. The third line has a blank number, so the fourth
    // is not read although it is complete, which leaves two lines.
    write_lines(path, {"\"12\",\"山田　花子\",\"ﾔﾏﾀﾞ ﾊﾅｺ       \",\"2\",\"S45/01/02\",\"3\"",
                       "7,鈴木　一二三四五六七八九十,ｽｽﾞｷ ﾋﾌﾐ,01,H02/03/04,9",
                       " ,空,ｶﾗ,1,,1",
                       "8,後,ｱﾄ,1,,1"});
    const auto lines = roster::read_lines(path);
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> areas = {"中央区", "北区", "東区の向こうの町"};
    // The area number counts from 1, so "3" picks the last name, cut here to six characters or 12
    // bytes. The stored kana name is already 15 bytes with its blanks, which is what lines up the
    // number after it.
    EXPECT_EQ(roster::list_row(lines[0], areas),
              "ﾔﾏﾀﾞ ﾊﾅｺ       12山田　花子 女      S45/01/02  東区の向こう" + std::string(17, ' '));
    // Unquoted, the kana name is not filled up and moves the columns; the kanji name is cut at 20 bytes;
    // "01" is a man; area 9 lies outside the table.
    EXPECT_EQ(roster::list_row(lines[1], areas),
              "ｽｽﾞｷ ﾋﾌﾐ7鈴木　一二三四五六七 男      H02/03/04  " + std::string(17, ' '));
}

TEST(RosterPick, RepliesAsTheRequesterClassifiesThem) {
    EXPECT_TRUE(roster_pick::is_waiting(std::nullopt));
    EXPECT_TRUE(roster_pick::is_waiting(std::string("XYZ")));
    // An empty text ends the waiting, although no number can be taken from it; other unrelated
    // text keeps the requester waiting.
    EXPECT_FALSE(roster_pick::is_waiting(std::string("")));
    // An empty chosen text and nullopt differ: "321" alone is a reply without a number, while a
    // text lacking the full prefix is no reply. Outer blanks are dropped and leading zeros stay,
    // since the result is text.
    struct Case { const char* reply; std::optional<std::string> chosen; };
    const Case cases[] = {
        {"321000123", "000123"}, {"321\xE3\x80\x80" "123 ", "123"}, {" 321123", "123"}, {"321", ""},
        {"3210", "0"},           {"ABC", std::nullopt},            {"", std::nullopt},   {"32", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(roster_pick::chosen_id_text(c.reply), c.chosen) << c.reply;
    EXPECT_EQ(roster_pick::reply_for(123), "321123");
}

}  // namespace
}  // namespace qv
// clang-format on
