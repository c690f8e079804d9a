// The note of a visit's board, alike on labedit's memo board and the three sheet boards, on the
// demonstration folder: five lines at most and CP932 text only (a sixth line or a character without a CP932 form is
// refused, nothing stored, the board keeps its text; the empty line after the fifth is no sixth), and at ＯＫ the five
// lines written in one write only where the record still holds what the board read when it opened: another
// workstation's note is kept byte for byte and the person told, with the record's lock free while the message stands.
#include "common/layout.h"
#include "common/record_file.h"
#include "common/roster_files.h"
#include "common/sjis_text.h"
#include "labedit/labedit_module.h"
#include "runtime/test_driver.h"
#include "runtime/text_metrics.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/demo_folder.h"
#include "testsupport/held_record.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::TestDriver;

struct Board {
    const char* name;
    std::function<void(TestDriver&, const fs::path&)> start;
    std::string form, note, ok;
    bool radios;  // the board marks the visit reported with its radio buttons
    // How the person gets back to the list after the board told them the note changed elsewhere.
    std::function<void(TestDriver&)> back_to_list;
};

template <class M>
void start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    d.start<M>(folder);
}

void close_box(TestDriver& d) { d.close("FORM3"); }

const std::vector<Board>& boards() {
    static const std::vector<Board> list = {
        // labedit's list takes clicks again; the sheet boards have their close box.
        {"labedit", start<qv::labedit::Labedit>, "FORM8", "FORM8.EDIT374", "FORM8.BUTTON71", false, [](TestDriver&) {}},
        {"sheetwork", start<qv::sheetwork::Sheetwork>, "FORM3", "FORM3.EDIT26", "FORM3.BUTTON16", true, close_box},
        {"sheetspec", start<qv::sheetspec::Sheetspec>, "FORM3", "FORM3.EDIT26", "FORM3.BUTTON16", true, close_box},
        {"sheetgen", start<qv::sheetgen::Sheetgen>, "FORM3", "FORM3.EDIT26", "FORM3.BUTTON16", true, close_box},
    };
    return list;
}

using Lines = std::vector<std::string>;

// Record `record` of SIND2 with memo lines 1 to 5 as given (blank after them), every other byte kept.
void put_memo(const fs::path& sind2, long record, const Lines& lines) {
    qv::RecordFile file(sind2, qv::sind2::LAYOUT);
    qv::Record r = file.read(static_cast<std::size_t>(record), qv::sind2::LAYOUT);
    for (std::size_t k = 1; k <= qv::sind2::MEMO_LINES; ++k)
        r.set(qv::sind2::MEMO_LINE, k <= lines.size() ? lines[k - 1] : std::string(), k);
    file.write(static_cast<std::size_t>(record), r);
}

// Fields of record `record` of SIND2 set as another workstation's program sets them: read and written back
// under the record's lock.
void written_elsewhere(const fs::path& sind2, long record,
                       const std::vector<std::pair<std::size_t, std::string>>& memo_lines) {
    qv::RecordFile other(sind2, qv::sind2::LAYOUT, qv::OpenMode::locking);
    qv::Record r(qv::sind2::LAYOUT);
    other.read(static_cast<std::size_t>(record), r);
    for (const auto& [k, line] : memo_lines) r.set(qv::sind2::MEMO_LINE, line, k);
    other.write(static_cast<std::size_t>(record), r);
}

// Memo lines 1 to 5 as stored, with their leading blanks.
Lines memo_of(const fs::path& sind2, long record) {
    const qv::Record r = qv::RecordFile(sind2, qv::sind2::LAYOUT, qv::OpenMode::read_only)
                             .read(static_cast<std::size_t>(record), qv::sind2::LAYOUT);
    Lines lines;
    for (std::size_t k = 1; k <= qv::sind2::MEMO_LINES; ++k)
        lines.push_back(qv::right_trimmed(r.raw(qv::sind2::MEMO_LINE, k)));
    return lines;
}

// The note a board shows for memo lines as stored.
std::string shown_note(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines)
        if (!line.empty()) text += line + "\r\n";
    return text;
}

// The write calls this thread has made so far.
long writes_so_far() {
    std::ifstream io("/proc/thread-self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscw:") return value;
    ADD_FAILURE() << "no write count in /proc/thread-self/io";
    return 0;
}

// A board opened on a later visit of the demonstration folder, its memo lines first set as given.
struct Opened {
    qv::testsupport::ScratchFolder tmp{"qv-board-note"};
    fs::path sind2;
    TestDriver d;
    const Board& board;
    long record = 0;

    int row = -1;

