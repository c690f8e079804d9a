#pragma once
// Record layouts: each record file is a table of named fixed-width text fields. Values are UTF-8 in
// memory and CP932, left-aligned and blank-padded, on disk. A writer changes only its own fields and
// writes every other byte of the record back as it read it.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// One named field. An indexed field such as ITEM_VALUE(I) has `count` elements, element i
// (1-based) at offset + (i - 1) * stride.
struct Field {
    std::string_view name;
    std::size_t offset = 0;
    std::size_t width = 0;
    std::size_t count = 1;
    std::size_t stride = 0;

    constexpr std::size_t offset_of(std::size_t i) const { return offset + (i - 1) * stride; }
    // One past the last byte of the last element.
    constexpr std::size_t end() const { return offset_of(count) + width; }
};

struct Layout {
    std::string_view name;          // file name, for messages
    std::size_t record_length = 0;  // bytes per record on disk
    std::span<const Field> fields;

    // The field of that name; throws RuntimeError (code 5) for an unknown name.
    const Field& field(std::string_view field_name) const;

    // True when every field lies inside the record, has a width, and indexed fields have a stride
    // no smaller than the width. Layout tables check themselves with static_assert(layout.valid()).
    constexpr bool valid() const {
        if (record_length == 0) return false;
        for (const Field& f : fields) {
            if (f.width == 0 || f.count == 0) return false;
            if (f.count > 1 && f.stride < f.width) return false;
            if (f.end() > record_length) return false;
        }
        return true;
    }
};

// Field access on raw CP932 record bytes; Record and RecordView share it.
namespace field_bytes {
[[noreturn]] void index_out_of_range(const Field& f, std::size_t i);
// The CP932 bytes of element i; throws RuntimeError (code 9) when i is outside 1..count.
inline std::string_view cp932(std::string_view record, const Field& f, std::size_t i = 1) {
    if (i < 1 || i > f.count) index_out_of_range(f, i);
    const std::size_t at = f.offset_of(i);
    return at < record.size() ? record.substr(at, f.width) : std::string_view();
}
// Trimmed (half-width and full-width blanks at both ends) and decoded to UTF-8.
std::string get(std::string_view record, const Field& f, std::size_t i = 1);
// Decoded to UTF-8 as stored, blanks kept.
std::string raw(std::string_view record, const Field& f, std::size_t i = 1);
// Trims and decodes any CP932 bytes into `out`.
void decode_trimmed(std::string_view bytes, std::string& out);
// As get, for scans: the trimmed UTF-8 text, viewed in the record itself when it is ASCII (most stored
// values are, and ASCII is its own UTF-8), else decoded into `scratch`. Valid while both live unchanged.
[[gnu::always_inline]] inline std::string_view text(std::string_view record, const Field& f, std::size_t i,
                                                    std::string& scratch) {
    static_assert(std::endian::native == std::endian::little);
    if (i < 1 || i > f.count) index_out_of_range(f, i);
    // Blanks are skipped eight bytes at a time; loads may reach past the field but stay in the record.
    constexpr std::uint64_t blanks8 = 0x2020202020202020ull;
    const char* base = record.data();
    const std::size_t n = record.size();
    auto load = [base](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, base + at, 8);
        return w;
    };
    std::size_t s = std::min(f.offset_of(i), n);
    std::size_t e = std::min(s + f.width, n);
    if (e - s <= 8 && s + 8 <= n) {
        // A short field (most are 7 bytes) is trimmed with one load and no loop.
        const std::size_t width = e - s;
        const std::uint64_t mask = width == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * width)) - 1;
        const std::uint64_t w = load(s);
        const std::uint64_t x = (w ^ blanks8) & mask;
        if (x == 0) return record.substr(s, 0);
        const std::size_t first = static_cast<std::size_t>(std::countr_zero(x)) / 8;
        const std::size_t last = 7 - static_cast<std::size_t>(std::countl_zero(x)) / 8;
        const std::string_view b = record.substr(s + first, last - first + 1);
        if ((w & mask & 0x8080808080808080ull) == 0) return b;
        decode_trimmed(b, scratch);
        return scratch;
    }
    while (s < e) {
        if (s + 8 <= n) {
            const std::uint64_t x = load(s) ^ blanks8;
            if (x != 0) {
                s += static_cast<std::size_t>(std::countr_zero(x)) / 8;
                break;
            }
            s += 8;
        } else {
            if (base[s] != ' ') break;
            ++s;
        }
    }
    s = std::min(s, e);
    while (e > s) {
        if (e >= 8) {
            const std::uint64_t x = load(e - 8) ^ blanks8;
            if (x != 0) {
                e -= static_cast<std::size_t>(std::countl_zero(x)) / 8;
                break;
            }
            e -= 8;
        } else {
            if (base[e - 1] != ' ') break;
            --e;
        }
    }
    e = std::max(e, s);
    const std::string_view b = record.substr(s, e - s);
    unsigned char high = 0;
    for (char c : b) high |= static_cast<unsigned char>(c);
    if (high & 0x80) {
        decode_trimmed(b, scratch);  // full-width blanks, Japanese text
        return scratch;
    }
    return b;
}

