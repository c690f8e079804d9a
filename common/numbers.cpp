#include "common/numbers.h"

#include "common/runtime_error.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace qv {

namespace {

constexpr double add_0501 = static_cast<double>(0.501f);

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Decimal digits of |x| rounded half up to `keep` significant digits: digits and the decimal exponent of
// the first one (x = 0.d1d2... * 10^(exp10 + 1)).
void significant_digits(double x, int keep, std::string& digits, int& exp10) {
    char buf[128];
    // 40 digits hold the exact value of every single-precision number in range and enough of a double to
    // see a tie. to_chars writes what printf's "%.40e" writes, without its locale and format parsing.
    const auto written = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, 40);
    *written.ptr = '\0';
    const char* e = std::strchr(buf, 'e');
    exp10 = std::atoi(e + 1);
    std::string all;
    for (const char* p = buf; p < e; ++p) {
        if (is_digit(*p)) all += *p;
    }
    digits = all.substr(0, static_cast<std::size_t>(keep));
    if (all[static_cast<std::size_t>(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exp10;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// |x| with exactly `decimals` decimals, rounded half away from zero on the exact binary value.
//
// A double is m * 2^e with m below 2^53. Where m * 10^decimals fits in 128 bits (every decimal count up to
// 16 and every magnitude the pictures meet), the digits and the half are worked out in whole numbers;
// larger values are written out in decimal first.
__extension__ using Wide = unsigned __int128;
std::optional<std::string> fixed_half_away_exact(double x, int decimals) {
    constexpr int kMaxDecimals = 16;
    if (decimals < 0 || decimals > kMaxDecimals || !std::isfinite(x)) return std::nullopt;
    int e = 0;
    const double fraction = std::frexp(std::fabs(x), &e);  // |x| = fraction * 2^e, fraction in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    e -= 53;
    Wide scaled = m;
    for (int k = 0; k < decimals; ++k) scaled *= 10;  // below 2^53 * 10^16 < 2^107
    Wide whole = 0;
    if (e >= 0) {
        if (e > 20) return std::nullopt;  // beyond 2^127
        whole = scaled << e;
    } else if (-e < 110) {
        const int shift = -e;
        whole = scaled >> shift;
        const Wide rest = scaled & ((Wide{1} << shift) - 1);
        if (rest >= (Wide{1} << (shift - 1))) ++whole;
    }  // else below half a unit of the last decimal: zero
    if (whole > std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(whole));
    std::string digits(buf, written.ptr);
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    if (decimals > 0) digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    return digits;
}

std::string fixed_half_away(double x, int decimals) {
    if (auto exact = fixed_half_away_exact(x, decimals)) return std::move(*exact);
    // What printf's "%.*f" writes, without its locale and format parsing; a value too long for the
    // buffer (a picture of hundreds of decimals) goes through printf.
    char buf[512];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, decimals + 40);
    std::string s;
    if (written.ec == std::errc()) {
        s.assign(buf, written.ptr);
    } else {
        std::snprintf(buf, sizeof buf, "%.*f", decimals + 40, std::fabs(x));
        s = buf;
    }
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, static_cast<std::size_t>(decimals));
    const char next = s[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t int_len = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = digits.substr(0, int_len);
    if (decimals > 0) out += "." + digits.substr(int_len);
    return out;
}

// A plain decimal of at most 15 digits and 22 decimals: its digits and the power of ten are both exact
// doubles, so one division gives the correctly rounded value that strtod would (the results of the
// files are such numbers, and this keeps their reading cheap).
double exact_decimal(std::uint64_t digits, int decimals, bool negative) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double v = static_cast<double>(digits) / kPowers[decimals];
    return negative ? -v : v;
}

}  // namespace

double val(std::string_view t) {
    std::size_t p = 0;
    while (p < t.size() && t[p] == ' ') ++p;
    if (p + 1 < t.size() && t[p] == '&') {
        const char kind = t[p + 1];
        int base = 0;
        std::size_t q = p + 2;
        if (kind == 'H' || kind == 'h') {
            base = 16;
        } else if (kind == 'O' || kind == 'o') {
            base = 8;
        } else if (is_digit(kind)) {
            base = 8;  // "&17" is octal as well
            q = p + 1;
        }
        if (base == 0) return 0;
        double v = 0;
        for (; q < t.size(); ++q) {
            const char c = t[q];
            int d;
            if (is_digit(c)) {
                d = c - '0';
            } else if (base == 16 && c >= 'a' && c <= 'f') {
                d = c - 'a' + 10;
            } else if (base == 16 && c >= 'A' && c <= 'F') {
                d = c - 'A' + 10;
            } else {
                break;
            }
            if (d >= base) break;
            v = v * base + d;
        }
        if (!std::isfinite(v)) throw RuntimeError(err::overflow, "overflow: " + std::string(t));
        return v;
    }
    // Sign, digits and decimals stand together in the text; an exponent may follow. The digits are
    // gathered as they are passed, for the plain decimals that need no strtod.
    const std::size_t start = p;
    const bool negative = p < t.size() && t[p] == '-';
    if (p < t.size() && (t[p] == '+' || t[p] == '-')) ++p;
    std::uint64_t gathered = 0;
    int count = 0;
    int decimals = 0;
    const auto gather = [&] {
        if (++count <= 15) gathered = gathered * 10 + static_cast<std::uint64_t>(t[p] - '0');
        ++p;
    };
    while (p < t.size() && is_digit(t[p])) gather();
    if (p < t.size() && t[p] == '.') {
        ++p;
        while (p < t.size() && is_digit(t[p])) {
            gather();
            ++decimals;
        }
    }
    if (count == 0) return 0;
    const std::string_view digits = t.substr(start, p - start);
    // An exponent (E or D, an optional sign, digits) counts only with a digit after it.
    std::string_view exponent;
    if (p < t.size() && (t[p] == 'E' || t[p] == 'e' || t[p] == 'D' || t[p] == 'd')) {
        std::size_t q = p + 1;
        if (q < t.size() && (t[q] == '+' || t[q] == '-')) ++q;
        if (q < t.size() && is_digit(t[q])) {
            while (q < t.size() && is_digit(t[q])) ++q;
            exponent = t.substr(p + 1, q - p - 1);
        }
    }
    if (exponent.empty() && count <= 15 && decimals <= 22) return exact_decimal(gathered, decimals, negative);
    std::string number(digits);
    if (!exponent.empty()) number += "e" + std::string(exponent);
    const double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v)) throw RuntimeError(err::overflow, "overflow: " + std::string(t));
    return v;
}

