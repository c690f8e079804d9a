#include "labedit/comment_lines.h"

#include "common/result_marks.h"
#include "common/sjis_text.h"

namespace qv::labedit {

namespace {

constexpr std::string_view kMealCaption = "食後時間：";

// A family of lines chosen by a stored code: lines[code - 1] for codes 1 to lines.size().
struct CodedLines {
    std::string_view caption;
    std::span<const char* const> lines;
};

constexpr const char* HCV_JUDGEMENT_LINES[] = {
    "HCV-判定:感染していない可能性が高い",
    "HCV-判定:感染している可能性が高い *",
};
constexpr const char* HCV_GROUNDS_LINES[] = {
    "HCV-根拠: ① 高力価 *", "HCV-根拠: ② ＲＮＡ陽性 *", "HCV-根拠: ③ ＲＮＡ陰性",
    "HCV-根拠: ④ 低力価",   "HCV-根拠: ⑤ 陰 性",
};
constexpr CodedLines kHcvJudgement{"HCV-判定:感染して", HCV_JUDGEMENT_LINES};
constexpr CodedLines kHcvGrounds{"HCV-根拠: ", HCV_GROUNDS_LINES};

void place_coded_line(CommentSlots& slots, const CodedLines& family, const std::string& stored) {
    const double code = val_unbounded(trimmed(stored));
    if (code == 0) {
        place_comment_line(slots, HCV_SLOTS, family.caption, std::nullopt);
        return;
    }
    for (std::size_t k = 1; k <= family.lines.size(); ++k)
        if (code == static_cast<double>(k))
            place_comment_line(slots, HCV_SLOTS, family.caption, std::string(family.lines[k - 1]));
    // Any other code is none of the family's: its line stays as it is.
}

}  // namespace

void place_comment_line(CommentSlots& slots, std::span<const int> set, std::string_view caption,
                        const std::optional<std::string>& line) {
    for (int k : set) {
        std::string& slot = slots[static_cast<std::size_t>(k)];
        if (trimmed(slot).find(caption) != std::string::npos) slot.clear();
    }
    if (!line) return;
    for (int k : set) {
        std::string& slot = slots[static_cast<std::size_t>(k)];
        if (trimmed(slot).empty()) {
            slot = *line;
            return;
        }
    }
}

void place_meal_timing_line(CommentSlots& a, const std::string& entry) {
    std::optional<std::string> line;
    if (!trimmed(entry).empty()) line = std::string(kMealCaption) + entry;
    place_comment_line(a, MEAL_LIPID_SLOTS, kMealCaption, line);
}

void place_hcv_lines(CommentSlots& a, const std::string& judgement, const std::string& grounds) {
    place_coded_line(a, kHcvJudgement, judgement);
    place_coded_line(a, kHcvGrounds, grounds);
}

void place_grip_lines(CommentSlots& b, const std::string& right, const std::string& left) {
    const std::pair<std::string_view, const std::string*> hands[] = {{"* 握力(右)：", &right}, {"* 握力(左)：", &left}};
    for (const auto& [caption, stored] : hands) {
        const std::string value = trimmed(*stored);
        std::optional<std::string> line;
        if (!value.empty()) line = std::string(caption) + value + " (kgw)";
        place_comment_line(b, kSlotSetB, caption, line);
    }
}

}  // namespace qv::labedit
