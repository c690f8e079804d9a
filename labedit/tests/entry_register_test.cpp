// Registering the visit open in the data-entry form: what reaches each visit file (and what stays as
// it was), the checks that refuse a registration, the files that cannot be written, and the moves to
// the next and previous visit.
#include "common/cp932.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "entry_fixture.h"

namespace labedit_test {
namespace {

using qv::Answer;

constexpr const char* kConfirm = "ファイル登録／登録後終了";
constexpr const char* kConfirmNext = "ファイル登録／登録後次(→)のデータへ";
constexpr const char* kConfirmPrevious = "ファイル登録／登録後前(←)のデータへ";

TEST(EntryRegister, AVisitRegisteredUnchangedKeepsEveryByteOfItsSixFiles) {
    Registrable f;
    f.mark_foreign_bytes(1);
    f.data(1, qv::data_file::ITEM_VALUE, "1-4", 63);
    f.data(1, qv::data_file::ITEM_VALUE, "9999999", 5);
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, " 1/WF", 41);
    f.data(1, qv::data_file::REMARKS, qv::data_file::remarks_text("one", "", "three"));
    // The time-after-meal line of its stored meal code, as the last registration left it.
    f.set(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, "食後時間：空腹時", 1);
    const std::vector<std::string> before = f.all_bytes(1);
    Open o(f, 1);
    o.s.d.expect_message(kConfirm, qv::piece("よろしいですか？"), Answer::Yes);
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.all_bytes(1), before);
    EXPECT_FALSE(qv::is_window(o.s.d.rt().find_form("FORM4")));
    EXPECT_TRUE(o.s.d.form("MAINFORM").visible());
    EXPECT_TRUE(o.s.d.form("MAINFORM").enabled());
}

TEST(EntryRegister, HeaderAndResultsReachTheirFieldsAndTheListShowsTheNewName) {
    Registrable f;
    Open o(f, 1);
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.RESULTS[4][5] = " 1234.5678";  // longer than its 7-byte field: cut as the field takes it
    st.RESULTS[4][150] = "       3.5";
    st.RESULTS[4][250] = "        42";
    st.COMMENT_SLOTS_A[1] = "コメント";
    // A name typed into the field without Enter: head and tail both come from the field's text.
    o.s.d.control("EDIT326").set_text("ﾀﾅｶ ｲﾁﾛｳﾀﾅｶ ｲﾁﾛｳｲﾁﾛｳﾀﾛｳ");
    o.s.d.control("EDIT324").set_text("田中一郎田中一郎田中一郎");
    o.s.d.control("EDIT342").set_text("１２３");
    o.s.d.control("CHECK2").set_value(1);  // no question
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 5), "1234.56");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::companion::SLOT, 50), "3.5");
    EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::companion::SLOT, 50), "42");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::companion::COMMENT_LINE, 1), "コメント");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::KANA_NAME_1), "ﾀﾅｶ ｲﾁﾛｳﾀﾅｶ ｲﾁﾛｳｲﾁﾛｳ");
    EXPECT_EQ(f.get(qv::tuke_2021::LAYOUT, 1, qv::tuke_2021::KANA_NAME_2), "ﾀﾛｳ");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::KANJI_NAME_1), "田中一郎田中一郎田中");
    EXPECT_EQ(f.get(qv::tuke_2021::LAYOUT, 1, qv::tuke_2021::KANJI_NAME_2), "一郎");
    EXPECT_EQ(f.get(qv::kens::LAYOUT, 1, qv::kens::KENS_NOTE30), "田中一郎田中一郎田中一郎");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::CHART_ID), "0000１２３");
    EXPECT_EQ(f.get(qv::kens::LAYOUT, 1, qv::kens::MEAL_TIMING), "1");
    ASSERT_EQ(o.s.rows().size(), 1u);
    EXPECT_NE(o.s.rows()[0].find("田中一郎"), std::string::npos)
        << "the list is rebuilt from the files written: " << o.s.rows()[0];
}

