// Scans of the visit file: a plain sequential read of the file beside a scan that decodes one text field
// of every record and one that decodes every text field of every record. The file (200 MB of 2000-byte
// records, mostly ASCII and blanks, some Japanese names) is written by the benchmark itself.
#include "common/layout.h"
#include "common/record_file.h"
#include "common/text_file.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr qv::Field visit_fields[] = {
    {"ITEM_VALUE", 14, 7, 100, 14},  {"VISIT_LINK", 21, 7, 100, 14},  {"PATIENT_ID", 1420, 10},
    {"KANJI_NAME_1", 1430, 20},      {"KANA_NAME_1", 1450, 20},       {"SEX", 1470, 4},
    {"BIRTH_DATE", 1474, 15},        {"AGE", 1489, 7},                {"HEIGHT", 1496, 7},
    {"WEIGHT", 1503, 7},             {"BMI", 1510, 7},                {"SEL_COMBO4", 1517, 7},
    {"SEL_COMBO5", 1524, 7},         {"REQUESTER_INDEX", 1531, 7},    {"CHECKUP_INDEX", 1538, 7},
    {"SEL_COMBO8", 1545, 7, 8, 7},   {"EXAM_DATE", 1601, 15},         {"REMARKS", 1616, 200},
    {"URINE_SG", 1816, 7},           {"ECG_GRADE", 1823, 7},
};
constexpr qv::Layout visit_layout{"DATA", 2000, visit_fields};
static_assert(visit_layout.valid());

constexpr std::size_t file_bytes = 200u * 1000 * 1000;
constexpr std::size_t record_count = file_bytes / 2000;

const std::filesystem::path& data_file() {
    static const std::filesystem::path path = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() / "qv_bench_record_scan.DATA";
        std::filesystem::remove(p);
        qv::RecordFile file(p, visit_layout);
        const char* kanji[] = {"山田　太郎", "佐藤花子", "鈴木　一郎", "高橋　美咲"};
        const char* kana[] = {"ﾔﾏﾀﾞ ﾀﾛｳ", "ｻﾄｳ ﾊﾅｺ", "ｽｽﾞｷ ｲﾁﾛｳ", "ﾀｶﾊｼ ﾐｻｷ"};
        std::string block;
        block.reserve(1 << 20);
        const int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
        for (std::size_t n = 1; n <= record_count; ++n) {
            qv::Record r(visit_layout);
            for (std::size_t i = 1; i <= 100; i += 3) r.set(visit_fields[0], std::to_string((n * i) % 1000) + ".5", i);
            r.set("VISIT_LINK", std::to_string(n), 1);
            r.set("PATIENT_ID", std::to_string(100000 + n % 5000));
            if (n % 4 == 0) {
                r.set("KANJI_NAME_1", kanji[n / 4 % 4]);
                r.set("KANA_NAME_1", kana[n / 4 % 4]);
            } else {
                r.set("KANJI_NAME_1", "YAMADA TARO");
                r.set("KANA_NAME_1", "YAMADA TARO");
            }
            r.set("SEX", n % 2 ? "1" : "2");
            r.set("BIRTH_DATE", "S45/01/02");
            r.set("AGE", "54");
            r.set("EXAM_DATE", "2024/05/10");
            if (n % 10 == 0) r.set("REMARKS", "要再検査");
            block += r.bytes();
            if (block.size() >= (1u << 20) || n == record_count) {
                if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) std::abort();
                block.clear();
            }
        }
        ::close(fd);
        return p;
    }();
    return path;
}

void plain_read(benchmark::State& state) {
    const auto& path = data_file();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t total = 0;
        for (ssize_t r; (r = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(r);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
}
BENCHMARK(plain_read)->Unit(benchmark::kMillisecond);

// The list scan: newest record first, the kana name of each (deleted visits begin with "del").
void one_field_scan(benchmark::State& state) {
    const auto& path = data_file();
    const qv::Field& kana = visit_layout.field("KANA_NAME_1");
    std::string value;
    for (auto _ : state) {
        qv::RecordFile file(path, visit_layout, qv::OpenMode::read_only);
        qv::RecordScanner scan(file, visit_layout, qv::RecordScanner::Order::down);
        std::size_t deleted = 0;
        while (scan.next()) {
            deleted += scan.view().text(kana, 1, value).starts_with("del");
        }
        benchmark::DoNotOptimize(deleted);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
}
BENCHMARK(one_field_scan)->Unit(benchmark::kMillisecond);

void decode_every_field(benchmark::State& state) {
    const auto& path = data_file();
    std::string value;
    for (auto _ : state) {
        qv::RecordFile file(path, visit_layout, qv::OpenMode::read_only);
        qv::RecordScanner scan(file, visit_layout);
        std::size_t chars = 0;
        while (scan.next()) {
            const qv::RecordView view = scan.view();
            for (const qv::Field& f : visit_layout.fields) {
                for (std::size_t i = 1; i <= f.count; ++i) {
                    chars += view.text(f, i, value).size();
                }
            }
        }
        benchmark::DoNotOptimize(chars);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
}
BENCHMARK(decode_every_field)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    data_file();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove(data_file());
    return 0;
}
