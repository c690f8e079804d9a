#include "menuhub/guide_button.h"

#include "common/numbers.h"
#include "common/settings_files.h"
#include "common/sjis_text.h"
#include "menuhub/guide_print.h"
#include "menuhub/menu_context.h"
#include "menuhub/menuhub_module.h"
#include "programbase/action_write.h"
#include "programbase/print_run.h"
#include "runtime/print_choice.h"

#include <exception>

namespace qv::menuhub {

namespace {
// The name of the menu's print settings and of its PDF documents.
constexpr const char* kProgramName = "menuhub";
}  // namespace

GuideButton::GuideButton(MenuModule& module, MenuContext& cx) : cx_(cx) {
    module.bind(*this, {{"BUTTON105_ON", &GuideButton::BUTTON105_ON}});
}

void GuideButton::BUTTON105_ON() {
    Form& form = cx_.rt.form("FORM3");
    if (cx_.rt.msgbox("「健診結果の見方」を印刷します。      \r\n\r\nよろしいですか？  ", "健診結果の見方",
                      Buttons::YesNo, Icon::Question, &form) != Answer::Yes)
        return;
    GuideInput input;
    input.salt_men = form["EDIT9"].text();
    input.salt_women = form["EDIT10"].text();
    input.facility_option = cx_.state.GUIDE_FACILITY_OPTION;
    input.facility_name = cx_.state.GUIDE_FACILITY_NAME;
    // What the page prints from files is read on the click's one retry: a record still held after it is told ＢＵＳＹ
    // naming its file, and nothing is printed rather than blank cells. The facility line, where the main window's
    // box was never filled from SISETUMEI, prints the name stored.
    const bool facility_unread =
        val(input.facility_option) > 0 && !cx_.state.FACILITY_NAME_READ && trimmed(input.facility_name).empty();
    if (!files_read_or_told({&form}, [&](FileReads& reads) {
            for (const auto& [file, table] : {std::pair{"HANTEI", &input.hantei}, {"HANTEI_2", &input.hantei_2}})
                reads.take(file,
                           [&, file = file, table = table] { *table = read_criteria(cx_.program.lab_file(file)); });
            if (facility_unread)
                reads.take(settings::SISETUMEI.name,
                           [&] { input.facility_name = cx_.program.read_setting(settings::SISETUMEI); });
        }))
        return;
    // From here a failing step is passed over; the sub-menu comes back in every case.
    form.hide();
    PrintDialogAnswer answer;
    RunProblems problems;
    try {
        PrintDialogRequest request;
        request.title = "健診結果の見方";
        const PrintSettings settings = load_print_settings(cx_.program.program_folder(), kProgramName);
        // The PDF choice asks where to save; cancelling that prints nothing.
        answer = ask_printer(cx_.rt, request, settings);
        if (answer.accepted && cx_.env.make_printer) {
            if (const auto printer = cx_.env.make_printer(answer, settings)) print_guide(*printer, input);
        }
    } catch (const std::exception& e) {
        // Told as every print run tells it; the sub-menu comes back in every case, or the disabled main
        // window would leave the user stuck.
        problems.printer_failed(print_failure_of(e, answer));
    }
    form.show();
    tell_problems(cx_.rt, problems, &form);
}

}  // namespace qv::menuhub
