#pragma once
// The lottery campaign banner's end date: the login's campaign check writes
// it (AppData::CheckGatyaCampaign) before the lottery window shows it.

#include <cstdint>

namespace game::state {

struct CampaignEnd {
    int32_t month = 1, day = 1;

    static CampaignEnd& Get();
};

}  // namespace game::state
