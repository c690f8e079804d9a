#pragma once
// labedit's module state: the variables and master tables that every window of the program shares.
// Tables keep the files' numbering: entry k is line k (or item k) and entry 0 is never filled, so
// that a code stored in a visit record indexes its table directly.
#include "common/list_row.h"
#include "common/result_marks.h"
#include "labedit/entry_state.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace qv::labedit {

// A string table with entries 0..Last; entry 0 stays blank.
template <std::size_t Last>
using Table = std::array<std::string, Last + 1>;

// One row of the examinee list: the text shown and the DATA record number of its visit.
using ExamineeRow = ListRow;

// Reference ranges, units and the option lists of the data-entry form (KIJUN.DA).
struct ReferenceMaster {
    static constexpr std::size_t kRanges = 900;
    static constexpr std::size_t kListEntries = 300;
    // The limits keep their numbers beside their texts: every result shown is tested against them.
    std::array<ReferenceLimit, kRanges + 1> REF_LOW_M, REF_HIGH_M, REF_LOW_F, REF_HIGH_F;
    Table<kRanges> REF_UNIT, COMBO4_ENTRIES;
    Table<kListEntries> COMBO5_ENTRIES, COMBO12_ENTRIES, COMBO13_ENTRIES, COMBO14_ENTRIES, COMBO15_ENTRIES;
    int COMBO4_COUNT = 0, COMBO5_COUNT = 0, COMBO12_COUNT = 0, COMBO13_COUNT = 0, COMBO14_COUNT = 0, COMBO15_COUNT = 0;
    // Captions of the lists COMBO12 to COMBO15.
    std::string KIJUN_V13, KIJUN_V14, KIJUN_V15, KIJUN_V16;
};

// The request master IRAI.DA: eleven parallel columns, stored as read.
struct RequestMaster {
    static constexpr std::size_t kEntries = 300;
    static constexpr std::size_t kColumns = 11;
    // MASTER_COL[c] is MASTER_COL<c>: 1 comment lines, 2 requesting sources, 3 check-up names, ...
    std::array<Table<kEntries>, kColumns + 1> MASTER_COL;
};

// The urine-sediment pick list C_KEI.da and the ECG finding texts EKG_LONG / EKG_SHORT.
struct PickMasters {
    static constexpr std::size_t kCkeiEntries = 500;
    static constexpr std::size_t kEcgEntries = 900;
    Table<kCkeiEntries> CKEI_COL1, CKEI_COL2, CKEI_COL3;
    int CKEI_COUNT = 0;
    Table<kEcgEntries> ECG_CODES, ECG_TEXTS, ECG_SHORT_CODES, ECG_SHORT_TEXTS;
    // Each ECG table has its own count, so a look-up never runs past the codes of its own file.
    int ECG_COUNT = 0;
    int ECG_SHORT_COUNT = 0;
};

// The one-record settings read at start-up.
struct SettingsValues {
    static constexpr std::size_t kExtraItems = 7;
    std::string ROW_LIMIT;  // the list count; its numeric value bounds the list builders
    std::string SALT_TARGET_1, SALT_TARGET_2;
    // Added items 1..7 (entry 0 unused).
    Table<kExtraItems> EXTRA_NAME, EXTRA_LABEL, EXTRA_LOW, EXTRA_HIGH;
};

struct LabeditState {
    // Start-up.
    std::string DATA_DRIVE;
    std::string EDIT_MODE;
    std::string MODE_CAPTION;
    std::string MODE_WORD;
    std::string NAME_SEARCH_NOTE;
    std::string CURRENT_ERA_NAME;
    std::string ERA_LETTER_R, ERA_LETTER_R_LOWER, ERA_LETTER_R_KANA;
    std::array<std::string, 5> HCV_JUDGEMENT_TEXT;
    std::array<std::string, 11> HCV_GROUND_TEXT;
    std::string LOCK_TEXT;
    // True once this process has written its mark into the lock record: only then does a failure
    // blank the record, which otherwise belongs to another labedit.
    bool LOCK_TAKEN = false;

    // Master tables and settings (filled once at start-up).
    ReferenceMaster reference;
    RequestMaster request;
    PickMasters picks;
    SettingsValues settings;

    // Examinee list.
    long LIST_START_COUNT = 0;
    std::string PAPER_CHOICE;
    static constexpr std::size_t kCommentEntries = 2000;
    Table<kCommentEntries> COMMENT_MASTER;
    // Rows of LIST1 in list order (row i at index i - 1), as the last list builder left them.
    std::vector<ExamineeRow> EXAMINEE_ROWS;
    int EXAMINEE_ROW_COUNT = 0;
    int PERSON_LIST_READY = 0;

    // Hand-over to the data-entry form.
    std::string CHOSEN_RECORD_TEXT;
    int NAV_DIRECTION = 0;
    long CURRENT_RECORD = 0;
    // The visit open in the data-entry form.
    EntryState entry;
};

}  // namespace qv::labedit
