#pragma once
// Numbers as the original runtime handled them: values are texts in the files, results are kept in
// single precision and computed in double precision.
#include <string>
#include <string_view>

namespace qv {

// Numeric value of a text: the number at its start after leading half-width blanks (sign, digits,
// decimal point, exponent E/D, or &H / &O for hexadecimal / octal); it ends at the first character that
// cannot continue it, a blank included. 0 when the text does not begin with a number. A number too large
// for a double ("&H" and 300 hex digits, "1E+400") is refused as overflow: RuntimeError (6).
double val(std::string_view text);

// Whether val can read a text as it stands: false for a number too large for a double ("1E+400"),
// which val refuses. A text that is no number reads (as 0) and holds.
bool holds_number(std::string_view text);

// Numeric value of a stored text that a step only reads (a list's status, a report mark, a flag, a
// code): as val, except that a number too large for a double is no value and reads as 0, as a blank
// does. A typed number of that size is refused where it is typed.
double stored_val(std::string_view text);

// A stored number turned into an integer (a record number, an index, an ID): truncated toward zero; a
// value that no long holds ("9E+99") is refused as overflow, RuntimeError (6), never undefined behaviour.
long checked_long(double x);

// checked_long(val(text)).
inline long stored_integer(std::string_view text) { return checked_long(val(text)); }

// A result as the original kept it: rounded to single precision, evaluated on in double.
inline double single(double x) { return static_cast<double>(static_cast<float>(x)); }

enum class Precision { single, dual };

// Plain number text: a blank before a value of 0 or more, a minus sign before a negative one; at most
// 6 (single) or 15 (double) significant digits, rounded half up; no trailing zeros, no point for a whole
// number, no 0 before the point of a value below 1 (" .5"); exponent form (" 1.5E+07") where the digits
// do not fit. NaN and infinities (which no formula of the programs should give) give "".
std::string str(double x, Precision precision = Precision::single);

// The number written by a picture of '#' digit positions and at most one '.', such as "######.#",
// "######.##" or "#########": rounded half away from zero on the exact value given, at least one digit
// before the point, exactly as many decimals as the picture has, right-aligned in the picture's width.
// A number too wide for the picture is written whole with '%' in front. NaN and infinities give blanks.
std::string format(double x, std::string_view picture);

// Derived-value rounding: INT(x * 10 + 0.501) / 10 and INT(x + 0.501), 0.501 a single-precision constant,
// the result kept in single precision.
double round_tenth(double x);
double round_whole(double x);

}  // namespace qv
