#pragma once
// The result grid of the data-entry windows as their controls are named: 25 rows; the cell of row r in
// a cell column is EDIT(base + r), row 0 being the head.
#include "common/visit_columns.h"

#include <array>
#include <string>

namespace qv {

inline constexpr int kGridRows = 25;
// Visit columns 1 to 4 (4: the visit being entered); entry 0 unused.
inline constexpr std::array<int, kVisitColumns + 1> kColumnBase = {0, 153, 184, 215, 246};
inline constexpr int kCaptionBase = 122;
inline constexpr int kFlagBase = 276;
inline std::string grid_cell(int base, int row) { return "EDIT" + std::to_string(base + row); }

inline constexpr int kGridPages = 12;

// What a row of a grid page holds: an item of the visit's results, one of the clinic's added items, a
// text of the visit's companion records (urine crystal 1-5 of TUKETA; urine salt 1-2 and Gram stain 1-3
// of TUKETA_2) or a body measure or reading of the visit record. The entry form's pages, its row table
// and the report programs' carried rows all read the one map below.
struct GridItem {
    enum class Holds : unsigned char {
        Nothing,
        Result,
        Added,
        Crystal,
        Salt,
        Gram,
        UrineSg,
        Height,
        Weight,
        Bmi,
        EcgGrade
    };
    Holds holds = Holds::Nothing;
    int n = 0;  // the result item 1-300, the added item 1-7, or the crystal, salt or stain number

    constexpr GridItem() = default;
    constexpr GridItem(int item) : holds(Holds::Result), n(item) {}  // the map writes result items bare
    constexpr GridItem(Holds h, int number = 0) : holds(h), n(number) {}
    friend constexpr bool operator==(const GridItem&, const GridItem&) = default;
};

namespace grid_items {
using H = GridItem::Holds;
constexpr GridItem added(int k) { return {H::Added, k}; }
constexpr GridItem crystal(int k) { return {H::Crystal, k}; }
constexpr GridItem salt(int k) { return {H::Salt, k}; }
constexpr GridItem gram(int k) { return {H::Gram, k}; }
inline constexpr GridItem kNoItem{}, kUrineSg{H::UrineSg}, kHeight{H::Height}, kWeight{H::Weight}, kBmi{H::Bmi},
    kEcgGrade{H::EcgGrade};

// clang-format off
inline constexpr std::array<std::array<GridItem, kGridRows>, kGridPages> kMap = {{
    {{1, 2, 3, 4, 5, 6, 7, 8, 9, 75, 10, 11, 77, 12, 13, 14, 76, 15, 16, 17, 18, 19, 20, 21, 22}},  // page 0
    {{23, 24, 25, 26, 29, 27, 28, 78, 79, 84, 85, 86, 87, 104, 105, 81, 82, 83, 30, 31, 32, 33, 34, 35, 36}},  // page 1
    {{37, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 41, 90, 91, 38}},  // page 2
    {{39, 40, 95, 96, 92, 93, 94, 97, 98, 101, 102, 103, 88, 89, 126, 80, 127, 128, 129, 130, 131, 132, 133, 134, 135}},  // page 3
    {{136, 99, 137, 138, kUrineSg, 48, 49, 50, 51, 52, 61, 62, 139, 140, 63, 64, 65, 66, 67, 141, 68, 69, 70, 71, 142}},  // page 4
    {{crystal(1), 143, crystal(2), 144, crystal(3), 145, crystal(4), 146, crystal(5), 147, 72, 73, 74, 148, 149, 150, 151, salt(1), 153, salt(2), 155, 156, 157, 158, 159}},  // page 5
    {{gram(1), 161, gram(2), 163, gram(3), 165, 166, 167, 100, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, kHeight, kWeight, kBmi, 59, 60}},  // page 6
    {{53, 54, 55, 56, 57, 58, 179, 180, 181, 182, kEcgGrade, 42, 43, 44, 45, 46, 47, 183, 184, 185, 186, 187, 188, 189, 190}},  // page 7
    {{191, 192, 193, 194, 195, 196, 197, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218}},  // page 8
    {{219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243}},  // page 9
    {{244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, added(1), added(2), added(3), added(4), added(5), added(6), added(7), 260, 261}},  // page 10
    {{262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, kNoItem, kNoItem}},  // page 11
}};
// clang-format on
}  // namespace grid_items

// What row `row` (1-25) of grid page `page` (0-11) holds; nothing outside the grid.
constexpr GridItem grid_item(int page, int row) {
    if (page < 0 || page >= kGridPages || row < 1 || row > kGridRows) return {};
    return grid_items::kMap[static_cast<std::size_t>(page)][static_cast<std::size_t>(row - 1)];
}

}  // namespace qv
