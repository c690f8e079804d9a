// Registering the visit being entered: the checks of its header, the confirmation, the writes of its
// visit files, and then the list again or the next or previous visit.
#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/split_text.h"
#include "common/visit_columns.h"
#include "labedit/entry_form.h"
#include "labedit/reference_popup.h"
#include "programbase/action_write.h"
#include "programbase/busy_retry.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace qv::labedit {

namespace {

constexpr double kHighestStorable = 9999999;
constexpr int kNameHeadBytes = 20;

// The n-th character (1-based) of a text, or "".
std::string nth_character(std::string_view utf8, int n) {
    std::size_t at = 0;
    for (int k = 1; at < utf8.size(); ++k) {
        std::size_t len = 1;
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead >= 0xF0) len = 4;
        else if (lead >= 0xE0) len = 3;
        else if (lead >= 0xC0) len = 2;
        if (k == n) return std::string(utf8.substr(at, len));
        at += len;
    }
    return {};
}

// The flag of an added item against its limits (a blank limit counts as 0); " H" is tested last and wins.
std::string added_item_flag(const std::string& value, const std::string& low, const std::string& high) {
    std::string flag;
    if (val(value) < val_unbounded(low)) flag = " L";
    if (val(value) > val_unbounded(high)) flag = " H";
    return flag;
}

// The items that a sediment line fills: written with their line, never alone.
bool in_sediment_line(int item) { return split_texts::sediment_line_of(item) != nullptr; }

// Byte n (1-based) of a text's CP932 form, or 0.
char cp932_byte(std::string_view utf8, std::size_t n) {
    const std::string bytes = to_cp932(utf8);
    return n <= bytes.size() ? bytes[n - 1] : '\0';
}

// A number too large for any field: above 9999999 in a result, or one that cannot be read at all (such
// as "1E+400") in a result, a header or body-measure field or an added item.
bool holds_too_high(const EntryState& st) {
    for (int item = 1; item <= kItems; ++item) {
        if (item >= 198 && item <= 200) continue;
        const std::string value = trimmed(st.RESULTS[kCurrent][static_cast<std::size_t>(item)]);
        if (!holds_number(value) || val(value) > kHighestStorable) return true;
    }
    for (const VisitField& f : kDataHeader) {
        if (!holds_number(trimmed((st.*f.column)[kCurrent]))) return true;
    }
    for (int k = 1; k <= kAddedItems; ++k)
        if (!holds_number(trimmed(st.EXTRA_ITEM[static_cast<std::size_t>(k)][kCurrent]))) return true;
    return false;
}

}  // namespace

void update_record(const std::filesystem::path& path, const Layout& layout, long record,
                   const std::function<void(Record&)>& change) {
    RecordFile file(path, layout, OpenMode::locking);
    Record r(layout);
    file.read(static_cast<std::size_t>(record), r);
    change(r);
    file.write(static_cast<std::size_t>(record), r);
}

void EntryForm::BUTTON15_ON() { register_visit(After::Close); }
void EntryForm::BUTTON69_ON() { register_visit(After::Next); }
void EntryForm::BUTTON68_ON() { register_visit(After::Previous); }

// Back to the list without registering.
void EntryForm::BUTTON58_ON() {
    e().FORM4_LOAD_COUNT = 0;
    back_to_list();
}

