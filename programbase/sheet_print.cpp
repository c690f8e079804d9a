// The multiple-printing dialog of a sheet program: the newest visits of the chosen check-ups, by year if
// the user likes, from which the selected ones go to the print run of the program's sheet.
#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/checkup_sheet.h"
#include "programbase/esc_stop.h"
#include "programbase/leaving.h"
#include "programbase/sheet_module.h"
#include "programbase/window_scan.h"

namespace qv {

namespace {

constexpr int kYears = 15;
constexpr long kOlderVisits = 100;
constexpr const char* kAllYears = "年代をどうぞ(all) ";
constexpr const char* kAllYearsKey = "年代";

void draw_headings(Form& dialog, const PrintListHeading& heading) {
    const std::string text(heading.text);
    Surface& s = dialog.surface();
    if (heading.texts.empty()) {
        s.set_font(Font{kMincho, 20});
        s.set_text_colour_number(1);
        s.print_at(67, 55, "年代：");
    }
    for (const DialogText& t : heading.texts) {
        s.set_font(Font{kMincho, t.size, t.bold, true});
        s.set_text_colour_number(7);
        s.print_at(t.shadow_x, t.shadow_y, std::string(t.text));
        s.set_text_colour_number(1);
        s.print_at(t.x, t.y, std::string(t.text));
    }
    s.set_font(Font{kMincho, 20, false, true});
    s.set_text_colour_number(heading.shadow);
    s.print_at(18, 91, text);
    s.set_text_colour_number(1);
    s.print_at(17, 90, text);
    for (const auto& [x1, x2] : heading.cells) {
        s.box(x1 + 1, 88, x2 + 1, 114, 15);
        s.box(x1, 87, x2, 113, 1);
    }
    s.set_font(Font{kMincho, 20});
}

// The year of a stored date (its first four bytes).
double year_of(const RecordView& data) { return val(trim_cp932(data.cp932(data_file::EXAM_DATE)).substr(0, 4)); }

}  // namespace

SheetPrint::SheetPrint(SheetModule& m, ReportPrinterFactory make_printer)
    : m_(m), make_printer_(std::move(make_printer)), criteria_(std::make_shared<SheetCriteriaReadings>()) {
    m.bind(*this, {{"BUTTON58_ON", &SheetPrint::BUTTON58_ON},
                   {"FORM4_START", &SheetPrint::FORM4_START},
                   {"COMBO3_CHANGE", &SheetPrint::COMBO3_CHANGE},
                   {std::string(m.config().print_reset_button) + "_ON", &SheetPrint::RESET_ON},
                   {std::string(m.config().print_unselect_button) + "_ON", &SheetPrint::UNSELECT_ON},
                   {"BUTTON37_ON", &SheetPrint::BUTTON37_ON},
                   {"BUTTON31_ON", &SheetPrint::BUTTON31_ON},
                   {"BUTTON32_ON", &SheetPrint::BUTTON32_ON},
                   {"FORM4_QUERYCLOSE", &SheetPrint::FORM4_QUERYCLOSE}});
    if (const std::string list(m.config().print_checkup_list); !list.empty())
        m.bind(*this, {{list + "_CHANGE", &SheetPrint::CHECKUP_CHANGE}});
}

// The check-up chosen in the dialog's check-up name list, by its place (0: every check-up).
int SheetPrint::checkup_choice() const {
    const std::string_view list = m_.config().print_checkup_list;
    return list.empty() ? 0 : std::max(dialog()[std::string(list)].list_index(), 0);
}

Form& SheetPrint::dialog() const { return m_.rt().form("FORM4"); }

void SheetPrint::BUTTON58_ON() {
    Runtime& rt = m_.rt();
    Form& main = m_.mainform();
    main.set_ime_mode(ImeMode::Off);
    m_.board().close();
    const SheetTexts& texts = m_.config().texts;
    if (rt.msgbox(std::string(texts.print_caution), "caution", Buttons::OkCancel, texts.print_caution_icon) !=
        Answer::Ok)
        return;
    // The dialog opens only on what it lists with.
    if (!reload(main)) return;
    Form& form = rt.load_form("form4");
    form.show();
    form.set_always_on_top(true);
    rt.sleep(0.02);
    form.set_always_on_top(false);
    main.disable();
    main.hide();
}

// The row switches and the chosen check-ups, read again for every list on a retry of `window` (the main window
// at the dialog's opening, the dialog at a filter or RESET), and made the ones in force once both are read. False
// where a record was still held after the retry: told, and nothing of either changed.
bool SheetPrint::reload(Form& window) {
    grading::RowSwitches switches;
    switches.fill(" ");
    std::optional<CheckupChoices::Positions> choice;
    if (!files_read_or_told({&window}, [&](FileReads& reads) {
            if (const Layout* file = m_.config().row_switches) {
                reads.take(file->name, [&] {
                    if (const auto record = read_first_record(m_.lab_file(file->name), *file)) {
                        for (std::size_t i = 1; i < switches.size(); ++i)
                            switches[i] = record->get(*m_.config().row_switch, i);
                    }
                });
            }
            choice = m_.list().read_checkup_choice(reads.reads());
        }))
        return false;
    m_.s().ROW_SWITCH = switches;
    static_cast<void>(m_.list().show_checkup_choice(choice));
    return true;
}

void SheetPrint::fill_years() {
    Form& form = dialog();
    std::vector<ListItem> checkups{{"健診名をどうぞ(all) ", 0, false}};
    for (std::size_t k = 1; k < m_.state().CHECKUP_NAME.size(); ++k) {
        const std::string name = trimmed(m_.state().CHECKUP_NAME[k]);
        if (name.empty()) break;
        checkups.push_back({name, 0, false});
    }
    form["COMBO2"].set_items(std::move(checkups));
    form["COMBO2"].set_list_index(0);
    std::vector<ListItem> years{{kAllYears, 0, false}};
    const int now = m_.rt().now().year;
    for (int y = now; y > now - kYears; --y)
        years.push_back({std::to_string(y) + " 年" + std::string(20, ' '), y, false});
    form["COMBO3"].set_items(std::move(years));
    form["COMBO3"].set_list_index(0);
    m_.s().YEAR_CHOICE = kAllYearsKey;
}

void SheetPrint::FORM4_START(Event&) {
    Form& form = dialog();
    form.set_back_colour(kWindowColour);
    form.surface().clear();
    form.set_caption(std::string(m_.config().texts.print_caption));
    draw_headings(form, m_.config().print_heading);
    fill_years();
    form["LIST4"].clear_items();
    if (const std::string list(m_.config().print_checkup_list); !list.empty()) {
        form[list].set_visible(true);
        form[list].set_enabled(true);
    }
    FILL_PRINT_LIST(Variant::Opening);
}

void SheetPrint::FILL_PRINT_LIST(Variant variant) {
    Runtime& rt = m_.rt();
    SheetState& s = m_.s();
    Form& form = dialog();
    for (auto& [name, index] : listed_for_) index = form[name].list_index();
    form.set_pointer(Pointer::Busy);
    ScanSpec spec;
    spec.window = ScanWindow::RowLimit;
    spec.row = m_.config().print_rows;
    const bool filtered = variant == Variant::Year || variant == Variant::Checkup;
    const double year = filtered ? val(s.YEAR_CHOICE) : 0;
    // The check-up's number is compared as stored text, as the list's filter always did: "05" is not 5.
    const int checkup = filtered ? checkup_choice() : 0;
    spec.matches = [this, year, checkup](const VisitView& v) {
        return m_.chosen(v.data, m_.config().print_list_numbers) && (year == 0 || year_of(v.data) == year) &&
               (checkup == 0 || trim_cp932(v.data.cp932(data_file::CHECKUP_INDEX)) == std::to_string(checkup));
    };
    // A year and a check-up both chosen list every visit of them; one alone lists up to the list count.
    if (year > 0 && checkup > 0) spec.window = ScanWindow::None;
    ScanResult result;
    if (filtered) {
        // A year's list stops on Esc or the space bar, and once it has met more than 100 visits of earlier years.
        spec.events = ScanEvents::EveryUndeletedRecord;
        spec.esc_cancels = true;
        if (year > 0)
            spec.earlier_stop =
                ScanSpec::EarlierStop{[year](const RecordView& d) { return year_of(d) < year; }, kOlderVisits};
        result = scan_in_window(form, s.DB_FOLDER, spec, m_.row_limit(), ScanStop::EscOrSpace);
    } else {
        result = scan_for_window(form, s.DB_FOLDER, spec, m_.row_limit());
    }
    const list_row::NameTable names[] = {{s.CHECKUP_NAME}};
    const list_row::RowLayout layout =
        filtered && !m_.config().print_filtered_rows.empty() ? m_.config().print_filtered_rows : m_.config().print_rows;
    std::vector<ListItem> items;
    s.PRINT_VISITS.clear();
    for (const ListRow& row : list_row::list_rows(result.visits, layout, names))
        items.push_back({row.text, row.record, false});
    for (const CollectedVisit& v : result.visits) {
        s.PRINT_VISITS.push_back({v.record, cp932_to_utf8(v.value(kPrintRowCheckupColumn)), cp932_to_utf8(v.value(2))});
    }
    form["LIST4"].set_items(std::move(items));
    if (result.cancelled) show_esc_stop(form.surface(), 360, 55);
    form.set_pointer(Pointer::Arrow);
    const PrintListSound sound = m_.config().print_list_sound;
    if (variant == Variant::Reset && sound == PrintListSound::AfterReset) play_refusal(rt);
    if (variant == Variant::Year) {
        if (sound == PrintListSound::AfterEveryYear ||
            (sound == PrintListSound::AfterYearRows && !result.visits.empty()))
            play_refusal(rt);
        else if (result.visits.empty())
            rt.msgbox("健診が実施されていません。　　　　", "NOT EXIST DATA", Buttons::Ok, Icon::Information, &form);
    }
    if (variant == Variant::Checkup) {
        if (result.visits.empty())
            rt.msgbox("検索結果がありません。　　　", "NO DATA", Buttons::Ok, Icon::Exclamation, &form);
        else play_refusal(rt);
    }
}

// A filter whose settings are still held keeps the list the dialog showed, and its lists show again the choices
// that list was made for.
bool SheetPrint::refiltered(Form& form) {
    if (reload(form)) return true;
    for (const auto& [name, index] : listed_for_) form[name].set_list_index(index);
    return false;
}

// A filter or RESET whose settings are still held keeps the list the dialog showed.
void SheetPrint::CHECKUP_CHANGE() {
    Form& form = dialog();
    form.set_focus();
    if (!refiltered(form)) return;
    form["LIST4"].clear_items();
    FILL_PRINT_LIST(Variant::Checkup);
}

void SheetPrint::COMBO3_CHANGE() {
    Form& form = dialog();
    form.set_focus();
    if (!refiltered(form)) return;
    form["LIST4"].clear_items();
    m_.s().YEAR_CHOICE = sjis_left(form["COMBO3"].text(), 4);
    FILL_PRINT_LIST(Variant::Year);
}

void SheetPrint::RESET_ON() {
    Form& form = dialog();
    form.set_focus();
    if (!reload(form)) return;
    form["LIST4"].clear_items();
    fill_years();
    FILL_PRINT_LIST(Variant::Reset);
}

void SheetPrint::UNSELECT_ON() {
    Form& form = dialog();
    Control& list = form["LIST4"];
    for (int i = 0; i < list.item_count(); ++i) list.set_selected(i, false);
    form.set_focus();
}

void SheetPrint::BUTTON37_ON() { dialog().minimize(); }

void SheetPrint::BUTTON31_ON() {
    dialog().close();
    give_main_back();
}

// Closed from its title bar, the dialog gives the main window back as "戻  る" does.
void SheetPrint::FORM4_QUERYCLOSE(Event&) { give_main_back(); }

void SheetPrint::give_main_back() {
    Form& main = m_.mainform();
    main.show();
    main.enable();
    m_.s().PERSON_LIST_MODE = 0;
    if (!m_.list().build()) return;
    m_.strip().erase();
    m_.empty_search_boxes();
    main.set_focus();
}

SheetRun SheetPrint::run_of(const std::vector<long>& records) const {
    const SheetState& s = m_.state();
    SheetRun run;
    run.data_folder = s.DB_FOLDER;
    run.program_folder = m_.env().program_folder();
    for (long record : records) {
        for (const ListedVisit& v : s.PRINT_VISITS)
            if (v.record == record) run.visits.push_back(v);
    }
    for (std::size_t i = 0; i < m_.config().options.size(); ++i) {
        const std::string_view name = m_.config().options[i].value_name;
        if (!name.empty()) run.options.emplace_back(std::string(name), s.OPTION_VALUES[i]);
    }
    run.choices = s.CHOSEN_CHECKUPS;
    run.row_switches = s.ROW_SWITCH;
    run.criteria = criteria_;
    return run;
}

// The questions before a run, each answer a run option; false when one of them cancelled the run.
bool SheetPrint::ask_run_questions(SheetRun& run) const {
    for (const RunQuestion& q : m_.config().run_questions) {
        if (!q.when_option.empty() && run.option(q.when_option) != q.when_value) continue;
        const Answer answer =
            m_.rt().msgbox(std::string(q.text), std::string(q.title), Buttons::YesNoCancel, Icon::Question, &dialog());
        const std::string_view value = answer == Answer::Yes ? q.yes : answer == Answer::No ? q.no : q.cancel;
        if (value.empty()) return false;
        run.options.emplace_back(std::string(q.option), std::string(value));
    }
    return true;
}

// The selected visits, in list order, as one print run of the program's sheet.
void SheetPrint::BUTTON32_ON() {
    if (running_) return;
    Runtime& rt = m_.rt();
    Form& form = dialog();
    Control& list = form["LIST4"];
    if (list.item_count() == 0) return;
    std::vector<long> records;
    for (const ListItem& row : list.items())
        if (row.selected) records.push_back(row.data);
    if (records.empty()) {
        form.enable();
        rt.msgbox("印刷対象受診者が選択されていません。     ", "not select", Buttons::Ok, Icon::Information, &form);
        return;
    }
    SheetRun run = run_of(records);
    if (!ask_run_questions(run)) return;
    const std::unique_ptr<ReportSheet> sheet = m_.config().make_sheet(run);
    running_ = true;
    RunProblems problems;
    form.hide();
    form.disable();
    try {
        // No key stops the run: every visit chosen is printed.
        PrintRun(rt, *sheet,
                 {m_.state().DB_FOLDER, m_.env().program_folder(), m_.config().program, make_printer_, RunStop::None,
                  m_.mainform()})
            .print(records, problems);
    } catch (...) {
        running_ = false;
        form.show();
        form.enable();
        throw;
    }
    running_ = false;
    form.set_always_on_top(true);
    rt.sleep(0.02);
    form.set_always_on_top(false);
    form.show();
    form.enable();
    form.set_pointer(Pointer::Arrow);
    tell_problems(rt, problems, &form);
}

}  // namespace qv
