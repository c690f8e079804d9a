// The comment master window: what a user adds, changes and deletes lands in KOME.DA line for line,
// blank lines keep their places, refused entries write nothing, and closing the window gives the
// report-comment window the master as edited.
#include "labedit_fixture.h"

#include <sys/resource.h>

#include <csignal>

namespace labedit_test {
namespace {

// KOME.DA's lines as stored (decoded), or none when the file is missing.
std::vector<std::string> kome(const Folder& f) {
    // A missing file and an empty one both come back as an empty list, so tests for which the
    // exact content matters compare raw bytes instead.
    return fs::exists(f.file("KOME.DA")) ? qv::read_lines(f.file("KOME.DA")) : std::vector<std::string>{};
}

// One folder, one session and the comment master window opened in it. The folder is declared first
// and so destroyed last: the session works on its files until it is gone itself.
struct MasterWindow {
    Folder f;
    Session s;
    explicit MasterWindow(const std::vector<std::string>& lines) {
        // The file has to be there before the session starts. An empty list writes nothing, which
        // leaves the first addition to create KOME.DA.
        if (!lines.empty()) qv::write_lines(f.file("KOME.DA"), lines);
        s.start(f);
        s.d.click("BUTTON3");
    }
    // BUTTON4 adds only while no row of LIST2 is picked; with a pick the same button changes the
    // picked line. A message the click brings up has to be expected before this call.
    void add(const std::string& text) {
        s.d.type("EDIT16", text);
        s.d.click("BUTTON4");
    }
    std::vector<std::string> list() { return s.d.rows("LIST2"); }
};

TEST(CommentMaster, OpensOverTheListWindowWithTheNonBlankLinesCutForTheList) {
    // Five stored lines give three rows: the empty line and the one holding a full-width blank are
    // left out. Each row is one blank and then the trimmed text cut to 36 bytes, so the 40-byte
    // line loses its last four.
    MasterWindow w({"  first  ", "", "　", "a line of forty half-width characters xx", "last"});
    qv::Form& form = w.s.d.form("FORM3");
    EXPECT_TRUE(form.visible());
    EXPECT_TRUE(form.always_on_top());
    EXPECT_FALSE(form.close_box());
    EXPECT_EQ(form.x(), w.s.d.form("MAINFORM").x() + 885);
    // The list window stays disabled while this one is open; closing it with BUTTON5 enables it
    // again.
    EXPECT_FALSE(w.s.d.form("MAINFORM").enabled());
    EXPECT_EQ(w.list(), (std::vector<std::string>{" first", " a line of forty half-width character", " last"}));
    EXPECT_TRUE(w.s.d.control("EDIT16").has_focus());
}

TEST(CommentMaster, AddingTrimsAndCutsTheLineAndAppendsIt) {
    struct Case {
        std::string typed, stored;
    };
    // The cut comes at 36 bytes as stored, where a double-byte character counts two. Blanks that
    // the cut leaves at the end are trimmed after it, and the check for refused characters sees
    // only what is left.
    const Case cases[] = {
        {"　 abc 　", "abc"},
        {std::string(40, 'x'), std::string(36, 'x')},
        // Bytes 30 to 36 blank and more text after them: the line ends at byte 29.
        {"abcdefghijklmnopqrstuvwxyz123       xyz", "abcdefghijklmnopqrstuvwxyz123"},
        // A double-byte character on bytes 36 and 37 goes whole, never split.
        {std::string(35, 'a') + "漢字", std::string(35, 'a')},
        {std::string(34, 'a') + "漢字", std::string(34, 'a') + "漢"},
        {std::string(36, 'a') + "\"", std::string(36, 'a')},  // a quote after the cut is cut away
    };
    for (const Case& c : cases) {
        MasterWindow w({"old"});
        w.add(c.typed);
        EXPECT_EQ(kome(w.f), (std::vector<std::string>{"old", c.stored})) << c.typed;
        EXPECT_EQ(w.s.d.text("EDIT16"), "");
        EXPECT_EQ(w.list().back(), " " + c.stored);
    }
    // With no file to begin with, the bytes show the stored form: CP932 text, with CR LF after the
    // last line too.
    MasterWindow w({});
    w.add("最初の行");
    EXPECT_EQ(w.f.bytes("KOME.DA"), qv::encode_cp932("最初の行") + "\r\n") << "the first line creates the file";
}

TEST(CommentMaster, RefusedAdditionsPlayTheSoundShowWhyAndWriteNothing) {
    struct Case {
        std::string typed, title, text;
    };
    const Case cases[] = {
        {" 　 ", "NO DATA", "コメントを入力して下さい !"},
        {"say \"hi\"", "BAD DATA --- 「\"」", "入力できない文字が含まれています !"},
        {"a\tb", "BAD DATA --- 「\t」", "入力できない文字が含まれています !"},
        {"絵文字\U0001F600", "BAD DATA", "入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)"},
    };
    for (const Case& c : cases) {
        // The blank last line would show a refused entry that still rewrote the file without its
        // blank lines.
        MasterWindow w({"old", ""});
        w.s.d.expect_message(c.title, c.text);
        w.add(c.typed);
        EXPECT_EQ(kome(w.f), (std::vector<std::string>{"old", ""})) << c.typed;
        // The character that CP932 cannot hold has the bare title and is the one case whose sound
        // is not checked.
        if (c.title != "BAD DATA") {
            EXPECT_EQ(w.s.d.sounds().back(), "CP.WAV") << c.typed;
        }
    }
}

TEST(CommentMaster, AMasterOf2000LinesTakesNoMore) {
    std::vector<std::string> lines(2000, "line");
    // Only 1999 rows are listed, yet the addition is refused: the limit goes by stored lines, not
    // by rows.
    lines[5] = "";  // blank lines count
    MasterWindow w(lines);
    w.s.d.expect_message("MASTER FULL", qv::piece("2000行"));
    w.add("one more");
    EXPECT_EQ(kome(w.f), lines);
    EXPECT_EQ(w.s.d.sounds().back(), "CP.WAV");
}

TEST(CommentMaster, ChangeAndDeleteActOnTheNthCommentAndKeepBlankLinesInPlace) {
    // More than 2000 lines: a rewrite keeps every one of them.
    std::vector<std::string> lines{"", "one", "　", "two", "", "three"};
    for (int k = 0; k < 2100; ++k) lines.push_back("tail " + std::to_string(k));
    MasterWindow w(lines);
    w.s.d.choose("LIST2", 1);  // " two"
    EXPECT_EQ(w.s.d.text("EDIT16"), "two");
    w.s.d.control("EDIT16").set_text("");
    w.s.d.type("EDIT16", "  ２番目に変えた行  ");
    w.s.d.click("BUTTON4");
    std::vector<std::string> want = lines;
    // Unlike an addition, a change keeps its outer blanks in the file; only the list row is
    // trimmed.
    want[3] = "  ２番目に変えた行  ";  // stored as typed
    EXPECT_EQ(kome(w.f), want);
    EXPECT_EQ(w.list()[1], " ２番目に変えた行");

    w.s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::Yes);
    w.s.d.double_click_row("LIST2", 2);  // " three"
    want.erase(want.begin() + 5);
    EXPECT_EQ(kome(w.f), want);
    EXPECT_EQ(w.s.d.text("EDIT16"), "");

