#pragma once
// The part of the left half that the workplace and the specific sheet draw alike, below their header
// labels: the past-history and symptom boxes, the lifestyle box with its row labels and the result table
// with its heading, ruling, item names and group labels.
#include "runtime/page_items.h"

#include <span>

namespace qv::sheet {

std::span<const PageItem> left_half_body();

}  // namespace qv::sheet
