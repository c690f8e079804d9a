/*
 * Compares two names byte by byte, folding only ASCII a to z; lengths and other bytes must match
 * exactly.
 */
#include "runtime/names.h"

#include <algorithm>

namespace qv {

bool same_name(std::string_view a, std::string_view b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace qv
