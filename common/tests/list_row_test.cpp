// A list row is a table of columns over any visit file: what the scan collects for a layout is laid
// out column by column, cut by CP932 bytes, with names, marks and the list's rules.
#include "common/list_row.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/visit_scan.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using list_row::Align;
using list_row::Column;
using list_row::Content;
using list_row::Mark;
using list_row::MarkTest;
using list_row::NameIndex;

// A status file of the test's own beside DATA: any visit file can give a column.
constexpr Field FLAG{"FLAG", 0, 4, 2, 4};
constexpr Field FLAG_FIELDS[] = {FLAG};
constexpr Layout FLAGS{"FLAGS", 16, FLAG_FIELDS};

constexpr Mark kDone[] = {{MarkTest::Equals, 1, "  済  "}};
constexpr Mark kHigh[] = {{MarkTest::Above, 2, "高"}};
constexpr Column kRow[] = {
    {.content = Content::Position, .width = 3, .align = Align::Right},
    {.content = Content::Record, .width = 4, .align = Align::Right},
    {.content = Content::Stored, .width = 13, .source = {&data_file::LAYOUT, &data_file::KANJI_NAME_1}},
    {.content = Content::Date, .width = 10, .source = {&data_file::LAYOUT, &data_file::EXAM_DATE}},
    {.content = Content::Name, .width = 8, .source = {&data_file::LAYOUT, &data_file::CHECKUP_INDEX}},
    {.content = Content::Mark, .source = {&sind2::LAYOUT, &sind2::MEMO_LINE, 7}, .marks = kDone, .otherwise = "      "},
    {.content = Content::Mark, .source = {&FLAGS, &FLAG, 2}, .marks = kHigh, .otherwise = "--", .after = ""},
};

struct Visit {
    const char* name;
    const char* date;
    const char* checkup;
};

class ListRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Newest last: the scan lists record 4 first.
        const Visit visits[] = {{"山田　花子", "2024/04/01", "2.6"},
                                {"", "2024/04/01", "1"},
                                {"長い名前の受診者です", "2024/04/02", "1"},
                                {"佐藤", "2024/04/02", "1"}};
        RecordFile data(tmp / "DATA", data_file::LAYOUT);
        for (std::size_t r = 1; r <= 4; ++r) {
            Record record(data_file::LAYOUT);
            record.set(data_file::KANJI_NAME_1, visits[r - 1].name);
            record.set(data_file::EXAM_DATE, visits[r - 1].date);
            record.set(data_file::CHECKUP_INDEX, visits[r - 1].checkup);
            data.write(r, record);
        }
        // Only visit 1 has a status record; the others lie past the files' ends and read blank.
        Record memo(sind2::LAYOUT);
        memo.set(sind2::MEMO_LINE, "1", 7);
        RecordFile(tmp / "SIND2", sind2::LAYOUT).write(1, memo);
        Record flags(FLAGS);
        flags.set(FLAG, "3", 2);
        RecordFile(tmp / "FLAGS", FLAGS).write(1, flags);
    }

    std::vector<std::string> rows(NameIndex index, list_row::RowRules rules) {
        ScanSpec spec;
        spec.row = kRow;
        const ScanResult scanned = scan_visits(tmp.path, spec, 100);
        const list_row::NameTable names[] = {{checkups, index}};
        std::vector<std::string> texts;
        for (const ListRow& row : list_row::list_rows(scanned.visits, kRow, names, rules)) {
            texts.push_back(std::to_string(row.record) + ":" + row.text);
        }
        return texts;
    }

    testsupport::ScratchFolder tmp;
    const std::vector<std::string> checkups{"", "健診Ａ", "健診Ｂ", "健診Ｃ"};
};

TEST_F(ListRowTest, LaysOutEachColumnFromItsFile) {
    EXPECT_EQ(rows(NameIndex::Nearest, {.blanks_repeated_dates = true, .omits_unnamed = true}),
              (std::vector<std::string>{
                  // The cut at 13 bytes would split 者: a blank takes its place.
                  "4:  1 |    4 | 佐藤          | 2024/04/02 | 健診Ａ   |        | --",
                  "3:  2 |    3 | 長い名前の受  |            | 健診Ａ   |        | --",
                  // The unnamed visit keeps its number; the date is compared with the row shown above.
                  "1:  4 |    1 | 山田　花子    | 2024/04/01 | 健診Ｃ   |   済   | 高",
              }))
        << "a row is its columns in order, each cut or padded to its bytes";
}

TEST_F(ListRowTest, ListRulesAndNameIndexChangeOnlyTheirColumns) {
    std::filesystem::remove(tmp / "FLAGS");  // a missing status file reads blank
    EXPECT_EQ(rows(NameIndex::WholePart, {.blanks_repeated_dates = false, .omits_unnamed = false}),
              (std::vector<std::string>{
                  "4:  1 |    4 | 佐藤          | 2024/04/02 | 健診Ａ   |        | --",
                  "3:  2 |    3 | 長い名前の受  | 2024/04/02 | 健診Ａ   |        | --",
                  "2:  3 |    2 |               | 2024/04/01 | 健診Ａ   |        | --",
                  "1:  4 |    1 | 山田　花子    | 2024/04/01 | 健診Ｂ   |   済   | --",
              }));
}

TEST(ListRow, RowShowsItsBytesDecodedAsOneText) {
    // A stored value that ends in the first byte of a character, then a name with no separator before
    // it whose first byte completes that character; a control character shows as a blank.
    constexpr Column kJoined[] = {
        {.content = Content::Stored, .width = 2, .after = ""},
        {.content = Content::Name, .width = 4, .names = 0, .after = ""},
    };
    const std::vector<std::string> entries{"", "ｱｲ"};
    const list_row::NameTable names[] = {{entries, NameIndex::Nearest}};
    std::vector<CollectedVisit> visits(2);
    const char* stored[] = {"A\x88", "\r\x88"};
    for (std::size_t k = 0; k < 2; ++k) {
        visits[k].add(stored[k]);
        visits[k].add("1");
    }
    const std::vector<ListRow> rows = list_row::list_rows(visits, kJoined, names);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "A鯵ｲ  ");
    EXPECT_EQ(rows[1].text, " 鯵ｲ  ");
}

TEST(ListRow, RightAlignedColumnsKeepTheirLastCharacters) {
    std::string row;
    list_row::put_right(row, "1234567", 5);
    EXPECT_EQ(row, "34567");
    row.clear();
    list_row::put_right(row, "\x88\xa4\x88\xa4\x88\xa4", 5);  // three double-byte characters
    EXPECT_EQ(row, " \x88\xa4\x88\xa4") << "a character the cut would split gives a blank";
}

}  // namespace
}  // namespace qv