    // Where the test clicks the row itself.
    enum class Open { Now, ByTest };
    Opened(const Board& b, const Lines& stored, Open when = Open::Now) : board(b) {
        qv::testsupport::build_demo_folder(tmp, 3);
        sind2 = tmp.path / "LABFILES" / "SIND2";
        board.start(d, tmp.path);
        const auto& items = d.control("MAINFORM.LIST1").items();
        for (std::size_t k = 0; k < items.size() && row < 0; ++k)
            if (items[k].data > 1) row = static_cast<int>(k);
        if (row < 0) {
            ADD_FAILURE() << "no later visit";
            return;
        }
        record = items[static_cast<std::size_t>(row)].data;
        put_memo(sind2, record, stored);
        if (when == Open::ByTest) return;
        d.choose("MAINFORM.LIST1", row);
        if (!open()) ADD_FAILURE() << "the board opens";
    }
    bool open() { return d.rt().find_form(board.form) != nullptr; }
    // After an ＯＫ refused or told: SIND2 byte for byte as it was, the board open with what was typed,
    // and the keys typed next go on in the note.
    void expect_kept(const std::string& sind2_before, const std::string& typed) {
        EXPECT_TRUE(qv::testsupport::get_bytes(sind2) == sind2_before) << "SIND2 as it was";
        EXPECT_TRUE(open()) << "the board stays";
        EXPECT_EQ(note(), typed) << "with what was typed";
        EXPECT_TRUE(open() && d.control(board.note).has_focus()) << "the note has the keyboard focus again";
    }
    std::string note() { return open() ? d.text(board.note) : "(no board)"; }
    // Keys typed at the end of the note, where Ctrl+End puts the caret.
    void type_at_end(const std::string& keys) {
        d.focus(board.note);
        const int end = qv::utf8_length(note());
        ASSERT_TRUE(d.control(board.note).user_select(end, end));
        d.type(board.note, keys);
    }
};

const Lines kFive = {"一行目", "二行目", "三行目", "四行目", "五行目"};

// Every case on every board: the board opened on the case's stored lines, its keys typed at the end of the
// note, then `then`.
template <class Case, std::size_t N, class Then>
void typed_on_every_board(const Case (&cases)[N], const Then& then) {
    for (const Board& board : boards()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(board.name) + ": " + c.what);
            Opened o(board, c.stored);
            o.type_at_end(c.keys);
            then(board, c, o);
        }
    }
}

// A note the memo lines cannot hold as typed (a sixth line, a character without a CP932 form) is refused
// on every board: nothing stored, the board stays with what was typed.
TEST(EveryBoard, ANoteTheMemoLinesCannotHoldIsRefusedAndTheBoardKeepsIt) {
    struct Refusal {
        const char* title;
        const char* text;
    };
    const Refusal sixth{"行数オーバー！", "掲示板は５行までです。　６行目以降を消して下さい。   "};
    const Refusal no_cp932{"BAD DATA", "入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)"};
    struct Case {
        const char* what;
        Lines stored;      // when the board opens
        std::string keys;  // typed at the end of the note
        const Refusal* refusal;
    };
    const Case cases[] = {
        {"six lines typed", {}, "一\n二\n三\n四\n五\n六", &sixth},
        {"five lines stored, a word typed after Ctrl+End", kFive, "六行目", &sixth},
        {"five lines stored, Enter and a word", kFive, "\n六行目", &sixth},
        {"a character the files cannot hold", {}, "絵文字\U0001F600", &no_cp932},
        {"five lines and an empty sixth", {}, "一\n二\n三\n四\n五\n", nullptr},
        {"five lines stored, nothing typed after them", kFive, "", nullptr},
    };
    typed_on_every_board(cases, [](const Board& board, const auto& c, Opened& o) {
        const std::string typed = o.note();
        const std::string before = qv::testsupport::get_bytes(o.sind2);
        if (c.refusal) o.d.expect_message(c.refusal->title, c.refusal->text);
        o.d.click(board.ok);
        if (c.refusal) {
            o.expect_kept(before, typed);
        } else {
            EXPECT_TRUE(o.d.dialogs_shown().empty()) << "no message";
            EXPECT_FALSE(o.open());
            EXPECT_EQ(memo_of(o.sind2, o.record), c.stored.empty() ? Lines({"一", "二", "三", "四", "五"}) : c.stored);
        }
        EXPECT_FALSE(o.d.ended());
    });
}

