#pragma once
// The examination box at the top right of the workplace and the specific sheet: its frame and headings,
// and the ECG row of the three visit columns (ten finding texts and the judgement mark of each). Each
// sheet labels the rows and prints its second row (chest or fundus) itself.
#include "common/masters.h"
#include "runtime/page_items.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv::sheet {

// The box: a label column to 8205, three visit columns of a third of the rest to 13640, the last 300 of
// a column its judgement part.
inline constexpr double kBoxLeft = 8205, kBoxRight = 13640;
inline constexpr double kColumnStep = 1810;
// The left edge of the texts of visit column k (1 to 3).
inline constexpr double column_x(int k) { return kBoxLeft + 40 + kColumnStep * (k - 1); }

// The finding text of an ECG code: the first line of the ECG master whose code is the same text, its text
// cut to 14 bytes on a character boundary; 14 blanks for a code no line holds.
std::string ecg_finding(const std::vector<EcgEntry>& ecg, std::string_view code);

// The frame of `height` from y 200, with the heading row and the column lines down to 110 above its
// bottom edge.
std::vector<PageItem> exam_box_frame(double height);

// The ECG row: codes 1 to 10 of each column (entry 0 unused), five lines of two findings, and the
// judgement marks of the columns (entries 1 to 3). The findings stand `text_shift` from the column's
// left edge.
using EcgCodes = std::array<std::string, 11>;
void print_ecg_rows(Printer& printer, const std::array<EcgCodes, 4>& codes, const std::array<std::string, 4>& grades,
                    const std::vector<EcgEntry>& ecg, double text_shift);

}  // namespace qv::sheet
