#pragma once
// A data folder written field by field: record n of a visit file with the fields a test names, every other
// byte blank, as the other suite leaves a field it never filled.
#include "common/layout.h"
#include "common/record_file.h"
#include "testsupport/scratch_folder.h"

#include <initializer_list>
#include <string>

namespace qv::sheetspec::test {

struct Put {
    const Field* field;
    std::size_t index;
    std::string value;
};

struct SpecFolder {
    testsupport::ScratchFolder dir{"sheetspec"};
    void put(const Layout& layout, long n, std::initializer_list<Put> fields) {
        RecordFile file(dir / layout.name, layout);
        Record r = static_cast<long>(file.whole_record_count()) >= n ? file.read(static_cast<std::size_t>(n), layout)
                                                                     : Record(layout);
        for (const Put& p : fields) r.set(*p.field, p.value, p.index);
        for (long k = static_cast<long>(file.whole_record_count()) + 1; k < n; ++k) {
            file.write(static_cast<std::size_t>(k), Record(layout));
        }
        file.write(static_cast<std::size_t>(n), r);
    }
};

}  // namespace qv::sheetspec::test
