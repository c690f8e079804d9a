#pragma once
// What one report program gives the report programs' main-window framework: its names, captions,
// window texts and the few rules in which the programs differ. The framework (ReportModule) does the
// rest once for all of them.
#include "programbase/list_count.h"
#include "programbase/report_row.h"
#include "runtime/font.h"

#include <span>
#include <string_view>

namespace qv {

// A caption drawn on the main window in a sunken frame: dark-blue box, white right and bottom edges,
// the text in light grey with a black copy one dot up and left.
struct FramedCaption {
    std::string_view text;
    int x1, y1, x2, y2;  // the frame
    int x, y;            // the text
    double size;
};

// A control's font size and text as the start-up sets them (the face is always "ＭＳ 明朝").
struct ControlText {
    std::string_view control;
    double size;
    std::string_view text;  // empty: the resource's text stays
};

struct ReportConfig {
    // The program's file name, as the menu starts it and as its single-instance guard knows it.
    std::string_view program;
    std::span<const FramedCaption> captions;
    std::span<const ControlText> control_texts;
    // The visit's report-done mark that the list shows: the B4 sheet's or the A4 report's.
    bool report_b4 = false;
    // After a file error the user chooses the DATA file again (else the program only carries on).
    bool chooses_database_file = true;
    // How the list-count menu item keeps a count between the bounds: as typed, or as a whole number.
    ListCountForm list_count_form = ListCountForm::AsTyped;
    // How the rows of each kind of list are laid out: the full rebuild, the searches, the lookups.
    RowRules rebuild_rows{}, search_rows{}, lookup_rows{};
    // A rebuild that finds no examination date leaves the date list without entries, so that choosing
    // its first entry fails as a file error and the list keeps its rows; else the blank entry stays.
    bool empty_date_list_refused = false;
    // The lowest saved section choice that the rebuild restores (-1 leaves the list without a choice).
    int lowest_saved_choice = -1;
};

}  // namespace qv
