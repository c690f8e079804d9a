#pragma once
// The note of a visit's board, kept in SIND2's memo lines, by one rule for every board: lines of 60
// bytes at most and no more than five of them, and at ＯＫ the five lines written only where the record
// still holds what the board read when it opened, so that what another workstation stored meanwhile is
// never written over unseen.
#include "common/layout.h"
#include "common/roster_files.h"
#include "common/visit_reader.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Control;
class Form;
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

// The ＯＫ of a board whose note `note` opened on the memo lines `opened`: a note that does not fit is
// refused (note_fits); a note left as it opened is no change and stores nothing, whatever another
// workstation stored meanwhile; any other is stored by `store`, false where it refused and told why. True
// where the board closes. Where it stays, the note has the keyboard focus again, so that what the person
// types next goes on in the note, not to the button.
bool note_ok(Runtime& rt, Control& note, const MemoLines& opened, const std::function<bool()>& store);

// The reads of a board's opening, run with the busy retry before the board is shown: while the retry waits,
// `main` takes no input, and what was pressed meanwhile is refused before anything is told, so that it
// neither answers the message nor acts after it. A record another workstation still holds after the retry
// is told busy, naming its file, and the board closes with `main` given back to the person (a close from
// code runs no close handler): false.
bool read_for_opening(Runtime& rt, Form& board, Form& main, const std::filesystem::path& folder,
                      const std::function<void(VisitReader&)>& reads);

}  // namespace qv
