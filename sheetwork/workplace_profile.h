#pragma once
// The workplace sheet's profile lines (examination date, drinking, smoking, time after the meal, serum
// turbidity) and the first rows of its result table (height to blood pressure) with the standard weight,
// the BMI and the BMI and waist grades, for the three visit columns.
#include "common/sheet_grading.h"

#include <array>
#include <string>

namespace qv {
class Printer;
}

namespace qv::sheetwork {

// What one visit column holds for these lines, as stored (trimmed where the sheet trims). A column
// without a visit holds blanks.
struct ProfileColumn {
    std::string exam_date;  // in era form
    std::string height, weight, waist;
    std::string drinking, smoking, cigarettes, smoking_years, after_meal, turbidity;
    grading::PressureCell pressure;
};

// The BMI texts that the metabolic-syndrome judgement reads, by column (empty where none was worked out).
using BmiTexts = std::array<std::string, 4>;

// Prints the lines of columns 1 to 3 (entry 0 unused); `sex` chooses the waist criterion.
BmiTexts print_profile(Printer& printer, const std::array<ProfileColumn, 4>& columns, const grading::Criteria& criteria,
                       int sex);

// A height, weight or waist as the sheet prints it: one decimal at least, "0" before a leading point,
// blank when it reads as 0, right-aligned in 6.
std::string measurement_text(std::string_view stored);

}  // namespace qv::sheetwork
