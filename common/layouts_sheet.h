#pragma once
// The files of the sheet programs in the data folder: the chosen check-ups, the default texts printed on
// the sheets, the row switches of a sheet's result rows, and the lists and texts that only they read.
#include <cstddef>
#include <string_view>

#include "common/layout.h"
#include "common/settings_files.h"

namespace qv {

// The chosen check-ups: six 10-byte fields, the list positions of the six check-up lists as decimal
// text (0 or -1: none).
namespace checkup_choice {
inline constexpr std::size_t CHOICES = 6;
inline constexpr Field CHECKUP_CHOICE{"CHECKUP_CHOICE", 0, 10, CHOICES, 10};
inline constexpr Field FIELDS[] = {CHECKUP_CHOICE};
inline constexpr Layout KENSIN_JIG{"KENSIN_JIG", DEFAULT_RECORD_LENGTH, FIELDS};
static_assert(KENSIN_JIG.valid());
// The specific sheet's.
inline constexpr Layout KENSIN_TOK{"KENSIN_TOK", DEFAULT_RECORD_LENGTH, FIELDS};
}  // namespace checkup_choice

// The default texts of the workplace sheet, written whole (the bytes between the fields are zero bytes).
namespace dantaimei_5 {
inline constexpr std::string_view FILE_NAME = "DANTAIMEI_5";
inline constexpr std::size_t RECORD_LENGTH = 2000;
inline constexpr Field DEFAULT_GROUP_NAME{"DEFAULT_GROUP_NAME", 0, 100};
inline constexpr Field DEFAULT_TITLE{"DEFAULT_TITLE", 100, 100};
inline constexpr Field DEFAULT_DOCTOR_NAME{"DEFAULT_DOCTOR_NAME", 200, 100};
inline constexpr Field DEFAULT_INSTITUTION{"DEFAULT_INSTITUTION", 300, 300};
inline constexpr Field DEFAULT_ADDRESS{"DEFAULT_ADDRESS", 600, 300};
inline constexpr Field DEFAULT_GROUP_SHORT{"DEFAULT_GROUP_SHORT", 1500, 300};
inline constexpr Field FIELDS[] = {DEFAULT_GROUP_NAME,  DEFAULT_TITLE,   DEFAULT_DOCTOR_NAME,
                                   DEFAULT_INSTITUTION, DEFAULT_ADDRESS, DEFAULT_GROUP_SHORT};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace dantaimei_5

// The specific sheet's default texts: the first five fields of the workplace sheet's, nothing after 900.
namespace dantaimei_4 {
inline constexpr std::string_view FILE_NAME = "DANTAIMEI_4";
inline constexpr Field FIELDS[] = {dantaimei_5::DEFAULT_GROUP_NAME, dantaimei_5::DEFAULT_TITLE,
                                   dantaimei_5::DEFAULT_DOCTOR_NAME, dantaimei_5::DEFAULT_INSTITUTION,
                                   dantaimei_5::DEFAULT_ADDRESS};
inline constexpr Layout LAYOUT{FILE_NAME, dantaimei_5::RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace dantaimei_4

// The comprehensive sheet's default texts: the institution name in KIKANMEI_1 and the default address in
// DANTAIMEI (whose first three fields the sheet keeps as stored).
namespace kikanmei_1 {
inline constexpr std::string_view FILE_NAME = "KIKANMEI_1";
inline constexpr std::size_t RECORD_LENGTH = 1000;
inline constexpr Field INSTITUTION_NAME{"INSTITUTION_NAME", 0, 300};
inline constexpr Field FIELDS[] = {INSTITUTION_NAME};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace kikanmei_1

namespace dantaimei {
inline constexpr std::string_view FILE_NAME = "DANTAIMEI";
inline constexpr std::size_t RECORD_LENGTH = 1000;
inline constexpr Field GROUP_FIELD_1{"GROUP_FIELD_1", 0, 100};
inline constexpr Field GROUP_FIELD_2{"GROUP_FIELD_2", 100, 100};
inline constexpr Field GROUP_FIELD_3{"GROUP_FIELD_3", 200, 300};
inline constexpr Field DEFAULT_ADDRESS{"DEFAULT_ADDRESS", 500, 300};
inline constexpr Field FIELDS[] = {GROUP_FIELD_1, GROUP_FIELD_2, GROUP_FIELD_3, DEFAULT_ADDRESS};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace dantaimei

// SIDO: the 25 lifestyle-guidance texts of the comprehensive sheet, 30 bytes each from byte 30 of record 1.
namespace sido {
inline constexpr std::string_view FILE_NAME = "SIDO";
inline constexpr std::size_t RECORD_LENGTH = 2000;
inline constexpr std::size_t TEXTS = 25;
inline constexpr Field GUIDANCE_TEXT{"GUIDANCE_TEXT", 30, 30, TEXTS, 30};
inline constexpr Field FIELDS[] = {GUIDANCE_TEXT};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace sido

// HBS_CHE: how the comprehensive sheet grades the hepatitis B antigen ("0": without the carrier list).
namespace hbs_che {
inline constexpr std::string_view FILE_NAME = "HBS_CHE";
inline constexpr std::size_t RECORD_LENGTH = 200;
inline constexpr Field HBS_CHECK_OPTION{"HBS_CHECK_OPTION", 0, 10};
inline constexpr Field FIELDS[] = {HBS_CHECK_OPTION};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace hbs_che

// B_KAN_HANTEI: the hepatitis B carrier list, one examinee a record, written outside this system; the
// sheet reads the name and the date "YYYY/MM/DD" of each.
namespace b_kan_hantei {
inline constexpr std::string_view FILE_NAME = "B_KAN_HANTEI";
inline constexpr std::size_t RECORD_LENGTH = 2000;
inline constexpr Field CARRIER_NAME{"CARRIER_NAME", 10, 20};
inline constexpr Field CARRIER_DATE{"CARRIER_DATE", 30, 20};
inline constexpr Field FIELDS[] = {CARRIER_NAME, CARRIER_DATE};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace b_kan_hantei

// The row switches of the workplace sheet: switch I (1 to 45) in bytes 3 I to 3 I + 2 of record 1.
namespace toku_ck_2 {
inline constexpr std::string_view FILE_NAME = "TOKU_CK_2";
inline constexpr std::size_t RECORD_LENGTH = 1000;
inline constexpr std::size_t SWITCHES = 45;
inline constexpr Field ROW_SWITCH{"ROW_SWITCH", 3, 3, SWITCHES, 3};
inline constexpr Field FIELDS[] = {ROW_SWITCH};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
// The specific sheet's, laid out alike.
inline constexpr Layout TOKU_CK{"TOKU_CK", RECORD_LENGTH, FIELDS};
}  // namespace toku_ck_2

// INSATU_KAIGO: 20 bytes a visit (record n = visit n), written outside this system; the sheet
// programs' lists read past it.
namespace insatu_kaigo {
inline constexpr std::string_view FILE_NAME = "INSATU_KAIGO";
inline constexpr std::size_t RECORD_LENGTH = 20;
inline constexpr Field PRINT_CARE{"PRINT_CARE", 0, 10};
inline constexpr Field FIELDS[] = {PRINT_CARE};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace insatu_kaigo

// INSATU: 20 bytes a visit (record n = visit n), written outside this system: "1" when the visit's
// sheet may be printed.
namespace insatu {
inline constexpr std::string_view FILE_NAME = "INSATU";
inline constexpr std::size_t RECORD_LENGTH = 20;
inline constexpr Field PRINTABLE_FLAG{"PRINTABLE_FLAG", 0, 10};
inline constexpr Field FIELDS[] = {PRINTABLE_FLAG};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace insatu

// METABO_H: the nine limits of the metabolic-syndrome criteria as typed, in record 1: waist for men and
// for women, BMI, blood glucose, HbA1c, triglycerides, HDL cholesterol, systolic and diastolic pressure.
namespace metabo_h {
inline constexpr std::string_view FILE_NAME = "METABO_H";
inline constexpr std::size_t RECORD_LENGTH = 1000;
inline constexpr std::size_t LIMITS = 9;
inline constexpr Field LIMIT{"LIMIT", 0, 100, LIMITS, 100};
inline constexpr Field FIELDS[] = {LIMIT};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace metabo_h

}  // namespace qv
