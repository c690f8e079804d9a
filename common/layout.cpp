#include "common/layout.h"

#include "common/cp932.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace qv {

namespace {

constexpr std::uint64_t blanks8 = 0x2020202020202020ull;

std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::string_view trim(std::string_view s) {
    std::size_t begin = 0;
    while (begin + 8 <= s.size() && load8(s.data() + begin) == blanks8) begin += 8;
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
    while (end >= begin + 8 && load8(s.data() + end - 8) == blanks8) end -= 8;
    while (end > begin && s[end - 1] == ' ') --end;
    if (end - begin >= 2 && s[end - 2] == '\x81' && s[end - 1] == '\x40') {
        // A trailing 0x81 0x40 is a full-width blank only when 0x81 starts a character, which only a
        // forward walk can tell.
        std::size_t last_end = begin;
        for (std::size_t p = begin; p < end;) {
            const auto c = static_cast<unsigned char>(s[p]);
            const std::size_t len = is_cp932_lead(c) && p + 1 < end ? 2 : 1;
            const bool blank = c == 0x20 || (len == 2 && c == 0x81 && s[p + 1] == '\x40');
            p += len;
            if (!blank) last_end = p;
        }
        end = last_end;
    }
    return s.substr(begin, end - begin);
}

}  // namespace

const Field& Layout::field(std::string_view field_name) const {
    for (const Field& f : fields) {
        if (f.name == field_name) return f;
    }
    throw RuntimeError(err::illegal_call, std::string(name) + ": no field " + std::string(field_name));
}

namespace field_bytes {

void index_out_of_range(const Field& f, std::size_t i) {
    throw RuntimeError(err::out_of_range, std::string(f.name) + "(" + std::to_string(i) + ")");
}

void decode_trimmed(std::string_view bytes, std::string& out) {
    std::string_view t = trim(bytes);
    // A field that ends in the first byte of a double-byte character holds a text that a writer counting
    // bytes cut there (the other suite cuts long names so); the half character reads as nothing, not '?'.
    if (!t.empty() && is_cp932_lead(static_cast<unsigned char>(t.back()))) {
        std::size_t p = 0;
        while (p + 1 < t.size()) p += is_cp932_lead(static_cast<unsigned char>(t[p])) ? 2 : 1;
        if (p == t.size() - 1) t = trim(t.substr(0, p));
    }
    cp932_to_utf8(t, out);
}

std::string get(std::string_view record, const Field& f, std::size_t i) {
    std::string out;
    get(record, f, i, out);
    return out;
}

std::string raw(std::string_view record, const Field& f, std::size_t i) { return cp932_to_utf8(cp932(record, f, i)); }

}  // namespace field_bytes

std::string_view trim_cp932(std::string_view s) { return trim(s); }

std::string fit_cp932(std::string_view utf8, std::size_t width) {
    return encode_cp932(sjis_pad(utf8, static_cast<int>(width)));
}

Record::Record(const Layout& layout) : layout_(&layout) { clear(); }

Record::Record(const Layout& layout, std::string_view bytes) : layout_(&layout), bytes_(bytes) {
    bytes_.resize(layout.record_length, ' ');
}

void Record::set(const Field& f, std::string_view utf8, std::size_t i) {
    field_bytes::cp932(bytes_, f, i);  // index check
    bytes_.replace(f.offset_of(i), f.width, fit_cp932(utf8, f.width));
}

void Record::set_cp932(const Field& f, std::string_view cp932, std::size_t i) {
    field_bytes::cp932(bytes_, f, i);  // index check
    std::string bytes(cp932.substr(0, f.width));
    bytes.resize(f.width, ' ');
    bytes_.replace(f.offset_of(i), f.width, bytes);
}

namespace {

// A blank record of a layout: every field's bytes blank, the bytes between fields zero.
std::string blank_bytes(const Layout& layout) {
    std::string bytes(layout.record_length, '\0');
    for (const Field& f : layout.fields) {
        for (std::size_t i = 1; i <= f.count; ++i) {
            const std::size_t at = f.offset_of(i);
            if (at < bytes.size())
                std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min(f.width, bytes.size() - at), ' ');
        }
    }
    return bytes;
}

// The blank records of the layouts met so far. A layout is known by its length and its field table
// (its place and its contents), so that a table built for a moment and later reused holds no stale entry.
struct BlankRecord {
    std::size_t record_length;
    std::vector<Field> fields;
    std::string bytes;
};

bool same_fields(std::span<const Field> a, const std::vector<Field>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Field& x, const Field& y) {
        return x.name == y.name && x.offset == y.offset && x.width == y.width && x.count == y.count &&
               x.stride == y.stride;
    });
}

const std::string& cached_blank_bytes(const Layout& layout) {
    thread_local std::vector<BlankRecord> known;
    for (const BlankRecord& b : known)
        if (b.record_length == layout.record_length && same_fields(layout.fields, b.fields)) return b.bytes;
    if (known.size() >= 64) known.erase(known.begin());
    known.push_back({layout.record_length, {layout.fields.begin(), layout.fields.end()}, blank_bytes(layout)});
    return known.back().bytes;
}

}  // namespace

void Record::clear() { bytes_ = cached_blank_bytes(*layout_); }

}  // namespace qv
