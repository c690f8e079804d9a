#pragma once
// The demonstration folder of the labedit benchmarks that open the data-entry form, and the visits in it
// that open with four columns.
#include "bench/quiet_platform.h"
#include "common/data_drive.h"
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

// The programs run on a copy of the built folder: a clinic's folder comes into the page cache by reading, and
// files written record by record, as the builder writes them, are served from the cache much slower than
// the same bytes copied. The copy is made again whenever the folder is built again.
inline const fs::path& folder() {
    static const fs::path path = [] {
        const fs::path built = bench_support::demo_folder("QV_BENCH_ENTRY_FOLDER", "qv-bench-labedit-entry", kVisits);
        const fs::path copy = built.string() + "-copy";
        const fs::path built_data = built / "LABFILES" / "DATA", copied_data = copy / "LABFILES" / "DATA";
        if (!fs::exists(copied_data) || fs::last_write_time(copied_data) < fs::last_write_time(built_data)) {
            fs::remove_all(copy);
            fs::copy(built, copy, fs::copy_options::recursive);
            qv::write_data_drive(copy, copy.string() + "/");
        }
        return copy;
    }();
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

    long record;

    explicit Program(long r) : record(r) {
        qv::RecordFile(labfile("LBQ_CHE"), qv::lock_record::LAYOUT).write_bytes(1, qv::lock_record::record(false));
        qv::write_setting(folder() / "LABFILES", qv::settings::LABEDIT_KENSUU, "100");
        module = std::make_unique<qv::labedit::Labedit>(rt, folder());
        rt.start(*module);
        choose_row();
        double_click_row();
        // No confirmation: the registration writes at once.
        rt.form("FORM4").control("CHECK2").set_value(1);
    }
    // The visit's row of the list clicked (which shows the visit's memo board).
    void choose_row() {
        qv::Control& list = rt.main_form().control("LIST1");
        for (int row = 0; row < list.item_count(); ++row) {
            if (list.item_data(row) != record) continue;
            list.user_choose(row);
            return;
        }
        throw std::runtime_error("record " + std::to_string(record) + " is not listed");
    }
    // The list's double-click handler on the chosen row (a person's double-click clicks the row first):
    // the data-entry form loaded and the visit opened.
    void double_click_row() {
        rt.raise("LIST1_DBLCLICK");
        if (!rt.find_form("FORM4")) throw std::runtime_error("record " + std::to_string(record) + " did not open");
    }
    // Back to the list by the form's return button.
    void back_to_list() { control("BUTTON58").user_click(); }
    qv::Control& control(const char* name) { return rt.form("FORM4").control(name); }
};

}  // namespace bench_support
