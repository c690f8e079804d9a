#include "labedit/memo_board.h"

#include "common/cp932.h"
#include "common/data_path.h"
#include "common/dates.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_rules.h"
#include "common/roster_files.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "labedit/list_window.h"
#include "programbase/action_write.h"
#include "programbase/board_note.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace qv::labedit {

namespace {

constexpr Rgb kBackground = kWindowColour;
constexpr const char* kHint = " * 掲示板に入力した際には、      必ずＯＫボタンをどうぞ!!";

// The era of a stored birth date by its upper-case letter; two full-width blanks for any other.
std::string era_name(std::string_view birth_date) {
    const Era* era = era_of_upper_letter(birth_date.substr(0, 1));
    return era ? std::string(era->name) : "　　";
}

// An index stored as text into a table; blank outside it.
template <class Table>
std::string entry_of(const Table& table, std::string_view stored) {
    const double k = stored_val(trim_cp932(stored));
    if (k < 0 || k >= static_cast<double>(table.size())) return {};
    return trimmed(table[static_cast<std::size_t>(k)]);
}

}  // namespace

MemoBoard::MemoBoard(Module& module, LabeditContext& cx, ListWindow& list) : cx_(cx), list_(list) {
    module.bind(*this, {
                           {"FORM8_START", &MemoBoard::FORM8_START},
                           {"EDIT374_SETFOCUS", &MemoBoard::EDIT374_SETFOCUS},
                           {"EDIT374_CHANGE", &MemoBoard::EDIT374_CHANGE},
                           {"EDIT375_SETFOCUS", &MemoBoard::EDIT375_SETFOCUS},
                           {"BUTTON71_ON", &MemoBoard::BUTTON71_ON},
                       });
}

std::string MemoBoard::chosen_record_text() const {
    const Control& list = rt().main_form().control("LIST1");
    const int row = list.list_index();
    return row >= 0 ? std::to_string(list.item_data(row)) : std::string();
}

void MemoBoard::FORM8_START() {
    const Form& mainform = rt().main_form();
    cx_.s.CHOSEN_RECORD_TEXT = chosen_record_text();
    if (trimmed(cx_.s.CHOSEN_RECORD_TEXT).empty()) {
        board().close();
        list_.after_memo_without_visit();
        return;
    }
    record_ = checked_long(std::round(val(cx_.s.CHOSEN_RECORD_TEXT)));
    way_back_ = false;
    Form& form = board();
    // Read before the board is shown: nothing pressed while a held record is waited for reaches it. A
    // visit the files do not hold whole reads blank: an empty header and name, five blank lines, so that
    // ＯＫ never writes over a note it did not show.
    std::optional<Record> visit;
    Record memo(sind2::LAYOUT);
    const auto read = [&](VisitReader& reader) {
        Record data(data_file::LAYOUT);
        if (reader.read(data_file::LAYOUT, record_, data, PartRecord::Blank) == Found::Record) visit = std::move(data);
        reader.read(sind2::LAYOUT, record_, memo, PartRecord::Blank);
    };
    if (record_ >= 1 &&
        !read_for_opening(rt(), form, rt().main_form(), cx_.labfile(sind2::FILE_NAME).parent_path(), read))
        return;
    form.bring_to_front();
    form.move(std::abs(mainform.x()) + 2, std::abs(mainform.y()), 1268, 250);
    form.set_back_colour(kBackground);
    form.surface().clear();
    rt().sleep(0.02);
    form.show();
    form.set_always_on_top(true);

    ctl("BUTTON71").set_font(Font{kMincho, 32});
    ctl("BUTTON71").set_caption("ＯＫ");
    ctl("TEXT2").set_font(Font{kMincho, 20});
    ctl("TEXT2").set_caption(kHint);
    ctl("TEXT2").set_visible(false);
    for (const char* box : {"EDIT374", "EDIT375"}) ctl(box).set_font(Font{kMincho, 28});
    form.surface().set_font(Font{kMincho, 12});
    draw_header_panel();
    if (visit) draw_header(*visit);
    show_memo(memo);
}

void MemoBoard::draw_header_panel() {
    Surface& s = board().surface();
    s.filled_box(420, 8, 1245, 41, kBackground);
    for (int inset = 0; inset < 2; ++inset) {
        const int x1 = 420 + inset, y1 = 8 + inset, x2 = 1245 - inset, y2 = 41 - inset;
        s.box(x1, y1, x2, y2, kGrey);
        s.line(x2, y1, x2, y2, kWhite);
        s.line(x1, y2, x2, y2, kWhite);
    }
}

