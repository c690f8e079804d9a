// The five searches beside the list: kanji name, birth date and memo text (committed by Enter in their
// fields), check-up name and comment line (picked from their lists). Each is a description of the one
// visit scan: its record test and the files it reads; the rest follows from how it is started.
#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "labedit/list_window.h"

#include <algorithm>
#include <array>

namespace qv::labedit {

namespace {

using Search = ListWindow::Search;

struct SearchRow {
    Search search;
    const char* control;
    const char* title;
    const char* nothing_found;
};

// In the order of the controls on screen. The entered searches draw their progress and are titled
// 未登録; the picked ones draw none, blank repeated dates and are titled NO DATA.
constexpr SearchRow kSearchRows[] = {
    {Search::KanjiName, "EDIT10", "未登録", "この名前は登録されていません。もう一度検索して下さい。"},
    {Search::BirthDate, "EDIT11", "未登録", "この生年月日は登録されていません。もう一度検索して下さい。"},
    {Search::MemoText, "EDIT12", "未登録", "この検索名は登録されていません。                "},
    {Search::CheckUp, "COMBO18", "NO DATA", "この健診受診者は登録されていません。　　　　　"},
    {Search::Comment, "COMBO19", "NO DATA", "このコメントは登録されていません。　　　　　"},
};

const SearchRow& row_of(Search search) { return kSearchRows[static_cast<int>(search)]; }

constexpr ScanProgress kSearchProgress{"SEARCH RECORDS ： ", 40, 888};

bool single_bytes(std::string_view cp932) {
    for (unsigned char b : cp932)
        if (b >= 0x80) return false;
    return true;
}

// Whether a stored birth date holds the key, the date compared half-width, upper case and trimmed. A date
// stored in ASCII (the usual case) is compared where it lies, upper-cased byte by byte (a key with a
// double-byte character is in no ASCII text).
bool birth_date_holds(std::string_view stored, std::string_view key) {
    const std::string_view date = trim_cp932(stored);
    if (single_bytes(date)) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return !date.empty() && std::search(date.begin(), date.end(), key.begin(), key.end(),
                                            [&](char t, char k) { return upper(t) == k; }) != date.end();
    }
    const std::string converted = to_cp932(trimmed(ascii_upper(to_half_width(cp932_to_utf8(date)))));
    return !converted.empty() && cp932_contains(converted, key);
}

// The memo lines 1 to 5, each trimmed, joined without a separator; empty when all are blank.
std::string joined_memo_lines(const RecordView& sind2_record) {
    std::string joined;
    for (std::size_t k = 1; k <= sind2::MEMO_LINES; ++k) joined += trim_cp932(sind2_record.cp932(sind2::MEMO_LINE, k));
    return joined;
}

// The memo text as the memo search compares it: upper case, full-width, trimmed.
std::string memo_search_text(std::string_view joined_cp932) {
    return to_cp932(trimmed(to_full_width(ascii_upper(cp932_to_utf8(joined_cp932)))));
}

// Whether a memo board's stored lines can hold the key at all.
bool memo_may_hold(const RecordView& sind2_record, const ConvertedKeyProbe& probe) {
    for (std::size_t k = 1; k <= sind2::MEMO_LINES; ++k)
        if (probe.may_hold(sind2_record.cp932(sind2::MEMO_LINE, k))) return true;
    return false;
}

// A stored list position is compared by its numeric value (blank is 0, which no entry has).
bool position_is(std::string_view stored, long k) { return stored_val(trim_cp932(stored)) == static_cast<double>(k); }

constexpr std::array<const Field*, 4> kCommentChoices = {&data_file::SEL_COMBO8, &data_file::SEL_COMBO9,
                                                         &data_file::SEL_COMBO10, &data_file::SEL_COMBO11};

}  // namespace

