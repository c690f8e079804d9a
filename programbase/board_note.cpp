/*
 * Turns the memo lines of a SIND2 record into the text of a board's note and back, and guards both
 * ends of that trip. At opening, read_for_opening runs the caller's reads; memo_lines_of and
 * note_text give what is kept and what is shown. At ＯＫ, note_ok checks the typed text and calls
 * the caller's store only for a changed note. store_note then compares the record with the lines
 * taken at opening, so the caller must keep those until the board closes.
 */
#include "programbase/board_note.h"

#include "common/sjis_text.h"
#include "programbase/busy_retry.h"
#include "programbase/input_pause.h"
#include "programbase/storable_text.h"
#include "runtime/runtime.h"

#include <span>
#include <string>

namespace qv {

MemoLines memo_lines_of(const RecordView& record) {
    MemoLines lines;
    for (std::size_t k = 1; k <= sind2::MEMO_LINES; ++k) {
        const std::string line = right_trimmed(record.raw(sind2::MEMO_LINE, k));
        // A line of "0" stays the empty string, so "0" and blank compare equal when store_note
        // looks for a change.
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
        // "a\r\nb\r\n" gives "a", "b" and a last empty line; an empty text gives one empty line.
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
    // Index 5 is the sixth line. Blank lines from there on pass, and store_note leaves them out.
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
    // Carries the outcome out of the callback, so that the message waits for the person only after
    // change has returned.
    bool changed_elsewhere = false;
    reader.change(sind2::LAYOUT, record, missing, [&](Record& stored) {
        // The stored lines against those stored at the opening, never against the board's text, which
        // leaves blank lines out.
        changed_elsewhere = memo_lines_of(stored) != opened;
        if (changed_elsewhere) return false;
        // All five lines are set, those past the end of `lines` to blank, or old text would remain
        // below a shortened note.
        for (std::size_t k = 1; k <= sind2::MEMO_LINES; ++k)
            stored.set(sind2::MEMO_LINE, k <= lines.size() ? lines[k - 1] : std::string(), k);
        return true;
    });
    if (changed_elsewhere)
        rt.msgbox("他の端末でこの掲示板が書き換えられました。\r\n掲示板を開き直してから入力して下さい。", "掲示板");
    return !changed_elsewhere;
}

bool note_ok(Runtime& rt, Control& note, const MemoLines& opened, const std::function<bool()>& store) {
    const std::string text = note.text();
    if (note_fits(rt, text) && (text == note_text(opened) || store())) return true;
    note.set_focus();
    return false;
}

bool read_for_opening(Runtime& rt, Form& board, Form& main, const std::filesystem::path& folder,
                      const std::function<void(VisitReader&)>& reads) {
    std::string held;
    // Paused only once a wait begins: a record read at the first try leaves the windows as they are. The pause
    // ends, what was pressed meanwhile refused, before a record still held is told.
    try {
        BusyAction::run({&board, &main}, [&](BusyAction& action) {
            VisitReader reader(folder, action.retry_hook());
            reads(reader);
        });
    } catch (const UnreadableRecord& e) {
        if (e.code() != err::access_refused) throw;
        held = e.file().filename().string();
    }
    if (held.empty()) return true;
    tell_network_busy(rt, std::span(&held, 1));
    board.close();
    main.enable();
    main.bring_to_front();
    return false;
}

}  // namespace qv
