#pragma once
// The questionnaire lines of the check-up sheets: the past-history lines (a disease and its state) and
// the subjective-symptom texts, chosen from a visit's answers. The sheets place them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv::questionnaire {

// A visit's answers as stored, each table indexed from 1 (entry 0 unused).
struct Answers {
    std::span<const std::string> kaigo_answers;  // KAIGO_DAT ANSWER(1..70)
    std::span<const std::string> toku_flags;     // TOKU TOKU_FLAG(1..100)
    std::span<const std::string> kens_codes;     // KENS KENS_CODE(1..25)
    std::span<const std::string> note_b;         // SIND2 NOTE_B(1..7)
    long date8 = 0;                              // the examination date as YYYYMMDD, 0 when blank
};

inline constexpr std::size_t kMaxLines = 14;

// The past-history lines in print order, at most 14: the disease's name and the word of its state
// ("高血圧治療中"), or three blanks for a disease marked with no state word. None when the answer that
// suppresses the past history is set. `tenth_disease` names the tenth disease of the list, whose name the
// sheets word differently.
std::vector<std::string> past_history_lines(const Answers& answers, std::string_view tenth_disease);

// The diseases that the answers declare (a state above 0), in the order of the past-history table: the
// disease's place in the table (0 to 47), its name (empty for the tenth, which each sheet words its own
// way) and its state code as a number. No answer suppresses them here.
struct DeclaredDisease {
    std::size_t index;
    std::string_view name;
    double state;
};
std::vector<DeclaredDisease> declared_diseases(const Answers& answers);

// The symptom texts in print order, at most 14; the date chooses between the two wordings of seven of
// them (the first from 2020-07-01). None when the no-symptoms mark is set.
struct SymptomLines {
    std::vector<std::string> texts;
    int marked = 0;           // marked symptoms met, the one that overflowed included
    int last_row = 0;         // the row (0 to 7) the last symptom met fell on, two to a row
    bool complete = false;    // the list was gone through to its end
    bool suppressed = false;  // the no-symptoms mark: no texts, and no line of other symptoms either
};
SymptomLines symptom_lines(const Answers& answers);

// The row of the other-symptoms line below the symptom texts: the first row after the texts, row 6 at the
// latest (where it stands over a text).
int other_symptoms_row(const SymptomLines& lines);

}  // namespace qv::questionnaire