// The scan of a search for its key: for the entered searches the trimmed entry, for the picked ones the
// position of the entry.
ScanSpec ListWindow::search_scan(Search search, const std::string& key, long position) const {
    ScanSpec spec;
    spec.row = examinee_row(report_b4());
    spec.esc_cancels = true;
    switch (search) {
    case Search::KanjiName:
        spec.reads_tuke_2021 = true;
        spec.matches = KanjiNameTest(to_cp932(key));
        break;
    case Search::BirthDate:
        spec.matches = [k = to_cp932(to_half_width(ascii_upper(key)))](const VisitView& v) {
            return birth_date_holds(v.data.cp932(data_file::BIRTH_DATE), k);
        };
        break;
    case Search::MemoText: {
        spec.reads_beside = &sind2::LAYOUT;
        std::string k = to_cp932(trimmed(to_full_width(ascii_upper(to_half_width(key)))));
        ConvertedKeyProbe probe(k, memo_search_text);
        spec.matches = [k = std::move(k), probe = std::move(probe)](const VisitView& v) {
            // Most memo boards are blank, and few hold the key: the stored lines are looked at first.
            if (!memo_may_hold(*v.beside, probe)) return false;
            const std::string joined = joined_memo_lines(*v.beside);
            return !joined.empty() && cp932_contains(memo_search_text(joined), k);
        };
        break;
    }
    case Search::CheckUp:
        spec.matches = [position](const VisitView& v) {
            return position_is(v.data.cp932(data_file::CHECKUP_INDEX), position);
        };
        break;
    case Search::Comment:
        spec.matches = [position](const VisitView& v) {
            for (const Field* f : kCommentChoices)
                if (position_is(v.data.cp932(*f), position)) return true;
            return false;
        };
        break;
    }
    const bool entered = search == Search::KanjiName || search == Search::BirthDate || search == Search::MemoText;
    if (entered) {
        spec.events = ScanEvents::EveryRecord;
        spec.progress = kSearchProgress;
    } else {
        spec.events = ScanEvents::EveryUndeletedRecord;
    }
    return spec;
}

void ListWindow::EDIT10_CHANGE() { ENTERED_SEARCH(Search::KanjiName); }
void ListWindow::EDIT11_CHANGE() { ENTERED_SEARCH(Search::BirthDate); }
void ListWindow::EDIT12_CHANGE() { ENTERED_SEARCH(Search::MemoText); }
void ListWindow::COMBO18_CHANGE() { PICKED_SEARCH(Search::CheckUp); }
void ListWindow::COMBO19_CHANGE() { PICKED_SEARCH(Search::Comment); }

// A birth-date entry names an era by its letter and is at most SYY/MM/DD long.
bool ListWindow::birth_date_entry_valid(const std::string& entry) {
    const std::string upper = ascii_upper(entry);
    return sjis_width(entry) <= 9 && !upper.empty() &&
           std::string_view("MTSHR").find(upper[0]) != std::string_view::npos;
}

void ListWindow::ENTERED_SEARCH(Search search) {
    const SearchRow& row = row_of(search);
    Control& field = ctl(row.control);
    ctl("EDIT5").set_text("");
    strip().erase();
    const std::optional<std::string> entered = entered_key(field);
    if (!entered) return;
    if (entered->empty()) {
        ctl("EDIT3").set_focus();
        return;
    }
    if (!typed_text_storable(field)) return;
    if (search == Search::BirthDate && !birth_date_entry_valid(*entered)) {
        rt().msgbox("生年月日の表記が不正です。        ", "bad date");
        field.set_text("");
        field.set_focus();
        MAINFORM_START();
        return;
    }
    mainform().set_focus();
    busy(true);
    const ScanSpec spec = search_scan(search, *entered, 0);
    strip().start(spec.progress->caption, spec.progress->caption_y);
    const ScanResult result = scan_in_turn(spec);
    if (result.visits.empty()) {
        tell_nothing_found(row.nothing_found);
        field.set_text("");
        field.set_focus();
        MAINFORM_START();
        return;
    }
    strip().show_end(result);
    show_rows(rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = false}));
    busy(false);
}

void ListWindow::PICKED_SEARCH(Search search) {
    const SearchRow& row = row_of(search);
    Control& list = ctl(row.control);
    strip().erase();
    for (const char* field : {"EDIT3", "EDIT316", "EDIT5"}) ctl(field).set_text("");
    busy(true);
    const int position = list.list_index();
    if (position < 1 || trimmed(list.item(position)).empty()) {
        busy(false);
        MAINFORM_START();
        return;
    }
    const ScanSpec spec = search_scan(search, std::string(), position);
    const ScanResult result = scan_in_turn(spec);
    if (result.visits.empty()) {
        busy(false);
        rt().msgbox(row.nothing_found, row.title);
        MAINFORM_START();
        strip().erase();
        for (const char* field : {"EDIT3", "EDIT5"}) ctl(field).set_text("");
        for (const char* combo : {"COMBO18", "COMBO19"}) select_first(ctl(combo));
        return;
    }
    show_rows(rows_of(result, spec.row, s_.request, {.blanks_repeated_dates = true}));
    strip().note_esc_stop(result);
    mainform().set_focus();
    busy(false);
}

}  // namespace qv::labedit
