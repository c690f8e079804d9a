#pragma once
// Which field of a visit record feeds which per-visit array: the one table that the loading reads and
// the registration writes back, so that a field is never loaded from one place and stored to another.
#include "common/layouts_visit.h"
#include "labedit/entry_state.h"

#include <array>
#include <string_view>

namespace qv::labedit {

struct VisitField {
    const Field* field;
    PerVisit EntryState::*column;
};

// The header fields of DATA, trimmed both ways (the option-list codes and REMARKS go apart).
inline constexpr VisitField kDataHeader[] = {
    {&data_file::KANJI_NAME_1, &EntryState::VISIT_NAME_KANJI},
    {&data_file::KANA_NAME_1, &EntryState::VISIT_NAME_KANA},
    {&data_file::SEX, &EntryState::VISIT_SEX},
    {&data_file::BIRTH_DATE, &EntryState::VISIT_BIRTH_DATE},
    {&data_file::AGE, &EntryState::VISIT_AGE},
    {&data_file::EXAM_DATE, &EntryState::VISIT_EXAM_DATE},
    {&data_file::HEIGHT, &EntryState::VISIT_HEIGHT},
    {&data_file::WEIGHT, &EntryState::VISIT_WEIGHT},
    {&data_file::BMI, &EntryState::VISIT_BMI},
    {&data_file::URINE_SG, &EntryState::VISIT_URINE_SG},
    {&data_file::ECG_GRADE, &EntryState::VISIT_ECG_GRADE},
};

// TEXT_1 to TEXT_5 of TUKETA (file 1: the urine crystal texts) and of TUKETA_2 (file 2: the two urine
// salts texts, then the three Gram stain texts).
inline PerVisit& companion_text(EntryState& st, int file, int text) {
    const auto k = static_cast<std::size_t>(text);
    if (file == 1) return st.VISIT_CRYSTAL[k];
    return text <= 2 ? st.VISIT_SALT[k] : st.VISIT_GRAM[k - 2];
}

}  // namespace qv::labedit