void MemoBoard::draw_header(const Record& visit) {
    Surface& s = board().surface();
    // Each piece in black over its white shadow, one dot to the right and below; the next piece
    // continues where the last one ended unless it has a place of its own.
    auto piece = [&s](std::optional<std::pair<int, int>> at, const std::string& text) {
        const int x = at ? at->first : s.current_x();
        const int y = at ? at->second : s.current_y();
        s.set_text_colour(kWhite);
        s.print_at(x + 1, y + 1, text, true);
        s.set_text_colour(kBlack);
        s.print_at(x, y, text, true);
    };
    s.set_font(Font{kMincho, 22});
    const int sex = sex_code(visit.get(data_file::SEX));
    piece(std::pair{440, 14}, std::string(sex == kMan ? "男" : sex == kWoman ? "女" : "　") + " ・ ");
    const std::string birth = visit.view().raw(data_file::BIRTH_DATE);
    piece(std::pair{505, 14}, era_name(trimmed(birth)) + trimmed(sjis_mid(trimmed(birth), 2)) + " ・ ");
    piece(std::pair{675, 14}, visit.get(data_file::AGE) + " 歳");
    piece(std::nullopt, " ・ " + entry_of(cx_.s.reference.COMBO4_ENTRIES, visit.view().cp932(data_file::SEL_COMBO4)));
    const std::string_view comment = visit.view().cp932(data_file::SEL_COMBO8);
    if (stored_val(trim_cp932(comment)) > 0) {
        s.set_font(Font{kMincho, 18});
        piece(std::pair{s.current_x(), s.current_y() + 3}, " ・ " + entry_of(cx_.s.request.MASTER_COL[1], comment));
    }
    ctl("EDIT375").set_text(visit.get(data_file::KANJI_NAME_1) + "  様");
}

void MemoBoard::show_memo(const Record& memo) {
    opened_ = memo_lines_of(memo);
    ctl("EDIT374").set_text(note_text(opened_));
    EDIT374_CHANGE();
}

// The line buffer: one entry per line of the memo box, without its trailing blanks.
void MemoBoard::EDIT374_CHANGE() {
    Control& buffer = ctl("LIST4");
    buffer.clear_items();
    for (const std::string& line : note_lines(right_trimmed(ctl("EDIT374").text()) + "\r\n")) buffer.add_item(line);
    // The text ends with a line break, after which no line begins.
    buffer.remove_item(buffer.item_count() - 1);
}

void MemoBoard::EDIT374_SETFOCUS() {
    board().set_ime_mode(ImeMode::Hiragana);
    // Once the person was sent back to the list, the list stays open to them while the board is open.
    if (!way_back_) rt().main_form().disable();
    ctl("TEXT2").set_visible(true);
}

void MemoBoard::EDIT375_SETFOCUS() { board().set_focus(); }

bool MemoBoard::store(const std::vector<std::string>& lines) {
    const auto path = find_existing(cx_.labfile(sind2::FILE_NAME));
    // Records are added by the programs that make the visits, never here: a visit the file does not hold
    // whole has no place for its note.
    if (!path || RecordFile(*path, sind2::LAYOUT, OpenMode::read_only).whole_record_count() <
                     static_cast<std::size_t>(record_)) {
        rt().msgbox("この受診者の掲示板の記録場所がありませんので、\r\n入力内容は保存されませんでした。", "掲示板");
        return true;
    }
    bool stored = false;
    if (written_or_told({&board(), &rt().main_form()}, std::vector<std::string>{std::string(sind2::FILE_NAME)},
                        [&](BusyAction& action) {
                            VisitReader reader(path->parent_path(), action.retry_hook());
                            stored = store_note(rt(), reader, record_, MissingRecord::Fails, opened_, lines);
                        }) &&
        stored)
        return true;
    // Another workstation changed the note or still keeps the record: the board stays with what was typed,
    // for another ＯＫ once the record is free, and the list takes clicks again, so that the person is never
    // held here and can open the board afresh on what is stored.
    way_back_ = true;
    rt().main_form().enable();
    return false;
}

void MemoBoard::BUTTON71_ON() {
    const auto store_buffer = [this] {
        std::vector<std::string> memo_lines;
        const Control& buffer = ctl("LIST4");
        for (int j = 0; j < static_cast<int>(sind2::MEMO_LINES) && j < buffer.item_count(); ++j)
            memo_lines.push_back(buffer.item(j));
        return store(memo_lines);
    };
    if (!note_ok(rt(), ctl("EDIT374"), opened_, store_buffer)) return;
    board().close();
    list_.after_memo_stored();
}

}  // namespace qv::labedit
