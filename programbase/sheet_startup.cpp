// Start-up of a sheet program: the window's fixed texts, the data folder, the single-user lock, the
// list count, the master tables and the check-up lists; the list count menu item and leaving.
#include "common/data_folders.h"
#include "common/data_path.h"
#include "common/lock_records.h"
#include "common/masters.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/leaving.h"
#include "programbase/list_count.h"
#include "programbase/sheet_module.h"

#include <utility>

namespace qv {

SheetStartup::SheetStartup(SheetModule& m) : m_(m) {
    m.bind(*this, {{"KENSUU_ON", &SheetStartup::KENSUU_ON},
                   {"BUTTON56_ON", &SheetStartup::BUTTON56_ON},
                   {"MAINFORM_QUERYCLOSE", &SheetStartup::MAINFORM_QUERYCLOSE}});
}

void SheetStartup::main_line() {
    Runtime& rt = m_.rt();
    Form& main = m_.mainform();
    SheetState& s = m_.s();
    main.set_back_colour(kWindowColour);
    main.surface().clear();
    m_.busy(true);
    draw_fixed_texts();
    for (const auto texts : {m_.config().shared_control_texts, m_.config().control_texts}) {
        for (const SheetControlText& c : texts) {
            Control& control = m_.ctl(c.control);
            control.set_font(Font{std::string(c.face), c.size});
            if (!c.text.empty()) control.set_text(std::string(c.text));
        }
    }
    s.PERSON_LIST_MODE = 0;
    s.LIST_PREPARED = 0;
    s.ROW_COUNT = 0;
    start([&](StartSteps& steps) {
        steps.take(settings::DDRR.name, [&] { s.DATA_DRIVE = m_.env().read_data_drive(); });
        s.DB_FOLDER = m_.env().data_folder();
        USE_LOCK_CHECK(steps);
        const SettingsFile& count = m_.config().list.list_count;
        steps.take(count.name, [&] { s.ROW_LIMIT = m_.env().read_setting(count); });
        read_masters();
    });
    m_.busy(false);
    if (second_instance_refused(rt, m_.config().program))
        leave_to_menu(rt, {ShowMode::NoActivate, kMenuFileBlank, 0.1});
    main.set_always_on_top(false);
}

void SheetStartup::draw_fixed_texts() {
    Surface& surface = m_.mainform().surface();
    for (const SheetFrame& f : m_.config().fixed_frames) {
        surface.box(f.x1, f.y1, f.x2, f.y2, 1);
        surface.line(f.x2, f.y1, f.x2, f.y2, 15);
        surface.line(f.x1, f.y2, f.x2, f.y2, 15);
    }
    for (const RaisedText& t : m_.config().fixed_texts) {
        surface.set_font(Font{std::string(t.face), t.size});
        surface.set_text_colour_number(7);
        surface.print_at(t.x + 1, t.y + 1, std::string(t.light));
        surface.set_text_colour_number(0);
        surface.print_at(t.x, t.y, std::string(t.dark));
    }
}

void SheetStartup::start(const std::function<void(StartSteps&)>& steps) {
    start_or_leave(
        m_.mainform(), {ShowMode::NoActivate, kMenuFileBlank, 0.1},
        [this] {
            if (lock_written_) RELEASE_USE_LOCK_AT_END();
        },
        steps);
}

bool SheetStartup::window_settings(const std::function<void(const FileRead&)>& read) {
    const bool first = !std::exchange(window_started_, true);
    return build_read(
        m_.mainform(), first, [this](const auto& steps) { start(steps); }, read);
}

// The lock is checked and taken in one step under the record's lock, so that two starts at the same
// instant cannot both get in: the one that waits for the other's take finds the lock held.
void SheetStartup::USE_LOCK_CHECK(StartSteps& steps) {
    const std::optional<UseLock>& lock = m_.config().list.lock;
    if (!lock) return;
    const std::filesystem::path path = m_.lab_file(lock->file);
    std::optional<std::filesystem::path> existing = find_existing(path);
    if (!existing) {
        if (lock->taken == LockTaken::OnlyWhenPresent) return;
        existing = path;
    }
    lock_record::TakeResult result;
    steps.take(lock->file, [&] { result = lock_record::take(*existing, lock->text); });
    m_.s().LOCK_TEXT = result.found;
    lock_written_ = result.taken;
    if (result.taken) return;
    m_.busy(false);
    m_.rt().msgbox("現在他のネットワークが使用中です。しばらくお待ち下さい。", "ネットワーク BUSY", Buttons::Ok,
                   Icon::Exclamation);
    leave_to_menu(m_.rt(), {ShowMode::NoActivate, kMenuFileBlank, 0.1});
}

void SheetStartup::write_free_lock() {
    const std::optional<UseLock>& lock = m_.config().list.lock;
    if (!lock) return;
    const std::filesystem::path path = m_.lab_file(lock->file);
    RecordFile file(find_existing(path).value_or(path), lock_record::RECORD_LENGTH, OpenMode::create);
    file.write_bytes(1, lock_record::record(false));
}

void SheetStartup::RELEASE_USE_LOCK_AT_END() {
    if (const std::optional<UseLock>& lock = m_.config().list.lock)
        written_on_the_way_out({&m_.mainform()}, lock->file, [&] { write_free_lock(); });
}

void SheetStartup::read_masters() {
    SheetState& s = m_.s();
    const std::vector<MasterLine> kijun = master_lines(s.DB_FOLDER, kijun_da::FORMAT);
    for (std::size_t k = 1; k <= kijun.size(); ++k) s.AREA_NAME[k] = trimmed(value(kijun[k - 1], kijun_da::AREA_NAME));
    const std::vector<MasterLine> irai = master_lines(s.DB_FOLDER, irai_da::FORMAT);
    // List position k of the check-up lists is the k-th line with a name.
    std::vector<ListItem> entries{{" ", 0, false}};
    std::vector<std::string> checkup_names;
    for (std::size_t k = 1; k <= irai.size(); ++k) {
        s.REQUESTER_NAME[k] = value(irai[k - 1], irai_da::IRAI_LIST1);
        s.CHECKUP_NAME[k] = value(irai[k - 1], irai_da::CHECKUP_NAME);
        checkup_names.push_back(s.CHECKUP_NAME[k]);
        if (trimmed(s.CHECKUP_NAME[k]).empty()) continue;
        entries.push_back({s.CHECKUP_NAME[k], static_cast<long>(k), false});
    }
    s.CHOSEN_CHECKUPS = m_.config().checkup_choice
                            ? CheckupChoices(s.CHECKUP_CHOICE, CheckupChoices::name_lines_of(checkup_names))
                            : CheckupChoices::every_checkup();
    for (std::string_view combo : m_.config().checkup_lists)
        if (!combo.empty()) m_.ctl(combo).set_items(entries);
    // The check-up name list: entry k is line k, up to the first line without a name.
    if (const std::string_view combo = m_.config().checkup_search; !combo.empty()) {
        std::vector<ListItem> names{{"", 0, false}};
        for (std::size_t k = 1; k <= irai.size() && !trimmed(s.CHECKUP_NAME[k]).empty(); ++k)
            names.push_back({" " + trimmed(s.CHECKUP_NAME[k]), static_cast<long>(k), false});
        m_.ctl(combo).set_items(std::move(names));
        m_.ctl(combo).set_list_index(0);
    }
}

void SheetStartup::KENSUU_ON() {
    SheetState& s = m_.s();
    const ListConfig& list = m_.config().list;
    m_.mainform().set_ime_mode(ImeMode::Off);
    const std::string count =
        ask_list_count(m_.rt(), s.ROW_LIMIT, list.list_count_form, list.refusals.empty_count, list.list_count_prompt);
    if (m_.env().write_setting(m_.mainform(), list.list_count, count)) s.ROW_LIMIT = count;
}

void SheetStartup::BUTTON56_ON() { leave(CloseReason::User); }

void SheetStartup::MAINFORM_QUERYCLOSE(Event& event) { event.cancel = !leave(event.reason); }

// Leaving stores the default texts and the check-up choice and frees the lock, in one action. A record that
// another workstation still holds is told and the program stays, its lock kept, so that what the window holds
// can be stored at another try; any other failing step is passed over, so that the menu starts and the program
// ends. A log-off cannot be answered and is never cancelled: there a record still held is passed over too, told to
// no one but the program's standard error, and the writes after it are made on what is left of the one retry, so
// that the lock is freed wherever it can be (one left taken is for the menu's lock release). False when the program
// stays.
bool SheetStartup::leave(CloseReason reason) {
    const auto pass_over = [reason](auto&& step) {
        try {
            step();
        } catch (const RuntimeError& e) {
            if (reason != CloseReason::LogOff) {
                if (e.code() == err::access_refused) throw;
                return;
            }
            report_untold("not stored as the session ended: " + failure_report(e));
        }
    };
    if (!files_written_or_told({&m_.mainform()}, [&](FileWrites& writes) {
            pass_over([&] { m_.defaults().store(writes); });
            pass_over([&] { m_.list().store_checkup_choice(writes); });
            if (const std::optional<UseLock>& lock = m_.config().list.lock)
                pass_over([&] { writes.write(lock->file, [&] { write_free_lock(); }); });
        }))
        return false;
    leave_to_menu(m_.rt(), {ShowMode::NoActivate, kMenuFile, 0.1});
    return true;
}

}  // namespace qv