    w.s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::No);
    w.s.d.double_click_row("LIST2", 0);
    EXPECT_EQ(kome(w.f), want) << "No writes nothing";
    // The question cancelled the pick: this is an addition, which a master of more than 2000 lines refuses.
    w.s.d.expect_message("MASTER FULL", qv::piece("2000行"));
    // Had the pick on row 0 outlived the No, this click would have changed "one" instead of
    // meeting the limit.
    w.add("added");
    EXPECT_EQ(kome(w.f), want);
}

TEST(CommentMaster, AChangedLineKeepsThirtySixCharactersAndABlankChangeKeepsThePick) {
    MasterWindow w({"first", "second"});
    w.s.d.choose("LIST2", 0);
    w.s.d.control("EDIT16").set_text("");
    w.s.d.expect_message("NO DATA", "コメントを入力して下さい !");
    w.s.d.type("EDIT16", "　 ");
    w.s.d.click("BUTTON4");
    EXPECT_EQ(kome(w.f), (std::vector<std::string>{"first", "second"}));
    std::string kanji;
    for (int k = 0; k < 37; ++k) kanji += "漢";
    // The quote and the tab are characters 38 and 39, past the cut, so they bring no refusal.
    w.s.d.type("EDIT16", kanji + "\"\t");
    w.s.d.click("BUTTON4");
    // A change is cut by characters and an addition by bytes: 36 kanji are stored here, where an
    // addition would keep 18. The factor 3 is the UTF-8 length of one kanji. The list row still
    // goes by 36 bytes and shows 18.
    EXPECT_EQ(kome(w.f)[0], kanji.substr(0, 36 * 3)) << "36 characters (72 bytes), the blank refusal kept the pick";
    EXPECT_EQ(w.list()[0], " " + kanji.substr(0, 18 * 3));
}