// Texts stored cut by bytes over two fields, as the other suite cuts them: for every pair an odd and an
// even count of half-width characters before the cut, so that it falls inside a character or between two.
// Opened and registered unchanged, every byte of every file stays; the form shows each text whole.
TEST(EntryRegister, TextsStoredCutOverTwoFieldsRegisterUnchangedByteForByte) {
    struct Texts {
        std::string kanji, kana, sediment_7, sediment_10;
    };
    const Texts visits[] = {
        {"長谷川 美智子乃介衛門", "ﾔﾏﾀﾞ 花子花子花子花子花子", "多数／毎視野", "ｱ多数あり／全視野"},
        {"AB山田花子太郎次郎三郎良", "ﾔﾏﾀﾞ ﾊﾅｺ花子花子花子花子", "1-4 /毎視野", "多数あり／全視野"},
        {"ﾃｽﾄ山田花子太郎次郎三郎", "ﾏｸﾄﾞﾅﾙﾄﾞ ｼﾞｪﾆﾌｧｰ ｴﾘｻﾞﾍﾞｽ", "1多数／毎視野", "12多数あり／全視野"},
        // A nine-character family name and its full-width separator end the head at byte 20.
        {"長谷川山田花子太郎　一郎", "ﾔﾏﾀﾞ ﾊﾅｺ", "5-9", "多数あり"},
    };
    // The other suite's parts: the text's CP932 bytes cut at the head's width, the rest in the tail.
    const auto stored = [](const qv::SplitText& text, const std::string& whole) {
        const std::string bytes = qv::to_cp932(whole);
        const std::size_t width = text.head.field->width;
        return qv::testsupport::StoredSplit{&text, bytes.substr(0, width),
                                            bytes.size() > width ? bytes.substr(width) : ""};
    };
    Registrable f(std::size(visits), [&](Visit& v, std::size_t k) {
        const Texts& t = visits[k - 1];
        v.split_parts = {stored(qv::split_texts::KANJI_NAME, t.kanji), stored(qv::split_texts::KANA_NAME, t.kana)};
        for (const qv::SplitText& line : qv::split_texts::sediment_lines())
            v.split_parts.push_back(stored(line, line.head.field->width == 7 ? t.sediment_7 : t.sediment_10));
    });
    for (long n = 1; n <= static_cast<long>(std::size(visits)); ++n) {
        const Texts& t = visits[n - 1];
        SCOPED_TRACE(t.kanji);
        f.set(qv::kens::LAYOUT, n, qv::kens::KENS_NOTE30, t.kanji);
        f.set(qv::kaigo_dat::LAYOUT, n, qv::kaigo_dat::KAIGO_NOTE50, t.kanji);
        f.set(qv::kens::LAYOUT, n, qv::kens::MEAL_TIMING, "0");  // no meal line for the form to add
        const std::vector<std::string> before = f.all_bytes(n);
        {
            Open o(f, n);
            EXPECT_EQ(qv::trimmed(o.s.d.text("EDIT324")), t.kanji);
            EXPECT_EQ(qv::trimmed(o.s.d.text("EDIT326")), t.kana);
            EXPECT_EQ(entry(o.m).RESULTS[4][63], t.sediment_7);
            EXPECT_EQ(entry(o.m).RESULTS[4][142], t.sediment_10);
            o.s.d.control("CHECK2").set_value(1);  // no question
            o.s.d.click("BUTTON15");
        }
        EXPECT_EQ(f.all_bytes(n), before);
    }
}

