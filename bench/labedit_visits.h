#pragma once
// The demonstration folder of the labedit benchmarks that open the data-entry form, and the visits in it
// that open with four columns.
#include "bench/quiet_platform.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "labedit/labedit_module.h"
#include "runtime/runtime.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bench_support {

namespace fs = std::filesystem;

inline constexpr long kVisits = 20000;

inline const fs::path& folder() {
    static const fs::path path = bench_support::demo_folder("QV_BENCH_ENTRY_FOLDER", "qv-bench-labedit-entry", kVisits);
    return path;
}

inline fs::path labfile(std::string_view name) { return folder() / "LABFILES" / name; }

// The DATA records of a visit's columns: the chain's visits, the visit itself last.
inline std::vector<long> columns_of(long record) {
    qv::RecordFile data(labfile("DATA"), qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
    const qv::Record r = data.read(static_cast<std::size_t>(record), qv::data_file::LAYOUT);
    std::vector<long> chain;
    for (std::size_t i = 1; i <= qv::data_file::VISIT_LINK.count; ++i) {
        const long n = static_cast<long>(qv::val(r.get(qv::data_file::VISIT_LINK, i)));
        if (n == 0) break;
        chain.push_back(n);
    }
    if (chain.size() > 4) chain.erase(chain.begin(), chain.end() - 4);
    return chain;
}

// Two neighbouring visits that both open with four columns: the next and previous buttons walk
// between them.
inline long first_of_pair() {
    qv::RecordFile data(labfile("DATA"), qv::data_file::RECORD_LENGTH, qv::OpenMode::read_only);
    const long count = static_cast<long>(data.record_count());
    for (long r = count - 1; r >= 1; --r) {
        const auto a = columns_of(r), b = columns_of(r + 1);
        if (a.size() == 4 && a.back() == r && b.size() == 4 && b.back() == r + 1) return r;
    }
    throw std::runtime_error("no two neighbouring visits with four columns");
}

// labedit on the folder with the data-entry form open on record r.
struct Program {
    bench_support::QuietPlatform services;
    qv::Runtime rt{services.platform()};
    std::unique_ptr<qv::labedit::Labedit> module;

    explicit Program(long r) {
        qv::RecordFile(labfile("LBQ_CHE"), qv::lock_record::LAYOUT).write_bytes(1, qv::lock_record::record(false));
        qv::write_setting(folder() / "LABFILES", qv::settings::LABEDIT_KENSUU, "100");
        module = std::make_unique<qv::labedit::Labedit>(rt, folder());
        rt.start(*module);
        qv::Control& list = rt.main_form().control("LIST1");
        for (int row = 0; row < list.item_count(); ++row) {
            if (list.item_data(row) != r) continue;
            list.user_double_click_row(row);
            // No confirmation: the registration writes at once.
            rt.form("FORM4").control("CHECK2").set_value(1);
            return;
        }
        throw std::runtime_error("record " + std::to_string(r) + " is not listed");
    }
    qv::Control& control(const char* name) { return rt.form("FORM4").control(name); }
};

}  // namespace bench_support