TEST(CommentMaster, DeletingTheOnlyLineLeavesAnEmptyFile) {
    MasterWindow w({"only"});
    w.s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::Yes);
    w.s.d.double_click_row("LIST2", 0);
    // Raw bytes tell an empty file from one that still holds a line end.
    EXPECT_EQ(w.f.bytes("KOME.DA"), "");
    EXPECT_TRUE(w.list().empty());
}

TEST(CommentMaster, AFailedRewriteLeavesTheOldFileWhole) {
    std::vector<std::string> lines;
    for (int k = 0; k < 20; ++k) lines.push_back("comment line " + std::to_string(k));
    MasterWindow w(lines);
    const std::string old = w.f.bytes("KOME.DA");
    w.s.d.choose("LIST2", 3);
    w.s.d.type("EDIT16", " changed");
    // A file-size limit makes the write of the new file fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the test
    // process. The limit holds for the whole process, so it is put back right after the click.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again. The twenty lines need far more than 64 bytes.
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    w.s.d.expect_message("システムエラー", qv::piece("システムに問題があるか"));
    w.s.d.click("BUTTON4");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Byte for byte the old content: the failed write must not have touched KOME.DA itself.
    EXPECT_EQ(w.f.bytes("KOME.DA"), old);
    EXPECT_TRUE(w.s.d.ended());
}

TEST(CommentMaster, ClosingReloadsTheMasterThatTheReportCommentWindowOffers) {
    MasterWindow w({"a", "", "b", "c"});
    w.s.d.expect_message("マスタ項目の削除", "選択した項目を削除してよろしいですか ?", qv::Answer::Yes);
    w.s.d.double_click_row("LIST2", 2);
    // The confirmed deletion of "c" also ended the pick, so this appends "d" rather than changing
    // a line.
    w.add("d");
    w.s.d.click("BUTTON5");
    // The form counts as closed whether it is gone altogether or still exists without a window.
    EXPECT_FALSE(w.s.d.rt().find_form("FORM3") && w.s.d.rt().find_form("FORM3")->is_window());
    EXPECT_TRUE(w.s.d.form("MAINFORM").enabled());
    EXPECT_TRUE(w.s.d.form("MAINFORM").visible());
    const auto& master = static_cast<const Labedit&>(w.s.d.rt().module()).state().COMMENT_MASTER;
    // Entries count from 1 and blank lines take none: the file holds "a", "", "b", "d", and "b" is
    // entry 2.
    EXPECT_EQ(master[1], "a");
    EXPECT_EQ(master[2], "b");
    EXPECT_EQ(master[3], "d");
    EXPECT_EQ(master[4], "") << "entries after the last line are emptied";
}

}  // namespace
}  // namespace labedit_test
