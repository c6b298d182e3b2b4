/*
 * Keeps the program's single set of replaceable offer wall hooks and clears "new" flags in the
 * world state. The set is built from the defaults the first time Get is called, and Get hands out
 * a reference, so a hook written through it is seen by later callers. HideBadge uses neither the
 * set nor its hooks; it goes straight to WorldState.
 */
#include "game/windows/UpdateLinks.h"

#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/windows/SubForm.h"

namespace game::windows {

namespace {

UpdateLinks Defaults() {
    UpdateLinks h;
    h.showOffers = [] { return false; };
    h.offerState = [] { return int32_t(UpdateLinks::OFFER_NONE); };
    return h;
}

}  // namespace

void UpdateLinks::HideBadge(int32_t list, int32_t id) {
    state::WorldState& w = state::WorldState::Get();
    // The interior styles have no hide of their own in the badge store.
    auto clear = [id](auto& badges) {
        // Ids outside the list are ignored: with ten styles, 0 to 9 clear a flag, while -1 and 10
        // leave the list as it is.
        if (id >= 0 && size_t(id) < badges.size())
            badges[size_t(id)] = false;
    };
    switch (list) {
        case UpdateLinks::BADGE_INVEST:
            return w.DeleteNewInvest(id);
        case UpdateLinks::BADGE_SHOP:
            return w.DeleteNewShop(id);
        case UpdateLinks::BADGE_CONCOUR:
            return w.DeleteNewConcour(id);
        case UpdateLinks::BADGE_MATERIAL:
            return w.DeleteNewMaterial(id);
        case UpdateLinks::BADGE_PRODUCTION:
            return w.DeleteNewProduction(id);
        case UpdateLinks::BADGE_KYAKU:
            return w.DeleteNewKyaku(id);
        case UpdateLinks::BADGE_CLERK:
            return w.DeleteNewClerk(id);
        case UpdateLinks::BADGE_GENKAN:
            return clear(w.newFlagInteriorGenkan_);
        case UpdateLinks::BADGE_HASHIRA:
            return clear(w.newFlagInteriorHashira_);
        case UpdateLinks::BADGE_HISASHI:
            return clear(w.newFlagInteriorHisashi_);
        case UpdateLinks::BADGE_INNER_SHOP:
            return clear(w.newFlagInteriorInnerShop_);
        case UpdateLinks::BADGE_KADAN:
            return clear(w.newFlagInteriorKadan_);
        case UpdateLinks::BADGE_SHUTTER:
            return clear(w.newFlagInteriorShutter_);
        case UpdateLinks::BADGE_TABLE:
            return clear(w.newFlagInteriorTable_);
        case UpdateLinks::BADGE_YANE:
            return clear(w.newFlagInteriorYane_);
        default:
            return;
    }
}

UpdateLinks& UpdateLinks::Get() {
    static UpdateLinks links = Defaults();
    return links;
}

void UpdateLinks::Reset() {
    // Assigns into the existing object, so references taken from Get stay valid while hooks
    // installed earlier are dropped.
    Get() = Defaults();
}

}  // namespace game::windows