// A name typed whole is cut where the byte count falls, and reads back whole; the kana name is stored
// half-width, both its parts.
TEST(EntryRegister, ATypedNameIsCutByBytesAndReadsBackWhole) {
    Registrable f;
    {
        Open o(f, 1);
        o.s.d.control("EDIT324").set_text("あいうえおかきくけaこさし");
        o.s.d.control("EDIT326").set_text("ｱｲｳｴｵ カキクケコサシスセソタチツテト");
        o.s.d.control("CHECK2").set_value(1);
        o.s.d.click("BUTTON15");
    }
    const std::string kanji = qv::to_cp932("あいうえおかきくけaこさし");
    EXPECT_EQ(f.record_bytes(qv::data_file::LAYOUT, 1).substr(qv::data_file::KANJI_NAME_1.offset, 20),
              kanji.substr(0, 20));
    EXPECT_EQ(f.record_bytes(qv::tuke_2021::LAYOUT, 1).substr(qv::tuke_2021::KANJI_NAME_2.offset, 10),
              kanji.substr(20) + std::string(10 - (kanji.size() - 20), ' '));
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::KANA_NAME_1), "ｱｲｳｴｵ ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃ");
    EXPECT_EQ(f.get(qv::tuke_2021::LAYOUT, 1, qv::tuke_2021::KANA_NAME_2), "ﾄ");
    EXPECT_EQ(f.get(qv::kens::LAYOUT, 1, qv::kens::KENS_NOTE30), "あいうえおかきくけaこさし");
    Open again(f, 1);
    EXPECT_EQ(qv::trimmed(again.s.d.text("EDIT324")), "あいうえおかきくけaこさし") << "no blank where the cut fell";
    EXPECT_EQ(qv::trimmed(again.s.d.text("EDIT326")), "ｱｲｳｴｵ ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
}

TEST(EntryRegister, TheAddedItemFileGetsItsSevenValuesAndKeepsTheOthers) {
    Registrable f;
    std::vector<std::string> values(60);
    values[39] = "value 40";
    values[18] = "1%";
    f.wbcc(1, values);
    qv::Record limits(qv::zou_tuke_kijun::LAYOUT);
    limits.set(qv::zou_tuke_kijun::EXTRA_LOW, "3.0", 1);
    limits.set(qv::zou_tuke_kijun::EXTRA_HIGH, "8.0", 1);
    limits.set(qv::zou_tuke_kijun::EXTRA_LOW, "3", 3);
    limits.set(qv::zou_tuke_kijun::EXTRA_HIGH, "8", 3);
    limits.set(qv::zou_tuke_kijun::EXTRA_LOW, "3", 4);
    limits.set(qv::zou_tuke_kijun::EXTRA_HIGH, "8", 4);
    qv::write_first_record(f.file(qv::zou_tuke_kijun::FILE_NAME), limits);
    Open o(f, 1);
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.EXTRA_ITEM[1][4] = "       2.0";
    st.EXTRA_ITEM[2][4] = "         5";  // blank limits
    st.EXTRA_ITEM[3][4] = "";
    st.EXTRA_ITEM[4][4] = "         5";
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    const auto stored = qv::wbcc::read_values(f.file("WBCC/WBCC_1"));
    EXPECT_EQ(stored[18], "2.0% L");
    EXPECT_EQ(stored[19], "5% H");
    EXPECT_EQ(stored[20], "% L");
    EXPECT_EQ(stored[21], "5%");
    EXPECT_EQ(stored[39], "value 40");
}

TEST(EntryRegister, AVisitWithoutAnAddedItemFileGetsOneAndAQuoteIsRefused) {
    Registrable f;
    Open o(f, 1);
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.EXTRA_ITEM[1][4] = "1\"2";
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.expect_message("CAUTION!", qv::piece("「\"」"));
    o.s.d.click("BUTTON15");
    EXPECT_FALSE(std::filesystem::exists(f.file("WBCC/WBCC_1")));
    st.EXTRA_ITEM[1][4] = "1.5";
    o.s.d.click("BUTTON15");
    const auto stored = qv::wbcc::read_values(f.file("WBCC/WBCC_1"));
    EXPECT_EQ(stored[18], "1.5% H");
    EXPECT_EQ(stored[0], "");
}

