#pragma once
// The master tables of the demonstration clinic, and the result items that its visits carry.
#include <filesystem>
#include <span>
#include <string_view>

namespace qv::demo {

// A reference range of KIJUN.DA: line `number` of the file.
struct ReferenceRange {
    int number;
    double low_male, high_male, low_female, high_female;
    int decimals;  // how the limits and the results are written
    std::string_view unit;
};

// A result item of the data-entry grid with the reference range it is flagged by (another range from
// the age of 60 on, where the item has one).
struct DemoItem {
    int item;
    std::string_view caption;
    int range;
    int range_from_60;  // 0: the same range at every age
};

// The masters that the menu copies from the program folder's KOTAIHENDOU into a new data folder.
inline constexpr const char* KOUMOKU_HL7 = "KOUMOKU_HL7";
void write_first_run_masters(const std::filesystem::path& folder);

std::span<const ReferenceRange> reference_ranges();
const ReferenceRange& reference_range(int number);
std::span<const DemoItem> demo_items();

// Requesting sources and check-up names by their line in IRAI.DA.
std::span<const std::string_view> requesters();
std::span<const std::string_view> checkup_names();
// Area names, KIJUN.DA value 6 by line (the roster's area codes).
std::span<const std::string_view> area_names();
// Report comment lines of the comment master.
std::span<const std::string_view> comment_lines();

// The added items named in ZOU_TUKETA (1-based), with their limits.
struct AddedItem {
    int number;
    std::string_view name;
    double low, high;
    int decimals;
};
std::span<const AddedItem> added_items();

// Writes every master and criteria file into the data folder.
void write_masters(const std::filesystem::path& labfiles);

}  // namespace qv::demo
