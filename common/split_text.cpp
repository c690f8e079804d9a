#include "common/split_text.h"

#include "common/cp932.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

#include <algorithm>
#include <array>

namespace qv {

namespace split_texts {

namespace {

constexpr SplitText sediment_line(int head_item, int tail_item) {
    const ItemPlace head = head_item <= 100
                               ? ItemPlace{&data_file::LAYOUT, &data_file::ITEM_VALUE, std::size_t(head_item)}
                               : ItemPlace{&tuketa::LAYOUT, &companion::SLOT, std::size_t(head_item - 100)};
    return {"SEDIMENT_LINE",      head,      {&tuketa_2::LAYOUT, &companion::SLOT, std::size_t(tail_item - 200)},
            SplitBlanks::AsStood, head_item, tail_item};
}

// clang-format off
constexpr SplitText kSedimentLines[] = {
    sediment_line(63, 272), sediment_line(64, 273), sediment_line(65, 274), sediment_line(66, 275),
    sediment_line(67, 276), sediment_line(141, 281), sediment_line(68, 277), sediment_line(69, 278),
    sediment_line(70, 279), sediment_line(71, 280), sediment_line(142, 282),
};
// clang-format on

}  // namespace

std::span<const SplitText> sediment_lines() { return kSedimentLines; }

const SplitText* sediment_line_of(int item) {
    for (const SplitText& line : kSedimentLines)
        if (line.head_item == item || line.tail_item == item) return &line;
    return nullptr;
}

}  // namespace split_texts

namespace {

// True when the bytes end in the first byte of a double-byte character (a cut fell inside it).
bool ends_inside_character(std::string_view bytes) {
    // Only a byte that can start a character can be left as half of one; the walk tells whether it does.
    if (bytes.empty() || !is_cp932_lead(static_cast<unsigned char>(bytes.back()))) return false;
    std::size_t p = 0;
    while (p < bytes.size()) {
        if (is_cp932_lead(static_cast<unsigned char>(bytes[p])) && p + 1 == bytes.size()) return true;
        p += cp932_char_length(bytes, p);
    }
    return false;
}

void drop_trailing_blanks(std::string& bytes) {
    while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
}

// The text's end, trimmed as its kind keeps it, without a half character left there.
void finish(SplitBlanks blanks, std::string& bytes) {
    for (int pass = 0; pass < 2; ++pass) {
        if (blanks == SplitBlanks::Trimmed) {
            const std::string_view kept = trim_cp932(bytes);
            const auto from = static_cast<std::size_t>(kept.data() - bytes.data());
            bytes.erase(from + kept.size()).erase(0, from);
        } else {
            drop_trailing_blanks(bytes);
        }
        if (pass == 0 && ends_inside_character(bytes)) bytes.pop_back();
        else break;
    }
}

// The tail as the other suite trims it. When the head's cut fell inside a character, the tail's first
// byte is that character's second half: it stays, and only the tail's end is trimmed.
std::string_view trimmed_tail(std::string_view head, std::string_view tail) {
    if (tail.empty() || !ends_inside_character(head)) return trim_cp932(tail);
    std::size_t end = tail.size();
    while (end > 1 && tail[end - 1] == ' ') --end;
    return tail.substr(0, end);
}

std::string fitted(std::string_view bytes, std::size_t width) {
    std::string out(bytes.substr(0, width));
    out.resize(width, ' ');
    return out;
}

}  // namespace

std::string joined_cp932(const SplitText& text, std::string_view head_cp932, std::string_view tail_cp932) {
    std::string bytes;
    join_cp932(text, head_cp932, tail_cp932, bytes);
    return bytes;
}

void join_cp932(const SplitText& text, std::string_view head_cp932, std::string_view tail_cp932, std::string& bytes) {
    if (text.blanks == SplitBlanks::Trimmed) {
        // The head's stored bytes, its blanks included (a full-width blank at its end stays one), then the
        // trimmed tail; the whole is trimmed below.
        bytes.assign(head_cp932);
        bytes += trimmed_tail(head_cp932, tail_cp932);
    } else {
        bytes.assign(head_cp932);
        bytes += tail_cp932;
    }
    finish(text.blanks, bytes);
}

std::string joined_text(const SplitText& text, std::string_view head_cp932, std::string_view tail_cp932) {
    return cp932_to_utf8(joined_cp932(text, head_cp932, tail_cp932));
}

std::string read_split(const SplitText& text, const RecordView& head_record, const RecordView& tail_record) {
    return joined_text(text, head_record.cp932(*text.head.field, text.head.index),
                       tail_record.cp932(*text.tail.field, text.tail.index));
}

SplitBytes cut_split(const SplitText& text, std::string_view utf8) {
    const bool trim = text.blanks == SplitBlanks::Trimmed;
    const std::string bytes = encode_cp932(trim ? trimmed(utf8) : std::string(utf8));
    const std::size_t head_width = text.head.field->width;
    const std::string_view all(bytes);
    const std::string_view head = all.substr(0, std::min(head_width, all.size()));
    std::string_view tail = all.substr(head.size());
    if (trim) tail = trimmed_tail(head, tail);
    return {fitted(head, head_width), fitted(tail, text.tail.field->width)};
}

void put_split(const SplitText& text, const SplitBytes& bytes, Record& record) {
    if (&record.layout() == text.head.layout) record.set_cp932(*text.head.field, bytes.head, text.head.index);
    if (&record.layout() == text.tail.layout) record.set_cp932(*text.tail.field, bytes.tail, text.tail.index);
}

std::string_view head_cp932(std::string_view head_field_cp932) {
    std::string_view bytes = trim_cp932(head_field_cp932);
    if (ends_inside_character(bytes)) bytes = trim_cp932(bytes.substr(0, bytes.size() - 1));
    return bytes;
}

std::string cut_cp932(std::string_view utf8, std::size_t width) { return fitted(encode_cp932(utf8), width); }

}  // namespace qv