TEST(EntryRegister, ChecksRefuseWithTheirMessageAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(qv::TestDriver&, qv::labedit::EntryState&)> change;
        const char* title;
        const char* piece;
    };
    const Case cases[] = {
        {"no age", [](qv::TestDriver& d, auto&) { d.control("EDIT334").set_text(" "); }, "CAUTION!",
         "年齢が設定されていません"},
        {"kana without a blank", [](qv::TestDriver& d, auto&) { d.control("EDIT326").set_text("ﾔﾏﾀﾞﾀﾛｳ"); },
         "入力再確認 ！", "「半角１文字」"},
        {"two blanks", [](qv::TestDriver& d, auto&) { d.control("EDIT326").set_text("ﾔﾏﾀﾞ  ﾀﾛｳ"); }, "入力再確認 ！",
         "半角２文字以上の空白があります"},
        {"kana blank at byte 21",
         [](qv::TestDriver& d, auto&) { d.control("EDIT326").set_text("ﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛｳﾔﾏﾀﾞﾀﾛ ﾀ"); }, "caution!",
         "カタカナ氏名は"},
        {"kanji blank as 11th character",
         [](qv::TestDriver& d, auto&) { d.control("EDIT324").set_text("山田太郎山田太郎山田　太郎"); }, "caution!",
         "漢字氏名は"},
        {"a value too high", [](qv::TestDriver&, auto& st) { st.RESULTS[4][150] = "  10000000"; }, "CAUTION!",
         "異常高値"},
        {"no requesting source", [](qv::TestDriver& d, auto&) { d.control("COMBO6").set_list_index(0); },
         "依頼元未入力 ！", "依頼元が入力されていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Registrable f;
        const auto before = f.all_bytes(1);
        Open o(f, 1);
        c.change(o.s.d, const_cast<qv::labedit::EntryState&>(entry(o.m)));
        o.s.d.expect_message(c.title, qv::piece(c.piece));
        o.s.d.click("BUTTON15");
        EXPECT_EQ(f.all_bytes(1), before);
        EXPECT_TRUE(o.s.d.form("FORM4").visible());
    }
}

TEST(EntryRegister, AValueOf9999999AndTheFlagsOfItems198To200AreNotRefused) {
    Registrable f;
    Open o(f, 1);
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.RESULTS[4][1] = "   9999999";
    st.RESULTS[4][199] = "  99999999";
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 1), "9999999");
}

TEST(EntryRegister, AReportMarkWrittenElsewhereWhileTheVisitWasOpenIsKept) {
    Registrable f;
    Open o(f, 1);
    f.set(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4, "1");
    f.set(qv::tuketa_2::LAYOUT, 1, qv::tuketa_2::REPORTED_A4, "1");
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::tuketa::LAYOUT, 1, qv::tuketa::REPORTED_B4), "1");
    EXPECT_EQ(f.get(qv::tuketa_2::LAYOUT, 1, qv::tuketa_2::REPORTED_A4), "1");
}

TEST(EntryRegister, FilesThatCannotBeWrittenAreNamedAndTheFormStays) {
    Registrable f;
    Open o(f, 1);
    std::filesystem::remove(f.file("KAIGO_DAT"));
    // Another workstation holds the visit's TUKETA record for longer than the retries last.
    qv::RecordFile holder(f.file("TUKETA"), qv::tuketa::LAYOUT, qv::OpenMode::locking);
    qv::Record held(qv::tuketa::LAYOUT);
    holder.read(1, held);
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.RESULTS[4][5] = "        77";
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.expect_message("登録できません", qv::piece("  TUKETA\r\n  KAIGO_DAT\r\n"));
    o.s.d.click("BUTTON15");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 1, qv::data_file::ITEM_VALUE, 5), "77") << "the other files are written";
    EXPECT_TRUE(o.s.d.form("FORM4").visible());
    EXPECT_FALSE(o.s.d.form("MAINFORM").visible());
}

TEST(EntryRegister, AFileWithoutTheVisitsRecordIsNamedApartAndALinkedWbccFolderGetsNothing) {
    Registrable f(2);
    // The added-item folder is a link to a folder outside the data folder.
    const std::filesystem::path outside = f.labfiles().parent_path() / "elsewhere";
    std::filesystem::create_directories(outside);
    std::filesystem::remove_all(f.labfiles() / "WBCC");
    std::filesystem::create_directory_symlink(outside, f.labfiles() / "WBCC");
    Open o(f, 2);
    std::filesystem::resize_file(f.file("TUKETA"),
                                 qv::tuketa::LAYOUT.record_length);  // reception wrote one record only
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.EXTRA_ITEM[1][4] = "       2.0";
    st.RESULTS[4][5] = "        77";
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.expect_message("登録できません",
                         "次のファイルに登録できませんでした。\r\n  WBCC\r\n\r\n"
                         "ネットワークやデータ・ドライブを確認して、もう一度登録して下さい。\r\n\r\n"
                         "次のファイルには、この受診のレコードがないため登録できませんでした。\r\n  TUKETA\r\n");
    o.s.d.click("BUTTON15");
    EXPECT_TRUE(std::filesystem::is_empty(outside)) << "nothing is written outside the data folder";
    EXPECT_EQ(std::filesystem::file_size(f.file("TUKETA")), qv::tuketa::LAYOUT.record_length);
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 2, qv::data_file::ITEM_VALUE, 5), "77") << "the other files are written";
    EXPECT_TRUE(o.s.d.form("FORM4").visible());
}