bool EntryForm::header_accepted() {
    EntryState& st = e();
    close_reference_popup(rt());
    const auto refuse = [this](const std::string& text, const std::string& title) {
        rt().msgbox(text, title, Buttons::Ok, Icon::Information, FORM4);
        return false;
    };
    if (!st.loaded) return refuse(kCannotOpen, "CAUTION!");
    const std::string age = ctl("EDIT334").text();
    if (val_unbounded(age) < 0 || trimmed(age).empty()) return refuse("年齢が設定されていません ! ", "CAUTION!");
    // The kana name is stored half-width, both its parts.
    const std::string kana = to_half_width(trimmed(ctl("EDIT326").text()));
    const int kana_bytes = sjis_width(kana);
    const auto blanks = std::count(kana.begin(), kana.end(), ' ');
    const bool double_blank = kana.find("  ") != std::string::npos;
    if (kana_bytes >= 2 && (blanks == 0 || double_blank)) {
        std::string text = "カタカナ名では、苗字と名の間を「半角１文字」空白を\r\nあけて下さい。";
        if (double_blank) text += "\r\n\r\n( 半角２文字以上の空白があります！ )";
        return refuse(text, "入力再確認 ！");
    }
    if (kana_bytes > kNameHeadBytes && cp932_byte(kana, kNameHeadBytes + 1) == ' ')
        return refuse("カタカナ氏名は、21文字目以外の場所に空欄を設定して下さい！  ", "caution!");
    const std::string kanji = trimmed(ctl("EDIT324").text());
    if (sjis_width(kanji) > kNameHeadBytes &&
        (cp932_byte(kanji, kNameHeadBytes + 1) == ' ' || nth_character(kanji, 11) == "　"))
        return refuse("漢字氏名は、半角で21文字目以外(全角11文字目以外)の場所に空欄を設定して下さい！  ", "caution!");
    const std::string id = trimmed(ctl("EDIT342").text());
    for (const std::string* text : {&kana, &kanji, &id})
        if (!has_cp932_form(*text))
            return refuse("入力できない文字が含まれています。\r\n(この文字はファイルに記録できません)", "BAD DATA");
    // A name is stored whole from the text now in its field.
    st.VISIT_NAME_KANA[kCurrent] = kana;
    st.VISIT_NAME_KANJI[kCurrent] = kanji;
    st.EXAMINEE_ID = id;
    if (!id.empty()) {
        st.EXAMINEE_ID = sjis_right("0000000000" + id, 10);
        ctl("EDIT342").set_text(to_half_width(trimmed(st.EXAMINEE_ID)));
    }
    if (holds_too_high(st)) {
        form().set_pointer(Pointer::Arrow);
        return refuse("本ソフトで扱えない異常高値のデータが含まれています。\r\n\r\n精査して下さい。", "CAUTION!");
    }
    // The added-item file keeps each value between double quotes, which a value cannot hold itself.
    for (int k = 1; k <= kAddedItems; ++k)
        if (st.EXTRA_ITEM[static_cast<std::size_t>(k)][kCurrent].find('"') != std::string::npos)
            return refuse("追加項目に「\"」を含む値は登録できません。\r\n\r\n精査して下さい。", "CAUTION!");
    Control& requester = ctl("COMBO6");
    if (requester.list_index() < 0 || trimmed(requester.item(requester.list_index())).empty())
        return refuse(
            "依頼元が入力されていません。\r\nもし検診の場合は、依頼元に「検診」などのマスタを作成した上で、必ず検診名も"
            "選択して下さい。",
            "依頼元未入力 ！");
    return true;
}

