#pragma once
// The generated CP932 tables (common/cp932_table.cpp, made by scripts/gen_cp932_table.py).
// Used by the converter only; everything else goes through common/cp932.h.
#include <cstdint>

namespace qv::cp932_table {

// Row of a double-byte lead byte in kDouble, or -1 for a byte that leads no double-byte code.
constexpr int lead_row(unsigned char b) {
    if (b >= 0x81 && b <= 0x9F) return b - 0x81;
    if (b >= 0xE0 && b <= 0xFC) return b - 0xE0 + 31;
    return -1;
}
constexpr int kTrailFirst = 0x40;
constexpr int kTrailLast = 0xFC;

extern const std::uint16_t kSingle[128];      // bytes 0x80-0xFF
extern const std::uint16_t kDouble[60][189];  // [lead_row][trail - kTrailFirst]
extern const std::uint8_t kEncodePage[256];   // high byte of a code point -> page in kEncode
extern const std::uint16_t kEncode[][256];    // [page][low byte] -> CP932 code, 0 for none

}  // namespace qv::cp932_table
