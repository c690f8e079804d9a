#include "programbase/board_note.h"

#include "common/sjis_text.h"
#include "programbase/storable_text.h"
#include "runtime/runtime.h"

namespace qv {

MemoLines memo_lines_of(const RecordView& record) {
    MemoLines lines;
    for (std::size_t k = 1; k <= sind2::MEMO_LINES; ++k) {
        const std::string line = right_trimmed(record.raw(sind2::MEMO_LINE, k));
        if (trimmed(line) != "0") lines[k - 1] = line;
    }
    return lines;
}

std::string note_text(const MemoLines& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (!trimmed(line).empty()) text += line + "\r\n";
    return text;
}

std::vector<std::string> note_lines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(right_trimmed(std::string(text.substr(0, end))));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 2);
    }
}

bool note_fits(Runtime& rt, std::string_view text) {
    if (!storable_or_told(rt, text)) return false;
    const std::vector<std::string> lines = note_lines(text);
    for (const std::string& line : lines) {
        if (sjis_width(line) > static_cast<int>(sind2::MEMO_LINE_BYTES)) {
            rt.msgbox("一行文字数が制限以上です。　改行して下さい。   ", "文字数オーバー！");
            return false;
        }
    }
    for (std::size_t n = sind2::MEMO_LINES; n < lines.size(); ++n) {
        if (!trimmed(lines[n]).empty()) {
            rt.msgbox("掲示板は５行までです。　６行目以降を消して下さい。   ", "行数オーバー！");
            return false;
        }
    }
    return true;
}

bool store_note(Runtime& rt, VisitReader& reader, long record, MissingRecord missing, const MemoLines& opened,
                const std::vector<std::string>& lines) {
    bool changed_elsewhere = false;
    reader.change(sind2::LAYOUT, record, missing, [&](Record& stored) {
        // The stored lines against those stored at the opening, never against the board's text, which
        // leaves blank lines out.
        changed_elsewhere = memo_lines_of(stored) != opened;
        if (changed_elsewhere) return false;
        for (std::size_t k = 1; k <= sind2::MEMO_LINES; ++k)
            stored.set(sind2::MEMO_LINE, k <= lines.size() ? lines[k - 1] : std::string(), k);
        return true;
    });
    if (changed_elsewhere)
        rt.msgbox("他の端末でこの掲示板が書き換えられました。\r\n掲示板を開き直してから入力して下さい。", "掲示板");
    return !changed_elsewhere;
}

}  // namespace qv