// The visit's files, one after the other, each read with its record lock and written back whole. A file
// held elsewhere is tried again, on the registration's one retry; a file that cannot be read is not written.
// The names of the files left unwritten are returned.
EntryForm::Unwritten EntryForm::write_visit_files(long record, BusyAction& registration) {
    EntryState& st = e();
    const auto& r4 = st.RESULTS[kCurrent];
    Unwritten unwritten;
    // A record file that ends before the visit's record (reception has not written it) is no fault of
    // the network: it is named apart.
    const auto lacks_record = [&](const Layout& layout) {
        try {
            const auto file = open_existing(cx_.labfile(layout.name), layout.record_length);
            return file && file->whole_record_count() < static_cast<std::size_t>(record);
        } catch (const RuntimeError&) {
            return false;
        }
    };
    // The texts stored cut over two fields, each cut once and laid into every file that holds a part.
    std::vector<std::pair<const SplitText*, SplitBytes>> split_parts;
    for (const VisitName& n : kVisitNames)
        split_parts.emplace_back(n.text, cut_split(*n.text, (st.*n.column)[kCurrent]));
    for (const SplitText& line : split_texts::sediment_lines())
        split_parts.emplace_back(&line, cut_split(line, r4[static_cast<std::size_t>(line.head_item)]));
    const auto put_split_parts = [&](Record& r) {
        for (const auto& [text, bytes] : split_parts) put_split(*text, bytes, r);
    };
    const auto section = [&](std::string_view name, const Layout* records, const std::function<void()>& step) {
        try {
            registration.retry(step);
        } catch (const RuntimeError&) {
            (records && lacks_record(*records) ? unwritten.without_record : unwritten.failed).emplace_back(name);
        }
    };
    const auto added_items = [&](const std::function<void()>& step) {
        if (st.added_items_unread) unwritten.failed.emplace_back("WBCC");
        else section("WBCC", nullptr, step);
    };
    added_items([&] {
        const std::filesystem::path path = cx_.labfile(wbcc::relative_path(record));
        std::vector<std::string> values(wbcc::VALUE_COUNT);
        if (std::filesystem::exists(path)) values = wbcc::read_values(path);
        for (int k = 1; k <= kAddedItems; ++k) {
            const auto n = static_cast<std::size_t>(k);
            const std::string value = trimmed(st.EXTRA_ITEM[n][kCurrent]);
            values[static_cast<std::size_t>(wbcc::ADDED_ITEM_BASE + k - 1)] =
                value + "%" + added_item_flag(value, s_.settings.EXTRA_LOW[n], s_.settings.EXTRA_HIGH[n]);
        }
        if (!std::filesystem::is_directory(path.parent_path()))
            throw RuntimeError(err::path_not_found, path.parent_path().string());
        wbcc::write_values(path, values);
    });
    section(data_file::FILE_NAME, &data_file::LAYOUT, [&] {
        update_record(cx_.labfile(data_file::FILE_NAME), data_file::LAYOUT, record, [&](Record& d) {
            for (int i = 1; i <= 100; ++i)
                if (!in_sediment_line(i))
                    d.set(data_file::ITEM_VALUE, trimmed(r4[static_cast<std::size_t>(i)]), static_cast<std::size_t>(i));
            for (const VisitField& f : kDataHeader) d.set(*f.field, trimmed((st.*f.column)[kCurrent]));
            put_split_parts(d);
            for (int k = 4; k <= 15; ++k)
                d.set(data_file::choice_field(k), trimmed(st.VISIT_CHOICE[static_cast<std::size_t>(k)][kCurrent]));
            d.set(data_file::REMARKS, st.VISIT_REMARKS[kCurrent]);
        });
    });
    section(tuke_2021::FILE_NAME, &tuke_2021::LAYOUT,
            [&] { update_record(cx_.labfile(tuke_2021::FILE_NAME), tuke_2021::LAYOUT, record, put_split_parts); });
    // A report mark that the form left as loaded keeps what the record holds now: a report printed on
    // another workstation while the visit was open stays marked.
    const auto report_mark = [](Record& r, const Field& field, const std::string& now, const std::string& loaded) {
        if (trimmed(now) != loaded) r.set(field, trimmed(now));
    };
    for (int file = 1; file <= 2; ++file) {
        const Layout& layout = file == 1 ? tuketa::LAYOUT : tuketa_2::LAYOUT;
        section(layout.name, &layout, [&] {
            update_record(cx_.labfile(layout.name), layout, record, [&](Record& t) {
                const int base = 100 * file;
                const int last = file == 1 ? 97 : 99;
                for (int j = 1; j <= last; ++j) {
                    if ((file == 2 && j == 97) || in_sediment_line(base + j)) continue;
                    t.set(companion::SLOT, trimmed(r4[static_cast<std::size_t>(base + j)]),
                          static_cast<std::size_t>(j));
                }
                put_split_parts(t);
                for (int k = 1; k <= 5; ++k)
                    t.set(companion::text_field(k), trimmed(companion_text(st, file, k)[kCurrent]));
                const auto& slots = file == 1 ? st.COMMENT_SLOTS_A : st.COMMENT_SLOTS_B;
                for (std::size_t s = 1; s <= 20; ++s) t.set(companion::COMMENT_LINE, trimmed(slots[s]), s);
                if (file == 1) {
                    t.set(tuketa::CHART_ID, trimmed(st.EXAMINEE_ID));
                    report_mark(t, tuketa::REPORTED_B4, r4[200], st.loaded_reported_b4);
                } else {
                    t.set(tuketa_2::BIRTH_YEAR_WESTERN, trimmed(st.BIRTH_YEAR_WESTERN));
                    report_mark(t, tuketa_2::REPORTED_A4, r4[297], st.loaded_reported_a4);
                }
            });
        });
    }
    // The kanji name's copies are cut at their widths by bytes, as the other suite cuts them.
    const std::string& kanji = st.VISIT_NAME_KANJI[kCurrent];
    section(kens::FILE_NAME, &kens::LAYOUT, [&] {
        update_record(cx_.labfile(kens::FILE_NAME), kens::LAYOUT, record, [&](Record& k) {
            k.set(kens::MEAL_TIMING, std::to_string(ctl("COMBO17").list_index()));
            k.set(kens::KENS_TEXT_15, trimmed(st.CHECKUP_YEAR_TEXT));
            k.set_cp932(kens::KENS_NOTE30, cut_cp932(kanji, kens::KENS_NOTE30.width));
        });
    });
    section(kaigo_dat::FILE_NAME, &kaigo_dat::LAYOUT, [&] {
        update_record(cx_.labfile(kaigo_dat::FILE_NAME), kaigo_dat::LAYOUT, record, [&](Record& k) {
            k.set_cp932(kaigo_dat::KAIGO_NOTE50, cut_cp932(kanji, kaigo_dat::KAIGO_NOTE50.width));
        });
    });
    return unwritten;
}

