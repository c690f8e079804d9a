// The header of the data-entry form: the ID, the names, the sex, the birth date with the age, the examination date and
// the option lists. A field commits on Enter; what it takes lives in the visit's column 4 until the visit is
// registered. A malformed date is refused at Enter and never taken.
#include "common/dates.h"
#include "common/numbers.h"
#include "common/sjis_text.h"
#include "labedit/entry_focus.h"
#include "labedit/entry_form.h"
#include "labedit/reference_popup.h"
#include "programbase/leaving.h"

#include <optional>

namespace qv::labedit {

namespace {

constexpr const char* kBadInput = "bad stile!";
constexpr const char* kBadBirthDate = "生年月日の入力形式に誤りがあります。   ";
constexpr const char* kBadDate = "日付の設定に誤りがあります！  ";
constexpr int kBirthDateBytes = 9;

// The text committed with Enter: the field's text without its first line break, trimmed; nothing while no line break
// was typed (typing, and a handler's own write to the field).
std::optional<std::string> committed(const Control& field) {
    std::string text = field.text();
    const std::size_t at = text.find("\r\n");
    if (at == std::string::npos) return std::nullopt;
    text.erase(at, 2);
    return trimmed(text);
}

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A birth date in era form, such as S45/01/02: the era letter in any of its forms, two digits of era year, a
// separator, two of month, a separator, two of day.
struct BirthDate {
    const Era* era;
    int era_year, month, day;
    std::string stored() const {
        return std::string(era->letter) + two_digits(era_year) + "/" + two_digits(month) + "/" + two_digits(day);
    }
    static std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
};

// Why a birth date is refused: with the message box, or with the refusal sound alone.
enum class Refusal { Message, Sound };

struct BirthDateCheck {
    std::optional<BirthDate> date;
    Refusal refusal = Refusal::Message;
};

BirthDateCheck check_birth_date(const std::string& text) {
    if (sjis_width(text) != kBirthDateBytes) return {std::nullopt, Refusal::Message};
    const Era* era = era_of_letter(sjis_mid(text, 1, 1));
    const std::string yy = sjis_mid(text, 2, 2), mm = sjis_mid(text, 5, 2), dd = sjis_mid(text, 8, 2);
    if (era == nullptr || !all_digits(yy) || !all_digits(mm) || !all_digits(dd)) return {std::nullopt, Refusal::Sound};
    const BirthDate b{era, std::stoi(yy), std::stoi(mm), std::stoi(dd)};
    if (b.era_year == 0 || !is_valid_date(western_year(*era, b.era_year), b.month, b.day))
        return {std::nullopt, Refusal::Sound};
    if (b.era_year > era->last_year) return {std::nullopt, Refusal::Message};
    return {b, Refusal::Message};
}

int age_on(const BirthDate& b, const Date& exam) {
    return age_in_years(western_year(*b.era, b.era_year), b.month, b.day, exam.year, exam.month, exam.day);
}

}  // namespace

// What every header field does when it gets the focus.
void EntryForm::header_focus(Control& field) {
    form().set_ime_mode(ImeMode::Off);
    close_reference_popup(rt());
    FOCUS_OFF(form());
    if (!trimmed(field.text()).empty()) field.select(0, -1);
}

void EntryForm::EDIT342_CHANGE() {
    Control& field = ctl("EDIT342");
    const std::optional<std::string> t = committed(field);
    if (!t) return;
    EntryState& st = e();
    if (t->empty()) {
        st.EXAMINEE_ID.clear();
        field.set_text("");
    } else {
        st.EXAMINEE_ID = sjis_right("0000000000" + *t, 10);
        field.set_text(to_half_width(trimmed(st.EXAMINEE_ID)));
    }
    ctl("EDIT121").set_focus();
}

void EntryForm::EDIT324_CHANGE() {
    Control& field = ctl("EDIT324");
    const std::optional<std::string> t = committed(field);
    if (!t) return;
    field.set_text(*t);
    e().VISIT_NAME_KANJI[kCurrent] = *t;
    ctl("EDIT326").set_focus();
}

void EntryForm::EDIT326_CHANGE() {
    Control& field = ctl("EDIT326");
    const std::optional<std::string> t = committed(field);
    if (!t) return;
    // Both parts of the stored name are half-width, as the searches compare it.
    const std::string kana = to_half_width(*t);
    field.set_text(kana);
    e().VISIT_NAME_KANA[kCurrent] = kana;
    ctl("EDIT328").set_focus();
}

void EntryForm::EDIT328_CHANGE() {
    Control& field = ctl("EDIT328");
    const std::optional<std::string> t = committed(field);
    if (!t) return;
    // A whole 1 or 2 only: "1.5" is no sex, and a number too large to read is refused as any other.
    const double v = stored_val(*t);
    if (v != 1 && v != 2) {
        // The refused text stays to be corrected, without the line break that would refuse it again at every key.
        field.set_text(*t);
        rt().msgbox("性別の入力形式に誤りがあります。   ", kBadInput, Buttons::Ok, Icon::Information, FORM4);
        field.set_focus();
        return;
    }
    field.set_text(*t == "1" ? "男" : *t == "2" ? "女" : "");
    e().VISIT_SEX[kCurrent] = *t;
    ctl("EDIT331").set_focus();
    recalc_derived(Recalc::Sex);
}

void EntryForm::EDIT328_SETFOCUS() { header_focus(ctl("EDIT328")); }
void EntryForm::EDIT328_KILLFOCUS() { ctl("EDIT328").set_caret(0); }
void EntryForm::EDIT331_SETFOCUS() { header_focus(ctl("EDIT331")); }
void EntryForm::EDIT331_KILLFOCUS() { ctl("EDIT331").set_caret(0); }

void EntryForm::EDIT121_SETFOCUS() {
    close_reference_popup(rt());
    form().set_ime_mode(ImeMode::Off);
}

// A birth date taken: the age on the examination date of the visit, the western year in its box and the derived
// results. A date that is malformed, beyond its era or after the examination date is refused and nothing of it is
// kept; the field keeps the text to be corrected.
void EntryForm::EDIT331_CHANGE() {
    Control& field = ctl("EDIT331");
    const std::optional<std::string> b = committed(field);
    if (!b) return;
    field.set_text(to_half_width(*b));
    EntryState& st = e();
    const auto refuse = [&](Refusal how) {
        if (how == Refusal::Sound) {
            cx_.refuse();
        } else {
            rt().msgbox(kBadBirthDate, kBadInput, Buttons::Ok, Icon::Information, FORM4);
        }
        field.set_focus();
    };
    const BirthDateCheck check = check_birth_date(*b);
    if (!check.date) return refuse(check.refusal);
    const std::optional<Date> exam = parse_date(trimmed(st.VISIT_EXAM_DATE[kCurrent]));
    const int age = exam ? age_on(*check.date, *exam) : -1;
    if (age < 0) return refuse(Refusal::Message);
    // The letter of the era is stored in its one form, which every reader of the date knows.
    st.VISIT_BIRTH_DATE[kCurrent] = check.date->stored();
    field.set_text(st.VISIT_BIRTH_DATE[kCurrent]);
    st.VISIT_AGE[kCurrent] = std::to_string(age);
    ctl("EDIT334").set_text(st.VISIT_AGE[kCurrent]);
    st.BIRTH_YEAR_WESTERN = std::to_string(western_year(*check.date->era, check.date->era_year));
    draw_year_box();
    recalc_derived(Recalc::Dates);
    form().set_focus();
}

// An examination date taken: shown half-width in the field and the column head, the age on it from the birth date, the
// derived results and grid page 0. A text that is no date "YYYY/MM/DD" is refused and the date the visit holds is
// shown again.
void EntryForm::EDIT121_CHANGE() {
    Control& field = ctl("EDIT121");
    const std::optional<std::string> d = committed(field);
    if (!d) return;
    EntryState& st = e();
    const std::string date = to_half_width(*d);
    const std::optional<Date> exam = parse_date(date);
    if (!exam) {
        field.set_text(trimmed(st.VISIT_EXAM_DATE[kCurrent]));
        rt().msgbox(kBadDate, "CAUTION!", Buttons::Ok, Icon::Information, FORM4);
        field.set_focus();
        return;
    }
    field.set_text(date);
    ctl("EDIT246").set_text("        " + date);
    st.VISIT_EXAM_DATE[kCurrent] = date;
    form().set_focus();
    // The birth date as its field shows it, also when it was typed without Enter, if it is one.
    const std::string shown = trimmed(ctl("EDIT331").text());
    BirthDateCheck birth = check_birth_date(shown);
    if (birth.date) {
        st.VISIT_BIRTH_DATE[kCurrent] = birth.date->stored();
    } else {
        birth = check_birth_date(trimmed(st.VISIT_BIRTH_DATE[kCurrent]));
    }
    if (birth.date) {
        st.VISIT_AGE[kCurrent] = std::to_string(age_on(*birth.date, *exam));
        ctl("EDIT334").set_text(st.VISIT_AGE[kCurrent]);
    } else {
        cx_.refuse();
    }
    recalc_derived(Recalc::Dates);
    form().set_focus();
}

void EntryForm::take_choice(int k) {
    Control& combo = ctl("COMBO" + std::to_string(k));
    // The list holds its master's lines up to the first blank one: a position is a line number.
    const int p = std::max(combo.list_index(), 0);
    e().VISIT_CHOICE[static_cast<std::size_t>(k)][kCurrent] = std::to_string(p);
    if (k != 7) return;
    if (p < 1) {
        e().CHECKUP_YEAR_TEXT.clear();
        ctl("EDIT273").set_text("");
        return;
    }
    ask_checkup_year();
}

// The fiscal year of the check-up chosen, asked with the era of the examination date proposed; a Cancel keeps the year
// the visit had.
void EntryForm::ask_checkup_year() {
    EntryState& st = e();
    const std::string d = trimmed(ctl("EDIT121").text());
    const double key = val(sjis_mid(d, 1, 4) + sjis_mid(d, 6, 2) + sjis_mid(d, 9, 2));
    const std::string proposal = std::string(fiscal_year_era(key).name) + "年度";
    const std::string prompt = "年度を入力して下さい( 例：" + trimmed(s_.CURRENT_ERA_NAME) + "12年度 )";
    Surface& surface = form().surface();
    const auto blank_strip = [&] {
        surface.print_at(57 * surface.text_width(" "), 2 * surface.text_height(), std::string(60, ' '));
    };
    std::string answer;
    for (;;) {
        form().set_ime_mode(ImeMode::Hiragana);
        answer = trimmed(rt().input_box(prompt, "健診実施年度の入力", proposal));
        if (is_cancelled(answer)) {
            blank_strip();
            answer.clear();
            break;
        }
        if (answer == proposal) {
            cx_.refuse();
            blank_strip();
            continue;
        }
        if (!answer.empty()) break;
    }
    form().set_ime_mode(ImeMode::Off);
    if (answer.empty()) return;
    st.CHECKUP_YEAR_TEXT = answer;
    ctl("EDIT273").set_text(answer);
}

}  // namespace qv::labedit
