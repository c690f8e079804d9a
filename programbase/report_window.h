#pragma once
// The main window that reportone, reportwide and saltreport share: the search boxes at the same
// places, the framed captions over them and over the list's columns, and the texts that the start-up
// gives the list window's own controls. Each program adds its title, its place and its other controls.
#include "programbase/report_config.h"
#include "runtime/form_resource.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

namespace qv {

// The framed captions: `title` first, then the search labels and hints and the column heads, with the
// texts moved `shift` dots right and down in their frames.
inline constexpr std::size_t kListWindowCaptions = 15;
std::array<FramedCaption, kListWindowCaptions> list_window_captions(std::string_view title, int shift);

// The start-up's font and text of the controls every list window has (the program's own follow).
extern const std::span<const ControlText> kListWindowTexts;

// The list, its note box and the buttons beside and beneath it, where the A4 report's window has them.
extern const std::span<const ControlRow> kA4ListControls;

struct MainformPlace {
    std::string_view caption;
    int x, y, width, height;
};
// The main form "MAINFORM": the search boxes first, then `controls` in the order of the resource;
// its menu holds the list count.
FormSpec report_mainform(const MainformPlace& place, std::initializer_list<std::span<const ControlRow>> controls);

}  // namespace qv
