// The bulletin board of a visit: the reported / not reported mark and the program's own status boxes,
// written at once, and a note of five lines of 60 bytes kept in the visit's memo lines.
#include "common/cp932.h"
#include "common/data_path.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "programbase/board_note.h"
#include "programbase/busy_retry.h"
#include "programbase/sheet_module.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <utility>

namespace qv {

namespace {

constexpr int kNameFrom = 20;

// The record number of the list's chosen row (0: no row chosen), kept as PICKED_RECORD.
long picked(SheetModule& m) {
    Control& list = m.ctl("LIST1");
    const int row = list.list_index();
    const long record = row >= 0 && row < list.item_count() ? list.items()[static_cast<std::size_t>(row)].data : 0;
    m.s().PICKED_RECORD = record > 0 ? std::to_string(record) : std::string();
    return record;
}

// An empty file of `layout` where the folder has none; an existing file is left as it is.
void create_if_missing(const std::filesystem::path& path, const Layout& layout) {
    if (find_existing(path)) return;
    RecordFile file(path, layout.record_length, OpenMode::create);
}

// True when the visit file of `layout` holds the visit's record whole, which `into` then holds. A record
// held only in part (a crash or an unfinished append left the file so) reads blank, as the list shows it.
bool read_whole(VisitReader& reader, const Layout& layout, long record, Record& into) {
    return reader.read(layout, record, into, PartRecord::Blank) == Found::Record;
}

bool holds(VisitReader& reader, const Layout& layout, long record) {
    Record probe(layout);
    return read_whole(reader, layout, record, probe);
}

// The files of a click that the board shows but could not store, by the reason told.
struct NotStored {
    std::vector<std::string> missing;  // no such file, and the mark's rule does not make it
    std::vector<std::string> cut;      // the file ends inside a record at or before the visit's
    std::vector<std::string> held;     // another workstation still held the record after the busy retry
    bool empty() const { return missing.empty() && cut.empty() && held.empty(); }
    bool names(std::string_view file) const {
        return std::ranges::find(missing, file) != missing.end() || std::ranges::find(cut, file) != cut.end() ||
               std::ranges::find(held, file) != held.end();
    }
};

// A write of the board that failed goes to `not_stored`, once a file, by the cause the write failed with.
// Any other failure goes to the error handler.
void refused_into(NotStored& not_stored, const UnreadableRecord& e) {
    std::vector<std::string>* names = e.code() == err::file_not_found     ? &not_stored.missing
                                      : e.code() == err::record_cut_short ? &not_stored.cut
                                      : e.code() == err::access_refused   ? &not_stored.held
                                                                          : nullptr;
    if (!names) throw e;
    const std::string name = e.file().filename().string();
    if (std::ranges::find(*names, name) == names->end()) names->push_back(name);
}

// Runs a write of the board, its failure as above.
void refused_into(NotStored& not_stored, const std::function<void()>& write) {
    try {
        write();
    } catch (const UnreadableRecord& e) {
        refused_into(not_stored, e);
    }
}

// Writes the fields of one click, every record taken before any is written (VisitReader::write_together),
// so a record another workstation still holds after the busy retry leaves every file as it was, the held
// one named in `not_stored`. A file that cannot take its field is named and passed over, and the others
// are still written: one the field's rule does not make where it is missing, or one that ends inside a
// record. SIND2 keeps the board's note and marks: opening creates it where the folder has none, and a
// write reaches the visit's record, blank records added up to it where the file ends before it, as the
// print runs' marks do, so that what the board shows is what is stored. Another file goes by the rule of
// the program's print run for its mark.
void store_together(VisitReader& reader, std::vector<MarkWrite> writes, NotStored& not_stored) {
    for (MarkWrite& write : writes)
        if (write.file == &sind2::LAYOUT) write.missing = MissingRecord::Added;
    reader.write_together(writes, [&](const UnreadableRecord& e, const MarkWrite&) { refused_into(not_stored, e); });
}

// A click the board shows but could not store is told at once, naming its files: true when told.
bool tell_not_stored(Runtime& rt, const NotStored& not_stored) {
    const auto tell = [&rt](std::string text, const std::vector<std::string>& names) {
        if (names.empty()) return;
        for (const std::string& name : names) text += "\r\n" + name;
        rt.msgbox(text, "掲示板", Buttons::Ok, Icon::Exclamation);
    };
    tell("次のファイルがないため、この印を記録できませんでした。", not_stored.missing);
    tell("次のファイルが途中で切れているため、記録できませんでした。", not_stored.cut);
    if (!not_stored.held.empty()) tell_network_busy(rt, not_stored.held);
    return !not_stored.empty();
}

// The radios as the file they show holds the mark: neither chosen where it holds no record whole.
void show_reported(Form& board, std::optional<bool> reported) {
    if (reported) board[*reported ? "RADIO1" : "RADIO2"].set_value(1);
    else
        for (const char* radio : {"RADIO1", "RADIO2"}) board[radio].set_value(0);
}

}  // namespace

SheetBoard::SheetBoard(SheetModule& m) : m_(m) {
    m.bind(*this, {{"LIST1_CLICK", &SheetBoard::LIST1_CLICK},
                   {"FORM3_START", &SheetBoard::FORM3_START},
                   {"EDIT26_SETFOCUS", &SheetBoard::EDIT26_SETFOCUS},
                   {"EDIT26_CHANGE", &SheetBoard::EDIT26_CHANGE},
                   {"RADIO1_ON", &SheetBoard::RADIO1_ON},
                   {"RADIO2_ON", &SheetBoard::RADIO2_ON},
                   {"BUTTON16_ON", &SheetBoard::BUTTON16_ON},
                   {"FORM3_QUERYCLOSE", &SheetBoard::FORM3_QUERYCLOSE}});
    for (const BoardCheck& check : m.config().board.checks)
        m.bind(*this, {{std::string(check.control) + "_ON", &SheetBoard::CHECK_ON}});
}

void SheetBoard::close() {
    if (Form* board = m_.rt().find_form("FORM3")) board->close();
}

void SheetBoard::LIST1_CLICK() {
    close();
    m_.rt().load_form("form3");
}

void SheetBoard::FORM3_START(Event&) {
    Runtime& rt = m_.rt();
    Form& board = rt.form("FORM3");
    Form& main = m_.mainform();
    const SheetBoardLook& look = m_.config().board;
    board["LIST5"].clear_items();
    // Read before the board is shown: nothing pressed while a held record is waited for reaches it.
    const long record = picked(m_);
    if (record > 0 && !read_for_opening(rt, board, main, m_.state().DB_FOLDER,
                                        [&](VisitReader& reader) { show_stored(reader, record); }))
        return;
    board.move(main.x() + look.left, main.y());
    board.set_back_colour(kWindowColour);
    board.surface().clear();
    rt.sleep(0.02);
    board.show();
    board.set_always_on_top(true);
    board["TEXT2"].set_visible(false);
    Surface& surface = board.surface();
    surface.set_font(Font{kMincho, look.look_size, true, true});
    surface.set_text_colour(look.look_light);
    surface.print_at(look.look_x, look.look_y, "Look!");
    surface.set_text_colour(look.look_dark);
    surface.print_at(look.look_x - 2, look.look_y - 2, "Look!");
    surface.set_font(Font{kMincho, look.look_size});

    Control& list = m_.ctl("LIST1");
    const int row = list.list_index();
    const std::string text =
        row >= 0 && row < list.item_count() ? list.items()[static_cast<std::size_t>(row)].text : "";
    board["EDIT27"].set_text(trimmed(sjis_mid(text, kNameFrom, look.name_bytes)) + "  様");
    if (record == 0) {
        close();
        back_to_main(row, false);
    }
}

void SheetBoard::show_stored(VisitReader& reader, long record) {
    Form& board = m_.rt().form("FORM3");
    create_if_missing(m_.lab_file(sind2::LAYOUT.name), sind2::LAYOUT);
    // A record the board cannot read whole reads blank, five blank lines, so that OK never writes over a
    // note it did not show.
    Record memo(sind2::LAYOUT);
    const bool read = read_whole(reader, sind2::LAYOUT, record, memo);
    opened_ = memo_lines_of(memo);
    if (read) {
        board["EDIT26"].set_text(note_text(opened_));
        EDIT26_CHANGE();
    }
    const StatusMark& shown = m_.config().reported_marks.front();
    Record status(*shown.file);
    reported_.reset();
    if (read_whole(reader, *shown.file, record, status)) {
        const double stored = stored_val(status.cp932(*shown.field, shown.index));
        reported_ = shown.shown_when == ReportedWhen::AboveZero ? stored > 0 : stored == 1;
    }
    show_reported(board, reported_);
    for (const BoardCheck& check : m_.config().board.checks) {
        Record stored(*check.file);
        if (read_whole(reader, *check.file, record, stored))
            board[std::string(check.control)].set_value(stored_val(stored.cp932(*check.field, check.index)) == 1 ? 1
                                                                                                                 : 0);
    }
}

void SheetBoard::EDIT26_SETFOCUS() {
    Form& board = m_.rt().form("FORM3");
    board.set_ime_mode(ImeMode::Hiragana);
    m_.mainform().disable();
    if (std::exchange(hint_kept_, false)) return;
    board["TEXT1"].set_visible(false);
    board["TEXT2"].set_visible(true);
}

void SheetBoard::EDIT26_CHANGE() {
    std::vector<ListItem> items;
    for (const std::string& line : note_lines(m_.rt().form("FORM3")["EDIT26"].text()))
        items.push_back({line, 0, false});
    m_.rt().form("FORM3")["LIST5"].set_items(std::move(items));
}

void SheetBoard::RADIO1_ON() { mark(true); }
void SheetBoard::RADIO2_ON() { mark(false); }

// A click on the board keeps the main window disabled while the board is open; the hint asks for ＯＫ only where
// the click stored a change.
void SheetBoard::status_changed(bool stored) {
    m_.mainform().disable();
    if (!stored) return;
    Form& board = m_.rt().form("FORM3");
    board["TEXT1"].set_visible(false);
    board["TEXT2"].set_visible(true);
}

// After a click the board could not store, the note takes the keyboard again, and the hint stays as it was: the
// focus asks for ＯＫ only as the person comes to the note.
void SheetBoard::refocus_note() {
    Control& note = m_.rt().form("FORM3")["EDIT26"];
    hint_kept_ = !note.has_focus();
    note.set_focus();
}

// One action on the board: the board and the main window behind it are paused while it waits for a held record.
void SheetBoard::board_action(const std::function<void(VisitReader&)>& work) {
    BusyAction::run({&m_.rt().form("FORM3"), &m_.mainform()}, [&](BusyAction& action) {
        VisitReader reader(m_.state().DB_FOLDER, action.retry_hook());
        work(reader);
    });
}

// The mark is written at once into each status field, as the record is on disk, into all of them or none.
void SheetBoard::mark(bool reported) {
    Form& board = m_.rt().form("FORM3");
    const long record = picked(m_);
    if (record > 0 && board[reported ? "RADIO1" : "RADIO2"].value() == 1) {
        std::vector<MarkWrite> writes;
        for (const StatusMark& mark : m_.config().reported_marks)
            writes.push_back(
                {mark.file, mark.field, mark.index, std::string(reported ? mark.reported : " "), record, mark.missing});
        NotStored not_stored;
        board_action([&](VisitReader& reader) { store_together(reader, writes, not_stored); });
        // The radios show what the file they show holds, never a mark it did not take.
        if (not_stored.held.empty() && !not_stored.names(writes.front().file->name)) reported_ = reported;
        show_reported(board, reported_);
        status_changed(not_stored.held.empty() && not_stored.missing.size() + not_stored.cut.size() < writes.size());
        if (tell_not_stored(m_.rt(), not_stored)) {
            refocus_note();
            return;
        }
    } else {
        status_changed(false);
    }
    if (m_.config().board.status_returns_focus) board.set_focus();
}

// A status box writes its field at once, ticked or not.
void SheetBoard::CHECK_ON(Event& event) {
    const BoardCheck& check =
        row_of_event(m_.config().board.checks, event, [](const BoardCheck& c) { return c.control; });
    Form& board = m_.rt().form("FORM3");
    const long record = picked(m_);
    if (record > 0) {
        Control& box = board[std::string(check.control)];
        const bool ticked = box.value() == 1;
        const MarkWrite write{check.file, check.field, check.index, std::string(ticked ? check.ticked : check.unticked),
                              record};
        NotStored not_stored;
        board_action([&](VisitReader& reader) { store_together(reader, {write}, not_stored); });
        status_changed(not_stored.empty());
        if (tell_not_stored(m_.rt(), not_stored)) {
            box.set_value(ticked ? 0 : 1);
            refocus_note();
            return;
        }
    } else {
        status_changed(false);
    }
    board.set_focus();
}

void SheetBoard::BUTTON16_ON() {
    Runtime& rt = m_.rt();
    Control& note = rt.form("FORM3")["EDIT26"];
    const int row = m_.ctl("LIST1").list_index();
    const long record = picked(m_);
    if (!note_ok(rt, note, opened_, [&] { return record == 0 || store_note_of(record, note_lines(note.text())); }))
        return;
    close();
    back_to_main(row, true);
}

bool SheetBoard::store_note_of(long record, const std::vector<std::string>& lines) {
    Runtime& rt = m_.rt();
    // An empty note adds no record to a file that ends before the visit: there is nothing to keep.
    const bool typed = std::ranges::any_of(lines | std::views::take(sind2::MEMO_LINES),
                                           [](const std::string& line) { return !line.empty(); });
    bool stored = true;
    NotStored not_stored;
    board_action([&](VisitReader& reader) {
        refused_into(not_stored, [&] {
            if (typed || holds(reader, sind2::LAYOUT, record))
                stored = store_note(rt, reader, record, MissingRecord::Added, opened_, lines);
        });
    });
    // A note that could not be stored stays on the board, where the person still sees what was typed.
    return stored && !tell_not_stored(rt, not_stored);
}

// The board closed from its title bar gives the main window back as OK does, without storing.
void SheetBoard::FORM3_QUERYCLOSE(Event&) {
    m_.mainform().enable();
    m_.bring_to_front();
}

void SheetBoard::back_to_main(int row, bool select_row) {
    Form& main = m_.mainform();
    main.enable();
    m_.bring_to_front();
    m_.s().PERSON_LIST_MODE = 0;
    if (!m_.list().build()) return;
    Control& list = m_.ctl("LIST1");
    if (row >= 0 && row < list.item_count()) {
        if (select_row) list.set_list_index(row);
        else list.set_top_index(row);
    }
    m_.strip().erase();
    m_.empty_search_boxes();
}

}  // namespace qv
