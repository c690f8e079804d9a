#pragma once
// What one report program gives the report programs' main-window framework: its names, captions,
// window texts, its list window and the few rules in which the programs differ. The framework (ReportModule) does the
// rest once for all of them.
#include "programbase/list_config.h"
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

// The typed searches of the A4/B4 pair's list: the kana name and the examination date.
inline constexpr ListSearch kReportSearches[] = {
    kana_search(kNameNotRegistered),
    date_search(DateBoxList::EmptiedWhileTyped, "この日付は登録されていません。もう一度検索して下さい。"),
};

// The windows and handlers beside the list window: the names window and the section choice lists, the
// print options, the roster window and the carried data-entry handlers; or the list window alone.
enum class ReportWindows { Full, ListOnly };

struct ReportConfig {
    // The program's file name, as the menu starts it and as its single-instance guard knows it.
    std::string_view program;
    // The main window's title caption, and how far its captions' texts stand right of and below those
    // of the A4 report's window (the framed captions of the list window are the same in every program).
    std::string_view title;
    int caption_shift = 0;
    // The texts of the program's own controls, beside those every list window has.
    std::span<const ControlText> control_texts;
    // After a file error the user chooses the DATA file again (else the program only carries on).
    bool chooses_database_file = true;
    // The list window: its rows (with the B4 sheet's or the A4 report's report-done mark), searches,
    // list count and refusals.
    ListConfig list;
    // The lowest saved section choice that the rebuild restores (-1 leaves the list without a choice).
    int lowest_saved_choice = -1;
    ReportWindows windows = ReportWindows::Full;
};

}  // namespace qv
