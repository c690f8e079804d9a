#pragma once
// The settings and master files that labedit reads once at start-up into its module tables.
#include "labedit/labedit_state.h"

#include <string>
#include <vector>

namespace qv::labedit {

void read_list_count(LabeditState& state);         // KENSUU
void read_salt_targets(LabeditState& state);       // VORER_MOKUHYO
void read_pick_list(LabeditState& state);          // C_KEI.da
void read_added_item_names(LabeditState& state);   // ZOU_TUKETA, and the captions
void read_added_item_limits(LabeditState& state);  // ZOU_TUKE_KIJUN
void read_ecg_masters(LabeditState& state);        // EKG_LONG, EKG_SHORT
void read_reference_master(LabeditState& state);   // KIJUN.DA
void read_request_master(LabeditState& state);     // IRAI.DA

// The entries of the check-up search list COMBO18 and the comment search list COMBO19: a blank entry,
// then entry k for line k of IRAI.DA up to the first blank one.
std::vector<std::string> checkup_search_entries(const RequestMaster& master);
std::vector<std::string> comment_search_entries(const RequestMaster& master);

}  // namespace qv::labedit
