// Scans of the visit file: a plain sequential read of the file beside a scan that decodes one text field
// of every record and one that decodes every text field of every record. The file (200 MB of 2000-byte
// records, mostly ASCII and blanks, some Japanese names) is written by the benchmark itself.
#include "common/layout.h"
#include "common/layouts_visit.h"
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

// The writer and both scans use this one layout, so fields are read back from where they were set.
const qv::Layout& visit_layout = qv::data_file::LAYOUT;

constexpr std::size_t file_bytes = 200u * 1000 * 1000;
// Whole records only: 200,000,000 / 2000 gives 100,000. The throughput figures use file_bytes, so
// they match the file's size only while the record length divides it evenly.
constexpr std::size_t record_count = file_bytes / qv::data_file::RECORD_LENGTH;

const std::filesystem::path& visit_file() {
    // The first call writes the file; later calls just return the path, even after the file has
    // been deleted.
    static const std::filesystem::path path = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() / "qv_bench_record_scan.DATA";
        std::filesystem::remove(p);
        // The open below passes no O_CREAT, so the file has to exist by then; constructing this
        // object comes first for that reason.
        qv::RecordFile file(p, visit_layout);
        const char* kanji[] = {"山田　太郎", "佐藤花子", "鈴木　一郎", "高橋　美咲"};
        const char* kana[] = {"ﾔﾏﾀﾞ ﾀﾛｳ", "ｻﾄｳ ﾊﾅｺ", "ｽｽﾞｷ ｲﾁﾛｳ", "ﾀｶﾊｼ ﾐｻｷ"};
        std::string block;
        block.reserve(1 << 20);
        const int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
        for (std::size_t n = 1; n <= record_count; ++n) {
            qv::Record r(visit_layout);
            // Sets 34 of the first 100 values (1, 4, ... 100). Record 7 gets "28.5" as its value
            // 4.
            for (std::size_t i = 1; i <= 100; i += 3)
                r.set(qv::data_file::ITEM_VALUE, std::to_string((n * i) % 1000) + ".5", i);
            r.set(qv::data_file::VISIT_LINK, std::to_string(n), 1);
            // 5000 different numbers, so patients recur: records 1 and 5001 both get 100001.
            r.set(qv::data_file::PATIENT_ID, std::to_string(100000 + n % 5000));
            if (n % 4 == 0) {
                // n is a multiple of 4 here, so n % 4 would pick the same name each time. Dividing
                // first goes through all four (n = 4, 8, 12, 16 give 1, 2, 3, 0), and the shared
                // index keeps kanji and kana paired.
                r.set(qv::data_file::KANJI_NAME_1, kanji[n / 4 % 4]);
                r.set(qv::data_file::KANA_NAME_1, kana[n / 4 % 4]);
            } else {
                r.set(qv::data_file::KANJI_NAME_1, "YAMADA TARO");
                r.set(qv::data_file::KANA_NAME_1, "YAMADA TARO");
            }
            r.set(qv::data_file::SEX, n % 2 ? "1" : "2");
            r.set(qv::data_file::BIRTH_DATE, "S45/01/02");
            r.set(qv::data_file::AGE, "54");
            r.set(qv::data_file::EXAM_DATE, "2024/05/10");
            if (n % 10 == 0) r.set(qv::data_file::REMARKS, "要再検査");
            block += r.bytes();
            // With 2000-byte records a block goes out after 525 of them, the first count to reach
            // 1 MiB. The test on the last record writes out the partly filled block that remains.
            if (block.size() >= (1u << 20) || n == record_count) {
                // A short write counts as a failure too, because a truncated file would make the
                // rates wrong. A failed open also ends here, as writing to descriptor -1 fails.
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
    const auto& path = visit_file();
    // Allocated once, outside the timed loop, so that only opening, reading and closing are
    // measured.
    std::vector<char> buffer(1 << 20);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t total = 0;
        // A read may return less than the buffer holds, so the bytes actually delivered are added
        // up; 0 marks the end of the file.
        for (ssize_t r; (r = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<std::size_t>(r);
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    // All three benchmarks report the file's size per iteration, however much they decode, so
    // their rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
}
BENCHMARK(plain_read)->Unit(benchmark::kMillisecond);

// The list scan: newest record first, the kana name of each (deleted visits begin with "del").
void one_field_scan(benchmark::State& state) {
    const auto& path = visit_file();
    const qv::Field& kana = qv::data_file::KANA_NAME_1;
    std::string value;
    for (auto _ : state) {
        // Opened anew in each iteration, as the plain read does, so both include the cost of
        // opening.
        qv::RecordFile file(path, visit_layout, qv::OpenMode::read_only);
        qv::RecordScanner scan(file, visit_layout, qv::RecordScanner::Order::down);
        std::size_t deleted = 0;
        while (scan.next()) {
            // Adds 1 for a match and 0 otherwise. No name written above starts with "del", so the
            // sum stays 0 while each record's name is still decoded.
            deleted += scan.view().text(kana, 1, value).starts_with("del");
        }
        benchmark::DoNotOptimize(deleted);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
}
BENCHMARK(one_field_scan)->Unit(benchmark::kMillisecond);

void decode_every_field(benchmark::State& state) {
    const auto& path = visit_file();
    std::string value;
    for (auto _ : state) {
        qv::RecordFile file(path, visit_layout, qv::OpenMode::read_only);
        qv::RecordScanner scan(file, visit_layout);
        std::size_t chars = 0;
        while (scan.next()) {
            const qv::RecordView view = scan.view();
            for (const qv::Field& f : visit_layout.fields) {
                // Elements of a field are numbered from 1, so the loop includes f.count itself.
                for (std::size_t i = 1; i <= f.count; ++i) {
                    chars += view.text(f, i, value).size();
                }
            }
        }
        // Marks the sum as used; otherwise the compiler could drop decoding whose result nobody
        // reads.
        benchmark::DoNotOptimize(chars);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file_bytes));
}
BENCHMARK(decode_every_field)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Writes the file before any benchmark starts, so that the first one is not charged for it.
    visit_file();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Returns the remembered path without writing the file again.
    std::filesystem::remove(visit_file());
    return 0;
}
