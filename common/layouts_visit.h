// The tables of this file are laid out by hand, a row a line.
// clang-format off
#pragma once
// The visit record file DATA and its companion files. Record n of every one of them belongs to
// visit n; every program that touches them uses these tables, so no program lays out a visit itself.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/layout.h"

namespace qv {

// ---- DATA: 2000 bytes a visit -------------------------------------------------------------------
namespace data_file {
inline constexpr std::string_view FILE_NAME = "DATA";
inline constexpr std::size_t RECORD_LENGTH = 2000;

// Result items and visit-chain entries alternate: ITEM_VALUE(1) at 14, VISIT_LINK(1) at 21, ...
inline constexpr Field ITEM_VALUE{"ITEM_VALUE", 14, 7, 100, 14};
inline constexpr Field VISIT_LINK{"VISIT_LINK", 21, 7, 100, 14};
inline constexpr Field PATIENT_ID{"PATIENT_ID", 1420, 10};
inline constexpr Field KANJI_NAME_1{"KANJI_NAME_1", 1430, 20};
inline constexpr Field KANA_NAME_1{"KANA_NAME_1", 1450, 20};
inline constexpr Field SEX{"SEX", 1470, 4};
inline constexpr Field BIRTH_DATE{"BIRTH_DATE", 1474, 15};
inline constexpr Field AGE{"AGE", 1489, 7};
inline constexpr Field HEIGHT{"HEIGHT", 1496, 7};
inline constexpr Field WEIGHT{"WEIGHT", 1503, 7};
inline constexpr Field BMI{"BMI", 1510, 7};
inline constexpr Field SEL_COMBO4{"SEL_COMBO4", 1517, 7};
inline constexpr Field SEL_COMBO5{"SEL_COMBO5", 1524, 7};
inline constexpr Field REQUESTER_INDEX{"REQUESTER_INDEX", 1531, 7};
inline constexpr Field CHECKUP_INDEX{"CHECKUP_INDEX", 1538, 7};
inline constexpr Field SEL_COMBO8{"SEL_COMBO8", 1545, 7};
inline constexpr Field SEL_COMBO9{"SEL_COMBO9", 1552, 7};
inline constexpr Field SEL_COMBO10{"SEL_COMBO10", 1559, 7};
inline constexpr Field SEL_COMBO11{"SEL_COMBO11", 1566, 7};
inline constexpr Field SEL_COMBO12{"SEL_COMBO12", 1573, 7};
inline constexpr Field SEL_COMBO13{"SEL_COMBO13", 1580, 7};
inline constexpr Field SEL_COMBO14{"SEL_COMBO14", 1587, 7};
inline constexpr Field SEL_COMBO15{"SEL_COMBO15", 1594, 7};
inline constexpr Field EXAM_DATE{"EXAM_DATE", 1601, 15};
inline constexpr Field REMARKS{"REMARKS", 1616, 200};
inline constexpr Field URINE_SG{"URINE_SG", 1816, 7};
inline constexpr Field ECG_GRADE{"ECG_GRADE", 1823, 7};

inline constexpr Field FIELDS[] = {
    ITEM_VALUE,  VISIT_LINK,  PATIENT_ID,  KANJI_NAME_1, KANA_NAME_1, SEX,         BIRTH_DATE,
    AGE,         HEIGHT,      WEIGHT,      BMI,          SEL_COMBO4,  SEL_COMBO5,  REQUESTER_INDEX,
    CHECKUP_INDEX, SEL_COMBO8, SEL_COMBO9, SEL_COMBO10,  SEL_COMBO11, SEL_COMBO12, SEL_COMBO13,
    SEL_COMBO14, SEL_COMBO15, EXAM_DATE,   REMARKS,      URINE_SG,    ECG_GRADE,
};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());

// The option-list code fields of COMBO4 to COMBO15 of the data-entry form, by combo number.
const Field& choice_field(int combo);

// REMARKS holds three lines of 63 bytes, each followed by "," (the last by nine blanks).
inline constexpr std::size_t REMARK_WIDTH = 63;
std::string remarks_text(std::string_view line1, std::string_view line2, std::string_view line3);
// Remark line k (1 to 3) of a REMARKS text as stored, trailing blanks kept.
std::string remark_line(std::string_view remarks, int k);
}  // namespace data_file

// A deleted visit keeps its record, with "del" at the start of its trimmed kana name.
inline constexpr std::string_view DELETED_MARK = "del";
bool is_deleted_visit(const RecordView& data_record);

// ---- TUKETA, TUKETA_2, TUKE_2021: one shape, 2010 bytes ----------------------------------------
namespace companion {
inline constexpr std::size_t RECORD_LENGTH = 2010;
inline constexpr Field SLOT{"SLOT", 10, 10, 100, 10};
inline constexpr Field COMMENT_LINE{"COMMENT_LINE", 1040, 40, 21, 40};
inline constexpr Field TEXT_1{"TEXT_1", 1880, 20};
inline constexpr Field TEXT_2{"TEXT_2", 1900, 20};
inline constexpr Field TEXT_3{"TEXT_3", 1920, 20};
inline constexpr Field TEXT_4{"TEXT_4", 1940, 20};
inline constexpr Field TEXT_5{"TEXT_5", 1960, 20};
// TEXT_1 to TEXT_5 by number.
const Field& text_field(int k);
// The slot J as a field of its own, under the name the file gives it.
constexpr Field slot(std::string_view name, std::size_t j) { return Field{name, SLOT.offset_of(j), SLOT.width}; }
}  // namespace companion

