// The block reader behind the companion files: whatever order the records are asked for in, each
// read gives that record, and a record the file does not hold gives nothing.
#include "common/visit_file_reader.h"
#include "common/runtime_error.h"
#include "testsupport/code_of.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr Field NUMBER{"NUMBER", 0, 16};
constexpr Field FIELDS[] = {NUMBER};
constexpr Layout layout{"N", 16, FIELDS};

// A file whose record n holds the number n.
RecordFile numbered_file(const std::filesystem::path& path, std::size_t count) {
    RecordFile file(path, layout);
    for (std::size_t n = 1; n <= count; ++n) {
        Record r(layout);
        r.set(NUMBER, std::to_string(n));
        file.write(n, r);
    }
    return file;
}

TEST(VisitFileReader, GivesEachRecordAskedForInAnyOrder) {
    testsupport::ScratchFolder tmp;
    const RecordFile file = numbered_file(tmp / "F", 300);
    std::ofstream(tmp / "F", std::ios::binary | std::ios::app) << "30";  // a partial record is not held
    const RecordFile read_only(tmp / "F", layout, OpenMode::read_only);
    // Down within a block, into the next block, past a block boundary, far down, up again, the ends; with
    // and without a lowest record that blocks stop at (a record below it is still given when asked for).
    std::vector<long> asked = {300, 299, 293, 292, 285, 284, 200, 201, 150, 142, 141, 9, 8, 1, 300, 301, 0, -4, 120};
    // A walk down the whole file that passes over records, as a list passes over visits it does not list.
    for (long n = 300; n >= 1; n -= n % 7 == 0 ? 5 : 1) asked.push_back(n);
    for (const RecordFile* f : {&file, &read_only}) {
        for (std::size_t lowest : {1, 142, 290}) {
            {
                VisitFileReader reader(*f, layout, 8);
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
    }
}

TEST(VisitFileReader, ARecordHeldByAnotherProgramIsRefusedWhereItIsAndGivenOnceFree) {
    testsupport::ScratchFolder tmp;
    numbered_file(tmp / "F", 40);
    RecordFile holder(tmp / "F", layout, OpenMode::locking);
    Record held = holder.read(30, layout);
    const RecordFile file(tmp / "F", layout, OpenMode::read_only);
    VisitFileReader reader(file, layout, 4);  // the walk down reads ever larger blocks
    for (long n = 40; n > 30; --n) ASSERT_EQ(reader.at(n).get(NUMBER), std::to_string(n));
    EXPECT_EQ(testsupport::code_of([&] { reader.find(30); }), err::access_refused);
    holder.write(30, held);
    for (long n = 30; n >= 1; --n) ASSERT_EQ(reader.at(n).get(NUMBER), std::to_string(n));
}

}  // namespace
}  // namespace qv
