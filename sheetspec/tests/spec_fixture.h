#pragma once
// A data folder written field by field: record n of a visit file with the fields a test names, every other
// byte blank, as the other suite leaves a field it never filled.
#include "common/layout.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/sheet_files.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/visit_writer.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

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
    // Every check item chosen (TOKU_CK) and check-up 1 the one chosen (KENSIN_TOK).
    void choose_all() {
        RecordFile switches(dir / "TOKU_CK", toku_ck_2::LAYOUT);
        Record r(toku_ck_2::LAYOUT);
        for (std::size_t i = 1; i <= toku_ck_2::SWITCHES; ++i) r.set(toku_ck_2::ROW_SWITCH, "1", i);
        switches.write(1, r);
        put(Layout{checkup_choice::KENSIN_TOK, checkup_choice::RECORD_LENGTH, checkup_choice::FIELDS}, 1,
            {{&checkup_choice::CHECKUP_CHOICE, 1, "1"}});
    }
    // RECO: examinee ID -> the DATA record of its head.
    void index(const std::map<long, long>& heads) { testsupport::write_index(dir.path, 100, heads); }
    // The examinee's visits in the order of its head record's chain (the head is the first of them).
    void chain(const std::vector<long>& visits) {
        std::vector<Put> links;
        for (std::size_t j = 0; j < visits.size(); ++j) {
            put(data_file::LAYOUT, visits[j], {{&data_file::CHECKUP_INDEX, 1, "1"}});
            put(data_file::LAYOUT, visits.front(), {{&data_file::VISIT_LINK, j + 1, std::to_string(visits[j])}});
        }
    }
};

}  // namespace qv::sheetspec::test
