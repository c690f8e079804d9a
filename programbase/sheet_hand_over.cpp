// The hand-over of an examinee to the sheet program's entry program: straight from a list of one
// examinee's visits, otherwise through the picker program, which answers on the suite's clipboard.
#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/record_file.h"
#include "common/sjis_text.h"
#include "programbase/action_write.h"
#include "programbase/leaving.h"
#include "programbase/sheet_module.h"
#include "runtime/program_start.h"

namespace qv {

namespace {

// How long the picker's reply is waited for once the picker has ended.
constexpr int kReplyPolls = 20;
constexpr double kReplyPoll = 0.1;

}  // namespace

SheetHandOver::SheetHandOver(SheetModule& m) : m_(m) {
    m.bind(*this, {{"LIST1_DBLCLICK", &SheetHandOver::LIST1_DBLCLICK}});
}

// The picker's answer: its choice ("325" and the payload) or its cancel; nothing when it left neither.
std::optional<std::string> SheetHandOver::picker_reply() {
    Clipboard& clipboard = m_.rt().clipboard();
    const SheetConfig& config = m_.config();
    for (int poll = 0; poll < kReplyPolls; ++poll) {
        if (clipboard.has_text()) {
            const std::string reply = trimmed(clipboard.text());
            if (reply.starts_with(config.picker_choice) || reply == config.picker_cancel) return reply;
        }
        m_.rt().sleep(kReplyPoll);
    }
    return std::nullopt;
}

void SheetHandOver::LIST1_DBLCLICK() {
    Runtime& rt = m_.rt();
    SheetState& s = m_.s();
    const SheetConfig& config = m_.config();
    Form& main = m_.mainform();
    m_.board().close();
    Control& list = m_.ctl("LIST1");
    const int row = list.list_index();
    const long record = row >= 0 && row < list.item_count() ? list.items()[static_cast<std::size_t>(row)].data : 0;
    s.PICKED_RECORD = record > 0 ? std::to_string(record) : std::string();
    if (s.PICKED_RECORD.empty()) {
        play_refusal(rt);
        return;
    }
    // Texts still held elsewhere are told, and the visit is not handed over: the window stays as it was.
    if (config.hand_over_stores_defaults && !m_.defaults().store()) return;
    // The visit's record still held elsewhere is told, and nothing is handed over in place of what it holds.
    std::string patient_id, checkup;
    if (!files_read_or_told({&main}, [&](FileReads& reads) {
            reads.take(data_file::FILE_NAME, [&] {
                if (auto data = open_existing(m_.lab_file(data_file::FILE_NAME), data_file::RECORD_LENGTH);
                    data && static_cast<std::size_t>(record) <= data->record_count()) {
                    const Record visit = data->read(static_cast<std::size_t>(record), data_file::LAYOUT);
                    patient_id = visit.get(data_file::PATIENT_ID);
                    checkup = trimmed(visit.get(data_file::CHECKUP_INDEX));
                }
            });
        }))
        return;
    Clipboard& clipboard = rt.clipboard();
    const std::string entry(config.list.entry_program);
    if (s.PERSON_LIST_MODE > 0) {
        clipboard.clear();
        clipboard.set_text(trimmed(std::string(config.hand_over_prefix) + sjis_pad(s.PICKED_RECORD, 10) + checkup));
        if (config.hand_over_pause > 0) rt.sleep(config.hand_over_pause);
        if (start_program(rt, entry, false, ShowMode::NoActivate, &main)) rt.end();
        return;
    }
    clipboard.clear();
    clipboard.set_text(trimmed(std::string(config.hand_over_prefix) + trimmed(patient_id)));
    main.disable();
    const bool picked = start_program(rt, std::string(config.examinee_picker), true, ShowMode::NoActivate, &main);
    const std::optional<std::string> reply = picked ? picker_reply() : std::nullopt;
    if (reply && reply->starts_with(config.picker_choice)) {
        clipboard.clear();
        clipboard.set_text(trimmed(std::string(config.hand_over_prefix) + reply->substr(config.picker_choice.size())));
        if (start_program(rt, entry, false, ShowMode::NoActivate, &main)) rt.end();
    }
    main.enable();
    m_.bring_to_front();
    clipboard.clear();
    if (picked && !reply) {
        rt.msgbox(std::string(config.examinee_picker) +
                      " から選択の応答がありませんでした。\r\n受診者の引き渡しを取り消しました。",
                  "NO REPLY");
    }
}

}  // namespace qv
