#pragma once
// The side panel of the data-entry form: the page-jump buttons of the result grid, the two option check
// boxes and their files, and the three serum boxes that take a qualitative grade (lipaemia, icterus,
// haemolysis) whatever page the grid shows.
#include "common/settings_files.h"
#include "labedit/entry_form.h"
#include "labedit/labedit_context.h"
#include "runtime/module.h"

namespace qv::labedit {

// The option files of the data folder, one 10-byte flag in record 1: no question before registering,
// and the calculated lipid lines left as the user edited them.
inline constexpr SettingsFile LBQ_F_DIA{
    "LBQ_F_DIA", SettingsPlace::DataFolder, DEFAULT_RECORD_LENGTH, {"CONFIRM_FLAG", 0, 10}, "0"};
inline constexpr SettingsFile MESSE_OT{
    "MESSE_OT", SettingsPlace::DataFolder, DEFAULT_RECORD_LENGTH, {"LIPID_FLAG", 0, 10}, "0"};

class EntryButtons {
public:
    EntryButtons(Module& module, LabeditContext& cx, EntryForm& entry);

    // BUTTON55_ON .. BUTTON42_ON: the page by the button.
    void PAGE_ON(Event& event);
    void CHECK2_ON();
    void CHECK3_ON();
    // EDIT338, EDIT339, EDIT359: the item by the box.
    void SERUM_CHANGE(Event& event);
    void SERUM_SETFOCUS(Event& event);
    void SERUM_KILLFOCUS(Event& event);

private:
    Runtime& rt() const { return cx_.rt(); }
    Form& form() const { return rt().form("FORM4"); }
    // The option's flag text of a check box, written to its file.
    std::string store_option(const char* check, const SettingsFile& file);

    LabeditContext& cx_;
    EntryForm& entry_;
};

}  // namespace qv::labedit
