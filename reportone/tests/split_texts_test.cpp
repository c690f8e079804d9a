// Texts that the other suite stores cut by bytes over two fields print whole: the names in the header
// and a sediment line in its row, also where the cut fell inside a character.
#include "a4_printed.h"
#include "common/cp932.h"
#include "common/split_text.h"

namespace reportone_test {
namespace {

// Record 2's parts of `text` as the other suite stores them: its CP932 bytes cut at the head's width.
void store_cut(const Folder& f, const qv::SplitText& text, const std::string& whole) {
    const std::string bytes = qv::to_cp932(whole);
    const std::size_t head_width = text.head.field->width;
    for (const auto& [part, cp932] :
         {std::pair{text.head, bytes.substr(0, head_width)},
          std::pair{text.tail, bytes.size() > head_width ? bytes.substr(head_width) : ""}}) {
        qv::RecordFile file(f.file(part.layout->name), *part.layout);
        qv::Record r(*part.layout);
        file.read(2, r);
        r.set_cp932(*part.field, cp932, part.index);
        file.write(2, r);
    }
}

TEST(SplitTexts, NamesAndASedimentLineCutInsideACharacterPrintWhole) {
    Printed p({}, [](const Folder& f) {
        store_cut(f, qv::split_texts::KANJI_NAME, "長谷川 美智子乃介衛門");
        store_cut(f, qv::split_texts::KANA_NAME, "ﾔﾏﾀﾞ 花子花子花子花子花子");
        store_cut(f, *qv::split_texts::sediment_line_of(63), "多数／毎視野");
        store_cut(f, *qv::split_texts::sediment_line_of(142), "ｱ多数あり／全視野");
    });
    EXPECT_EQ(p.at(1, 280, 71), "長谷川 美智子乃介衛門");
    EXPECT_EQ(p.at(1, 280, 49), "ﾔﾏﾀﾞ 花子花子花子花子花子");
    // The unit after a line starts where it starts after the two fields as stored.
    EXPECT_EQ(p.cell("尿沈渣 赤血球", 370), "  多数／毎視野      ");
    EXPECT_EQ(p.cell("尿沈渣 細胞性円柱", 370), "  ｱ多数あり／全視野    ");
}

}  // namespace
}  // namespace reportone_test
