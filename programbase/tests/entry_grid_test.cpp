// The grid's item map: every row of every page holds at most one thing, and nothing is held by two rows,
// so that an entry on one row never lands in another row's item.
#include "programbase/entry_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

TEST(EntryGrid, NoItemIsHeldByTwoRows) {
    std::map<std::pair<qv::GridItem::Holds, int>, std::pair<int, int>> seen;
    for (int page = 0; page < qv::kGridPages; ++page) {
        for (int row = 1; row <= qv::kGridRows; ++row) {
            const qv::GridItem item = qv::grid_item(page, row);
            if (item.holds == qv::GridItem::Holds::Nothing) continue;
            const auto [at, fresh] = seen.emplace(std::pair{item.holds, item.n}, std::pair{page, row});
            EXPECT_TRUE(fresh) << "page " << page << " row " << row << " holds what page " << at->second.first
                               << " row " << at->second.second << " holds";
        }
    }
    EXPECT_EQ(qv::grid_item(4, 5).holds, qv::GridItem::Holds::UrineSg);
    EXPECT_EQ(qv::grid_item(0, 10), qv::GridItem(75));
    EXPECT_EQ(qv::grid_item(12, 1).holds, qv::GridItem::Holds::Nothing) << "outside the grid";
    EXPECT_EQ(qv::grid_item(0, 26).holds, qv::GridItem::Holds::Nothing) << "outside the grid";
}

}  // namespace
