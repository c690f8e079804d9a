/*
 * Turns two configured choices into actions: how an entry is refused, and which test a typed
 * search applies to each visit.
 */
#include "programbase/list_config.h"

#include "common/cp932.h"
#include "common/layouts_visit.h"
#include "common/sjis_text.h"
#include "programbase/leaving.h"
#include "runtime/runtime.h"

namespace qv {

void refuse(Runtime& rt, const Refusal& refusal) {
    switch (refusal.kind) {
    case RefusalKind::Beep: rt.sound().beep(); break;
    case RefusalKind::Sound: play_refusal(rt); break;
    case RefusalKind::Message: rt.msgbox(std::string(refusal.message), std::string(refusal.title)); break;
    }
}

std::function<bool(const VisitView&)> search_match(SearchKey key, const std::string& typed) {
    switch (key) {
    case SearchKey::KanaName: return KanaNameTest(to_cp932(to_half_width(typed)));
    case SearchKey::KanjiName: return KanjiNameTest(to_cp932(typed));
    case SearchKey::ExamDate:
        // The key is converted once and captured. Only the stored date is trimmed, so a key with
        // trailing blanks matches nothing.
        return [wanted = to_cp932(typed)](const VisitView& v) {
            return trim_cp932(v.data.cp932(data_file::EXAM_DATE)) == wanted;
        };
    }
    return {};
}

}  // namespace qv
