// The guide print button of the check-up work sub-menu.
#include "menuhub/guide_print.h"
#include "menuhub/menuhub_module.h"

#include <exception>

namespace qv::menuhub {

void MenuModule::BUTTON105_ON() {
    Form& form = *rt().find_form("FORM3");
    if (rt().msgbox("「健診結果の見方」を印刷します。      \r\n\r\nよろしいですか？  ", "健診結果の見方", Buttons::YesNo,
                    Icon::Question, &form) != Answer::Yes)
        return;
    // From here a failing step is passed over; the sub-menu comes back in every case.
    form.hide();
    GuideInput input;
    input.hantei = read_criteria(lab_file("HANTEI"));
    input.hantei_2 = read_criteria(lab_file("HANTEI_2"));
    input.salt_men = form["EDIT9"].text();
    input.salt_women = form["EDIT10"].text();
    input.facility_option = guide_facility_option_;
    input.facility_name = guide_facility_name_;
    try {
        PrintDialogRequest request;
        request.title = "健診結果の見方";
        const PrintDialogAnswer answer = rt().dialogs().print_dialog(request);
        if (answer.accepted && env_.make_printer) {
            if (const auto printer = env_.make_printer(answer)) print_guide(*printer, input);
        }
    } catch (const std::exception&) {
        // A printer that fails in any way leaves the page unprinted, silently; the sub-menu must
        // come back all the same, or the disabled main window would leave the user stuck.
    }
    form.show();
}

}  // namespace qv::menuhub
