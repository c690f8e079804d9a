#pragma once
// The companion file's blank records, and the trimming of the facility name.
#include "common/layout.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qv::menuhub {

// Appends blank records (every field blank, zero bytes between the fields) until the file holds
// `records` whole records, each appended whole, so that a record another workstation writes meanwhile
// is never written over. A file that is not a whole number of records is left as it is. Returns the
// whole records the file holds at the end.
std::size_t extend_with_blank_records(const std::filesystem::path& path, const Layout& layout, std::size_t records);

}  // namespace qv::menuhub
