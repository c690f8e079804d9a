#include "common/layouts_visit.h"

#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/text_file.h"
#include "common/text_master.h"

namespace qv {

namespace data_file {

const Field& choice_field(int combo) {
    static constexpr const Field* by_combo[] = {
        &SEL_COMBO4,  &SEL_COMBO5,  &REQUESTER_INDEX, &CHECKUP_INDEX, &SEL_COMBO8,  &SEL_COMBO9,
        &SEL_COMBO10, &SEL_COMBO11, &SEL_COMBO12,     &SEL_COMBO13,   &SEL_COMBO14, &SEL_COMBO15,
    };
    if (combo < 4 || combo > 15) throw RuntimeError(err::out_of_range, "COMBO" + std::to_string(combo));
    return *by_combo[combo - 4];
}

std::string remarks_text(std::string_view line1, std::string_view line2, std::string_view line3) {
    constexpr int width = static_cast<int>(REMARK_WIDTH);
    return sjis_pad(sjis_pad(line1, width) + "," + sjis_pad(line2, width) + "," + sjis_pad(line3, width),
                    static_cast<int>(REMARKS.width));
}

std::string remark_line(std::string_view remarks, int k) {
    if (k < 1 || k > 3) throw RuntimeError(err::out_of_range, "remark line " + std::to_string(k));
    return sjis_mid(remarks, (k - 1) * static_cast<int>(REMARK_WIDTH + 1) + 1, static_cast<int>(REMARK_WIDTH));
}

}  // namespace data_file

// Every scan asks this of every record: only the leading blanks stand before the mark, so the rest of
// the field is not walked.
bool is_deleted_visit(const RecordView& data_record) {
    std::string_view kana = data_record.cp932(data_file::KANA_NAME_1);
    constexpr std::string_view kFullWidthBlank = "\x81\x40";
    while (!kana.empty()) {
        if (kana.front() == ' ') kana.remove_prefix(1);
        else if (kana.starts_with(kFullWidthBlank)) kana.remove_prefix(kFullWidthBlank.size());
        else break;
    }
    return kana.starts_with(DELETED_MARK);
}

namespace companion {

const Field& text_field(int k) {
    static constexpr const Field* by_number[] = {&TEXT_1, &TEXT_2, &TEXT_3, &TEXT_4, &TEXT_5};
    if (k < 1 || k > 5) throw RuntimeError(err::out_of_range, "TEXT_" + std::to_string(k));
    return *by_number[k - 1];
}

}  // namespace companion

ItemPlace item_place(int item) {
    if (item >= 1 && item <= 100) return {&data_file::LAYOUT, &data_file::ITEM_VALUE, std::size_t(item)};
    if (item >= 101 && item <= 200) return {&tuketa::LAYOUT, &companion::SLOT, std::size_t(item - 100)};
    if (item >= 201 && item <= 300) return {&tuketa_2::LAYOUT, &companion::SLOT, std::size_t(item - 200)};
    throw RuntimeError(err::out_of_range, "result item " + std::to_string(item));
}

namespace wbcc {

std::string relative_path(long record) {
    if (record < 1) throw RuntimeError(err::illegal_call, "WBCC record " + std::to_string(record));
    return std::string(FOLDER) + "\\WBCC_" + std::to_string(record);
}

std::vector<std::string> read_values(const std::filesystem::path& path) {
    std::vector<std::string> values;
    for (const MasterLine& line : read_text_master(path)) {
        values.insert(values.end(), line.begin(), line.end());
    }
    values.resize(VALUE_COUNT);
    return values;
}

std::string file_bytes(std::vector<std::string> values) {
    values.resize(VALUE_COUNT);
    return encode_cp932(format_master_line(values)) + "\r\n";
}

void write_values(const std::filesystem::path& path, std::vector<std::string> values) {
    rewrite_file(path, file_bytes(std::move(values)));
}

std::string added_item_value(std::string_view stored) {
    // Filtered as UTF-8, where an ASCII byte is always a whole character (in CP932 it can be the
    // second byte of a double-byte one).
    std::string kept;
    for (char c : trimmed(stored)) {
        if (c != '%' && c != 'L' && c != 'H') kept += c;
    }
    // The flag leaves a blank behind ("45.2% H"); every reader right-aligns the value, which trims it.
    return trimmed(kept);
}

}  // namespace wbcc

}  // namespace qv
