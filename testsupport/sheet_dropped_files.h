#pragma once
// A sheet program's print run on the demonstration folder with one file of the data folder damaged
// (missing, emptied, shortened or cut inside a record): the run's one closing message names each file
// that a sheet could not read whole, as it was missing or ended inside a record it read, and none that
// was there but empty or too short; each visit printed with a file that ended inside a record its sheet
// read, with that file; and each visit printed whose mark a file could not take, with that file. Of the
// answers written into the visit's records before, the sheet prints those that the files left still
// give; the program's marks go into every mark file that can take them.
//
//     const WrittenAnswer answers[] = {{&kaigo_dat::LAYOUT, &kaigo_dat::ANSWER, 34, "1", "糖尿病治療中"}, ...};
//     const ProgramMark marks[] = {{&sind2::LAYOUT, &sind2::NOTE_B, sind2::REPORT_MARK, "2"}, ...};
//     const DamagedFile cases[] = {{&toku::LAYOUT, Dropped::Missing, true, {"糖尿病治療中"}}, ...};
//     expect_damaged_files<sheetwork::Sheetwork>(cases, {}, answers, marks);
#include "common/layout.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sheet_files.h"
#include "common/sjis_text.h"
#include "programbase/checkup_sheet.h"
#include "programbase/print_run.h"
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/demo_folder.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace qv::testsupport {

// How a case damages a file before the run.
enum class Dropped {
    Missing,      // no such file
    Empty,        // the file is there and holds nothing
    Short,        // the file ends before the record of the visit printed
    CutInVisit,   // the file ends inside the record of the visit printed (of the examinee index: its examinee's)
    CutInColumn,  // the file ends inside the record of the sheet's last column, an earlier visit
};

struct DamagedFile {
    const Layout* file;
    Dropped how;
    bool named;                             // the run's closing message names it
    std::vector<std::string> printed{};     // the texts of the written answers that the sheet still prints
    std::vector<const Layout*> unmarked{};  // the mark files that cannot take the visit's mark, left as they were
};

// An answer written into the record of the visit printed before the file is damaged, and a text that
// it prints on the sheet.
struct WrittenAnswer {
    const Layout* file;
    const Field* field;
    std::size_t index;
    std::string value;
    std::string text;
};

// A mark that the program's sheet sets in the record of the visit printed.
struct ProgramMark {
    const Layout* file;
    const Field* field;
    std::size_t index;
    std::string value;
};

// What the program asks between the print button and the print dialog, answered.
using BeforePrintDialog = std::function<void(TestDriver&)>;

// The earlier visits that the sheet of visit `record` shows beside it, in its second and third columns:
// the examinee's visits before it of its check-up, newest first, through the examinee index and the
// chain of the examinee's head record.
inline std::vector<long> earlier_columns(const std::filesystem::path& labfiles, long record) {
    RecordFile data(labfiles / std::string(data_file::FILE_NAME), data_file::LAYOUT, OpenMode::read_only);
    const Record printed = data.read(static_cast<std::size_t>(record), data_file::LAYOUT);
    const reco::Position at = reco::position(stored_integer(trimmed(printed.get(data_file::PATIENT_ID))));
    const Record index = RecordFile(labfiles / std::string(reco::FILE_NAME), reco::LAYOUT, OpenMode::read_only)
                             .read(static_cast<std::size_t>(at.record), reco::LAYOUT);
    const long head = stored_integer(index.get(reco::VISIT_RECNO, at.slot));
    std::vector<long> chain =
        visit_chain(data.read(static_cast<std::size_t>(head), data_file::LAYOUT).view(), ChainStop::FirstZero);
    std::ranges::reverse(chain);
    const double checkup = stored_val(printed.get(data_file::CHECKUP_INDEX));
    std::vector<long> earlier;
    for (const long n : chain) {
        if (n >= record || earlier.size() == 2) continue;
        const Record visit = data.read(static_cast<std::size_t>(n), data_file::LAYOUT);
        if (accepted_visit(visit.view(), n, record, checkup, CheckupChoices::every_checkup())) earlier.push_back(n);
    }
    return earlier;
}

// The record of `layout`'s file that the sheet of DATA record `record` reads: of the examinee index, the one
// of the visit's examinee; of a visit file, the visit's own.
inline long record_read(const std::filesystem::path& labfiles, const Layout& layout, long record) {
    if (&layout != &reco::LAYOUT) return record;
    RecordFile data(labfiles / std::string(data_file::FILE_NAME), data_file::LAYOUT, OpenMode::read_only);
    const Record visit = data.read(static_cast<std::size_t>(record), data_file::LAYOUT);
    return reco::position(stored_integer(trimmed(visit.get(data_file::PATIENT_ID)))).record;
}

// The closing message of a run that named `files`, printed visit `record` without what `cut_short` held,
// and could not mark it in `unmarked`.
inline std::string run_closing_message(std::set<std::string> files, const std::set<std::string>& cut_short,
                                       const std::vector<const Layout*>& unmarked, long record) {
    std::set<std::string> unmarked_names;
    for (const Layout* mark_file : unmarked) unmarked_names.insert(std::string(mark_file->name));
    files.insert(cut_short.begin(), cut_short.end());
    files.insert(unmarked_names.begin(), unmarked_names.end());
    std::string text = "次のファイルを開く、読む、または書くことができませんでした。";
    for (const std::string& name : files) text += "\r\n" + name;
    const auto visit_lines = [&](const char* heading, const std::set<std::string>& names) {
        if (names.empty()) return;
        text += std::string("\r\n\r\n") + heading;
        for (const std::string& name : names) text += "\r\n" + name + "：REC.No. " + std::to_string(record);
    };
    visit_lines("次の受診は、次のファイルを読めないまま印刷しました。", cut_short);
    visit_lines("次の受診は印刷しましたが、次のファイルに印刷済みを書くことができませんでした。", unmarked_names);
    return text;
}

// One case, on a fresh demonstration folder: the program's multiple-printing dialog prints its first
// visit (for a cut in a column, its first visit with a third column, or else with a second) with the
// case's file damaged after the dialog has listed it; the visit's marks are cleared before.
template <class Program>
void expect_damaged_file(const DamagedFile& c, const BeforePrintDialog& before, std::span<const WrittenAnswer> answers,
                         std::span<const ProgramMark> marks) {
    ScratchFolder tmp{"qv-damaged-file"};
    build_demo_folder(tmp);
    TestDriver d;
    d.install_program("menuhub");
    auto printer = std::make_shared<RecordingPrinter>();
    d.start<Program>(tmp.path, [printer](const PrintDialogAnswer&, const PrintSettings&) { return printer; });
    d.expect_message("caution", piece("Ｂ４"));
    d.click("BUTTON58");
    const auto& rows = d.control("FORM4.LIST4").items();
    ASSERT_FALSE(rows.empty());
    const std::filesystem::path labfiles = tmp.path / "LABFILES";
    // The first visit listed; for a cut in a column, the first with a third column, or else with a second.
    std::size_t row = 0;
    long column = 0;
    if (c.how == Dropped::CutInColumn) {
        std::size_t most = 0;
        for (std::size_t k = 0; k < rows.size() && most < 2; ++k) {
            const std::vector<long> earlier = earlier_columns(labfiles, rows[k].data);
            if (earlier.size() <= most) continue;
            most = earlier.size();
            row = k;
            column = earlier.back();
        }
        ASSERT_GT(column, 0) << "a visit listed has an earlier one beside it";
    }
    const long record = rows[row].data;
    for (const WrittenAnswer& a : answers) put_fields(labfiles, *a.file, record, {{a.field, a.index, a.value}});
    for (const ProgramMark& m : marks) put_fields(labfiles, *m.file, record, {{m.field, m.index, ""}});
    const std::filesystem::path file = labfiles / std::string(c.file->name);
    ASSERT_TRUE(std::filesystem::exists(file));
    if (c.how == Dropped::Missing) std::filesystem::remove(file);
    if (c.how == Dropped::Empty) std::filesystem::resize_file(file, 0);
    if (c.how == Dropped::Short) {
        std::filesystem::resize_file(
            file, static_cast<std::uintmax_t>(record_read(labfiles, *c.file, record) - 1) * c.file->record_length);
    }
    const long cut = c.how == Dropped::CutInVisit    ? record_read(labfiles, *c.file, record)
                     : c.how == Dropped::CutInColumn ? record_read(labfiles, *c.file, column)
                                                     : 0;
    if (cut > 0) {
        std::filesystem::resize_file(
            file, static_cast<std::uintmax_t>(cut - 1) * c.file->record_length + c.file->record_length / 2);
    }
    // What each mark file that cannot take the mark is before the run: missing, or its length.
    std::map<std::string, std::uintmax_t> left;
    for (const Layout* mark_file : c.unmarked) {
        const std::filesystem::path at = labfiles / std::string(mark_file->name);
        left[std::string(mark_file->name)] =
            std::filesystem::exists(at) ? std::filesystem::file_size(at) : static_cast<std::uintmax_t>(-1);
    }

    d.choose("FORM4.LIST4", static_cast<int>(row));
    if (before) before(d);
    d.expect_print_dialog({true, "", 1, ""});
    // A file named that ends inside a record the sheet reads is named with the visit.
    std::set<std::string> named, cut_short;
    if (c.named) named.insert(std::string(c.file->name));
    if (c.named && cut > 0) cut_short.insert(std::string(c.file->name));
    if (!named.empty() || !c.unmarked.empty())
        d.expect_message("印刷", run_closing_message(named, cut_short, c.unmarked, record));
    d.click("FORM4.BUTTON32");
    ASSERT_EQ(printer->document().pages.size(), 1u) << "the sheet is printed all the same";
    for (const WrittenAnswer& a : answers) {
        const auto texts = printer->texts(1);
        const bool shown = std::ranges::any_of(texts, [&](const RecordedText* t) { return t->text == a.text; });
        const bool kept = std::ranges::find(c.printed, a.text) != c.printed.end();
        EXPECT_EQ(shown, kept) << "\"" << a.text << "\" of " << a.file->name
                               << (kept ? " is printed from the files left" : " is not printed");
    }
    for (const ProgramMark& m : marks) {
        const std::string name(m.file->name);
        const std::filesystem::path at = labfiles / name;
        if (left.contains(name)) {
            const std::uintmax_t now =
                std::filesystem::exists(at) ? std::filesystem::file_size(at) : static_cast<std::uintmax_t>(-1);
            EXPECT_EQ(now, left[name]) << name << " is left as it was, without the mark";
            continue;
        }
        RecordFile marked(at, *m.file, OpenMode::read_only);
        EXPECT_EQ(trimmed(marked.read(static_cast<std::size_t>(record), *m.file).get(*m.field, m.index)), m.value)
            << "the mark in " << name;
    }
}

// Each case as expect_damaged_file runs it; a case that fails does not stop the next.
template <class Program>
void expect_damaged_files(std::span<const DamagedFile> cases, const BeforePrintDialog& before = {},
                          std::span<const WrittenAnswer> answers = {}, std::span<const ProgramMark> marks = {}) {
    static constexpr const char* kHow[] = {"missing", "empty", "short", "cut inside the visit's record",
                                           "cut inside the last column's record"};
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(std::string(c.file->name) + " " + kHow[static_cast<int>(c.how)]);
        expect_damaged_file<Program>(c, before, answers, marks);
    }
}

}  // namespace qv::testsupport
