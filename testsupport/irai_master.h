#pragma once
// A line of IRAI.DA as a test writes it: eleven values, blank unless given; the first three are the
// comment list's entry, the requesting source and the check-up name.
//
//     f.master("IRAI.DA", {irai_line("", "外来", "一般健診"), irai_line("経過観察")});
#include "common/masters.h"
#include "common/text_master.h"

#include <string>
#include <utility>

namespace qv::testsupport {

inline MasterLine irai_line(std::string comment, std::string requester = "", std::string checkup = "") {
    MasterLine line(irai_da::FORMAT.value_count);
    line[0] = std::move(comment);
    line[1] = std::move(requester);
    line[2] = std::move(checkup);
    return line;
}

}  // namespace qv::testsupport
