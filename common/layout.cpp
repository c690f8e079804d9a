#include "common/layout.h"

#include "common/cp932.h"
#include "common/runtime_error.h"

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

std::string raw(std::string_view record, const Field& f, std::size_t i) {
    return cp932_to_utf8(cp932(record, f, i));
}

}  // namespace field_bytes

std::string_view trim_cp932(std::string_view s) {
    // Walk forward by characters: a trailing 0x81 0x40 pair is only a full-width blank when 0x81 starts
    // a character, which only a forward walk can tell.
    std::size_t begin = std::string_view::npos;
    std::size_t end = 0;
    for (std::size_t p = 0; p < s.size();) {
        const auto c = static_cast<unsigned char>(s[p]);
        std::size_t len = is_lead(c) && p + 1 < s.size() ? 2 : 1;
        const bool blank = c == 0x20 || (len == 2 && c == 0x81 && static_cast<unsigned char>(s[p + 1]) == 0x40);
        if (!blank) {
            if (begin == std::string_view::npos) begin = p;
            end = p + len;
        }
        p += len;
    }
    if (begin == std::string_view::npos) return s.substr(0, 0);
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

Record::Record(const Layout& layout) : layout_(&layout), bytes_(layout.record_length, ' ') {}

Record::Record(const Layout& layout, std::string_view bytes) : layout_(&layout), bytes_(bytes) {
    bytes_.resize(layout.record_length, ' ');
}

void Record::set(const Field& f, std::string_view utf8, std::size_t i) {
    field_bytes::cp932(bytes_, f, i);  // index check
    bytes_.replace(f.offset_of(i), f.width, fit_cp932(utf8, f.width));
}

void Record::clear() { bytes_.assign(layout_->record_length, ' '); }

}  // namespace qv
