#pragma once
// Texts that the suite stores cut by bytes into a head field and a tail field: the examinee's names
// (DATA's first 20 bytes, TUKE_2021 the rest) and the urine-sediment lines (a result item's first 7 or
// 10 bytes, a TUKETA_2 slot the rest). The other suite cuts them by counting CP932 bytes, even inside a
// double-byte character, so the two halves are never text of their own: a reader joins the stored
// bytes before decoding, and a writer cuts the encoded text where the other suite cuts it. In memory a
// split text is one whole text.
#include "common/layout.h"
#include "common/layouts_visit.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// How a split text keeps its blanks.
enum class SplitBlanks {
    Trimmed,  // a name: trimmed whole, its tail stored trimmed
    AsStood,  // a sediment line: stored as it stands, leading blanks kept; the whole loses trailing blanks
};

struct SplitText {
    std::string_view name;
    ItemPlace head;
    ItemPlace tail;
    SplitBlanks blanks;
    int head_item = 0;  // the result items of a sediment line; 0 for a name
    int tail_item = 0;
};

namespace split_texts {
inline constexpr SplitText KANJI_NAME{"KANJI_NAME",
                                      {&data_file::LAYOUT, &data_file::KANJI_NAME_1, 1},
                                      {&tuke_2021::LAYOUT, &tuke_2021::KANJI_NAME_2, 1},
                                      SplitBlanks::Trimmed};
inline constexpr SplitText KANA_NAME{"KANA_NAME",
                                     {&data_file::LAYOUT, &data_file::KANA_NAME_1, 1},
                                     {&tuke_2021::LAYOUT, &tuke_2021::KANA_NAME_2, 1},
                                     SplitBlanks::Trimmed};
// The eleven sediment lines, in the order of their grid rows.
std::span<const SplitText> sediment_lines();
// The sediment line that a result item is the head or the tail of; nullptr for any other item.
const SplitText* sediment_line_of(int item);
}  // namespace split_texts

// The joined CP932 bytes of a split text, its blanks treated as the text's kind keeps them (a name
// trimmed, a sediment line without its trailing blanks); a half character left at the end (a tail cut at
// its width) is dropped.
std::string joined_cp932(const SplitText& text, std::string_view head_cp932, std::string_view tail_cp932);
// The same into `bytes`, whose storage is reused: a scan joins every visit's name into one buffer.
void join_cp932(const SplitText& text, std::string_view head_cp932, std::string_view tail_cp932, std::string& bytes);
// The same decoded to UTF-8.
std::string joined_text(const SplitText& text, std::string_view head_cp932, std::string_view tail_cp932);
// The whole text from the head's record and the tail's record.
std::string read_split(const SplitText& text, const RecordView& head_record, const RecordView& tail_record);

// The stored bytes of each part: exactly its field's width, blank-padded.
struct SplitBytes {
    std::string head;
    std::string tail;
};
// `utf8` encoded and cut as the other suite cuts it: the head at its width, the tail at its own, each by
// bytes even inside a character. RuntimeError (5) when the text has no CP932 form (typed text is
// checked where it is typed).
SplitBytes cut_split(const SplitText& text, std::string_view utf8);
// Lays the part that `record` holds (by its layout) into it; a record that holds neither is unchanged.
void put_split(const SplitText& text, const SplitBytes& bytes, Record& record);

// A head shown alone (a list row): its bytes trimmed, without a half character at its end.
std::string_view head_cp932(std::string_view head_field_cp932);

// `utf8` encoded and cut at `width` bytes even inside a character, blank-padded: a single field that
// the other suite fills so (the kanji name's copies in KENS and KAIGO_DAT).
std::string cut_cp932(std::string_view utf8, std::size_t width);

}  // namespace qv