// Between the opening and ＯＫ another workstation writes the record: where it changed the memo lines,
// nothing is written and the person is told, the lock free meanwhile, and gets back to the list, where the
// board opened again shows the note as stored; where it changed other bytes, the note is stored with those
// bytes as it left them. Where it still holds the record at ＯＫ, after the busy retry, the person is told
// so, nothing is written, and the way back to the list is the same. A note left as it opened is no change:
// ＯＫ writes nothing and closes.
TEST(EveryBoard, ANoteAnotherWorkstationChangedIsNotWrittenOver) {
    struct Case {
        const char* what;
        Lines stored;                                                // when the board opens
        std::string keys;                                            // typed at the end of the note
        std::vector<std::pair<std::size_t, std::string>> elsewhere;  // memo lines written meanwhile
        bool told;
        Lines kept;               // memo lines 1 to 5 after ＯＫ
        bool held_at_ok = false;  // another workstation holds the record while ＯＫ is clicked
    };
    const Case cases[] = {
        {"line 1 changed", {"元の行"}, "追加", {{1, "他の端末の行"}}, true, {"他の端末の行", "", "", "", ""}},
        {"line 5 filled", {"元の行"}, "追加", {{5, "他の端末の行"}}, true, {"元の行", "", "", "", "他の端末の行"}},
        {"a blank line and a line of 0 shown as nothing, line 6 changed",
         {"元の行", "", "0", "  字下げ"},
         "追加",
         {{6, "六"}},
         false,
         {"元の行", "  字下げ", "追加", "", ""}},
        {"nothing changed", {}, "追加", {}, false, {"追加", "", "", "", ""}},
        {"nothing typed, line 1 changed",
         {"元の行"},
         "",
         {{1, "他の端末の行"}},
         false,
         {"他の端末の行", "", "", "", ""}},
        {"held at ＯＫ", {"元の行"}, "追加", {}, true, {"元の行", "", "", "", ""}, true},
    };
    typed_on_every_board(cases, [](const Board& board, const auto& c, Opened& o) {
        const std::string typed = o.note();
        if (!c.elsewhere.empty()) written_elsewhere(o.sind2, o.record, c.elsewhere);
        const std::string before = qv::testsupport::get_bytes(o.sind2);
        if (c.held_at_ok) {
            o.d.expect_message(
                "ＢＵＳＹ",
                "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\nSIND2");
            const qv::testsupport::HeldRecord held(o.sind2, o.record, qv::sind2::RECORD_LENGTH);
            o.d.click(board.ok);
        } else {
            if (c.told) {
                o.d.expect_message(
                    "掲示板", "他の端末でこの掲示板が書き換えられました。\r\n掲示板を開き直してから入力して下さい。");
                o.d.meanwhile(
                    [&] { const qv::testsupport::HeldRecord free(o.sind2, o.record, qv::sind2::RECORD_LENGTH); });
            }
            o.d.click(board.ok);
        }
        EXPECT_EQ(memo_of(o.sind2, o.record), c.kept);
        if (c.told) {
            o.expect_kept(before, typed);
            // A click into the note to copy it keeps the way back open.
            o.d.focus(board.note);
            board.back_to_list(o.d);
            o.d.choose("MAINFORM.LIST1", o.row);
            EXPECT_EQ(o.note(), shown_note(c.kept)) << "the board opened again shows the note as stored";
        } else {
            EXPECT_TRUE(o.d.dialogs_shown().empty()) << "no message";
            EXPECT_FALSE(o.open());
            if (c.keys.empty()) {
                EXPECT_TRUE(qv::testsupport::get_bytes(o.sind2) == before) << "nothing written";
            }
            const qv::Record r =
                qv::RecordFile(o.sind2, qv::sind2::LAYOUT).read(static_cast<std::size_t>(o.record), qv::sind2::LAYOUT);
            for (const auto& [k, line] : c.elsewhere)
                EXPECT_EQ(r.get(qv::sind2::MEMO_LINE, k), line) << "the other workstation's line " << k << " kept";
        }
        EXPECT_FALSE(o.d.ended());
    });
}