// A visit that cannot be read whole is refused when it opens, before anything can be typed into it,
// and can never be registered: the list is shown again.
TEST(EntryRegister, AVisitWhoseLoadingFailedIsNeverOpened) {
    Registrable f(2);
    Open o(f, 1);
    // DATA cut short under the open form: the next visit cannot be read.
    std::filesystem::resize_file(f.file("DATA"), 3000);
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.expect_message("CAUTION!", qv::piece("開けません"));
    const std::string before = f.bytes("TUKETA");
    o.s.d.click("BUTTON69");
    EXPECT_EQ(o.m.state().CURRENT_RECORD, 2);
    EXPECT_FALSE(entry(o.m).loaded);
    EXPECT_FALSE(qv::is_window(o.s.d.rt().find_form("FORM4")));
    EXPECT_TRUE(o.s.d.form("MAINFORM").visible());
    EXPECT_EQ(f.bytes("TUKETA").substr(2010), before.substr(2010)) << "nothing written into record 2";
}

TEST(EntryNavigation, NextAndPreviousRegisterAndLoadTheNeighbouringUndeletedVisit) {
    Registrable f(6);
    f.set(qv::data_file::LAYOUT, 4, qv::data_file::KANA_NAME_1, "delﾔﾏﾀﾞ");
    Open o(f, 3);
    auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
    st.RESULTS[4][5] = "        55";
    o.s.d.expect_message(kConfirmNext, qv::piece("よろしいですか？"), Answer::Yes);
    o.s.d.click("BUTTON69");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 3, qv::data_file::ITEM_VALUE, 5), "55");
    EXPECT_EQ(o.m.state().CURRENT_RECORD, 5) << "the deleted visit 4 is passed over";
    EXPECT_EQ(o.m.state().NAV_DIRECTION, 0);
    EXPECT_EQ(qv::trimmed(o.s.d.text("EDIT326")), "ﾔﾏﾀﾞ ﾀﾛｳ5");
    EXPECT_TRUE(o.s.d.sounds().empty());
    // No: moves without writing; the entries made are lost.
    st.RESULTS[4][5] = "        66";
    o.s.d.expect_message(kConfirmPrevious, qv::piece("よろしいですか？"), Answer::No);
    o.s.d.click("BUTTON68");
    EXPECT_EQ(f.get(qv::data_file::LAYOUT, 5, qv::data_file::ITEM_VALUE, 5), "");
    EXPECT_EQ(o.m.state().CURRENT_RECORD, 3);
    // Cancel: nothing moves.
    o.s.d.expect_message(kConfirmNext, qv::piece("よろしいですか？"), Answer::Cancel);
    o.s.d.click("BUTTON69");
    EXPECT_EQ(o.m.state().CURRENT_RECORD, 3);
    EXPECT_FALSE(o.s.d.control("COMBO3").visible());
}

