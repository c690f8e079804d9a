// Decoding of 2000-byte visit-like records (mostly ASCII and blanks, a few Japanese fields), beside a
// plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/cp932.h"

namespace {

// The offsets used in make_records must stay within this length: the last result starts at 200 +
// 59 * 25 = 1675 and the closing remark at 1800.
constexpr std::size_t kRecordLength = 2000;
constexpr std::size_t kRecords = 8192;  // 16 MB: beyond the caches, as a file scan is
// Divides the record evenly into 2000 / 40 = 50 slices. These ignore the offsets of the texts, but
// each double-byte text lies within one slice, so no character is cut in two.
constexpr std::size_t kFieldWidth = 40;

std::vector<std::string> make_records() {
    const std::string names[] = {"山田　太郎", "佐藤　花子", "髙橋　①Ⅱ～", "ｽｽﾞｷ ｲﾁﾛｳ"};
    std::vector<std::string> records;
    records.reserve(kRecords);
    for (std::size_t r = 0; r < kRecords; ++r) {
        std::string rec(kRecordLength, ' ');
        // Offsets count CP932 bytes, so the text is converted before it is placed. Replacing as
        // many bytes as the text has keeps the record's length, provided the text ends within the
        // record.
        auto put = [&rec](std::size_t at, const std::string& utf8) {
            const std::string bytes = qv::to_cp932(utf8);
            rec.replace(at, bytes.size(), bytes);
        };
        put(0, "ﾔﾏﾀﾞ ﾀﾛｳ");
        put(20, names[r % 4]);
        put(40, "2026/12/16");
        put(60, std::to_string(100000 + r));
        // For r = 1 and item = 2 this puts "33.2" at offset 250: (7 + 26) % 1000, then 2 % 10.
        for (std::size_t item = 0; item < 60; ++item)  // results: short numbers in wide fields
            put(200 + item * 25, std::to_string((r * 7 + item * 13) % 1000) + "." + std::to_string(item % 10));
        put(1800, "尿蛋白(－) 所見なし");
        records.push_back(std::move(rec));
    }
    return records;
}

const std::vector<std::string>& records() {
    // Built on the first call and shared by the benchmarks, which each call this before their
    // timed loop.
    static const std::vector<std::string> all = make_records();
    return all;
}

void BM_CopyRecord(benchmark::State& state) {
    const auto& all = records();
    char out[kRecordLength];
    for (auto _ : state) {
        for (const std::string& rec : all) {
            std::memcpy(out, rec.data(), kRecordLength);
            benchmark::DoNotOptimize(out);
            // Together with the line above, makes the compiler treat the copy as used, so it
            // cannot drop it.
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * all.size() * kRecordLength));
}
BENCHMARK(BM_CopyRecord);

void BM_DecodeRecord(benchmark::State& state) {
    const auto& all = records();
    std::string out;
    for (auto _ : state) {
        for (const std::string& rec : all) {
            qv::cp932_to_utf8(rec, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    // Counts the CP932 bytes read, not the UTF-8 bytes produced, so the rate compares directly
    // with the plain copy's.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * all.size() * kRecordLength));
}
BENCHMARK(BM_DecodeRecord);

// Every field of every record decoded into its own reused string, as a list scan does.
void BM_DecodeFields(benchmark::State& state) {
    const auto& all = records();
    std::vector<std::string> fields(kRecordLength / kFieldWidth);
    for (auto _ : state) {
        for (const std::string& rec : all) {
            const std::string_view bytes(rec);
            for (std::size_t f = 0; f < fields.size(); ++f)
                qv::cp932_to_utf8(bytes.substr(f * kFieldWidth, kFieldWidth), fields[f]);
            benchmark::DoNotOptimize(fields.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * all.size() * kRecordLength));
}
BENCHMARK(BM_DecodeFields);

// Every field returned as a new string (the convenience form).
void BM_DecodeFieldsNewStrings(benchmark::State& state) {
    const auto& all = records();
    for (auto _ : state) {
        for (const std::string& rec : all) {
            const std::string_view bytes(rec);
            // The same slices as in BM_DecodeFields, so the two differ in how the results are
            // stored.
            for (std::size_t f = 0; f < kRecordLength / kFieldWidth; ++f)
                benchmark::DoNotOptimize(qv::cp932_to_utf8(bytes.substr(f * kFieldWidth, kFieldWidth)));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * all.size() * kRecordLength));
}
BENCHMARK(BM_DecodeFieldsNewStrings);

}  // namespace

BENCHMARK_MAIN();
