#pragma once
// The visit open in the data-entry form: the result table and the per-visit arrays of visit columns 1 to
// 4 (4 the visit being entered, 1 to 3 its three earlier visits, oldest first), the report comment slots
// and the scalars that the registration writes back. Index 0 of every array is unused, so that a column,
// an item or a slot number indexes it directly.
#include "common/visit_columns.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qv::labedit {

inline constexpr int kColumns = kVisitColumns;
inline constexpr int kCurrent = 4;
inline constexpr int kItems = kVisitItems;
inline constexpr int kCommentSlots = 21;
inline constexpr int kAddedItems = 7;

// The result table and the per-visit arrays that the visit files give are the VisitColumns; the rest
// is the form's own.
struct EntryState : VisitColumns {
    // EXTRA_ITEM[k][column], k = 1..7: the added items, right-aligned in 10.
    std::array<PerVisit, kAddedItems + 1> EXTRA_ITEM;

    std::array<std::string, kCommentSlots + 1> COMMENT_SLOTS_A, COMMENT_SLOTS_B;
    // VISIT_COMMENTS[column][slot]: TUKETA's comment lines of each column.
    std::array<std::array<std::string, kCommentSlots + 1>, kColumns + 1> VISIT_COMMENTS;
    // The DATA record numbers of the columns ("0": no visit; empty: nothing loaded).
    std::array<std::string, kColumns + 1> VREC;

    std::string EXAMINEE_ID;
    std::string BIRTH_YEAR_WESTERN;
    std::string CHECKUP_YEAR_TEXT;
    std::string KENS_TEXT_15;
    std::string MEAL_TIMING;
    std::string EXAM_DATE_CURRENT, EXAM_DATE_BACKUP;
    std::string ALP_NOTE_FLAG;
    std::string LIPID_EDIT_FLAG;
    int PICK_LIST_MODE = 0;
    // The pick-target flags: the row that the pick list COMBO3 serves (a crystal or Gram-stain number, or 1),
    // 0 for none. A row's focus handler sets its own; a change of the row's text clears it.
    std::int16_t PICK_CRYSTAL = 0;
    std::int16_t PICK_GRAM_STAIN = 0;
    std::int16_t PICK_GRAM_MATERIAL = 0;
    std::int16_t PICK_HCV_JUDGEMENT = 0;
    std::int16_t PICK_HCV_GROUNDS = 0;
    std::int16_t PICK_STOOL_STATE = 0;
    std::int16_t PICK_STOOL_COLOUR = 0;
    std::int16_t PICK_STAIN = 0;
    std::int16_t PICK_SALT = 0;
    std::int16_t PICK_OTHER_SEDIMENT = 0;
    std::int16_t PICK_SED_RBC = 0;
    std::int16_t PICK_SED_WBC = 0;
    std::int16_t PICK_SED_SQUAMOUS = 0;
    std::int16_t PICK_SED_SMALL_ROUND = 0;
    std::int16_t PICK_SED_ROUND_TRANSITIONAL = 0;
    std::int16_t PICK_SED_OTHER_TRANSITIONAL = 0;
    std::int16_t PICK_SED_HYALINE_CAST = 0;
    std::int16_t PICK_SED_GRANULAR_CAST = 0;
    std::int16_t PICK_SED_CELLULAR_CAST = 0;
    std::int16_t PICK_SED_WAXY_CAST = 0;
    std::int16_t PICK_SED_WBC_CAST = 0;
    int GRID_PAGE = 0;
    int FORM4_LOAD_COUNT = 0;

    // The report marks as they were loaded: a mark that the form did not change is written back as the
    // record holds it when registering, so that a report printed meanwhile elsewhere stays marked.
    std::string loaded_reported_b4, loaded_reported_a4;
    // The print plan as last read or written: the form shows it, never a click the record did not take.
    std::string stored_plan;
    // True once the visit of column 4 was read whole; a visit whose loading failed is never registered,
    // which would write blanks over its stored results.
    bool loaded = false;
    // The added items of column 4 could not be read from a WBCC file that is there: the registration leaves
    // that file as it is, rather than write the empty items over what it holds.
    bool added_items_unread = false;
};

}  // namespace qv::labedit
