// The check-ups a visit belongs to, decided alike by the list, the dialog and the print run.
#include "sheetwork_fixture.h"

namespace sheetwork_test {
namespace {

TEST(Membership, ListDialogAndPrintRunTakeTheLineOfTheChosenName) {
    qv::testsupport::expect_membership<Folder, Session>(
        "複数印刷では、「印刷可」の受診者のみ印刷して下さい。　　　　\r\n\r\n"
        "( 事業所健康診査結果個人票の印刷は、「Ｂ４」単票用紙専用\r\n"
        "  です。拡大または縮小する場合は、印刷ダイアログのプロパ\r\n"
        "  ティで行って下さい）",
        qv::toku_ck_2::LAYOUT);
}

}  // namespace
}  // namespace sheetwork_test
