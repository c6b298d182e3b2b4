/*
 * Routes the window's offer-wall calls to MyTapjoy. Each link fetches the instance when called, so
 * installing creates nothing, and the state travels as a plain int32_t.
 */
#include "game/promotion/Promotion.h"

#include "game/online/TovelService.h"
#include "game/promotion/InstallManager.h"
#include "game/promotion/StringArrayStream.h"
#include "game/promotion/Tapjoy.h"
#include "game/windows/UpdateLinks.h"

namespace game::promotion {

void InstallPromotion() {
    windows::UpdateLinks& windows = windows::UpdateLinks::Get();
    windows.showOffers = [] { return MyTapjoy::GetInstance()->ShowOffers(); };
    windows.offerState = [] { return int32_t(MyTapjoy::GetInstance()->GetOfferState()); };
}

}  // namespace game::promotion
