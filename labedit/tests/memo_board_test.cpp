// The memo board: opened by a click on a row, showing the visit's header and memo lines, storing
// five lines into SIND2 with every other byte of the record as it was.
#include "common/lock_records.h"
#include "common/sjis_text.h"
#include "testsupport/held_record.h"
#include "visit_fields.h"

#include <utility>

namespace labedit_test {
namespace {

// A SIND2 record whose every byte is a letter, so that a byte written where it should not be shows.
std::string patterned_record() {
    std::string bytes(qv::sind2::RECORD_LENGTH, ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

// Three visits; SIND2 holds patterned records 1 and 2 (so none for visit 3).
void fill(Folder& f) {
    f.master("KIJUN.DA", KijunMaster().area(1, "中央区").area(2, "北区").lines());
    f.master("IRAI.DA", {irai_line("経過観察")});
    f.visits(std::vector<Visit>(3));
    put_data(f, 2, qv::data_file::SEX, "1");
    put_data(f, 2, qv::data_file::BIRTH_DATE, "S50/01/02");
    put_data(f, 2, qv::data_file::AGE, "49");
    // Numbers of master lines: area 2 is 北区 and comment 1 is 経過観察, the texts the board's header
    // must show.
    put_data(f, 2, qv::data_file::SEL_COMBO4, "2");
    put_data(f, 2, qv::data_file::SEL_COMBO8, "1");
    // Visit 1 has a sex and an era letter for which the board shows no text, so full-width blanks
    // must stand in their place.
    put_data(f, 1, qv::data_file::SEX, "3");
    put_data(f, 1, qv::data_file::BIRTH_DATE, "X01/01/01");
    f.write_bytes("SIND2", patterned_record() + patterned_record());
    qv::RecordFile sind2(f.file("SIND2"), qv::sind2::LAYOUT);
    qv::Record memo = sind2.read(2, qv::sind2::LAYOUT);
    const char* lines[] = {"一行目", "", "0", "四行目   ", "五"};
    // Only the five memo lines are set in the record just read, so its other bytes keep their
    // letters when it is written back.
    for (std::size_t k = 1; k <= 5; ++k) memo.set(qv::sind2::MEMO_LINE, lines[k - 1], k);
    sind2.write(2, memo);
}

// The row of the list that shows visit r.
int row_of(Session& s, long r) {
    // Each list item carries its record number as data, so the row is found by that and not by
    // position, which changes with the list. The result is -1 when the visit is not listed.
    const auto& items = s.d.control("MAINFORM.LIST1").items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].data == r) return static_cast<int>(i);
    return -1;
}

void open_board(Session& s, long r) { s.d.choose("MAINFORM.LIST1", row_of(s, r)); }

bool board_open(Session& s) { return s.d.rt().find_form("FORM8") != nullptr; }

// Visit 2 has known values and visit 1 unknown ones, so the header is checked both ways: S50
// becomes 昭和50, while X01 becomes two full-width blanks and 01. Choosing the second row while the
// board is open replaces it, so the surface is fetched anew.
TEST(MemoBoard, ClickOnARowShowsTheHeaderAndTheStoredLines) {
    Folder f;
    fill(f);
    Session s;
    s.start(f);
    open_board(s, 2);
    ASSERT_TRUE(board_open(s));
    const qv::Form& board = s.d.form("FORM8");
    EXPECT_EQ(std::vector<int>({board.x(), board.y(), board.width(), board.height()}),
              std::vector<int>({6, 7, 1268, 250}));  // at the list window's top
    EXPECT_TRUE(board.always_on_top());
    EXPECT_EQ(s.d.text("FORM8.EDIT375"), "山田太郎  様");
    EXPECT_EQ(s.d.text("FORM8.EDIT374"), "一行目\r\n四行目\r\n五\r\n") << "blank lines and lines of 0 are not shown";
    const qv::Surface& surface = s.d.surface("FORM8");
    EXPECT_EQ(surface.text_at(440, 14)->text, "男 ・ ");
    EXPECT_EQ(surface.text_at(441, 15)->text, "男 ・ ") << "over its shadow";
    EXPECT_EQ(surface.text_at(505, 14)->text, "昭和50/01/02 ・ ");
    EXPECT_EQ(surface.text_at(675, 14)->text, "49 歳");
    EXPECT_NE(surface.find_text(" ・ 北区"), nullptr);
    EXPECT_NE(surface.find_text(" ・ 経過観察"), nullptr);

    open_board(s, 1);  // another row replaces the board
    const qv::Surface& other = s.d.surface("FORM8");
    EXPECT_EQ(other.text_at(440, 14)->text, "　 ・ ");
    EXPECT_EQ(other.text_at(505, 14)->text, "　　01/01/01 ・ ");
    EXPECT_EQ(other.find_text("経過観察"), nullptr) << "no first comment, no comment part";
    EXPECT_TRUE(s.d.text("FORM8.EDIT374").starts_with("abcdefgh")) << "visit 1's own lines";
}

// ＯＫ stores five lines, each padded to 60 bytes. The leading blank before ABC is kept, trailing
// blanks are dropped, an empty line keeps its place, and the missing fifth line is stored blank.
// The fourth line, 30 full-width characters, fills its 60 bytes exactly.
TEST(MemoBoard, OkStoresFiveLinesAndLeavesEveryOtherByte) {
    Folder f;
    fill(f);
    const std::string before = f.bytes("SIND2");
    Session s;
    s.start(f);
    s.d.type_line("EDIT10", "山田");  // a search that the store clears
    open_board(s, 2);
    s.d.focus("FORM8.EDIT374");
    EXPECT_FALSE(s.d.form("MAINFORM").enabled()) << "while the memo is edited, ＯＫ is the way back";
    EXPECT_TRUE(s.d.control("FORM8.TEXT2").visible());
    const std::string thirty(30, ' ');
    s.d.control("FORM8.EDIT374")
        .user_edit(" ABC\r\n\r\n" + std::string(15, 'x') + "三十文字に満たない行　 \r\n" +
                       "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ\r\n",
                   0);
    s.d.click("FORM8.BUTTON71");
    EXPECT_FALSE(board_open(s));
    EXPECT_TRUE(s.d.form("MAINFORM").enabled());
    EXPECT_EQ(s.d.text("EDIT10"), "");
    EXPECT_EQ(s.records(), (std::vector<long>{3, 2, 1})) << "the ordinary list";

    const std::string after = f.bytes("SIND2");
    ASSERT_EQ(after.size(), before.size()) << "no record is added";
    // Record 2 starts one record length into the file, as records count from 1.
    const std::size_t rec = qv::sind2::RECORD_LENGTH;
    const std::string expected[] = {" ABC", "", std::string(15, 'x') + "三十文字に満たない行",
                                    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", ""};
    std::string want = before;
    for (std::size_t k = 1; k <= 5; ++k) {
        // Changes a copy of the old bytes at the five places where a memo line belongs, so a byte
        // written elsewhere makes the comparison fail.
        want.replace(rec + qv::sind2::MEMO_LINE.offset_of(k), 60, qv::to_cp932(qv::sjis_pad(expected[k - 1], 60)));
    }
    EXPECT_EQ(after, want) << "only memo lines 1 to 5 of the visit's record change";
}

// A line may have 60 bytes and a text five lines. The third case breaks both rules, with a line of
// 62 bytes in seventh place, and gets the length message, so that rule wins over the line count.
// After a refusal the board stays open with the text as typed.
TEST(MemoBoard, OverlongLinesAndASixthLineAreRefusedAndTheBoardKeepsItsText) {
    Folder f;
    fill(f);
    const std::string before = f.bytes("SIND2");
    struct Case {
        std::string text;
        const char* title;
    };
    const Case cases[] = {
        {"短い\r\n" + std::string(61, 'x'), "文字数オーバー！"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6", "行数オーバー！"},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n\r\n7" + std::string(61, 'x'), "文字数オーバー！"},
    };
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        open_board(s, 2);
        s.d.control("FORM8.EDIT374").user_edit(c.text, 0);
        s.d.expect_message(c.title, qv::piece("。"));
        s.d.click("FORM8.BUTTON71");
        EXPECT_TRUE(board_open(s)) << c.title;
        EXPECT_EQ(s.d.text("FORM8.EDIT374"), c.text);
    }
    EXPECT_EQ(f.bytes("SIND2"), before);
    Session s;
    s.start(f);
    open_board(s, 2);
    // The most that is accepted: the fifth line has 60 bytes once its trailing blanks are dropped,
    // and the lines after it hold nothing but blanks, so they do not count as a sixth.
    s.d.control("FORM8.EDIT374").user_edit("1\r\n2\r\n3\r\n4\r\n" + std::string(60, 'x') + "　 \r\n \r\n\r\n", 0);
    s.d.click("FORM8.BUTTON71");
    EXPECT_FALSE(board_open(s)) << "60 bytes and blank lines after the fifth are stored";
}

// SIND2 ends at record 2, so visit 3 has no memo record. Storing does not extend the file: the
// user is told that nothing was saved and the board closes. The second half takes the whole file
// away and expects the same message.
TEST(MemoBoard, VisitWithoutARecordSaysNothingWasStoredAndAddsNone) {
    Folder f;
    fill(f);
    const std::string before = f.bytes("SIND2");
    {
        // In a block of its own so that this session is over before SIND2 is removed.
        Session s;
        s.start(f);
        open_board(s, 3);
        EXPECT_EQ(s.d.text("FORM8.EDIT374"), "");
        s.d.control("FORM8.EDIT374").user_edit("メモ", 0);
        s.d.expect_message("掲示板", qv::piece("保存されませんでした"));
        s.d.click("FORM8.BUTTON71");
        EXPECT_FALSE(board_open(s));
        EXPECT_FALSE(s.d.ended());
    }
    EXPECT_EQ(f.bytes("SIND2"), before);
    fs::remove(f.file("SIND2"));
    Session s;
    s.start(f);
    open_board(s, 2);
    s.d.control("FORM8.EDIT374").user_edit("メモ", 0);
    s.d.expect_message("掲示板", qv::piece("保存されませんでした"));
    s.d.click("FORM8.BUTTON71");
    EXPECT_FALSE(fs::exists(f.file("SIND2"))) << "neither the board nor its store creates SIND2";
}

// A busy record does not cost the user the text: the board stays open with it, and the same click
// stores it once the other holder has gone.
TEST(MemoBoard, RecordHeldElsewhereKeepsTheBoardUntilItIsFree) {
    Folder f;
    fill(f);
    Session s;
    s.start(f);
    open_board(s, 2);
    s.d.control("FORM8.EDIT374").user_edit("新しいメモ", 0);
    {
        qv::RecordFile other(f.file("SIND2"), qv::sind2::LAYOUT, qv::OpenMode::locking);
        qv::Record held(qv::sind2::LAYOUT);
        // Reading through a file opened for locking holds the record until the file object goes
        // out of scope at the end of the block.
        other.read(2, held);  // another workstation's board holds the record
        s.d.expect_message("ＢＵＳＹ", qv::piece("ビジー"));
        s.d.click("FORM8.BUTTON71");
        EXPECT_FALSE(s.d.ended());
        EXPECT_TRUE(board_open(s));
        EXPECT_EQ(s.d.text("FORM8.EDIT374"), "新しいメモ");
    }
    s.d.click("FORM8.BUTTON71");
    EXPECT_FALSE(board_open(s));
    qv::RecordFile sind2(f.file("SIND2"), qv::sind2::LAYOUT);
    EXPECT_EQ(sind2.read(2, qv::sind2::LAYOUT).get(qv::sind2::MEMO_LINE, 1), "新しいメモ");
}

// A record another workstation still holds when the board opens, after the busy retry: ＢＵＳＹ naming its
// file, the board closed, a row clicked while the opening waited opens nothing, and the list takes clicks;
// the program and its list lock stay.
TEST(MemoBoard, ARecordHeldElsewhereAtTheOpeningIsToldBusyAndTheListStays) {
    // The opening of the board needs the visit's record in both files, so each is held in turn.
    for (const std::string_view file : {qv::data_file::FILE_NAME, qv::sind2::FILE_NAME}) {
        SCOPED_TRACE(file);
        Folder f;
        fill(f);
        Session s;
        s.start(f);
        // Kept for comparison at the end, since a busy record must not cost the program its lock.
        const std::string lock = f.bytes("LBQ_CHE");
        ASSERT_NE(lock, qv::lock_record::record(false)) << "the list's lock taken";
        {
            const qv::testsupport::HeldRecord held(f.file(file), 2, 2000);
            bool clicked = false;
            s.d.platform().clock.set_on_sleep([&](int) {
                // The opening may sleep more than once while it waits; the exchange lets the click
                // on the other row happen in the first sleep only.
                if (!std::exchange(clicked, true))
                    s.d.act_while_busy([&] { s.d.control("MAINFORM.LIST1").user_choose(row_of(s, 1)); });
            });
            s.d.expect_message("ＢＵＳＹ",
                               "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。\r\n" +
                                   std::string(file));
            open_board(s, 2);
            s.d.platform().clock.set_on_sleep({});
            EXPECT_TRUE(clicked) << "the opening waited";
        }
        EXPECT_FALSE(board_open(s)) << "the board closes, and the click while it waited opened none";
        EXPECT_EQ(s.d.dialogs_shown().size(), 1u) << "one message";
        open_board(s, 2);
        EXPECT_TRUE(board_open(s)) << "the list takes clicks: the board opens once the record is free";
        EXPECT_EQ(f.bytes("LBQ_CHE"), lock) << "the list's lock kept";
        EXPECT_FALSE(s.d.ended());
    }
}

// None of these ways out goes through ＯＫ, so the edited text is dropped. SIND2 is compared once
// after all the cases, so a store by one of them would still show.
TEST(MemoBoard, TheListWindowClosesTheBoardWithoutStoring) {
    Folder f;
    fill(f);
    const std::string before = f.bytes("SIND2");
    struct Case {
        const char* action;
        std::function<void(Session&)> act;
    };
    const Case cases[] = {
        {"a click on the window", [](Session& s) { s.d.click_form("MAINFORM", 100, 900); }},
        {"a search field", [](Session& s) { s.d.focus("MAINFORM.EDIT10"); }},
        {"a search list", [](Session& s) { s.d.focus("MAINFORM.COMBO18"); }},
        {"a resize", [](Session& s) { s.d.form("MAINFORM").user_resize(1200, 1000); }},
        {"RESET", [](Session& s) { s.d.click("MAINFORM.BUTTON57"); }},
    };
    for (const Case& c : cases) {
        Session s;
        s.start(f);
        open_board(s, 2);
        s.d.control("FORM8.EDIT374").user_edit("捨てる", 0);
        c.act(s);
        EXPECT_FALSE(board_open(s)) << c.action;
    }
    EXPECT_EQ(f.bytes("SIND2"), before);
}

}  // namespace
}  // namespace labedit_test
