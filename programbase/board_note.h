#pragma once
// The note of a visit's board, kept in SIND2's memo lines, by one rule for every board: lines of 60
// bytes at most and no more than five of them, and at ＯＫ the five lines written only where the record
// still holds what the board read when it opened, so that what another workstation stored meanwhile is
// never written over unseen.
#include "common/layout.h"
#include "common/roster_files.h"
#include "common/visit_reader.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Runtime;

// The memo lines MEMO_LINE(1) to (5) of a SIND2 record as a board takes them: each without its trailing
// blanks, a line of "0" as blank.
using MemoLines = std::array<std::string, sind2::MEMO_LINES>;
MemoLines memo_lines_of(const RecordView& record);
inline MemoLines memo_lines_of(const Record& record) { return memo_lines_of(record.view()); }

// The note a board shows for them: each line that is not blank, followed by CR LF.
std::string note_text(const MemoLines& lines);

// The lines of a note as typed, split at its line breaks, each without its trailing blanks.
std::vector<std::string> note_lines(std::string_view text);

// True when the note as typed fits the memo lines: every character has a CP932 form, no line is longer than
// a memo line, and no line after the fifth holds anything (the line break after the last line makes no
// sixth line). Else the person is told why not, and false: the board keeps the note as typed.
bool note_fits(Runtime& rt, std::string_view text);

// Stores the first five of `lines` as the memo lines of SIND2 record `record`, read, compared and written
// in one write under one hold of the record's lock, every other byte as that read found it, where the
// stored lines are still `opened`; records missing as `missing` says. Where another workstation changed
// them, nothing is written, the lock is released, and the person is told: false, the board stays with
// what was typed. Failures as VisitReader::change (UnreadableRecord).
bool store_note(Runtime& rt, VisitReader& reader, long record, MissingRecord missing, const MemoLines& opened,
                const std::vector<std::string>& lines);

}  // namespace qv
