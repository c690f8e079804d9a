// The A4 pages of the demonstration folder, drawing for drawing: every text, line and box that the
// recording printer keeps for the newest 100 visits, against the digest of the pages as they were
// printed before the print run and the visit reader were reshaped. On a difference the pages are
// written to a4_demo_pages.txt beside the test, one drawing a line, to compare with an older build's.
#include "reportone_fixture.h"
#include "runtime/recording_printer.h"
#include "testsupport/demo_folder.h"
#include "testsupport/reference_file.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace reportone_test {
namespace {

constexpr const char* kConfirm =
    "選択された受診者の「総合臨床検査報告書」を印刷します。 \r\n(Ａ４単票用紙専用)\r\nよろしいですか？   ";
constexpr std::uint64_t kPagesDigest = 4122337253041431817ull;
constexpr std::size_t kPages = 595;

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

TEST(DemoPages, TheNewestHundredVisitsPrintAsBefore) {
    qv::testsupport::ScratchFolder folder("qv-demo-a4");
    qv::testsupport::build_demo_folder(folder);
    auto printer = std::make_shared<qv::RecordingPrinter>();
    Session s;
    s.d.now({2024, 6, 1, 9, 30, 0});
    s.module = &s.d.start<qv::reportone::Reportone>(
        folder.path, [printer](const qv::PrintDialogAnswer&, const qv::PrintSettings&) { return printer; });
    s.d.click("BUTTON58");
    s.d.expect_message("印刷", kConfirm, qv::Answer::Yes);
    s.d.expect_print_dialog({true, "", 1, ""});
    s.d.click("BUTTON57");

    const qv::RecordedDocument& doc = printer->document();
    const std::string pages = qv::testsupport::page_ops_text(doc);
    const std::uint64_t digest = fnv1a(pages);
    EXPECT_TRUE(doc.ended);
    EXPECT_EQ(s.rows().size(), 100u);
    EXPECT_EQ(doc.pages.size(), kPages);
    EXPECT_EQ(digest, kPagesDigest) << "the demonstration folder's A4 pages changed; see a4_demo_pages.txt";
    if (digest != kPagesDigest) std::ofstream("a4_demo_pages.txt", std::ios::binary) << pages;
}

}  // namespace
}  // namespace reportone_test
