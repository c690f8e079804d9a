#include "labedit/entry_form.h"

#include "common/data_path.h"
#include "common/layouts_visit.h"
#include "common/runtime_error.h"
#include "labedit/entry_layout.h"
#include "labedit/reference_popup.h"
#include "programbase/busy_retry.h"

namespace qv::labedit {

EntryForm::EntryForm(Module& module, LabeditContext& cx, ListWindow& list) : cx_(cx), s_(cx.s), list_(list) {
    module.bind(*this, {
                           {"FORM4_START", &EntryForm::FORM4_START},
                           {"BUTTON15_ON", &EntryForm::BUTTON15_ON},
                           {"BUTTON68_ON", &EntryForm::BUTTON68_ON},
                           {"BUTTON69_ON", &EntryForm::BUTTON69_ON},
                           {"BUTTON58_ON", &EntryForm::BUTTON58_ON},
                           {"BUTTON72_ON", &EntryForm::BUTTON72_ON},
                           {"CHECK1_ON", &EntryForm::CHECK1_ON},
                           {"FORM4_MOUSEDOWN", &EntryForm::FORM4_MOUSEDOWN},
                           {"RADIO3_ON", &EntryForm::RADIO3_ON},
                           {"RADIO4_ON", &EntryForm::RADIO4_ON},
                           {"EDIT342_CHANGE", &EntryForm::EDIT342_CHANGE},
                           {"EDIT324_CHANGE", &EntryForm::EDIT324_CHANGE},
                           {"EDIT326_CHANGE", &EntryForm::EDIT326_CHANGE},
                           {"EDIT328_CHANGE", &EntryForm::EDIT328_CHANGE},
                           {"EDIT328_SETFOCUS", &EntryForm::EDIT328_SETFOCUS},
                           {"EDIT328_KILLFOCUS", &EntryForm::EDIT328_KILLFOCUS},
                           {"EDIT331_CHANGE", &EntryForm::EDIT331_CHANGE},
                           {"EDIT331_SETFOCUS", &EntryForm::EDIT331_SETFOCUS},
                           {"EDIT331_KILLFOCUS", &EntryForm::EDIT331_KILLFOCUS},
                           {"EDIT121_CHANGE", &EntryForm::EDIT121_CHANGE},
                           {"EDIT121_SETFOCUS", &EntryForm::EDIT121_SETFOCUS},
                           {"VSCROLL1_CHANGE", &EntryForm::VSCROLL1_CHANGE},
                           {"COMBO4_CHANGE", &EntryForm::COMBO_CHANGE<4>},
                           {"COMBO5_CHANGE", &EntryForm::COMBO_CHANGE<5>},
                           {"COMBO6_CHANGE", &EntryForm::COMBO_CHANGE<6>},
                           {"COMBO7_CHANGE", &EntryForm::COMBO_CHANGE<7>},
                           {"COMBO8_CHANGE", &EntryForm::COMBO_CHANGE<8>},
                           {"COMBO9_CHANGE", &EntryForm::COMBO_CHANGE<9>},
                           {"COMBO10_CHANGE", &EntryForm::COMBO_CHANGE<10>},
                           {"COMBO11_CHANGE", &EntryForm::COMBO_CHANGE<11>},
                           {"COMBO12_CHANGE", &EntryForm::COMBO_CHANGE<12>},
                           {"COMBO13_CHANGE", &EntryForm::COMBO_CHANGE<13>},
                           {"COMBO14_CHANGE", &EntryForm::COMBO_CHANGE<14>},
                           {"COMBO15_CHANGE", &EntryForm::COMBO_CHANGE<15>},
                           {"EDIT247_CHANGE", &EntryForm::ROW_CHANGE<1>},
                           {"EDIT248_CHANGE", &EntryForm::ROW_CHANGE<2>},
                           {"EDIT249_CHANGE", &EntryForm::ROW_CHANGE<3>},
                           {"EDIT250_CHANGE", &EntryForm::ROW_CHANGE<4>},
                           {"EDIT251_CHANGE", &EntryForm::ROW_CHANGE<5>},
                           {"EDIT252_CHANGE", &EntryForm::ROW_CHANGE<6>},
                           {"EDIT253_CHANGE", &EntryForm::ROW_CHANGE<7>},
                           {"EDIT254_CHANGE", &EntryForm::ROW_CHANGE<8>},
                           {"EDIT255_CHANGE", &EntryForm::ROW_CHANGE<9>},
                           {"EDIT256_CHANGE", &EntryForm::ROW_CHANGE<10>},
                           {"EDIT257_CHANGE", &EntryForm::ROW_CHANGE<11>},
                           {"EDIT258_CHANGE", &EntryForm::ROW_CHANGE<12>},
                           {"EDIT259_CHANGE", &EntryForm::ROW_CHANGE<13>},
                           {"EDIT260_CHANGE", &EntryForm::ROW_CHANGE<14>},
                           {"EDIT261_CHANGE", &EntryForm::ROW_CHANGE<15>},
                           {"EDIT262_CHANGE", &EntryForm::ROW_CHANGE<16>},
                           {"EDIT263_CHANGE", &EntryForm::ROW_CHANGE<17>},
                           {"EDIT264_CHANGE", &EntryForm::ROW_CHANGE<18>},
                           {"EDIT265_CHANGE", &EntryForm::ROW_CHANGE<19>},
                           {"EDIT266_CHANGE", &EntryForm::ROW_CHANGE<20>},
                           {"EDIT267_CHANGE", &EntryForm::ROW_CHANGE<21>},
                           {"EDIT268_CHANGE", &EntryForm::ROW_CHANGE<22>},
                           {"EDIT269_CHANGE", &EntryForm::ROW_CHANGE<23>},
                           {"EDIT270_CHANGE", &EntryForm::ROW_CHANGE<24>},
                           {"EDIT271_CHANGE", &EntryForm::ROW_CHANGE<25>},
                       });
}

void EntryForm::VSCROLL1_CHANGE() { grid::redraw(s_, form(), rt(), grid_); }

Form& EntryForm::form() const {
    if (!is_window(FORM4)) throw RuntimeError(err::illegal_call, "FORM4 is not loaded");
    return *FORM4;
}

// Opens the visit chosen in the list, or the one the next or previous registration moves to, on every
// run anew: the frame, the controls, the visit's files and what they show. Outside the file steps, which
// retry a held file and skip a failing one, a failing statement is passed over.
void EntryForm::FORM4_START() {
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading{loading_};
    // The opening's files are opened beneath one descriptor of the data folder.
    const DataFolderHeld data_folder(cx_.labfile(data_file::FILE_NAME));
    FORM4 = &rt().form("FORM4");
    if (!form().visible()) form().show();
    close_reference_popup(rt());
    e().ALP_NOTE_FLAG.clear();
    draw_frame_first();
    check_screen();
    form().set_pointer(Pointer::Busy);
    // The opening is one action: the records it reads wait one retry in all, the form and the list behind it
    // paused meanwhile. A record still held is told once the pause has ended, and the form does not open: what it
    // would show in place of that record, its save would write over it.
    Opening opening = Opening::Busy;
    std::vector<std::string> held;
    try {
        BusyAction::run({&form(), &rt().main_form()}, [&](BusyAction& action) {
            read_option_flags(action, held);
            e().EXAM_DATE_CURRENT.clear();
            draw_frame_rest();
            show_mode_title(action, held);
            draw_header_labels();
            format_controls();
            fill_option_lists();
            write_page0_captions();
            e().loaded = false;
            opening = load_visit(action, held);
        });
    } catch (const RuntimeError& error) {
        if (error.code() != err::access_refused) throw;
        tell_network_busy(rt(), held);
    }
    if (opening == Opening::Refused) rt().msgbox(kCannotOpen, "CAUTION!", Buttons::Ok, Icon::Information, FORM4);
    if (opening != Opening::Whole) {
        form().set_pointer(Pointer::Arrow);
        back_to_list(opening == Opening::Busy ? ListShown::AsItStands : ListShown::Rebuilt);
        return;
    }
    // Only now: a control of the form takes no focus while the opening waits for a held record.
    ctl("VSCROLL1").set_focus();
    show_exam_day();
    place_result_lines();
    derive_results(Recalc::All);
    show_report_status();
    show_header();
    derive_jaundice_grade();
    show_current_column();
    place_calculated_lines();
    finish_loading();
}

}  // namespace qv::labedit
