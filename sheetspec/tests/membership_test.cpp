// The check-ups a visit belongs to, decided alike by the list, the dialog and the print run.
#include "window_fixture.h"

namespace sheetspec_test {
namespace {

TEST(Membership, ListDialogAndPrintRunTakeTheLineOfTheChosenName) {
    qv::testsupport::expect_membership<Folder, Session>(
        "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n\r\n"
        "( 特定健康診査結果個人票の印刷は、「Ｂ４」単票用紙専用で\r\n"
        "  す。拡大または縮小する場合は、印刷ダイアログのプロパテ\r\n"
        " ィで行って下さい）",
        qv::toku_ck_2::TOKU_CK);
}

}  // namespace
}  // namespace sheetspec_test