bool holds_number(std::string_view text) {
    try {
        val(text);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

double stored_val(std::string_view text) {
    try {
        return val(text);
    } catch (const RuntimeError&) {
        return 0;
    }
}

long checked_long(double x) {
    // 2^63 is exact in a double; every double below it and above -2^63 - 1 truncates into a long.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(x > -kLimit - 1 && x < kLimit)) throw RuntimeError(err::overflow, "overflow: " + str(x, Precision::dual));
    return static_cast<long>(x);
}

std::string str(double x, Precision precision) {
    const int keep = precision == Precision::single ? 6 : 15;
    if (precision == Precision::single) x = single(x);
    if (!std::isfinite(x)) return "";  // no value, rather than a wrong number
    if (x == 0) return " 0";
    // A whole number of fewer digits than the precision keeps: its digits as they stand.
    if (std::fabs(x) < (precision == Precision::single ? 1e6 : 1e15) && x == std::trunc(x))
        return (x < 0 ? "-" : " ") + std::to_string(static_cast<long long>(std::fabs(x)));
    std::string digits;
    int exp10 = 0;
    significant_digits(x, keep, digits, exp10);
    std::string out = x < 0 ? "-" : " ";
    const std::size_t n = digits.size();
    if (exp10 >= keep || exp10 < -3) {
        // Exponent form: d.ddddE+XX.
        out += digits[0];
        if (n > 1) out += "." + digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + e;
    }
    if (exp10 >= 0) {
        const std::size_t int_len = static_cast<std::size_t>(exp10) + 1;
        if (digits.size() <= int_len) return out + digits + std::string(int_len - digits.size(), '0');
        return out + digits.substr(0, int_len) + "." + digits.substr(int_len);
    }
    return out + "." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
}

std::string format(double x, std::string_view picture) {
    // A value that no formula can give (a root of a negative, 0 / 0) is shown as no value.
    if (!std::isfinite(x)) return std::string(picture.size(), ' ');
    const std::size_t point = picture.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    std::string text = fixed_half_away(x, decimals);
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (x < 0 && !zero) text.insert(text.begin(), '-');
    if (text.size() > picture.size()) return "%" + text;
    return std::string(picture.size() - text.size(), ' ') + text;
}

double round_tenth(double x) { return single(std::floor(x * 10 + add_0501) / 10); }

double round_whole(double x) { return single(std::floor(x + add_0501)); }

}  // namespace qv
