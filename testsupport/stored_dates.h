#pragma once
// Examination dates as the visit files may hold them, real ones and texts that are no date, with how the
// sheets and reports print each: one table, so that a stored date prints alike, or blank, everywhere.
namespace qv::testsupport {

struct StoredDate {
    const char* date;
    const char* blank_form;   // the era form with a blank before the year, "令和 6年04月15日"
    const char* digits_form;  // the era form with the year's digits alone, "令和6年04月15日"
    long date8;               // the number YYYYMMDD; 0, no date
    const char* salt_form;    // the salt report's, small numbers in full-width digits, "令和６年４月15日"
};

// A date whose YYYYMMDD number is not a whole number from 1 to 99991231 is no date: blank in every form.
inline constexpr StoredDate kStoredDates[] = {
    {"1989/01/07", "昭和 64年01月07日", "昭和64年01月07日", 19890107, "昭和64年１月７日"},
    {"1989/01/08", "平成 1年01月08日", "平成1年01月08日", 19890108, "平成１年１月８日"},
    {"2019/04/30", "平成 31年04月30日", "平成31年04月30日", 20190430, "平成31年４月30日"},
    {"2019/05/01", "令和 1年05月01日", "令和1年05月01日", 20190501, "令和１年５月１日"},
    {" 2024/04/15 ", "令和 6年04月15日", "令和6年04月15日", 20240415, "令和６年４月15日"},
    {"9999/12/31", "令和 7981年12月31日", "令和7981年12月31日", 99991231, "令和7981年12月31日"},
    {"0000/00/01", "昭和-1925年00月01日", "昭和-1925年00月01日", 1, "昭和-1925年０月１日"},
    // A date of four digits only: its number, 2024, lies before every era.
    {"2024", "昭和 99年月日", "昭和99年月日", 2024, "昭和99年０月０日"},
    {"", "", "", 0, ""},
    {"0000/00/00", "", "", 0, ""},
    {"1E+400", "", "", 0, ""},
    {"9E+99", "", "", 0, ""},
    {"2024/1E/+9", "", "", 0, ""},
    {"-2024/04/15", "", "", 0, ""},
    {"2024/0./15", "", "", 0, ""},
    {"abcd/ef/gh", "", "", 0, ""},
};

}  // namespace qv::testsupport
