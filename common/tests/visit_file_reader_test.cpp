// The block reader behind the companion files: whatever order the records are asked for in, each
// read gives that record, and a record the file does not hold gives nothing.
#include "common/visit_file_reader.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace qv {
namespace {

TEST(VisitFileReader, GivesEachRecordAskedForInAnyOrder) {
    testsupport::ScratchFolder tmp;
    static constexpr Field NUMBER{"NUMBER", 0, 16};
    static constexpr Field FIELDS[] = {NUMBER};
    const Layout layout{"N", 16, FIELDS};
    RecordFile file(tmp / "F", layout);
    for (std::size_t n = 1; n <= 300; ++n) {
        Record r(layout);
        r.set(NUMBER, std::to_string(n));
        file.write(n, r);
    }
    std::ofstream(tmp / "F", std::ios::binary | std::ios::app) << "30";  // a partial record is not held
    // Down within a block, into the next block, past a block boundary, far down, up again, the ends; with
    // and without a lowest record that blocks stop at (a record below it is still given when asked for).
    const long asked[] = {300, 299, 293, 292, 285, 284, 200, 201, 150, 142, 141, 9, 8, 1, 300, 301, 0, -4, 120};
    for (std::size_t lowest : {1, 142, 290}) {
        VisitFileReader reader(file, layout, 8);
        reader.reads_none_below(lowest);
        for (long n : asked) {
            const auto view = reader.find(n);
            if (n < 1 || n > 300) {
                EXPECT_FALSE(view) << n;
                EXPECT_EQ(reader.at(n).get(NUMBER), "") << n;
                continue;
            }
            ASSERT_TRUE(view) << n << " lowest " << lowest;
            EXPECT_EQ(view->get(NUMBER), std::to_string(n)) << "lowest " << lowest;
        }
    }
}

}  // namespace
}  // namespace qv
