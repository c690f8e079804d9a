// The examinee's block and questionnaire lines of the workplace sheet, as printed.
#include "sheetwork/workplace_header.h"

#include "sheetwork/workplace_frame.h"
#include "testsupport/sheet_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qv::sheetwork {
namespace {

// Prints the examinee's block and the questionnaire lines onto recording printers and checks texts
// by position. Each test prints twice with changed input, the second time on a fresh printer whose
// document has to be begun by hand, so that texts of the first print cannot be mistaken for those
// of the second.
struct WorkplaceHeader : ::testing::Test, testsupport::SheetPage {};

TEST_F(WorkplaceHeader, ValuesBesideTheirLabelsWithTheDefaultGroupAndTheDoctorLine) {
    HeaderValues v;
    v.top_line = "令和6年度 定期健康診断";
    v.group_name = "　";  // a full-width blank is blank: the default group is printed
    v.patient_id = "1234";
    v.sex = "2";
    v.name = "山田　花子";
    // The default group name is printed without its outer blanks. The doctor line is two blanks,
    // the title, a blank and the name, so empty defaults leave exactly three blanks.
    const DefaultTexts defaults{"  北町商事  ", "院長", "佐藤 一郎", "北町クリニック"};
    print_header(printer, v, defaults);
    expect_texts({
        {1100, 700, "北町商事"},
        {1100, 1600, "山田　花子    様"},
        {4800, 1120, "女"},
        {4900, 2040, "  院長 佐藤 一郎"},
        {4900, 1880, "北町クリニック"},
    });
    for (const RecordedText* t : printer.texts(1)) {
        EXPECT_EQ(t->colour, t->text == v.top_line ? kSheetGrey : kBlack) << t->text;
    }

    v.sex = "1";
    v.group_name = "南町工業";
    RecordingPrinter second;
    second.begin_document(DocumentSetup{});
    print_header(second, v, DefaultTexts{});
    std::string group, sex, doctor;
    for (const RecordedText* t : second.texts(1)) {
        if (t->y == 700 && t->x == 1100) group = t->text;
        if (t->y == 1120) sex = t->text;
        if (t->y == 2040) doctor = t->text;
    }
    EXPECT_EQ(group, "南町工業");
    EXPECT_EQ(sex, "男");
    EXPECT_EQ(doctor, "   ") << "no title and no doctor: three blanks";
}

TEST_F(WorkplaceHeader, HistoryFillsTwoColumnsAndSymptomsTwoToARowWithOtherSymptomsBelow) {
    // The numbers count from 1, so each array is one longer than its highest number.
    std::array<std::string, 71> kaigo;
    std::array<std::string, 101> toku;
    std::array<std::string, 26> kens;
    std::array<std::string, 8> note_b;
    for (int i = 1; i <= 8; ++i) toku[static_cast<std::size_t>(i)] = "1";
    kens[1] = kens[2] = kens[3] = "1";
    print_questionnaire(printer, {kaigo, toku, kens, note_b, 20240401}, "  肩こり ");
    // Lines are 130 apart: y 3130 is the seventh history line, and the eighth starts the second
    // column. Three symptoms fill one row and half of the next, and the other symptoms follow at
    // 2610, trimmed and set between single blanks.
    expect_texts({
        {422, 2350, "心不全治療中"},
        {422, 3130, "尿路結石治療中"},
        {1892, 2350, "慢性腎炎･腎不全治療中"},
        {3703, 2350, "食欲がない   "},
        {5088, 2350, "物がつかえる "},
        {3703, 2480, "胃が痛む       "},
        {3703, 2610, "その他( 肩こり )"},
    });

    toku[26] = "1";  // no symptoms: neither the texts nor the other symptoms
    RecordingPrinter second;
    second.begin_document(DocumentSetup{});
    print_questionnaire(second, {kaigo, toku, kens, note_b, 20240401}, "肩こり");
    // The three symptoms are still marked, but only the eight history lines are left.
    EXPECT_EQ(second.texts(1).size(), 8u);
}

}  // namespace
}  // namespace qv::sheetwork
