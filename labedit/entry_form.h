#pragma once
// The data-entry form (FORM4): opening a visit with its three earlier visits, the header of the visit
// being entered, its registration (close, next, previous) and its deletion. Its handlers are bound to
// the module by the constructor; the list window opens the form, and the form hands the list back.
#include "common/derived_results.h"
#include "labedit/entry_state.h"
#include "labedit/grid_engine.h"
#include "labedit/labedit_context.h"
#include "labedit/list_window.h"
#include "runtime/module.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {
class BusyAction;
}

namespace qv::labedit {

class VisitData;

// Why a visit is not opened, nor registered: its column 4 is not the record chosen, or it could not be
// read whole.
extern const char* const kCannotOpen;

// A name as one text split into the head that DATA keeps and the tail that TUKE_2021 keeps, at 20 CP932
// bytes on a character boundary, so that head and tail always come from the same text.

// One record of a visit file read with its lock, changed and written back whole.
void update_record(const std::filesystem::path& path, const Layout& layout, long record,
                   const std::function<void(Record&)>& change);

// The inputs of the derived results of visit column c.
VisitInputs visit_inputs(const EntryState& st, int c);

class EntryForm {
public:
    EntryForm(Module& module, LabeditContext& cx, ListWindow& list);

    // --- handlers ----------------------------------------------------------------------------
    void FORM4_START();
    void BUTTON15_ON();
    void BUTTON68_ON();
    void BUTTON69_ON();
    void BUTTON58_ON();
    // Deleting the visit, its print plan and its report mark (entry_marks.cpp).
    void BUTTON72_ON();
    void CHECK1_ON();
    void FORM4_MOUSEDOWN(Event& event);
    void RADIO3_ON();
    void RADIO4_ON();
    // The header fields (entry_header.cpp): each commits on Enter.
    void EDIT342_CHANGE();
    void EDIT324_CHANGE();
    void EDIT326_CHANGE();
    void EDIT328_CHANGE();
    void EDIT328_SETFOCUS();
    void EDIT328_KILLFOCUS();
    void EDIT331_CHANGE();
    void EDIT331_SETFOCUS();
    void EDIT331_KILLFOCUS();
    void EDIT121_CHANGE();
    void EDIT121_SETFOCUS();
    // The result grid's redraw: the page of the scroll bar's value (grid_engine.h).
    void VSCROLL1_CHANGE();
    // COMBO4_CHANGE .. COMBO15_CHANGE: one body, the list's number as the argument.
    template <int K>
    void COMBO_CHANGE() {
        take_choice(K);
    }
    // EDIT247_CHANGE .. EDIT271_CHANGE: the commit of grid row R (entry_rows.cpp).
    template <int R>
    void ROW_CHANGE() {
        row_change(R);
    }

    // True while FORM4_START loads a visit (it lets pending events run meanwhile).
    bool loading() const { return loading_; }

    // How a registration ends: the form closed and the list rebuilt, or the next or previous visit.
    enum class After { Close, Next, Previous };

private:
    // Frame and controls (entry_frame.cpp).
    void draw_frame_first();
    void check_screen();
    // One read of the opening on its retry, a failure other than a held record passed over; a record still held
    // after the retry names `file` in `held` and passes on.
    void read_on_opening(BusyAction& opening, std::vector<std::string>& held, std::string_view file,
                         const std::function<void()>& read);
    void read_option_flags(BusyAction& opening, std::vector<std::string>& held);
    void draw_frame_rest();
    void show_mode_title(BusyAction& opening, std::vector<std::string>& held);
    void draw_header_labels();
    void format_controls();
    void fill_option_lists();
    void write_page0_captions();
    void draw_birth_year();
    // Opening a visit (entry_loading.cpp): the record chosen, its columns read, all in the one action of the
    // opening, whose records wait one retry in all. A record of the columns (their companions, the visit's exam day
    // and added items among them) still held after it passes on, `held` naming the files the last attempt met held.
    enum class Opening { Whole, Refused, Busy };
    Opening load_visit(BusyAction& opening, std::vector<std::string>& held);
    void choose_visit(VisitData& data, BusyAction& opening, std::vector<std::string>& held);
    void clear_visit_state();
    void read_columns(VisitData& data, BusyAction& opening, std::vector<std::string>& held);
    void fill_column(int c, const Record& data, const Record& t1, const Record& t2, const Record& t3,
                     const std::vector<std::string>& wbcc);
    void show_exam_day();
    void place_result_lines();
    // What the loaded visit shows (entry_show.cpp).
    void show_report_status();
    void show_print_plan();   // CHECK1 and its box as the plan last read or written
    void show_report_mark();  // the radios as the report mark last read or written
    void show_header();
    void show_comment_block();
    void show_requester_row();
    void show_serum_marks();
    void derive_jaundice_grade();
    void show_column_heads();
    void show_current_column();
    void finish_loading();
    // A change of a grid row's box (entry_rows.cpp).
    void row_change(int row);
    // The header (entry_header.cpp).
    void take_choice(int k);
    void ask_checkup_year();
    void header_focus(Control& field);
    // The derived results of the visit being entered after a header change, and the grid redraw
    // (entry_recalc.cpp). The sex changes only the items that depend on it; a date changes the age, and
    // an age out of the eGFR's range takes both eGFRs away.
    enum class Recalc { All, Sex, Dates };
    void recalc_derived(Recalc scope);
    void derive_results(Recalc scope);
    void place_calculated_lines();
    void redraw_grid();
    void draw_year_box();
    // The marks (entry_marks.cpp).
    void draw_print_plan();
    void set_report_mark(const std::string& mark);
    int undeleted_visits(int enough);
    // Registration (entry_register.cpp).
    bool header_accepted();
    bool confirmed(After after);
    void register_visit(After after);
    // The files a registration left unwritten: those it could not write, and those that hold no record
    // of the visit.
    struct Unwritten {
        std::vector<std::string> failed, without_record;
        bool empty() const { return failed.empty() && without_record.empty(); }
    };
    // In the one action of the registration: its files wait one retry in all.
    Unwritten write_visit_files(long record, BusyAction& registration);
    void tell_unwritten(const Unwritten& files);
    void move(After after);
    // The records of DATA for the move to the next visit; nothing where DATA is held past the retry (told).
    std::optional<long> data_record_count();
    // The list rebuilt from the files, or shown as it stands (a file held elsewhere would hold it up again).
    enum class ListShown { Rebuilt, AsItStands };
    void back_to_list(ListShown list = ListShown::Rebuilt);

    Runtime& rt() const { return cx_.rt(); }
    Form& form() const;
    Control& ctl(const std::string& name) const { return form().control(name); }
    EntryState& e() const { return cx_.s.entry; }

    LabeditContext& cx_;
    LabeditState& s_;
    ListWindow& list_;
    Form* FORM4 = nullptr;
    grid::Controls grid_;
    bool loading_ = false;
};

}  // namespace qv::labedit
