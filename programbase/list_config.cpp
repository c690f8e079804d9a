#include "programbase/list_config.h"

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

}  // namespace qv