// The question waits for the person while the form's comment timer goes on ticking. The ticks run
// once the registration is through: on the form a move keeps, never on the form that registering
// closed (which would end labedit with an error and start the menu).
TEST(EntryNavigation, TicksThatFallWhileTheQuestionWaitsGoWithTheFormRegisteringCloses) {
    struct Case {
        const char* button;
        const char* title;
        bool form_stays;
        long lands;
    };
    const Case cases[] = {
        {"BUTTON15", kConfirm, false, 2},
        {"BUTTON69", kConfirmNext, true, 3},
        {"BUTTON68", kConfirmPrevious, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Registrable f(3);
        Open o(f, 2);
        auto& st = const_cast<qv::labedit::EntryState&>(entry(o.m));
        st.RESULTS[4][5] = "        55";
        o.s.d.expect_message(c.title, qv::piece("よろしいですか？"), Answer::Yes);
        o.s.d.meanwhile([&] {
            o.s.d.fire_timer("FORM4.TIMER1");
            o.s.d.fire_timer("FORM4.TIMER1");
        });
        o.s.d.click(c.button);
        EXPECT_EQ(f.get(qv::data_file::LAYOUT, 2, qv::data_file::ITEM_VALUE, 5), "55");
        EXPECT_FALSE(o.s.d.ended());
        EXPECT_TRUE(o.s.d.started().empty()) << "labedit goes on; the menu is not started";
        EXPECT_EQ(qv::is_window(o.s.d.rt().find_form("FORM4")), c.form_stays);
        EXPECT_NE(o.s.d.form("MAINFORM").visible(), c.form_stays);
        EXPECT_EQ(o.m.state().CURRENT_RECORD, c.lands);
    }
}

TEST(EntryNavigation, TheWalkTurnsBackAtEitherEndOfData) {
    struct Case {
        long open;
        std::vector<long> deleted;
        const char* button;
        long lands;
        std::size_t sounds;
    };
    const Case cases[] = {
        {6, {}, "BUTTON69", 6, 1},      // next on the last record: it stays
        {1, {}, "BUTTON68", 1, 1},      // previous on record 1
        {4, {5, 6}, "BUTTON69", 4, 1},  // every later record deleted: back to the visit
        {3, {1, 2}, "BUTTON68", 3, 1},  // every earlier record deleted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + std::to_string(c.open));
        Registrable f(6);
        for (long d : c.deleted) f.set(qv::data_file::LAYOUT, d, qv::data_file::KANA_NAME_1, "delﾔﾏﾀﾞ");
        Open o(f, c.open);
        o.s.d.control("CHECK2").set_value(1);
        o.s.d.click(c.button);
        EXPECT_EQ(o.m.state().CURRENT_RECORD, c.lands);
        EXPECT_EQ(o.m.state().NAV_DIRECTION, 0);
        EXPECT_EQ(o.s.d.sounds().size(), c.sounds);
        EXPECT_EQ(qv::trimmed(o.s.d.text("EDIT326")), "ﾔﾏﾀﾞ ﾀﾛｳ" + std::to_string(c.lands));
    }
}

TEST(EntryNavigation, AWalkThatFindsNoUndeletedVisitEnds) {
    Registrable f(2);
    Open o(f, 1);
    f.set(qv::data_file::LAYOUT, 2, qv::data_file::KANA_NAME_1, "delﾔﾏﾀﾞ");
    f.set(qv::data_file::LAYOUT, 1, qv::data_file::KANA_NAME_1, "delﾔﾏﾀﾞ");
    o.s.d.expect_message(kConfirmNext, qv::piece("よろしいですか？"), Answer::No);
    o.s.d.expect_message("CAUTION!", qv::piece("開けません"));
    o.s.d.click("BUTTON69");
    EXPECT_FALSE(entry(o.m).loaded);
    EXPECT_EQ(o.m.state().NAV_DIRECTION, 0);
    EXPECT_FALSE(qv::is_window(o.s.d.rt().find_form("FORM4"))) << "the list is shown again";
}

TEST(EntryRegister, AnAddedItemWiderThanItsColumnIsLoadedAndStoredWhole) {
    Registrable f;
    std::vector<std::string> values(qv::wbcc::VALUE_COUNT, "");
    values[static_cast<std::size_t>(qv::wbcc::ADDED_ITEM_BASE)] = "123456789012%";
    f.wbcc(1, values);
    Open o(f, 1);
    EXPECT_EQ(entry(o.m).EXTRA_ITEM[1][4], "123456789012");
    o.s.d.control("CHECK2").set_value(1);
    o.s.d.click("BUTTON15");
    Open again(f, 1);
    EXPECT_EQ(entry(again.m).EXTRA_ITEM[1][4], "123456789012");
}

}  // namespace
}  // namespace labedit_test