void EntryForm::tell_unwritten(const Unwritten& files) {
    const auto listed = [](const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& name : names) out += "  " + name + "\r\n";
        return out;
    };
    std::string text;
    if (!files.failed.empty())
        text = "次のファイルに登録できませんでした。\r\n" + listed(files.failed) +
               "\r\nネットワークやデータ・ドライブを確認して、もう一度登録して下さい。";
    if (!files.without_record.empty()) {
        if (!text.empty()) text += "\r\n\r\n";
        text +=
            "次のファイルには、この受診のレコードがないため登録できませんでした。\r\n" + listed(files.without_record);
    }
    form().set_pointer(Pointer::Arrow);
    rt().msgbox(text, "登録できません", Buttons::Ok, Icon::Exclamation, FORM4);
}

std::optional<long> EntryForm::data_record_count() {
    long count = 0;
    if (!files_read_or_told({&form()}, [&](FileReads& reads) {
            reads.take(data_file::FILE_NAME, [&] {
                skip_failure([&] {
                    const std::filesystem::path path = cx_.labfile(data_file::FILE_NAME);
                    if (!std::filesystem::exists(path)) return;
                    count = static_cast<long>(RecordFile(path, data_file::LAYOUT, OpenMode::read_only).record_count());
                });
            });
        }))
        return std::nullopt;
    return count;
}

void EntryForm::register_visit(After after) {
    if (!header_accepted()) return;
    long count = 0;
    if (after == After::Next) {
        ctl("COMBO3").set_visible(false);
        ctl("EDIT317").set_visible(false);
        const std::optional<long> counted = data_record_count();
        if (!counted) return;
        count = *counted;
    }
    bool write = true;
    if (ctl("CHECK2").value() != 1) {
        static constexpr const char* kTitles[] = {"ファイル登録／登録後終了", "ファイル登録／登録後次(→)のデータへ",
                                                  "ファイル登録／登録後前(←)のデータへ"};
        const Answer answer = rt().msgbox(
            "現在のデータをファイルに登録します。　\r\n\r\nよろしいですか？    ", kTitles[static_cast<int>(after)],
            after == After::Close ? Buttons::YesNo : Buttons::YesNoCancel, Icon::Question, FORM4);
        if (answer == Answer::Cancel || (after == After::Close && answer != Answer::Yes)) return;
        write = answer == Answer::Yes;
    }
    if (after == After::Close) e().GRID_PAGE = 0;
    if (write) {
        form().set_pointer(Pointer::Busy);
        if (after == After::Previous) {
            ctl("COMBO3").set_visible(false);
            ctl("EDIT317").set_visible(false);
        }
        e().FORM4_LOAD_COUNT = 0;
        Unwritten unwritten;
        BusyAction::run({&form()}, [&](BusyAction& registration) {
            unwritten = write_visit_files(s_.CURRENT_RECORD, registration);
        });
        if (!unwritten.empty()) {
            tell_unwritten(unwritten);
            return;
        }
    }
    if (after == After::Close) {
        form().set_pointer(Pointer::Arrow);
        back_to_list();
        return;
    }
    // The move: the next or previous record of DATA, whatever examinee it belongs to.
    const bool next = after == After::Next;
    s_.NAV_DIRECTION = next ? 1 : 2;
    s_.CURRENT_RECORD += next ? 1 : -1;
    if (next ? s_.CURRENT_RECORD > count : s_.CURRENT_RECORD < 1) {
        cx_.refuse();
        form().set_pointer(Pointer::Arrow);
        s_.CURRENT_RECORD = next ? s_.CURRENT_RECORD - 1 : 1;
        s_.NAV_DIRECTION = 0;
        return;
    }
    e().GRID_PAGE = 0;
    ctl("VSCROLL1").set_value(0);
    FORM4_START();
    if (!is_window(FORM4)) return;  // the visit moved to could not be opened: the list is shown
    form().set_pointer(Pointer::Arrow);
    rt().sleep(0.02);
}

// The form closed, the list window shown again and its list rebuilt from the files as they now stand.
void EntryForm::back_to_list(ListShown list) {
    e().GRID_PAGE = 0;
    if (is_window(FORM4)) FORM4->close();
    Form& main = rt().main_form();
    main.show();
    main.enable();
    if (list == ListShown::Rebuilt) list_.MAINFORM_START();
}

}  // namespace qv::labedit
