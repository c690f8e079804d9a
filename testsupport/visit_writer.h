#pragma once
// Visits and the examinee index written record by record into a data folder, for the tests of every
// program that lists visits.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qv {
struct SplitText;
}

namespace qv::testsupport {

// A text stored cut by bytes over two fields: each part's CP932 bytes as the other suite stores them,
// written over what the visit's other fields put there.
struct StoredSplit {
    const SplitText* text;
    std::string head_cp932;
    std::string tail_cp932;
};

// One visit: what a list shows of it. Its record number is its position in the list written.
struct Visit {
    std::string kana = "ﾔﾏﾀﾞ ﾀﾛｳ";
    std::string kanji = "山田太郎";
    std::string id = "123";
    std::string date = "2024/05/10";
    std::string requester;  // line number in IRAI.DA
    std::string checkup;
    std::string chart;
    std::string plan;         // PRINT_STATUS
    std::string b4;           // REPORTED_B4
    std::string a4;           // REPORTED_A4
    std::string kana2;        // KANA_NAME_2
    std::string salt;         // TUKETA_2 slot 92, the estimated salt intake
    std::string salt_done;    // SALT_REPORTED
    std::vector<long> chain;  // VISIT_LINK(1..)
    std::vector<StoredSplit> split_parts;
};

// A visit that the deletion mark ("del" before the kana name) takes out of every list.
Visit deleted_visit();

enum class Companions { Written, Left };

// Record k of DATA = visits[k - 1]; with Companions::Written, TUKETA, TUKETA_2 and TUKE_2021 alike.
void write_visits(const std::filesystem::path& labfiles, const std::vector<Visit>& visits,
                  Companions companions = Companions::Written);

// IDNO holding 1..highest, and RECO with the head records of `heads` (examinee number -> DATA record).
void write_index(const std::filesystem::path& labfiles, long highest, const std::map<long, long>& heads);

}  // namespace qv::testsupport