// A record another workstation holds for a moment when a board opens: the opening waits, and once it is
// free the board opens on the note as stored; a row clicked while it waited does nothing, neither then
// nor after: the list keeps the row first clicked, and no message stands.
TEST(EveryBoard, ARowClickedWhileTheOpeningWaitsDoesNothingAfterIt) {
    for (const Board& board : boards()) {
        SCOPED_TRACE(board.name);
        Opened o(board, {"元の行"}, Opened::Open::ByTest);
        ASSERT_GE(o.row, 0);
        const int other = o.row == 0 ? 1 : 0;
        ASSERT_LT(other, o.d.control("MAINFORM.LIST1").item_count());
        std::optional<qv::testsupport::HeldRecord> held(std::in_place, o.sind2, o.record, qv::sind2::RECORD_LENGTH);
        int waits = 0;
        o.d.platform().clock.set_on_sleep([&](int) {
            if (++waits == 1) o.d.act_while_busy([&] { o.d.control("MAINFORM.LIST1").user_choose(other); });
            if (waits == 3) held.reset();
        });
        o.d.choose("MAINFORM.LIST1", o.row);
        o.d.platform().clock.set_on_sleep({});
        EXPECT_GE(waits, 3) << "the opening waited";
        EXPECT_TRUE(o.open()) << "the board opens once the record is free";
        EXPECT_EQ(o.note(), "元の行\r\n") << "on the note as stored";
        EXPECT_EQ(o.d.control("MAINFORM.LIST1").list_index(), o.row) << "the row clicked while it waited is not chosen";
        EXPECT_TRUE(o.d.dialogs_shown().empty()) << "no message";
        EXPECT_FALSE(o.d.ended());
    }
}

// A note emptied is stored empty: the lines it opened with are not kept.
TEST(EveryBoard, ANoteEmptiedIsStoredEmpty) {
    for (const Board& board : boards()) {
        SCOPED_TRACE(board.name);
        Opened o(board, {"元の行", "二行目"});
        o.d.focus(board.note);
        ASSERT_TRUE(o.d.control(board.note).user_edit("", 0));
        o.d.click(board.ok);
        EXPECT_TRUE(o.d.dialogs_shown().empty()) << "no message";
        EXPECT_FALSE(o.open());
        EXPECT_EQ(memo_of(o.sind2, o.record), Lines({"", "", "", "", ""}));
    }
}

// The window a board greys while its note is typed takes no resize from the person: the board stays with
// the note, and ＯＫ stores it.
TEST(EveryBoard, ANoteTypedOutlastsAResizeOfTheGreyedWindow) {
    for (const Board& board : boards()) {
        SCOPED_TRACE(board.name);
        Opened o(board, {});
        o.type_at_end("伝言");
        qv::Form& main = o.d.form("MAINFORM");
        main.user_resize(main.width() - 100, main.height() - 100);
        EXPECT_EQ(o.note(), "伝言") << "the board stays with the note";
        if (!o.open()) continue;
        o.d.click(board.ok);
        EXPECT_FALSE(o.open());
        EXPECT_EQ(memo_of(o.sind2, o.record), Lines({"伝言", "", "", "", ""}));
    }
}

// A visit that SIND2 ends before is read as five blank lines; the board's own radio click adds its record
// meanwhile, and ＯＫ then stores the note.
TEST(EveryBoard, ANoteIsStoredAfterTheBoardsOwnClickAddedTheRecord) {
    for (const Board& board : boards()) {
        if (!board.radios) continue;
        SCOPED_TRACE(board.name);
        qv::testsupport::ScratchFolder tmp{"qv-board-note"};
        qv::testsupport::build_demo_folder(tmp, 3);
        const fs::path sind2 = tmp.path / "LABFILES" / "SIND2";
        TestDriver d;
        board.start(d, tmp.path);
        const auto& items = d.control("MAINFORM.LIST1").items();
        ASSERT_FALSE(items.empty());
        const long record = items.front().data;
        fs::resize_file(sind2, static_cast<std::uintmax_t>(record - 1) * qv::sind2::RECORD_LENGTH);
        d.choose("MAINFORM.LIST1", 0);
        d.click("FORM3.RADIO1");
        d.type(board.note, "伝言");
        d.click(board.ok);
        EXPECT_TRUE(d.dialogs_shown().empty()) << "no message";
        EXPECT_FALSE(d.rt().find_form(board.form));
        EXPECT_EQ(memo_of(sind2, record), Lines({"伝言", "", "", "", ""}));
    }
}

// Five lines typed are stored by one write of the record, so that another workstation's ＯＫ cannot come
// between its lines.
TEST(EveryBoard, FiveLinesAreStoredInOneWrite) {
    for (const Board& board : boards()) {
        SCOPED_TRACE(board.name);
        Opened o(board, {});
        o.type_at_end("一\n二\n三\n四\n五");
        const long before = writes_so_far();
        o.d.click(board.ok);
        EXPECT_EQ(writes_so_far() - before, 1) << "the writes of ＯＫ";
        EXPECT_FALSE(o.open());
        EXPECT_EQ(memo_of(o.sind2, o.record), Lines({"一", "二", "三", "四", "五"}));
    }
}

}  // namespace
