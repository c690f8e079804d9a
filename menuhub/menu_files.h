#pragma once
// The companion file's blank records, and the trimming of the facility name.
#include "common/layout.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qv::menuhub {

// Appends blank records (every field blank, zero bytes between the fields) until the file holds
// `records`. The length is checked again before each write, so that a record another workstation
// has written meanwhile is never written over. `before_write` (record number) is for tests.
void extend_with_blank_records(const std::filesystem::path& path, const Layout& layout, std::size_t records,
                               const std::function<void(std::size_t)>& before_write = {});

// Trailing half-width and full-width blanks removed.
std::string trim_right(std::string_view text);

}  // namespace qv::menuhub
