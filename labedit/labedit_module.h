#pragma once
// labedit, the test-data entry program: its context (labedit_context.h) and one handler class per
// window, each binding its own handlers. The module itself runs the start-up, the program-wide error
// handler and the close request of the data-entry form.
#include "labedit/comment_master_window.h"
#include "labedit/comment_refresh.h"
#include "labedit/comment_rows.h"
#include "labedit/entry_buttons.h"
#include "labedit/entry_focus.h"
#include "labedit/entry_form.h"
#include "labedit/labedit_context.h"
#include "labedit/list_window.h"
#include "labedit/pick_list.h"
#include "labedit/reference_popup.h"
#include "labedit/remarks_form.h"
#include "runtime/module.h"
#include "runtime/runtime.h"

#include <filesystem>

namespace qv::labedit {

// Registers labedit's form resources with the runtime.
void register_forms(FormResources& resources);

class Labedit : public Module {
public:
    // program_folder: where DDRR lies, the folder of the executable.
    Labedit(Runtime& runtime, std::filesystem::path program_folder);

    const LabeditState& state() const { return cx_.s; }

    void main() override;
    void on_error(const RuntimeError& error) override;  // ON_ERROR_HANDLER

    void FORM4_QUERYCLOSE(Event& event);

private:
    // Start-up (startup.cpp).
    void SET_ERA_NAMES();
    void SET_HCV_TEXTS();
    void READ_DATA_DRIVE(StartSteps& steps);
    void READ_EDIT_MODE(StartSteps& steps);
    void SECOND_INSTANCE_CHECK();
    // Master files (master_loading.cpp).
    void LOAD_MASTER_TABLES(StartSteps& steps);

    LabeditContext cx_;
    ListWindow list_;
    EntryForm entry_;
    CommentMasterWindow comment_master_;
    ReportComments report_comments_;
    RemarksForm remarks_;
    CommentRefresh comment_refresh_;
    PickList pick_list_{*this, cx_, entry_};
    EntryButtons entry_buttons_{*this, cx_, entry_};
    EntryFocus entry_focus_;
    ReferencePopup reference_popup_;
};

}  // namespace qv::labedit
