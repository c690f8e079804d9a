// The settings that a sheet program's window keeps in files: the print options of its check boxes and
// the default texts printed on its sheets.
#include "common/data_path.h"
#include "common/numbers.h"
#include "common/runtime_error.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/sheet_module.h"
#include "programbase/storable_text.h"

namespace qv {

SheetOptions::SheetOptions(SheetModule& m) : m_(m) {
    m.s().OPTION_VALUES.assign(m.config().options.size(), "0");
    for (const SheetOption& option : m.config().options)
        m.bind(*this, {{std::string(option.check) + "_ON", &SheetOptions::CHECK_ON}});
}

std::vector<std::string> SheetOptions::read(const FileRead& read) const {
    std::vector<std::string> values;
    for (const SheetOption& option : m_.config().options)
        read(option.file.name, [&] { values.emplace_back(m_.env().read_setting(option.file)); });
    return values;
}

void SheetOptions::show(std::vector<std::string> values) {
    const SheetConfig& config = m_.config();
    m_.s().OPTION_VALUES = std::move(values);
    for (std::size_t i = 0; i < config.options.size(); ++i) {
        const SheetOption& option = config.options[i];
        Control& box = m_.ctl(option.check);
        box.set_value(val(m_.s().OPTION_VALUES[i]) > 0 ? 1 : 0);
        if (option.check == config.bold_caption_check) box.set_text(std::string(config.bold_caption));
        if (option.bold == BoldWhenTicked::Yes) box.set_bold(box.value() == 1);
    }
}

void SheetOptions::CHECK_ON(Event& event) {
    const auto options = m_.config().options;
    const SheetOption& option = row_of_event(options, event, [](const SheetOption& o) { return o.check; });
    Control& box = m_.ctl(option.check);
    const std::string value = box.value() == 1 ? "1" : "0";
    std::string& held = m_.s().OPTION_VALUES[static_cast<std::size_t>(&option - options.data())];
    // The value the print reads, and the box's look, are those stored: a refused click shows the stored one.
    if (m_.env().write_setting(m_.mainform(), option.file, value)) held = value;
    else box.set_value(val(held) > 0 ? 1 : 0);
    if (option.bold == BoldWhenTicked::Yes) box.set_bold(box.value() == 1);
    if (option.focus_back == FocusBack::Yes) m_.mainform().set_focus();
}

SheetDefaults::SheetDefaults(SheetModule& m) : m_(m) {
    for (const DefaultText& row : m.config().defaults) {
        const std::string box(row.box);
        m.bind(*this, {{box + "_CHANGE", &SheetDefaults::DEFAULT_CHANGE},
                       {box + "_SETFOCUS", &SheetDefaults::DEFAULT_SETFOCUS}});
    }
    if (const std::string button(m.config().default_clear_button); !button.empty())
        m.bind(*this, {{button + "_ON", &SheetDefaults::BUTTON44_ON}});
}

const DefaultText& SheetDefaults::row_of(const Event& event) const {
    return row_of_event(m_.config().defaults, event, [](const DefaultText& d) { return d.box; });
}

const Layout& SheetDefaults::file_of(const DefaultText& row) const {
    return row.file ? *row.file : *m_.config().default_texts;
}

std::vector<std::string> SheetDefaults::read(const FileRead& read) const {
    std::vector<std::string> texts;
    for (const DefaultText& row : m_.config().defaults) {
        const Layout& file = file_of(row);
        read(file.name, [&] {
            const std::optional<Record> record = read_first_record(m_.lab_file(file.name), file);
            texts.push_back(record ? trimmed(record->get(*row.field)) : std::string());
        });
    }
    return texts;
}

void SheetDefaults::show(const std::vector<std::string>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k) m_.ctl(m_.config().defaults[k].box).set_text(texts[k]);
}

// The text of one box into its field, the rest of its file's record kept; a missing file is created
// only when `create` says so.
void SheetDefaults::store_one(FileWrites& writes, const DefaultText& row, CreateFile create) {
    Control& box = m_.ctl(row.box);
    if (!m_.storable(box)) return;
    const Layout& file = file_of(row);
    const std::filesystem::path path = m_.lab_file(file.name);
    writes.write(file.name, [&] {
        std::optional<Record> record = read_first_record(path, file);
        if (!record) {
            if (create == CreateFile::No && !find_existing(path)) return;
            record.emplace(file);
        }
        record->set(*row.field, trimmed(box.text()));
        write_first_record(path, *record);
    });
}

// Every store writes all the texts, as the boxes hold them: into a fresh record, or each into its
// own field.
void SheetDefaults::store(FileWrites& writes) {
    if (m_.config().defaults_record == DefaultsRecord::KeepsOtherFields) {
        for (const DefaultText& row : m_.config().defaults) store_one(writes, row, CreateFile::Yes);
        return;
    }
    const Layout& file = *m_.config().default_texts;
    Record record(file);
    for (const DefaultText& row : m_.config().defaults) {
        Control& box = m_.ctl(row.box);
        if (m_.storable(box)) record.set(*row.field, trimmed(box.text()));
    }
    writes.write(file.name, [&] { write_first_record(m_.lab_file(file.name), record); });
}

bool SheetDefaults::store() {
    return files_written_or_told({&m_.mainform()}, [&](FileWrites& writes) { store(writes); });
}

// A text that could not be stored stays in its box as typed, told, for another Enter.
void SheetDefaults::DEFAULT_CHANGE(Event& event) {
    const DefaultText& row = row_of(event);
    Control& box = m_.ctl(row.box);
    if (!entered_key(box) || !m_.storable(box)) return;
    m_.ctl(row.next).set_focus();
    // Stored or told, the box keeps the text as typed: nothing here changes with the answer.
    static_cast<void>(files_written_or_told({&m_.mainform()}, [&](FileWrites& writes) {
        if (m_.config().defaults_record == DefaultsRecord::KeepsOtherFields) store_one(writes, row, CreateFile::No);
        else store(writes);
    }));
}

void SheetDefaults::DEFAULT_SETFOCUS(Event&) {
    m_.board().close();
    m_.mainform().set_ime_mode(ImeMode::Hiragana);
}

void SheetDefaults::BUTTON44_ON() {
    const Answer answer =
        m_.rt().msgbox("デフォルトの「団体名」、及び「住所」を消去します。　　\r\n\r\nよろしいですか？",
                       "DEFAULT CLEAR", Buttons::YesNo, Icon::Question);
    if (answer != Answer::Yes) return;
    // A clear that could not be stored gives the boxes back the texts they held.
    std::vector<std::string> held;
    for (const DefaultText& row : m_.config().defaults) {
        held.push_back(m_.ctl(row.box).text());
        if (row.cleared == ClearedByDefaultClear::Yes) m_.ctl(row.box).set_text("");
    }
    if (store()) return;
    for (std::size_t k = 0; k < held.size(); ++k) m_.ctl(m_.config().defaults[k].box).set_text(held[k]);
}

}  // namespace qv
