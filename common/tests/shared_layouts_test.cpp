// The tables of this file are laid out by hand, a row a line.
// clang-format off
// Every shared record layout, checked two ways: each field takes a value of mixed full-width,
// half-width kana and ASCII text at its full width and gives it back without touching another byte;
// and a record whose bytes are laid out here by hand, at the offsets the file format documents, reads
// back through the layout.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/cp932.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/masters_criteria.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/settings_files.h"
#include "testsupport/scratch_folder.h"

namespace qv {
namespace {

// The round-trip test walks just these pointers, so a new layout gets that check only once it is
// listed here.
const Layout* const kLayouts[] = {
    &data_file::LAYOUT,  &tuketa::LAYOUT,        &tuketa_2::LAYOUT,       &tuke_2021::LAYOUT,
    &kens::LAYOUT,       &kaigo_dat::LAYOUT,     &idno::LAYOUT,           &reco::LAYOUT,
    &sind2::LAYOUT,      &toku::LAYOUT,          &toku::LAYOUT_2,         &hantei::LAYOUT,
    &hantei::LAYOUT_2,   &tokutei_h::LAYOUT,     &vorer_mokuhyo::LAYOUT,  &zou_tuketa::LAYOUT,
    &zou_tuke_kijun::LAYOUT, &lock_record::LAYOUT,
};

// A text that fills exactly `width` CP932 bytes with full-width, half-width kana and ASCII characters.
std::string mixed_text(std::size_t width) {
    // In CP932 these take 2, 1, 1, 2, 1 and 1 bytes, eight a round. Two-byte characters therefore
    // land at various places in a field, and none is a blank that trimming could remove.
    static const char* const characters[] = {"検", "ｹ", "A", "査", "ﾝ", "7"};
    std::string text;
    std::size_t used = 0;
    for (std::size_t k = 0; used < width; ++k) {
        std::string piece = characters[k % 6];
        // Counted after conversion, because the literals are UTF-8, where ｹ takes three bytes
        // instead of one.
        const std::size_t bytes = to_cp932(piece).size();
        // Only a two-byte character can overshoot, and then by one byte, so a one-byte kana closes
        // the gap exactly. For width 5, 検ｹA uses 4 bytes, 査 would make 6, and ｻ ends the text at
        // 5.
        if (used + bytes > width) piece = "ｻ";
        text += piece;
        used += to_cp932(piece).size();
    }
    return text;
}

TEST(SharedLayouts, EveryFieldRoundTripsMixedTextAtItsWidthAndLeavesOtherBytes) {
    for (const Layout* layout : kLayouts) {
        // A record of bytes that no writer would produce, so that a stray write shows.
        std::string filler(layout->record_length, '#');
        // The bytes run from '!' through 60 consecutive codes and start over. None is a blank, so
        // padding that spills out of a field shows, and neighbours differ, so a shift by one byte
        // shows too.
        for (std::size_t b = 0; b < filler.size(); ++b) filler[b] = static_cast<char>('!' + b % 60);
        for (const Field& f : layout->fields) {
            // Entries count from 1. The last one is where a count or step that is too large would
            // run past the record; a field with a single entry simply goes through twice.
            for (std::size_t i : {std::size_t{1}, f.count}) {
                SCOPED_TRACE(std::string(layout->name) + " " + std::string(f.name) + "(" + std::to_string(i) + ")");
                // Each entry starts from untouched filler. Fields may share bytes, as CHART_ID at
                // 980 does with SLOT 98 (10 + 97 * 10), so text left by an earlier entry would
                // spoil the comparison.
                Record record(*layout, filler);
                const std::string text = mixed_text(f.width);
                record.set(f, text, i);
                EXPECT_EQ(record.get(f, i), text);
                EXPECT_EQ(record.cp932(f, i), to_cp932(text));
                const std::size_t at = f.offset_of(i);
                // This and the next check compare everything before and after the entry, so
                // together they cover each byte the write had no business with.
                EXPECT_EQ(record.bytes().substr(0, at), filler.substr(0, at));
                EXPECT_EQ(record.bytes().substr(at + f.width), filler.substr(at + f.width));
                // A shorter value is blank-padded and trimmed back.
                record.set(f, "ｱ", i);
                EXPECT_EQ(record.get(f, i), "ｱ");
                // The field still held the full-width text, so the blanks must really overwrite
                // it. In a field of width 10 that means 0xB1 and nine blanks, with no tail of the
                // old value.
                EXPECT_EQ(record.cp932(f, i), "\xB1" + std::string(f.width - 1, ' '));
            }
        }
    }
}

// One field entry with its expected place, written down independently of the layout tables. The
// round trip alone cannot notice a wrong offset, because there writing and reading would go wrong
// together.
struct HandPlaced {
    const Layout* layout;
    // The field is looked up by name while the test runs, so renaming it in a layout means
    // changing the rows here as well.
    const char* field;
    // Counts from 1. Rows giving the first and last entry of a field also fix its step: ITEM_VALUE
    // goes from 14 to 1400 in 99 steps, so 14 bytes each. Its width is 7, and VISIT_LINK, starting
    // at 21, fills the other half of every step.
    std::size_t index;
    // Counts from 0 at the start of the record, unlike the index.
    std::size_t offset;  // as the file format documents it
    std::size_t width;
};

// Offsets and widths copied from the file formats, not from the layout tables.
const HandPlaced kFixture[] = {
    {&data_file::LAYOUT, "ITEM_VALUE", 1, 14, 7},        {&data_file::LAYOUT, "ITEM_VALUE", 100, 1400, 7},
    {&data_file::LAYOUT, "VISIT_LINK", 1, 21, 7},        {&data_file::LAYOUT, "VISIT_LINK", 100, 1407, 7},
    {&data_file::LAYOUT, "PATIENT_ID", 1, 1420, 10},     {&data_file::LAYOUT, "KANJI_NAME_1", 1, 1430, 20},
    {&data_file::LAYOUT, "KANA_NAME_1", 1, 1450, 20},    {&data_file::LAYOUT, "SEX", 1, 1470, 4},
    {&data_file::LAYOUT, "BIRTH_DATE", 1, 1474, 15},     {&data_file::LAYOUT, "AGE", 1, 1489, 7},
    {&data_file::LAYOUT, "HEIGHT", 1, 1496, 7},          {&data_file::LAYOUT, "WEIGHT", 1, 1503, 7},
    {&data_file::LAYOUT, "BMI", 1, 1510, 7},             {&data_file::LAYOUT, "SEL_COMBO4", 1, 1517, 7},
    {&data_file::LAYOUT, "SEL_COMBO5", 1, 1524, 7},      {&data_file::LAYOUT, "REQUESTER_INDEX", 1, 1531, 7},
    {&data_file::LAYOUT, "CHECKUP_INDEX", 1, 1538, 7},   {&data_file::LAYOUT, "SEL_COMBO8", 1, 1545, 7},
    {&data_file::LAYOUT, "SEL_COMBO11", 1, 1566, 7},     {&data_file::LAYOUT, "SEL_COMBO15", 1, 1594, 7},
    {&data_file::LAYOUT, "EXAM_DATE", 1, 1601, 15},      {&data_file::LAYOUT, "REMARKS", 1, 1616, 200},
    {&data_file::LAYOUT, "URINE_SG", 1, 1816, 7},        {&data_file::LAYOUT, "ECG_GRADE", 1, 1823, 7},
    {&tuketa::LAYOUT, "SLOT", 1, 10, 10},                {&tuketa::LAYOUT, "SLOT", 100, 1000, 10},
    {&tuketa::LAYOUT, "COMMENT_LINE", 1, 1040, 40},      {&tuketa::LAYOUT, "COMMENT_LINE", 21, 1840, 40},
    {&tuketa::LAYOUT, "TEXT_1", 1, 1880, 20},            {&tuketa::LAYOUT, "TEXT_5", 1, 1960, 20},
    {&tuketa::LAYOUT, "CHART_ID", 1, 980, 10},           {&tuketa::LAYOUT, "PRINT_STATUS", 1, 990, 10},
    {&tuketa::LAYOUT, "REPORTED_B4", 1, 1000, 10},       {&tuketa_2::LAYOUT, "REPORTED_A4", 1, 970, 10},
    {&tuketa_2::LAYOUT, "BIRTH_YEAR_WESTERN", 1, 1000, 10}, {&tuketa_2::LAYOUT, "TEXT_3", 1, 1920, 20},
    {&tuke_2021::LAYOUT, "KANJI_NAME_2", 1, 280, 10},    {&tuke_2021::LAYOUT, "KANA_NAME_2", 1, 290, 10},
    {&tuke_2021::LAYOUT, "SALT_REPORTED", 1, 300, 10},   {&kens::LAYOUT, "KENS_TEXT", 1, 0, 50},
    {&kens::LAYOUT, "KENS_TEXT", 14, 650, 50},           {&kens::LAYOUT, "MEAL_TIMING", 1, 100, 50},
    {&kens::LAYOUT, "KENS_CODE", 1, 700, 2},             {&kens::LAYOUT, "KENS_CODE", 25, 748, 2},
    {&kens::LAYOUT, "KENS_VALUE", 1, 750, 6},            {&kens::LAYOUT, "KENS_VALUE", 21, 870, 6},
    {&kens::LAYOUT, "KENS_TEXT_15", 1, 876, 15},         {&kens::LAYOUT, "KENS_NOTE30", 1, 971, 30},
    {&kens::LAYOUT, "KENS_INSTRUCTION", 1, 1076, 600},       {&kens::LAYOUT, "OVERALL_JUDGEMENT", 1, 1971, 5},
    {&kens::LAYOUT, "KENS_AT_1991", 1, 1991, 2},         {&kaigo_dat::LAYOUT, "ANSWER", 1, 2, 2},
    {&kaigo_dat::LAYOUT, "ANSWER", 70, 140, 2},          {&kaigo_dat::LAYOUT, "KAIGO_TEXT_140", 1, 140, 100},
    {&kaigo_dat::LAYOUT, "KAIGO_NOTE50", 1, 330, 50},    {&kaigo_dat::LAYOUT, "KAIGO_AT_630", 1, 630, 300},
    {&kaigo_dat::LAYOUT, "KAIGO_LINE", 1, 930, 60},      {&kaigo_dat::LAYOUT, "KAIGO_LINE", 6, 1230, 60},
    {&kaigo_dat::LAYOUT, "KAIGO_AT_1290", 1, 1290, 5},   {&idno::LAYOUT, "INDEX_ID", 1, 0, 10},
    {&reco::LAYOUT, "VISIT_RECNO", 1, 0, 8},             {&reco::LAYOUT, "VISIT_RECNO", 20, 152, 8},
    {&sind2::LAYOUT, "STATUS_TEXT", 1, 35, 30},          {&sind2::LAYOUT, "STATUS_TEXT", 9, 315, 30},
    {&sind2::LAYOUT, "STATUS_CODE", 1, 65, 5},           {&sind2::LAYOUT, "STATUS_CODE", 9, 345, 5},
    {&sind2::LAYOUT, "NOTE_A", 1, 530, 60},              {&sind2::LAYOUT, "NOTE_A", 7, 1610, 60},
    {&sind2::LAYOUT, "NOTE_B", 1, 590, 60},              {&sind2::LAYOUT, "NOTE_B", 7, 1670, 60},
    {&sind2::LAYOUT, "MEMO_LINE", 1, 650, 60},           {&sind2::LAYOUT, "MEMO_LINE", 7, 1730, 60},
    {&toku::LAYOUT, "TOKU_FLAG", 1, 0, 4},               {&toku::LAYOUT_2, "TOKU_FLAG", 46, 180, 4},
    {&toku::LAYOUT, "TOKU_TEXT20", 1, 400, 20},          {&toku::LAYOUT_2, "TOKU_TEXT20", 20, 780, 20},
    {&toku::LAYOUT, "TOKU_TEXT60", 1, 800, 60},          {&toku::LAYOUT_2, "TOKU_TEXT60", 20, 1940, 60},
    {&hantei::LAYOUT, "CRITERION", 1, 36, 6},            {&hantei::LAYOUT, "CRITERION", 9, 84, 6},
    {&hantei::LAYOUT_2, "CRITERION", 324, 1974, 6},      {&tokutei_h::LAYOUT, "CRITERION_FIELD", 1, 20, 20},
    {&tokutei_h::LAYOUT, "CRITERION_FIELD", 60, 1200, 20}, {&vorer_mokuhyo::LAYOUT, "SALT_TARGET_1", 1, 0, 10},
    {&vorer_mokuhyo::LAYOUT, "SALT_TARGET_2", 1, 10, 10}, {&vorer_mokuhyo::LAYOUT, "TARGET", 10, 90, 10},
    {&zou_tuketa::LAYOUT, "EXTRA_NAME", 1, 0, 200},      {&zou_tuketa::LAYOUT, "EXTRA_NAME", 7, 1200, 200},
    {&zou_tuke_kijun::LAYOUT, "EXTRA_LOW", 1, 0, 100},   {&zou_tuke_kijun::LAYOUT, "EXTRA_HIGH", 1, 100, 100},
    {&zou_tuke_kijun::LAYOUT, "EXTRA_LOW", 7, 1200, 100}, {&zou_tuke_kijun::LAYOUT, "EXTRA_HIGH", 7, 1300, 100},
    {&lock_record::LAYOUT, "LOCK_FIELD", 1, 0, 20},
};

// Lengths are held apart from the layouts because the test below sizes its records by the layout's
// own length, and a wrong one would agree with itself.
struct RecordLength {
    const Layout* layout;
    std::size_t length;
};
const RecordLength kRecordLengths[] = {
    {&data_file::LAYOUT, 2000}, {&tuketa::LAYOUT, 2010},      {&tuketa_2::LAYOUT, 2010}, {&tuke_2021::LAYOUT, 2010},
    {&kens::LAYOUT, 2040},      {&kaigo_dat::LAYOUT, 2000},   {&idno::LAYOUT, 800},      {&reco::LAYOUT, 800},
    {&sind2::LAYOUT, 2000},     {&toku::LAYOUT, 2040},        {&hantei::LAYOUT, 2046},   {&tokutei_h::LAYOUT, 2046},
    {&zou_tuketa::LAYOUT, 1500}, {&zou_tuke_kijun::LAYOUT, 1500}, {&vorer_mokuhyo::LAYOUT, 256},
    {&lock_record::LAYOUT, 256},
};

TEST(SharedLayouts, RecordsLaidOutByHandReadBackThroughTheLayouts) {
    // These are EXPECT checks, so one wrong length is reported without hiding the others.
    for (const RecordLength& r : kRecordLengths) EXPECT_EQ(r.layout->record_length, r.length) << r.layout->name;

    const testsupport::ScratchFolder folder{"qv-shared-layouts"};
    for (const HandPlaced& h : kFixture) {
        SCOPED_TRACE(std::string(h.layout->name) + " " + h.field + "(" + std::to_string(h.index) + ")");
        // Record 2 of a file: the value at its documented offset, marks just outside its width.
        std::string bytes(h.layout->record_length, ' ');
        const std::string value = to_cp932(mixed_text(h.width));
        // The value has exactly the field's width, so the record keeps its length and the bytes
        // behind the field stay where they are.
        bytes.replace(h.offset, h.width, value);
        // '#' does not occur in the mixed text, so an entry read one byte early or one byte too
        // wide picks it up and fails. A field at offset 0, such as LOCK_FIELD, has no byte before
        // it to mark.
        if (h.offset > 0) bytes[h.offset - 1] = '#';
        if (h.offset + h.width < bytes.size()) bytes[h.offset + h.width] = '#';
        const auto path = folder / "fixture";
        {
            // The same path serves every row, and record lengths differ. Without truncation, a
            // 256-byte layout could find the tail of a 2046-byte one and count too many records.
            // The enclosing block closes the stream, so the bytes are on disk before the file is
            // opened for reading.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            // Records follow each other with no separator. For a 2000-byte layout the second
            // begins at byte 2000, so its ITEM_VALUE(1) lies at byte 2014 of the file. Using
            // record 2 brings the record length into the check, which record 1 would not.
            out << std::string(h.layout->record_length, ' ') << bytes;
        }
        RecordFile file(path, *h.layout, OpenMode::read_only);
        // An ASSERT, because reading record 2 makes sense only if there are two; a failure ends
        // the test and leaves the later rows unchecked.
        ASSERT_EQ(file.record_count(), 2u);
        const Record record = file.read(2, *h.layout);
        // The stored bytes are compared first and the decoded text after, which tells a wrong
        // place from a wrong conversion.
        EXPECT_EQ(record.cp932(h.field, h.index), value);
        EXPECT_EQ(record.get(h.field, h.index), mixed_text(h.width));
    }
}

}  // namespace
}  // namespace qv
// clang-format on
