#include "common/list_row.h"

#include "common/cp932.h"
#include "common/numbers.h"

namespace qv::list_row {

void put_left(std::string& row, std::string_view s, std::size_t width) {
    std::size_t taken = 0;
    while (taken < s.size() && taken + cp932_char_length(s, taken) <= width) taken += cp932_char_length(s, taken);
    row.append(s.substr(0, taken));
    row.append(width - taken, ' ');
}

void put_right(std::string& row, std::string_view s, std::size_t width) {
    if (s.size() <= width) {
        row.append(width - s.size(), ' ');
        row.append(s);
        return;
    }
    const std::size_t start = s.size() - width;
    std::size_t pos = 0;
    while (pos < start) pos += cp932_char_length(s, pos);
    row.append(pos - start, ' ');
    row.append(s.substr(pos));
}

std::string_view print_plan(std::string_view status) {
    const double v = stored_val(status);
    if (v == 1) return "  READY  ";
    if (v == 2) return " no need ";
    return "         ";
}

}  // namespace qv::list_row
