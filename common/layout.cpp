#include "common/layout.h"

#include "common/cp932.h"
#include "common/runtime_error.h"

#include <algorithm>

namespace qv {

namespace {

constexpr bool is_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

const Field& Layout::field(std::string_view field_name) const {
    for (const Field& f : fields) {
        if (f.name == field_name) return f;
    }
    throw RuntimeError(err::illegal_call, std::string(name) + ": no field " + std::string(field_name));
}

namespace field_bytes {

std::string_view cp932(std::string_view record, const Field& f, std::size_t i) {
    if (i < 1 || i > f.count) {
        throw RuntimeError(err::out_of_range, std::string(f.name) + "(" + std::to_string(i) + ")");
    }
    const std::size_t at = f.offset_of(i);
    if (at >= record.size()) return {};
    return record.substr(at, f.width);
}

std::string get(std::string_view record, const Field& f, std::size_t i) {
    return cp932_to_utf8(trim_cp932(cp932(record, f, i)));
}

void get(std::string_view record, const Field& f, std::size_t i, std::string& out) {
    cp932_to_utf8(trim_cp932(cp932(record, f, i)), out);
}

std::string raw(std::string_view record, const Field& f, std::size_t i) {
    return cp932_to_utf8(cp932(record, f, i));
}

}  // namespace field_bytes

std::string_view trim_cp932(std::string_view s) {
    std::size_t begin = 0;
    while (begin < s.size()) {
        if (s[begin] == ' ') {
            ++begin;
        } else if (begin + 1 < s.size() && s[begin] == '\x81' && s[begin + 1] == '\x40') {
            begin += 2;
        } else {
            break;
        }
    }
    // 0x20 is never the second byte of a character, so trailing half-width blanks go without a walk.
    std::size_t end = s.size();
    while (end > begin && s[end - 1] == ' ') --end;
    if (end - begin >= 2 && s[end - 2] == '\x81' && s[end - 1] == '\x40') {
        // A trailing 0x81 0x40 is a full-width blank only when 0x81 starts a character, which only a
        // forward walk can tell.
        std::size_t last_end = begin;
        for (std::size_t p = begin; p < end;) {
            const auto c = static_cast<unsigned char>(s[p]);
            const std::size_t len = is_lead(c) && p + 1 < end ? 2 : 1;
            const bool blank = c == 0x20 || (len == 2 && c == 0x81 && s[p + 1] == '\x40');
            p += len;
            if (!blank) last_end = p;
        }
        end = last_end;
    }
    return s.substr(begin, end - begin);
}

std::string fit_cp932(std::string_view utf8, std::size_t width) {
    std::string out;
    if (!utf8_to_cp932(utf8, out)) {
        throw RuntimeError(err::illegal_call, "text has no CP932 form");
    }
    if (out.size() > width) {
        std::size_t p = 0;
        while (p < width) {
            const std::size_t len = is_lead(static_cast<unsigned char>(out[p])) ? 2 : 1;
            if (p + len > width) break;
            p += len;
        }
        out.resize(p);
    }
    out.resize(width, ' ');
    return out;
}

Record::Record(const Layout& layout) : layout_(&layout) { clear(); }

Record::Record(const Layout& layout, std::string_view bytes) : layout_(&layout), bytes_(bytes) {
    bytes_.resize(layout.record_length, ' ');
}

void Record::set(const Field& f, std::string_view utf8, std::size_t i) {
    field_bytes::cp932(bytes_, f, i);  // index check
    bytes_.replace(f.offset_of(i), f.width, fit_cp932(utf8, f.width));
}

void Record::clear() {
    bytes_.assign(layout_->record_length, '\0');
    for (const Field& f : layout_->fields) {
        for (std::size_t i = 1; i <= f.count; ++i) {
            const std::size_t at = f.offset_of(i);
            if (at < bytes_.size()) bytes_.replace(at, std::min(f.width, bytes_.size() - at), std::min(f.width, bytes_.size() - at), ' ');
        }
    }
}

}  // namespace qv
