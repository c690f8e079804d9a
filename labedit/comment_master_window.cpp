/*
 * Runs the window that edits the comment file. Adding, changing and deleting each write to the
 * file first and then refill the list from it through load_list. COMMENT_CHANGE_FLAG decides what
 * BUTTON4_ON does: a click on an entry sets it and notes the entry in COMMENT_PICK_LINE, while a
 * double click or the end of a registration puts the window back to adding. BUTTON5_ON reloads
 * COMMENT_MASTER and returns to the main window.
 */
#include "labedit/comment_master_window.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/masters.h"
#include "common/sjis_text.h"
#include "labedit/entry_layout.h"
#include "programbase/leaving.h"

#include <cstdlib>

namespace qv::labedit {

namespace {

constexpr int kShownBytes = static_cast<int>(kome_da::ADDED_LINE_BYTES);
// Limit for a changed line, counted in characters; an added line is cut by bytes, at kShownBytes.
constexpr std::size_t kChangedCharacters = 36;

}  // namespace

CommentMasterWindow::CommentMasterWindow(Module& module, LabeditContext& cx) : cx_(cx) {
    module.bind(*this, {
                           {"FORM3_START", &CommentMasterWindow::FORM3_START},
                           {"LIST2_CLICK", &CommentMasterWindow::LIST2_CLICK},
                           {"LIST2_DBLCLICK", &CommentMasterWindow::LIST2_DBLCLICK},
                           {"BUTTON4_ON", &CommentMasterWindow::BUTTON4_ON},
                           {"BUTTON5_ON", &CommentMasterWindow::BUTTON5_ON},
                           {"EDIT16_SETFOCUS", &CommentMasterWindow::EDIT16_SETFOCUS},
                       });
}

std::filesystem::path CommentMasterWindow::file() const { return cx_.labfile(kome_da::FILE_NAME); }

void CommentMasterWindow::FORM3_START() {
    Form& w = window();
    // The window shows as it loads, so that its input box can take the focus.
    w.show();
    w.set_back_colour(kFormBack);
    w.surface().clear();
    const Form& main = rt().form("MAINFORM");
    // The absolute values keep both coordinates from being negative: a main window at x = 0 gives
    // 885, one at x = -1000 gives 115.
    w.move(std::abs(main.x() + 1271 - 386), std::abs(main.y()));
    COMMENT_PICK_LINE = 0;
    COMMENT_CHANGE_FLAG = 0;
    load_list();
    ctl("EDIT16").set_focus();
    ctl("EDIT16").set_text("");
    rt().sleep(0.02);
    w.set_always_on_top(true);
}

void CommentMasterWindow::load_list() {
    if (!find_existing(file())) return;
    const std::vector<std::string> comments = comment_entries(read_comment_file(file()));
    std::vector<ListItem> items;
    // COMMENT_MASTER counts from 1, so comments[0] goes to entry 1. Entries past the end of a list
    // that has become shorter keep their text until BUTTON5_ON clears them.
    for (std::size_t i = 0; i < comments.size() && i < LabeditState::kCommentEntries; ++i) {
        std::string shown = " " + sjis_left(comments[i], kShownBytes);
        cx_.s.COMMENT_MASTER[i + 1] = shown;
        items.push_back(ListItem{std::move(shown)});
    }
    ctl("LIST2").set_items(std::move(items));
}

void CommentMasterWindow::LIST2_CLICK() {
    const int row = ctl("LIST2").list_index();
    // A click beside the entries picks nothing and leaves the window adding.
    if (row < 0) return;
    COMMENT_PICK_LINE = row + 1;
    if (!find_existing(file())) return;
    const std::vector<std::string> lines = read_comment_file(file());
    // The pick counts listed entries, so it is first turned into an index of the file's lines. The
    // text comes from the file and not from the list, whose items carry a leading space.
    const auto at = comment_line_index(lines, static_cast<std::size_t>(COMMENT_PICK_LINE));
    ctl("EDIT16").set_text(at ? sjis_left(trimmed(lines[*at]), kShownBytes) : std::string());
    ctl("EDIT16").set_focus();
    COMMENT_CHANGE_FLAG = 1;
}

void CommentMasterWindow::LIST2_DBLCLICK() {
    // Reset before the question, so that after either answer the next registration adds a line.
    COMMENT_CHANGE_FLAG = 0;
    const Answer answer = rt().msgbox("選択した項目を削除してよろしいですか ?", "マスタ項目の削除", Buttons::YesNo,
                                      Icon::Information, &window());
    if (answer == Answer::Yes) {
        window().set_pointer(Pointer::Busy);
        COMMENT_PICK_LINE = ctl("LIST2").list_index() + 1;
        if (find_existing(file())) {
            // No replacement text means that the picked line is deleted.
            rewrite_comment(file(), read_comment_file(file()), static_cast<std::size_t>(COMMENT_PICK_LINE),
                            std::nullopt);
            load_list();
        }
        window().set_pointer(Pointer::Arrow);
    }
    ctl("EDIT16").set_text("");
    ctl("EDIT16").set_focus();
    ctl("LIST2").set_list_index(-1);
}

void CommentMasterWindow::BUTTON4_ON() {
    // Dropping the selection does not lose the line to change, since COMMENT_PICK_LINE still holds
    // its number.
    ctl("LIST2").set_list_index(-1);
    if (!cx_.storable(ctl("EDIT16").text())) return;
    if (COMMENT_CHANGE_FLAG > 0) change_line();
    else add_line();
}

void CommentMasterWindow::refuse(const std::string& text, const std::string& title) {
    cx_.refuse();
    rt().msgbox(text, title, Buttons::Ok, Icon::Information, &window());
}

void CommentMasterWindow::add_line() {
    // Trimmed again after the cut, which can leave a blank at the new end.
    const std::string text = trimmed(sjis_left(trimmed(ctl("EDIT16").text()), kShownBytes));
    if (text.empty()) {
        refuse("コメントを入力して下さい !", "NO DATA");
    } else if (const std::size_t bad = text.find_first_of("\"\t"); bad != std::string::npos) {
        refuse("入力できない文字が含まれています !", "BAD DATA --- 「" + text.substr(bad, 1) + "」");
    } else if (!append_comment(file(), text)) {
        refuse(std::string(kome_da::FULL_TEXT), std::string(kome_da::FULL_TITLE));
    } else {
        ctl("LIST2").clear_items();
        ctl("EDIT16").set_text("");
        load_list();
    }
    // Reached after a refusal too, so refused text is cleared from the input box and has to be
    // typed again.
    end_registration();
}

void CommentMasterWindow::change_line() {
    if (!find_existing(file())) {
        end_registration();
        return;
    }
    const std::vector<std::string> lines = read_comment_file(file());
    const std::string text = first_characters(ctl("EDIT16").text(), kChangedCharacters);
    // Unlike add_line, a blank text here returns without end_registration: the pick and the flag
    // stay, and the next registration still changes the same line.
    if (trimmed(text).empty()) {
        refuse("コメントを入力して下さい !", "NO DATA");
        ctl("EDIT16").set_text("");
        ctl("EDIT16").set_focus();
        return;
    }
    rewrite_comment(file(), lines, static_cast<std::size_t>(COMMENT_PICK_LINE), text);
    ctl("LIST2").clear_items();
    load_list();
    end_registration();
}

void CommentMasterWindow::end_registration() {
    COMMENT_PICK_LINE = 0;
    COMMENT_CHANGE_FLAG = 0;
    ctl("EDIT16").set_text("");
    ctl("EDIT16").set_focus();
}

void CommentMasterWindow::BUTTON5_ON() {
    if (find_existing(file())) {
        // Cleared first so that deleted comments do not linger behind a shorter file. The entries
        // are then stored as comment_entries gives them, without the leading space and the cut of
        // load_list. With no file, COMMENT_MASTER stays as it is.
        for (std::size_t n = 1; n <= LabeditState::kCommentEntries; ++n) cx_.s.COMMENT_MASTER[n].clear();
        const std::vector<std::string> comments = comment_entries(read_comment_file(file()));
        for (std::size_t i = 0; i < comments.size() && i < LabeditState::kCommentEntries; ++i)
            cx_.s.COMMENT_MASTER[i + 1] = comments[i];
    }
    window().close();
    show_main_again(rt().form("MAINFORM"));
}

void CommentMasterWindow::EDIT16_SETFOCUS() { window().set_ime_mode(ImeMode::Hiragana); }

}  // namespace qv::labedit
