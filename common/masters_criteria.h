// The tables of this file are laid out by hand, a row a line.
// clang-format off
#pragma once
// The judgement criteria of the check-up sheets: HANTEI and HANTEI_2 (limits of the a / b / c grading)
// and TOKUTEI_H (metabolic-syndrome and health-guidance criteria). Record files of 2046 bytes of which
// only record 1 is used; they are kept by a criteria program of the suite and only read here.
#include <cstddef>
#include <string_view>

#include "common/layout.h"

namespace qv {

namespace hantei {
inline constexpr std::string_view FILE_NAME = "HANTEI";
inline constexpr std::string_view FILE_NAME_2 = "HANTEI_2";
inline constexpr std::size_t RECORD_LENGTH = 2046;
inline constexpr std::size_t CRITERIA = 54;
inline constexpr std::size_t LIMITS = 6;  // a low, a high, first b low, first b high, second b low and high
// CRITERION(I, K) is element (I - 1) * 6 + K: criterion I occupies the 36 bytes at 36 I.
inline constexpr Field CRITERION{"CRITERION", 36, 6, CRITERIA * LIMITS, 6};
inline constexpr Field FIELDS[] = {CRITERION};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
inline constexpr Layout LAYOUT_2{FILE_NAME_2, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
constexpr std::size_t element(std::size_t criterion, std::size_t limit) { return (criterion - 1) * LIMITS + limit; }
// An upper limit of "20000" stands for an open upper end.
inline constexpr std::string_view OPEN_END = "20000";
}  // namespace hantei

namespace tokutei_h {
inline constexpr std::string_view FILE_NAME = "TOKUTEI_H";
inline constexpr std::size_t RECORD_LENGTH = 2046;
// Field S (1 to 60) is 20 bytes at 20 S; fields 1 to 25 carry the criteria below.
inline constexpr Field CRITERION_FIELD{"CRITERION_FIELD", 20, 20, 60, 20};
inline constexpr Field FIELDS[] = {CRITERION_FIELD};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
enum Criterion : std::size_t {
    JUDGE_WAIST_M = 1, JUDGE_WAIST_F, JUDGE_GLUCOSE, JUDGE_HBA1C, JUDGE_TG, JUDGE_HDL, JUDGE_SYSTOLIC,
    JUDGE_DIASTOLIC, GUIDE_WAIST_M, GUIDE_WAIST_F, GUIDE_BMI_M, GUIDE_BMI_F, GUIDE_GLUCOSE, GUIDE_HBA1C,
    GUIDE_TG, GUIDE_HDL, GUIDE_SYSTOLIC, GUIDE_DIASTOLIC, JUDGE_MEDICATION, GUIDE_MEDICATION,
    GUIDE_AGE_RULE, JUDGE_BMI_M, JUDGE_BMI_F, JUDGE_SKIP_MISSING, GUIDE_SKIP_MISSING,
};
// A limit that can be switched off is off when it is empty or this text.
inline constexpr std::string_view OFF = "*";
}  // namespace tokutei_h

}  // namespace qv
// clang-format on
