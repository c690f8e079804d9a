// Where the run-time files are looked for: Debian's places first, then the other usual ones.
#include "common/runtime_support.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(RuntimeSupportFiles, FoundInAnyFolderOfTheSearchListButNotAsAFolderOrABrokenLink) {
    testsupport::ScratchFolder root;
    const auto files = runtime_support::files();
    ASSERT_EQ(files.size(), 4u);
    // Places other than Debian's: an older font folder, a 64-bit library folder.
    const char* elsewhere[] = {
        "usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
        "usr/local/share/fonts/ipafont-mincho/ipam.ttf",
        "usr/lib64/qt6/plugins/platforms/libqxcb.so",
        "usr/lib/libQt6PrintSupport.so.6",
    };
    EXPECT_EQ(runtime_support::count_missing(root.path), 4);
    for (const char* f : elsewhere) {
        fs::create_directories((root / f).parent_path());
        testsupport::put_bytes(root / f, "x");
    }
    EXPECT_EQ(runtime_support::count_missing(root.path), 0);

    fs::remove(root / elsewhere[0]);
    fs::create_directories(root / elsewhere[0]);  // a folder of that name
    fs::remove(root / elsewhere[3]);
    fs::create_symlink(root / "nowhere.so", root / elsewhere[3]);  // a link to nothing
    EXPECT_FALSE(runtime_support::present(files[0], root.path));
    EXPECT_FALSE(runtime_support::present(files[3], root.path));
    EXPECT_EQ(runtime_support::count_missing(root.path), 2);
}

}  // namespace
}  // namespace qv
