#pragma once
// Small hand-made program folders for labedit's tests: a program folder with DDRR pointing at its own
// LABFILES, visits written record by record, masters as text lines, and the driver that runs labedit.
#include "common/cp932.h"
#include "common/data_drive.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "common/text_file.h"
#include "common/text_master.h"
#include "labedit/labedit_module.h"
#include "runtime/test_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace labedit_test {

namespace fs = std::filesystem;
using qv::labedit::Labedit;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "qv-labedit-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// One visit: what the list shows of it. Record numbers are given by position in the folder.
struct Visit {
    std::string kana = "ﾔﾏﾀﾞ ﾀﾛｳ";
    std::string kanji = "山田太郎";
    std::string id = "123";
    std::string date = "2024/05/10";
    std::string requester;  // line number in IRAI.DA
    std::string checkup;
    std::string chart;
    std::string plan;        // PRINT_STATUS
    std::string b4;          // REPORTED_B4
    std::string a4;          // REPORTED_A4
    std::string kana2;       // KANA_NAME_2
    std::vector<long> chain; // VISIT_LINK(1..)
};

inline Visit deleted_visit() {
    Visit v;
    v.kana = "del" + v.kana;
    return v;
}

class Folder {
public:
    Folder() {
        fs::create_directories(labfiles());
        qv::write_data_drive(program(), prefix());
    }
    fs::path program() const { return tmp_.path; }
    fs::path labfiles() const { return tmp_.path / "LABFILES"; }
    fs::path file(const std::string& name) const { return labfiles() / name; }
    std::string prefix() const { return tmp_.path.string() + "/"; }

    void setting(const qv::SettingsFile& f, const std::string& value) { qv::write_setting(labfiles(), f, value); }

    // Writes every visit, record k = visits[k - 1], DATA and its three companion files alike.
    void visits(const std::vector<Visit>& all, bool companions = true) {
        using namespace qv;
        RecordFile data(file("DATA"), data_file::RECORD_LENGTH);
        RecordFile tuketa_f(file("TUKETA"), companion::RECORD_LENGTH);
        RecordFile tuketa_2f(file("TUKETA_2"), companion::RECORD_LENGTH);
        RecordFile tuke_2021f(file("TUKE_2021"), companion::RECORD_LENGTH);
        for (std::size_t k = 1; k <= all.size(); ++k) {
            const Visit& v = all[k - 1];
            Record d(data_file::LAYOUT);
            d.set(data_file::KANA_NAME_1, v.kana);
            d.set(data_file::KANJI_NAME_1, v.kanji);
            d.set(data_file::PATIENT_ID, v.id);
            d.set(data_file::EXAM_DATE, v.date);
            d.set(data_file::REQUESTER_INDEX, v.requester);
            d.set(data_file::CHECKUP_INDEX, v.checkup);
            for (std::size_t i = 0; i < v.chain.size(); ++i) d.set(data_file::VISIT_LINK, std::to_string(v.chain[i]), i + 1);
            data.write(k, d);
            if (!companions) continue;
            Record t(tuketa::LAYOUT);
            t.set(tuketa::CHART_ID, v.chart);
            t.set(tuketa::PRINT_STATUS, v.plan);
            t.set(tuketa::REPORTED_B4, v.b4);
            tuketa_f.write(k, t);
            Record t2(tuketa_2::LAYOUT);
            t2.set(tuketa_2::REPORTED_A4, v.a4);
            tuketa_2f.write(k, t2);
            Record t3(tuke_2021::LAYOUT);
            t3.set(tuke_2021::KANA_NAME_2, v.kana2);
            tuke_2021f.write(k, t3);
        }
    }

    // A text master of quoted values, one line per entry.
    void master(const std::string& name, const std::vector<qv::MasterLine>& lines) {
        qv::write_text_master(file(name), lines);
    }

    // IDNO holding 1..highest, RECO slots from `heads` (examinee number -> head record).
    void index(long highest, const std::map<long, long>& heads) {
        using namespace qv;
        RecordFile idno_f(file("IDNO"), idno::RECORD_LENGTH);
        for (long n = 1; n <= highest; ++n) {
            Record r(idno::LAYOUT);
            r.set(idno::INDEX_ID, std::to_string(n));
            idno_f.write(static_cast<std::size_t>(n), r);
        }
        RecordFile reco_f(file("RECO"), reco::RECORD_LENGTH);
        const long records = (highest + 19) / 20;
        for (long r = 1; r <= records; ++r) {
            Record rec(reco::LAYOUT);
            for (std::size_t s = 1; s <= 20; ++s) {
                auto it = heads.find((r - 1) * 20 + static_cast<long>(s));
                if (it != heads.end()) rec.set(reco::VISIT_RECNO, std::to_string(it->second), s);
            }
            reco_f.write(static_cast<std::size_t>(r), rec);
        }
    }

    void lock_bytes(const std::string& bytes) { write_bytes("LBQ_CHE", bytes); }
    void write_bytes(const std::string& name, const std::string& bytes) {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string bytes(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool lock_is_free() const { return qv::lock_record::is_free(bytes("LBQ_CHE")); }

private:
    TempFolder tmp_;
};

// The driver with the programs that labedit starts installed.
struct Session {
    qv::TestDriver d;
    Session() {
        d.now({2024, 6, 1, 10, 0, 0});
        d.install_program("menuhub");
    }
    Labedit& start(const Folder& folder) { return d.start<Labedit>(folder.program()); }
    std::vector<std::string> rows() { return texts(d.control("LIST1")); }
    static std::vector<std::string> texts(const qv::Control& c) {
        std::vector<std::string> out;
        for (const auto& item : c.items()) out.push_back(item.text);
        return out;
    }
    std::vector<long> records() {
        std::vector<long> out;
        for (const auto& item : d.control("LIST1").items()) out.push_back(item.data);
        return out;
    }
    std::string last_started() { return d.started().empty() ? std::string() : d.started().back().requested; }
};

// Field k (1-based, as the list's columns) of a row: split at the bars.
inline std::string column(const std::string& row, int k) {
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) start = row.find('|', start) + 1;
    const std::size_t end = row.find('|', start);
    return row.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// True when the progress strip was painted after the last text containing `piece` was drawn.
inline bool strip_painted_over(const qv::Surface& surface, const std::string& piece) {
    const auto& ops = surface.ops();
    std::size_t text_at = 0;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == qv::DrawKind::Text && ops[i].text.find(piece) != std::string::npos) text_at = i;
    for (std::size_t i = text_at; i < ops.size(); ++i) {
        const auto& op = ops[i];
        if (op.kind == qv::DrawKind::FilledBox && op.x1 == 399 && op.y1 == 37 && op.x2 == 1092 && op.y2 == 67) return true;
    }
    return false;
}

}  // namespace labedit_test