namespace tuketa {
inline constexpr std::string_view FILE_NAME = "TUKETA";
inline constexpr Field CHART_ID = companion::slot("CHART_ID", 98);
inline constexpr Field PRINT_STATUS = companion::slot("PRINT_STATUS", 99);
inline constexpr Field REPORTED_B4 = companion::slot("REPORTED_B4", 100);
inline constexpr Field FIELDS[] = {companion::SLOT,   companion::COMMENT_LINE, companion::TEXT_1,
                                   companion::TEXT_2, companion::TEXT_3,       companion::TEXT_4,
                                   companion::TEXT_5, CHART_ID,                PRINT_STATUS,
                                   REPORTED_B4};
inline constexpr Layout LAYOUT{FILE_NAME, companion::RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace tuketa

namespace tuketa_2 {
inline constexpr std::string_view FILE_NAME = "TUKETA_2";
inline constexpr Field REPORTED_A4 = companion::slot("REPORTED_A4", 97);
inline constexpr Field BIRTH_YEAR_WESTERN = companion::slot("BIRTH_YEAR_WESTERN", 100);
inline constexpr Field FIELDS[] = {companion::SLOT,   companion::COMMENT_LINE, companion::TEXT_1,
                                   companion::TEXT_2, companion::TEXT_3,       companion::TEXT_4,
                                   companion::TEXT_5, REPORTED_A4,             BIRTH_YEAR_WESTERN};
inline constexpr Layout LAYOUT{FILE_NAME, companion::RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace tuketa_2

namespace tuke_2021 {
inline constexpr std::string_view FILE_NAME = "TUKE_2021";
inline constexpr Field KANJI_NAME_2 = companion::slot("KANJI_NAME_2", 28);
inline constexpr Field KANA_NAME_2 = companion::slot("KANA_NAME_2", 29);
inline constexpr Field SALT_REPORTED = companion::slot("SALT_REPORTED", 30);
inline constexpr Field FIELDS[] = {companion::SLOT,   companion::COMMENT_LINE, companion::TEXT_1,
                                   companion::TEXT_2, companion::TEXT_3,       companion::TEXT_4,
                                   companion::TEXT_5, KANJI_NAME_2,            KANA_NAME_2,
                                   SALT_REPORTED};
inline constexpr Layout LAYOUT{FILE_NAME, companion::RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace tuke_2021

// ---- KENS: 2040 bytes ---------------------------------------------------------------------------
namespace kens {
inline constexpr std::string_view FILE_NAME = "KENS";
inline constexpr std::size_t RECORD_LENGTH = 2040;
inline constexpr Field KENS_TEXT{"KENS_TEXT", 0, 50, 14, 50};
inline constexpr Field MEAL_TIMING{"MEAL_TIMING", KENS_TEXT.offset_of(3), 50};
inline constexpr Field KENS_CODE{"KENS_CODE", 700, 2, 25, 2};
inline constexpr Field KENS_VALUE{"KENS_VALUE", 750, 6, 21, 6};
inline constexpr Field KENS_TEXT_15{"KENS_TEXT_15", 876, 15};
inline constexpr Field KENS_NOTE30{"KENS_NOTE30", 971, 30};
// The examinee header and the judgement of the comprehensive sheet, as the entry program stores them.
inline constexpr Field KENS_AREA_CODE{"KENS_AREA_CODE", 1001, 20};
inline constexpr Field KENS_ID{"KENS_ID", 1021, 10};
inline constexpr Field KENS_BIRTH_TEXT{"KENS_BIRTH_TEXT", 1031, 15};
inline constexpr Field KENS_AGE{"KENS_AGE", 1046, 5};
inline constexpr Field KENS_SEX{"KENS_SEX", 1051, 5};
inline constexpr Field KENS_PHONE{"KENS_PHONE", 1061, 15};
inline constexpr Field KENS_INSTRUCTION{"KENS_INSTRUCTION", 1076, 600};
inline constexpr Field KENS_GUIDANCE{"KENS_GUIDANCE", 1881, 15, 5, 15};
inline constexpr Field OVERALL_JUDGEMENT{"OVERALL_JUDGEMENT", 1971, 5};
// The fields that programs outside the system fill; those no program here reads named by their offset.
inline constexpr Field FIELDS[] = {
    KENS_TEXT, MEAL_TIMING, KENS_CODE, KENS_VALUE, KENS_TEXT_15,
    {"KENS_AT_891", 891, 50}, {"KENS_AT_941", 941, 30}, KENS_NOTE30,
    KENS_AREA_CODE, KENS_ID, KENS_BIRTH_TEXT,
    KENS_AGE, KENS_SEX, {"KENS_AT_1056", 1056, 5},
    KENS_PHONE, KENS_INSTRUCTION, {"KENS_AT_1676", 1676, 20},
    {"KENS_AT_1696", 1696, 20}, {"KENS_AT_1716", 1716, 20}, KENS_GUIDANCE,
    {"KENS_AT_1956", 1956, 2}, {"KENS_AT_1958", 1958, 2},
    {"KENS_AT_1960", 1960, 2}, {"KENS_AT_1962", 1962, 2}, {"KENS_AT_1964", 1964, 2},
    {"KENS_AT_1966", 1966, 5}, OVERALL_JUDGEMENT, {"KENS_AT_1976", 1976, 5},
    {"KENS_AT_1981", 1981, 10}, {"KENS_AT_1991", 1991, 2},
};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace kens

// ---- KAIGO_DAT: 2000 bytes ----------------------------------------------------------------------
namespace kaigo_dat {
inline constexpr std::string_view FILE_NAME = "KAIGO_DAT";
inline constexpr std::size_t RECORD_LENGTH = 2000;
// ANSWER(70) shares bytes 140 and 141 with KAIGO_TEXT_140, as the file has always had it.
inline constexpr Field ANSWER{"ANSWER", 2, 2, 70, 2};
inline constexpr Field KAIGO_TEXT_140{"KAIGO_TEXT_140", 140, 100};
inline constexpr Field KAIGO_NOTE50{"KAIGO_NOTE50", 330, 50};
inline constexpr Field KAIGO_LINE{"KAIGO_LINE", 930, 60, 6, 60};
inline constexpr Field FIELDS[] = {
    ANSWER, KAIGO_TEXT_140,
    {"KAIGO_AT_240", 240, 10}, {"KAIGO_AT_250", 250, 20}, {"KAIGO_AT_270", 270, 10},
    {"KAIGO_AT_280", 280, 10}, {"KAIGO_AT_290", 290, 10}, {"KAIGO_AT_300", 300, 10},
    {"KAIGO_AT_310", 310, 20}, KAIGO_NOTE50, {"KAIGO_AT_380", 380, 100},
    {"KAIGO_AT_480", 480, 10}, {"KAIGO_AT_490", 490, 10}, {"KAIGO_AT_500", 500, 10},
    {"KAIGO_AT_510", 510, 10}, {"KAIGO_AT_520", 520, 10}, {"KAIGO_AT_530", 530, 100},
    {"KAIGO_AT_630", 630, 300}, KAIGO_LINE, {"KAIGO_AT_1290", 1290, 5},
};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace kaigo_dat

// ---- SAIKEN_MK.DA: 404 bytes, the re-test marks of visit n in record n ----------------------------
namespace saiken_mk {
inline constexpr std::string_view FILE_NAME = "SAIKEN_MK.DA";
inline constexpr std::size_t RECORD_LENGTH = 404;
inline constexpr std::size_t MARK_COUNT = 200;
// Mark k at byte 2k; a mark is set when its number is above 0.
inline constexpr Field RETEST_MARK{"RETEST_MARK", 2, 2, MARK_COUNT, 2};
inline constexpr Field FIELDS[] = {RETEST_MARK};
inline constexpr Layout LAYOUT{FILE_NAME, RECORD_LENGTH, FIELDS};
static_assert(LAYOUT.valid());
}  // namespace saiken_mk

// ---- Result items 1 to 300 ----------------------------------------------------------------------
// Items 1-100 are DATA ITEM_VALUE(n), 101-200 TUKETA SLOT(n - 100), 201-300 TUKETA_2 SLOT(n - 200).
struct ItemPlace {
    const Layout* layout;
    const Field* field;
    std::size_t index;
};
// Throws RuntimeError (code 9) for an item outside 1..300.
ItemPlace item_place(int item);

// ---- WBCC\WBCC_n: the per-visit line of 60 values ----------------------------------------------
namespace wbcc {
inline constexpr std::string_view FOLDER = "WBCC";
inline constexpr std::size_t VALUE_COUNT = 60;
// Added item k (1 to 7) of a visit is value 18 + k.
inline constexpr int ADDED_ITEM_BASE = 18;
// "WBCC\WBCC_n" below the data folder; n is a record number (from 1), never stored text.
std::string relative_path(long record);
// The 60 values of a visit's file (a missing value empty); RuntimeError (53) when the file is missing.
std::vector<std::string> read_values(const std::filesystem::path& path);
// The file's bytes: one line, every value between double quotes, separated by commas, ended by CR LF;
// the list is padded with empty values or cut to 60.
std::string file_bytes(std::vector<std::string> values);
// Rewrites the file whole with these bytes.
void write_values(const std::filesystem::path& path, std::vector<std::string> values);
// An added item's value as readers take it: every "%", "L" and "H" dropped, blanks trimmed.
std::string added_item_value(std::string_view stored);
}  // namespace wbcc

}  // namespace qv
// clang-format on
