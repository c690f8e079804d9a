#pragma once
// Record 1 of the one-record files that the menu reads and writes (settings, pointers, locks).
#include "common/layout.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv::menuhub {

// The field of record 1, trimmed; nothing when the file holds no record. A missing file is created
// empty, as the programs open these files.
std::optional<std::string> read_first_record_field(const std::filesystem::path& path, std::size_t record_length,
                                                   const Field& field);

// Record 1 written whole: `value` laid into the field at offset 0 of `width` bytes, zero bytes after.
void write_first_record(const std::filesystem::path& path, std::size_t record_length, std::size_t width,
                        std::string_view value);

// Appends blank records (every field blank, zero bytes between the fields) until the file holds
// `records`. The length is checked again before each write, so that a record another workstation
// has written meanwhile is never written over. `before_write` (record number) is for tests.
void extend_with_blank_records(const std::filesystem::path& path, const Layout& layout, std::size_t records,
                               const std::function<void(std::size_t)>& before_write = {});

// Trailing half-width and full-width blanks removed.
std::string trim_right(std::string_view text);

}  // namespace qv::menuhub
