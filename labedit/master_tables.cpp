/*
 * Copies the settings and text masters from the lab folder into the module's shared state, and
 * builds the entries of two search lists from it. Text masters are cut to the lines that fit and
 * stored from index 1, so line k of a file is entry k of its table. A missing file is mostly no
 * error: the reader returns and the values stay as they were, or are emptied where a reader does
 * so itself. The readers do not depend on each other, but the search entries come from the request
 * master and must be built after it is read.
 */
#include "labedit/master_tables.h"

#include "common/data_path.h"
#include "common/masters.h"
#include "common/result_rules.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"

#include <optional>

namespace qv::labedit {

namespace {

// The lines of a text master that fit its tables; nothing when the file is missing. A longer file
// keeps the lines that fit rather than stopping the program.
std::optional<std::vector<MasterLine>> master_lines(const LabeditContext& cx, const MasterFormat& format) {
    const auto path = find_existing(cx.labfile(format.name));
    if (!path) return std::nullopt;
    std::vector<MasterLine> lines = read_master(*path, format);
    if (lines.size() > format.max_lines) lines.resize(format.max_lines);
    return lines;
}

// Returns a reference into the line, valid only as long as the line itself; callers copy the value
// or trim it into a new string.
const std::string& value_of(const MasterLine& line, std::size_t k) { return value(line, k); }

}  // namespace

void read_list_count(LabeditContext& cx) { cx.s.settings.ROW_LIMIT = cx.env.read_setting(settings::LABEDIT_KENSUU); }

void read_salt_targets(LabeditContext& cx) {
    const auto record = read_first_record(cx.labfile(vorer_mokuhyo::FILE_NAME), vorer_mokuhyo::LAYOUT);
    // Without a first record both targets keep their earlier values; they are set together or not
    // at all.
    if (!record) return;
    cx.s.settings.SALT_TARGET_1 = record->get(vorer_mokuhyo::SALT_TARGET_1);
    cx.s.settings.SALT_TARGET_2 = record->get(vorer_mokuhyo::SALT_TARGET_2);
}

void read_pick_list(LabeditContext& cx) {
    PickMasters& p = cx.s.picks;
    const auto lines = master_lines(cx, c_kei_da::FORMAT);
    if (!lines) {
        // Only the count is reset. Old entries stay in the columns, here and beyond the end of a
        // shorter file, so CKEI_COUNT decides which entries are valid.
        p.CKEI_COUNT = 0;
        return;
    }
    for (std::size_t k = 1; k <= lines->size(); ++k) {
        // The tables count from 1 and the vector from 0.
        const MasterLine& line = (*lines)[k - 1];
        p.CKEI_COL1[k] = trimmed(value_of(line, 1));
        p.CKEI_COL2[k] = trimmed(value_of(line, 2));
        p.CKEI_COL3[k] = trimmed(value_of(line, 3));
    }
    p.CKEI_COUNT = static_cast<int>(lines->size());
}

void read_added_item_names(LabeditContext& cx) {
    SettingsValues& s = cx.s.settings;
    if (const auto path = find_existing(cx.labfile(zou_tuketa::FILE_NAME))) {
        if (const auto record = read_first_record(*path, zou_tuketa::LAYOUT)) {
            for (std::size_t n = 1; n <= SettingsValues::kExtraItems; ++n)
                s.EXTRA_NAME[n] = record->get(zou_tuketa::EXTRA_NAME, n);
        }
    }
    // Runs even when the file or its record is missing, so that every added item has a label: a
    // placeholder made from its number where the name is empty. The name is cut to 13 before it is
    // trimmed, so leading blanks use up part of the 13.
    for (std::size_t n = 1; n <= SettingsValues::kExtraItems; ++n) {
        s.EXTRA_LABEL[n] = s.EXTRA_NAME[n].empty() ? added_item_placeholder(static_cast<int>(n))
                                                   : trimmed(sjis_left(s.EXTRA_NAME[n], 13));
    }
}

void read_added_item_limits(LabeditContext& cx) {
    SettingsValues& s = cx.s.settings;
    const auto path = find_existing(cx.labfile(zou_tuke_kijun::FILE_NAME));
    if (!path) return;
    const auto record = read_first_record(*path, zou_tuke_kijun::LAYOUT);
    if (!record) return;
    // Both limits of an item come from the same record, so a low limit is never paired with a high
    // one from an earlier read.
    for (std::size_t n = 1; n <= SettingsValues::kExtraItems; ++n) {
        s.EXTRA_LOW[n] = record->get(zou_tuke_kijun::EXTRA_LOW, n);
        s.EXTRA_HIGH[n] = record->get(zou_tuke_kijun::EXTRA_HIGH, n);
    }
}

void read_ecg_masters(LabeditContext& cx) {
    PickMasters& p = cx.s.picks;
    // Pointers into the module's own tables, so that one loop fills the long and the short ECG
    // master alike.
    struct EcgTable {
        const MasterFormat* format;
        Table<PickMasters::kEcgEntries>* codes;
        Table<PickMasters::kEcgEntries>* texts;
        int* count;
    };
    const EcgTable tables[] = {
        {&ekg::EKG_LONG, &p.ECG_CODES, &p.ECG_TEXTS, &p.ECG_COUNT},
        {&ekg::EKG_SHORT, &p.ECG_SHORT_CODES, &p.ECG_SHORT_TEXTS, &p.ECG_SHORT_COUNT},
    };
    for (const EcgTable& t : tables) {
        // Emptied before the file is looked for, so neither a missing nor a shorter file leaves
        // old codes or texts behind.
        t.codes->fill({});
        t.texts->fill({});
        const auto path = find_existing(cx.labfile(t.format->name));
        // Goes on to the next table: the short master is read even when the long one is missing.
        if (!path) continue;
        std::vector<EcgEntry> entries = ecg_entries(read_master(*path, *t.format));
        // The limit is applied to the entries made from the lines, not to the lines themselves,
        // which is why master_lines is not used here.
        if (entries.size() > t.format->max_lines) entries.resize(t.format->max_lines);
        for (std::size_t k = 1; k <= entries.size(); ++k) {
            (*t.codes)[k] = entries[k - 1].code;
            (*t.texts)[k] = entries[k - 1].text;
        }
        *t.count = static_cast<int>(entries.size());
    }
}

void read_reference_master(LabeditContext& cx) {
    using namespace kijun_da;
    ReferenceMaster& m = cx.s.reference;
    const auto lines = master_lines(cx, FORMAT);
    if (!lines) return;
    // One column of the master that feeds a list, with the table and the count it fills.
    struct ListColumn {
        Value value;
        std::string* entries;  // entry 0 of the table
        int* count;
    };
    const ListColumn lists[] = {
        {AREA_NAME, m.COMBO4_ENTRIES.data(), &m.COMBO4_COUNT},
        {KIJUN_V8, m.COMBO5_ENTRIES.data(), &m.COMBO5_COUNT},
        {KIJUN_V9, m.COMBO12_ENTRIES.data(), &m.COMBO12_COUNT},
        {KIJUN_V10, m.COMBO13_ENTRIES.data(), &m.COMBO13_COUNT},
        {KIJUN_V11, m.COMBO14_ENTRIES.data(), &m.COMBO14_COUNT},
        {KIJUN_V12, m.COMBO15_ENTRIES.data(), &m.COMBO15_COUNT},
    };
    // Reset only once the file has been found, because the loop below counts upwards; a missing
    // file leaves lists and counts as they were.
    for (const ListColumn& list : lists) *list.count = 0;
    std::string* captions[] = {&m.KIJUN_V13, &m.KIJUN_V14, &m.KIJUN_V15, &m.KIJUN_V16};
    for (std::size_t k = 1; k <= lines->size(); ++k) {
        const MasterLine& line = (*lines)[k - 1];
        m.REF_LOW_M[k] = trimmed(value_of(line, LOW_MALE));
        m.REF_HIGH_M[k] = trimmed(value_of(line, HIGH_MALE));
        m.REF_LOW_F[k] = trimmed(value_of(line, LOW_FEMALE));
        m.REF_HIGH_F[k] = trimmed(value_of(line, HIGH_FEMALE));
        m.REF_UNIT[k] = trimmed(value_of(line, UNIT));
        for (const ListColumn& list : lists) {
            list.entries[k] = trimmed(value_of(line, list.value));
            // Counts filled cells, so it equals the last used position only in a column without
            // gaps: cells 1 to 5 filled and the rest blank give 5.
            if (!list.entries[k].empty()) ++*list.count;
        }
        // The captions come from the last line that has them: the blank line that the menu appends
        // to the master must not blank them.
        bool has_captions = false;
        // Relies on KIJUN_V13 to KIJUN_V16 being consecutive columns, in the order of the captions
        // array.
        for (std::size_t c = 0; c < 4; ++c) has_captions |= !trimmed(value_of(line, KIJUN_V13 + c)).empty();
        if (has_captions) {
            // All four are replaced together, blank ones included, so captions of two lines never
            // mix. They are stored untrimmed.
            for (std::size_t c = 0; c < 4; ++c) *captions[c] = value_of(line, KIJUN_V13 + c);
        }
    }
}

void read_request_master(LabeditContext& cx) {
    const auto lines = master_lines(cx, irai_da::FORMAT);
    if (!lines) return;
    for (std::size_t k = 1; k <= lines->size(); ++k) {
        // Stored by column first, then line, and untrimmed; the search entries below trim for
        // themselves.
        for (std::size_t c = 1; c <= RequestMaster::kColumns; ++c)
            cx.s.request.MASTER_COL[c][k] = value_of((*lines)[k - 1], c);
    }
}

std::vector<std::string> checkup_search_entries(const RequestMaster& master) {
    std::vector<std::string> entries{""};
    for (std::size_t j = 1; j <= RequestMaster::kEntries; ++j) {
        const std::string name = trimmed(master.MASTER_COL[3][j]);
        // Stops at the first blank name instead of skipping it, so that the position in the list
        // remains the line number in the master.
        if (name.empty()) break;
        entries.push_back(" " + name);
    }
    return entries;
}

std::vector<std::string> comment_search_entries(const RequestMaster& master) {
    std::vector<std::string> entries{""};
    for (std::size_t j = 1; j < RequestMaster::kEntries; ++j) {
        const std::string comment = trimmed(master.MASTER_COL[1][j]);
        if (comment.empty()) break;
        entries.push_back(sjis_pad(std::to_string(j), 3) + " " + comment);
    }
    return entries;
}

}  // namespace qv::labedit
