/*
 * Asks for the list count in a loop that ends only with a usable answer, returned as text for the
 * caller to keep.
 */
#include "programbase/list_count.h"

#include "common/numbers.h"
#include "common/sjis_text.h"
#include "programbase/leaving.h"
#include "runtime/runtime.h"

#include <cmath>

namespace qv {

std::string ask_list_count(Runtime& rt, std::string_view current, ListCountForm form, EmptyAnswerSound empty,
                           std::string_view prompt) {
    const std::string offered = trimmed(current);
    for (;;) {
        std::string answer = rt.input_box(std::string(prompt), "リスト表示件数", offered);
        // Cancel takes the offered count through the same checks; if that is empty too, the
        // question comes again.
        if (is_cancelled(answer)) answer = offered;
        const std::string t = trimmed(answer);
        if (t.empty()) {
            if (empty == EmptyAnswerSound::Beep) rt.sound().beep();
            else play_refusal(rt);
            continue;
        }
        // The bounds test the value as typed, before the rounding (0.7 gives 50, not 1).
        const double typed = val(answer);
        if (typed > 2000) return "2000";
        if (typed < 1) return "50";
        if (form == ListCountForm::AsTyped) return t;
        // Rounds to the nearest whole number, halves upwards: 12.5 becomes 13.001 and gives 13,
        // 12.4 becomes 12.901 and gives 12.
        return std::to_string(static_cast<long long>(std::floor(val(t) + 0.501)));
    }
}

}  // namespace qv