// As get, into `out` (replaced, its storage reused).
inline void get(std::string_view record, const Field& f, std::size_t i, std::string& out) {
    const std::string_view t = text(record, f, i, out);
    if (t.data() != out.data()) out.assign(t);
}
}  // namespace field_bytes

// CP932 bytes trimmed of half-width and full-width blanks at both ends, without splitting a character.
std::string_view trim_cp932(std::string_view cp932);

// The CP932 form of `utf8` laid into exactly `width` bytes: left-aligned, blank-padded, and cut without
// splitting a character (a blank takes the place of a double-byte character that would be split).
// Throws RuntimeError (code 5) when the text has no CP932 form: callers check typed text first.
std::string fit_cp932(std::string_view utf8, std::size_t width);

// A read-only view of one record's bytes (a scan hands these out without copying).
class RecordView {
public:
    RecordView(const Layout& layout, std::string_view bytes) : layout_(&layout), bytes_(bytes) {}

    const Layout& layout() const { return *layout_; }
    std::string_view bytes() const { return bytes_; }

    std::string get(const Field& f, std::size_t i = 1) const { return field_bytes::get(bytes_, f, i); }
    std::string get(std::string_view name, std::size_t i = 1) const { return get(layout_->field(name), i); }
    void get(const Field& f, std::size_t i, std::string& out) const { field_bytes::get(bytes_, f, i, out); }
    [[gnu::always_inline]] std::string_view text(const Field& f, std::size_t i, std::string& scratch) const {
        return field_bytes::text(bytes_, f, i, scratch);
    }
    std::string raw(const Field& f, std::size_t i = 1) const { return field_bytes::raw(bytes_, f, i); }
    std::string raw(std::string_view name, std::size_t i = 1) const { return raw(layout_->field(name), i); }
    std::string_view cp932(const Field& f, std::size_t i = 1) const { return field_bytes::cp932(bytes_, f, i); }
    std::string_view cp932(std::string_view name, std::size_t i = 1) const { return cp932(layout_->field(name), i); }

private:
    const Layout* layout_;
    std::string_view bytes_;
};

// One record of a file: record_length bytes of CP932 with its layout.
class Record {
public:
    // A blank record: every field half-width blanks, the bytes outside the fields zero, as a record
    // that the original runtime wrote without reading it first.
    explicit Record(const Layout& layout);
    // A record from bytes read from the file (padded with blanks or cut to the record length).
    Record(const Layout& layout, std::string_view bytes);

    const Layout& layout() const { return *layout_; }
    const std::string& bytes() const { return bytes_; }
    std::string& bytes() { return bytes_; }
    RecordView view() const { return RecordView(*layout_, bytes_); }

    std::string get(const Field& f, std::size_t i = 1) const { return field_bytes::get(bytes_, f, i); }
    std::string get(std::string_view name, std::size_t i = 1) const { return get(layout_->field(name), i); }
    std::string raw(const Field& f, std::size_t i = 1) const { return field_bytes::raw(bytes_, f, i); }
    std::string raw(std::string_view name, std::size_t i = 1) const { return raw(layout_->field(name), i); }
    std::string_view cp932(const Field& f, std::size_t i = 1) const { return field_bytes::cp932(bytes_, f, i); }
    std::string_view cp932(std::string_view name, std::size_t i = 1) const { return cp932(layout_->field(name), i); }

    // Stores `utf8` into element i as fit_cp932 lays it out; the other bytes stay as they are.
    void set(const Field& f, std::string_view utf8, std::size_t i = 1);
    void set(std::string_view name, std::string_view utf8, std::size_t i = 1) { set(layout_->field(name), utf8, i); }
    // Stores CP932 bytes into element i as they are, blank-padded or cut to the field's width.
    void set_cp932(const Field& f, std::string_view cp932, std::size_t i = 1);

    // Back to the blank record, as a failed read leaves it.
    void clear();

private:
    const Layout* layout_;
    std::string bytes_;
};

}  // namespace qv
