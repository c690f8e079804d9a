#pragma once
// KIJUN.DA as a test writes it: line k is reference range k, every line of 17 values, blank unless set.
//
//     f.master("KIJUN.DA", KijunMaster(49).range(12, "130", "219", "130", "219").unit(12, "mg/dl").lines());
#include "common/masters.h"
#include "common/text_master.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qv::testsupport {

class KijunMaster {
public:
    // `lines` blank lines to begin with; setting a line past them adds blank lines up to it.
    explicit KijunMaster(std::size_t lines = 0) : lines_(lines, MasterLine(kijun_da::FORMAT.value_count)) {}

    // Reference range k: the male and the female low and high limits.
    KijunMaster& range(std::size_t k, std::string low_m, std::string high_m, std::string low_f, std::string high_f) {
        return value(k, kijun_da::LOW_MALE, std::move(low_m))
            .value(k, kijun_da::HIGH_MALE, std::move(high_m))
            .value(k, kijun_da::LOW_FEMALE, std::move(low_f))
            .value(k, kijun_da::HIGH_FEMALE, std::move(high_f));
    }
    KijunMaster& unit(std::size_t k, std::string text) { return value(k, kijun_da::UNIT, std::move(text)); }
    KijunMaster& area(std::size_t k, std::string name) { return value(k, kijun_da::AREA_NAME, std::move(name)); }
    // Any value of line k by its name.
    KijunMaster& value(std::size_t k, kijun_da::Value v, std::string text) {
        if (lines_.size() < k) lines_.resize(k, MasterLine(kijun_da::FORMAT.value_count));
        lines_[k - 1][v - 1] = std::move(text);
        return *this;
    }

    const std::vector<MasterLine>& lines() const { return lines_; }

private:
    std::vector<MasterLine> lines_;
};

}  // namespace qv::testsupport
