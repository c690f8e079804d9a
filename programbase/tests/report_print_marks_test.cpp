// The ECG finding texts that every report sheet prints.
#include "programbase/report_print_marks.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportPrintMarks, EcgTextsFromTheMaster) {
    qv::ReportState s;
    const std::pair<const char*, const char*> master[] = {
        {" 12 ", "洞性徐脈"},    {"012", "x"}, {"7", "正常範囲"}, {"7", "二度目"}, {"9", "左室肥大疑い左軸偏位"},
        {"8", "abc山田太郎花子"}};
    for (const auto& [code, text] : master) {
        ++s.ECG_COUNT;
        s.ECG_CODES[static_cast<std::size_t>(s.ECG_COUNT)] = code;
        s.ECG_TEXTS[static_cast<std::size_t>(s.ECG_COUNT)] = text;
    }
    const std::pair<double, std::string> cases[] = {
        {12, "洞性徐脈"},     {7, "正常範囲"},       {0, "        "},
        {13, "        "},     {9, "左室肥大疑い左"},  // 18 bytes cut to 14
        {8, "abc山田太郎花"},                         // 15 bytes: the cut never splits a character, 13 bytes
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(qv::ecg_text(s, code), text) << code;
}

}  // namespace
