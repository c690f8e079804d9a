#pragma once
// Page items of a sheet whose texts are made while the sheet is drawn (values, joined lines): the items
// and the texts they view, kept together until they are drawn.
#include "runtime/page_items.h"

#include <deque>
#include <string>
#include <vector>

namespace qv::sheet {

class SheetItems {
public:
    void text(double x, double y, std::string text, const TextLook& look) {
        texts_.push_back(std::move(text));
        items_.push_back(PageText{x, y, texts_.back(), look});
    }
    void item(const PageItem& item) { items_.push_back(item); }
    void draw(Printer& printer) const { draw_page_items(printer, items_); }
    const std::vector<PageItem>& items() const { return items_; }

private:
    std::deque<std::string> texts_;  // a deque: the items view its texts, which never move
    std::vector<PageItem> items_;
};

}  // namespace qv::sheet
