/*
 * Keeps one shared campaign end date, created on the first Get.
 */
#include "game/state/CampaignEnd.h"

namespace game::state {

CampaignEnd& CampaignEnd::Get() {
    static CampaignEnd end;
    return end;
}

}  // namespace game::state
