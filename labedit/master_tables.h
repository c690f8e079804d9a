#pragma once
// The settings and master files that labedit reads once at start-up into its module tables.
#include "labedit/labedit_context.h"

#include <string>
#include <vector>

namespace qv::labedit {

void read_list_count(LabeditContext& cx);         // KENSUU
void read_salt_targets(LabeditContext& cx);       // VORER_MOKUHYO
void read_pick_list(LabeditContext& cx);          // C_KEI.da
void read_added_item_names(LabeditContext& cx);   // ZOU_TUKETA, and the captions
void read_added_item_limits(LabeditContext& cx);  // ZOU_TUKE_KIJUN
void read_ecg_masters(LabeditContext& cx);        // EKG_LONG, EKG_SHORT
void read_reference_master(LabeditContext& cx);   // KIJUN.DA
void read_request_master(LabeditContext& cx);     // IRAI.DA

// The entries of the check-up search list COMBO18 and the comment search list COMBO19: a blank entry,
// then entry k for line k of IRAI.DA up to the first blank one.
std::vector<std::string> checkup_search_entries(const RequestMaster& master);
std::vector<std::string> comment_search_entries(const RequestMaster& master);

}  // namespace qv::labedit
