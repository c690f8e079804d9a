// The data-entry window's start that the report programs carry: on the window that raised it, the
// option lists, the last four visits of the chosen visit's chain read as the data-entry form reads them,
// the header of the newest, and the first page of the result grid with the low and high flags of the
// examinee's sex.
#include "common/numbers.h"
#include "common/result_marks.h"
#include "common/result_rules.h"
#include "common/sjis_text.h"
#include "common/visit_columns.h"
#include "common/visit_reader.h"
#include "programbase/busy_retry.h"
#include "programbase/entry_grid.h"
#include "programbase/report_carried.h"
#include "programbase/report_module.h"

#include <cmath>

namespace qv {

namespace {

constexpr std::size_t kNewest = kVisitColumns;

// The first page: each row's caption, result item and reference range.
struct GridRow {
    const char* caption;
    int item;
    int range;
};
// clang-format off
constexpr GridRow kPage0[kGridRows] = {
    {" GOT", 1, 1},      {" GPT", 2, 2},       {" LDH", 3, 3},       {" ALP", 4, 4},     {" CPK", 5, 5},
    {" gGTP", 6, 6},     {" LAP", 7, 7},       {" ChE", 8, 8},       {" AMY", 9, 9},     {" TTT", 75, 48},
    {" ZTT", 10, 10},    {" T-Bil ", 11, 11},  {" D-Bil", 77, 50},   {" T C ", 12, 12},  {" HDLc  ", 13, 13},
    {" T G ", 14, 14},   {" LDLc   ", 76, 49}, {" T P ", 15, 15},    {" ALB  ", 16, 16}, {" A/G  ", 17, 17},
    {" BUN   ", 18, 18}, {" U A   ", 19, 19},  {" CREA  ", 20, 20},  {" N a   ", 21, 21}, {" K   ", 22, 22},
};
// clang-format on

// The option lists: a KIJUN.DA list shows its entries as they stand, up to its count; an IRAI.DA column
// numbers its lines up to a limit. Either way a list stops at its first blank entry, and the list
// position of an entry is its line number.
enum class ListText { Entry, Numbered };
struct OptionList {
    int combo;
    ListText text;
    int limit;  // Numbered lists; the others are bounded by their count
    // The IRAI.DA column of a numbered list; a KIJUN.DA list is COMBO_ENTRIES of its number.
    const ReportTable<ReportState::REF_ENTRIES> ReportState::*column = nullptr;
};
constexpr OptionList kOptionLists[] = {
    {4, ListText::Entry, 0},
    {5, ListText::Entry, 0},
    {6, ListText::Numbered, 300, &ReportState::REQUESTER_NAME},
    {7, ListText::Numbered, 300, &ReportState::CHECKUP_NAME},
    {8, ListText::Numbered, 80, &ReportState::MASTER_COL1},
    {9, ListText::Numbered, 80, &ReportState::MASTER_COL1},
    {10, ListText::Numbered, 80, &ReportState::MASTER_COL1},
    {11, ListText::Numbered, 80, &ReportState::MASTER_COL1},
    {12, ListText::Entry, 0},
    {13, ListText::Entry, 0},
    {14, ListText::Entry, 0},
    {15, ListText::Entry, 0},
};

// A whole number read from stored text, to the nearest; `fallback` for one outside 0..bound.
long nearest(std::string_view stored, long bound, long fallback) {
    const double n = std::round(val_unbounded(trimmed(stored)));
    return n >= 0 && n <= static_cast<double>(bound) ? static_cast<long>(n) : fallback;
}

// The print-plan box beside CHECK1: its fill, frame and edge colours (numbers of the text palette) and
// its word, printed once in `shade` and again one dot up and to the left in `ink`.
struct PlanLook {
    int plan;
    int fill, frame, edges;
    const char* word;
    Rgb shade, ink;
};
constexpr PlanLook kPlanLooks[] = {
    {0, 14, 15, 1, "印刷未定", kWhite, kGrey},
    {1, 13, 1, 15, "印刷可能", kWhite, kBlue},
    {2, 10, 1, 15, "印刷不要", kBlue, kWhite},
};

void draw_plan(Surface& s, const PlanLook& look) {
    const auto colour = [](int n) { return palette_colour(text_palette(), n); };
    s.filled_box(891, 549, 980, 573, colour(look.fill));
    s.box(890, 548, 981, 574, colour(look.frame));
    s.line(981, 548, 981, 574, colour(look.edges));
    s.line(890, 574, 981, 574, colour(look.edges));
    s.set_text_colour(look.shade);
    s.print_at(901, 553, look.word);
    s.set_text_colour(look.ink);
    s.print_at(900, 552, look.word);
    if (look.plan == 0) s.set_text_colour(kBlack);
}

}  // namespace

void ReportCarried::FORM4_START(Event& event) {
    Form& window = *event.form;
    // The grid's scroll bar takes the focus: a window still loading is shown first.
    if (!window.visible()) window.show();
    window.surface().filled_box(345, 89, 358, 687, palette_colour(text_palette(), 14));
    const long record = chosen_record();
    window.set_pointer(Pointer::Busy);
    window.control("VSCROLL1").set_focus();
    fill_option_lists(window);
    for (int r = 1; r <= kGridRows; ++r)
        window.control(grid_cell(kCaptionBase, r)).set_text(kPage0[static_cast<std::size_t>(r - 1)].caption);
    load_visits(window, record);
    window.control("EDIT321").set_text("   REQUEST");
    show_print_status(window);
    show_header(window);
    show_grid_page(window);
    window.set_pointer(Pointer::Arrow);
}

// The record of the list's row, or the one a move went to; CURRENT_RECORD follows it.
long ReportCarried::chosen_record() {
    ReportState& s = m_.s();
    if (s.NAV_DIRECTION <= 0) s.CURRENT_RECORD = nearest(s.CHOSEN_RECORD_TEXT, 2147483647L, 0);
    s.NAV_DIRECTION = 0;
    return s.CURRENT_RECORD;
}

void ReportCarried::fill_option_lists(Form& window) {
    const ReportState& s = m_.s();
    for (const OptionList& list : kOptionLists) {
        const auto k = static_cast<std::size_t>(list.combo);
        if (k >= 12) window.control("EDIT" + std::to_string(332 + list.combo)).set_text(trimmed(s.LIST_TITLE[k]));
        const std::string* entries = list.column ? (s.*list.column).data() : s.COMBO_ENTRIES[k].data();
        const int limit = std::min<int>(list.text == ListText::Entry ? s.COMBO_COUNT[k] : list.limit,
                                        static_cast<int>(ReportState::REF_ENTRIES));
        std::vector<ListItem> items{ListItem{""}};
        for (int n = 1; n <= limit; ++n) {
            const std::string entry = trimmed(entries[n]);
            if (entry.empty()) break;
            items.push_back(ListItem{
                list.text == ListText::Entry ? entries[n] : " " + right_align(std::to_string(n), 3) + "    " + entry});
        }
        window.control("COMBO" + std::to_string(list.combo)).set_items(std::move(items));
    }
}

// The columns of the chosen visit's chain, read as the data-entry form reads them. A record that DATA
// does not hold (none chosen, an empty or missing file) and a visit without a chain give empty columns;
// a companion file that is missing or short leaves its items blank.
void ReportCarried::load_visits(Form& window, long record) {
    ReportState& s = m_.s();
    ColumnRecords columns;
    // The two reads are one action of the form's opening: held records wait one retry in all, the form and the
    // list behind it paused meanwhile.
    BusyAction::run({&window, &m_.mainform()}, [&](BusyAction& action) {
        action.retry([&] {
            columns = {};
            auto data = open_visit_file(m_.db_file(data_file::FILE_NAME), data_file::RECORD_LENGTH);
            Record d(data_file::LAYOUT);
            if (!read_or_blank(data, record, d)) return;
            std::vector<std::string> chain;
            for (const long link : visit_chain(d.view(), ChainStop::FirstZero)) chain.push_back(std::to_string(link));
            columns = chain_columns(chain);
        });
        action.retry([&] {
            s.ENTRY_VISITS = VisitColumns{};
            s.ENTRY_LAST_COLUMN = 0;
            auto data = open_visit_file(m_.db_file(data_file::FILE_NAME), data_file::RECORD_LENGTH);
            auto t1f = open_visit_file(m_.db_file(tuketa::FILE_NAME), companion::RECORD_LENGTH);
            auto t2f = open_visit_file(m_.db_file(tuketa_2::FILE_NAME), companion::RECORD_LENGTH);
            auto t3f = open_visit_file(m_.db_file(tuke_2021::FILE_NAME), companion::RECORD_LENGTH);
            if (!data) return;
            Record d(data_file::LAYOUT), t1(tuketa::LAYOUT), t2(tuketa_2::LAYOUT), t3(tuke_2021::LAYOUT);
            for (int c = 1; c <= kVisitColumns; ++c) {
                const long n = record_of(columns[static_cast<std::size_t>(c)], data->record_count());
                if (!read_or_blank(data, n, d)) continue;
                read_or_blank(t1f, n, t1);
                read_or_blank(t2f, n, t2);
                read_or_blank(t3f, n, t3);
                load_visit_column(s.ENTRY_VISITS, c, d, t1, t2, t3, BlankItem::TenBlanks);
                s.ENTRY_LAST_COLUMN = c;
            }
        });
    });
}

std::string& ReportCarried::stored_mark() { return m_.s().ENTRY_VISITS.RESULTS[kNewest][200]; }

void ReportCarried::show_report_mark(Form& window, bool reported) {
    for (const auto& [name, on] : {std::pair{"radio3", reported}, std::pair{"radio4", !reported}}) {
        Control& option = window.control(name);
        option.set_value(on ? 1 : 0);
        option.set_underline(on);
        option.set_bold(on);
    }
}

// The report mark and the print plan of the newest visit.
void ReportCarried::show_print_status(Form& window) {
    const auto& newest = m_.s().ENTRY_VISITS.RESULTS[kNewest];
    show_report_mark(window, val_unbounded(stored_mark()) > 0);
    Control& plan_box = window.control("CHECK1");
    plan_box.set_value(0);
    const double plan = val_unbounded(newest[199]);
    for (const PlanLook& look : kPlanLooks) {
        if (plan != look.plan) continue;
        plan_box.set_value(look.plan);
        draw_plan(window.surface(), look);
    }
}

void ReportCarried::show_header(Form& window) {
    const ReportState& s = m_.s();
    const VisitColumns& v = s.ENTRY_VISITS;
    // Column 0 of every per-visit array stays empty: with no visit loaded the header is empty.
    const auto last = static_cast<std::size_t>(s.ENTRY_LAST_COLUMN);
    static constexpr const char* kRequesterCells[] = {"", "EDIT318", "EDIT319", "EDIT320", "EDIT322"};
    for (std::size_t c = 1; c <= kNewest; ++c) {
        const long line = nearest(v.VISIT_CHOICE[6][c], static_cast<long>(kRequestEntries), 0);
        window.control(kRequesterCells[c]).set_text(s.REQUESTER_NAME[static_cast<std::size_t>(line)]);
    }
    static constexpr std::pair<int, const char*> kGradeCells[] = {{101, "EDIT338"}, {102, "EDIT339"}, {103, "EDIT272"}};
    for (const auto& [item, name] : kGradeCells) {
        const double grade = single(val_unbounded(trimmed(v.RESULTS[kNewest][static_cast<std::size_t>(item)])));
        window.control(name).set_text(qualitative_mark(grade, kHighestGrade));
    }
    window.control("EDIT324").set_text(v.VISIT_NAME_KANJI[last]);
    window.control("EDIT326").set_text(v.VISIT_NAME_KANA[last]);
    window.control("EDIT328").set_text(male_by_text(v.VISIT_SEX[last]) ? "男" : "女");
    window.control("EDIT331").set_text(v.VISIT_BIRTH_DATE[last]);
    window.control("EDIT334").set_text(v.VISIT_AGE[kNewest]);
    // A stored position that the list does not hold chooses nothing.
    for (int k = 4; k <= 15; ++k) {
        Control& list = window.control("COMBO" + std::to_string(k));
        const bool examinee_choice = k <= 5 || k >= 12;
        const std::string& stored = v.VISIT_CHOICE[static_cast<std::size_t>(k)][examinee_choice ? last : kNewest];
        list.set_list_index(static_cast<int>(nearest(stored, list.item_count() - 1L, -1)));
    }
    window.control("EDIT118").set_text(" " + v.COLUMN_PATIENT_ID[last]);
    window.control("EDIT121").set_text(" " + v.COLUMN_EXAM_DATE[last]);
    for (std::size_t c = 1; c <= kNewest; ++c) {
        Control& head = window.control(grid_cell(kColumnBase[c], 0));
        head.set_text((c == kNewest ? "      " : " ") + v.VISIT_EXAM_DATE[c]);
    }
}

// The first page: each earlier visit's value followed by its flag, the newest visit's value and its flag
// in the box beside it. The examinee's sex code selects the limits of every column.
void ReportCarried::show_grid_page(Form& window) {
    const ReportState& s = m_.s();
    const VisitColumns& v = s.ENTRY_VISITS;
    const std::string& sex = v.VISIT_SEX[static_cast<std::size_t>(s.ENTRY_LAST_COLUMN)];
    const auto flag = [&](const GridRow& row, std::size_t c) -> char {
        const auto k = static_cast<std::size_t>(row.range);
        const RangeMark mark = range_mark(v.RESULTS[c][static_cast<std::size_t>(row.item)], sex,
                                          LimitTexts{s.REF_LOW_M[k], s.REF_HIGH_M[k], s.REF_LOW_F[k], s.REF_HIGH_F[k]});
        return mark == RangeMark::Low ? 'L' : mark == RangeMark::High ? 'H' : 0;
    };
    for (std::size_t c = 1; c < kNewest; ++c) {
        for (int r = 1; r <= kGridRows; ++r) {
            const GridRow& row = kPage0[static_cast<std::size_t>(r - 1)];
            const char f = flag(row, c);
            window.control(grid_cell(kColumnBase[c], r))
                .set_text(v.RESULTS[c][static_cast<std::size_t>(row.item)] + (f ? std::string("  ") + f : "   "));
        }
    }
    for (int r = 1; r <= kGridRows; ++r) {
        const GridRow& row = kPage0[static_cast<std::size_t>(r - 1)];
        window.control(grid_cell(kColumnBase[kNewest], r))
            .set_text("  " + v.RESULTS[kNewest][static_cast<std::size_t>(row.item)]);
    }
    for (int r = 1; r <= kGridRows; ++r) {
        const char f = flag(kPage0[static_cast<std::size_t>(r - 1)], kNewest);
        window.control(grid_cell(kFlagBase, r)).set_text(f ? std::string(" ") + f : "   ");
    }
}

}  // namespace qv
