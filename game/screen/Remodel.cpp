// The remodel: eight parts of the shop, each with its current style, its
// reserved style (-1 none) and the selection window's current pick (-1
// none). A paid order turns the picks into the reservation; a later
// morning carries it out, all parts at once, and clears it.

#include "game/screen/GameForm.h"
#include "game/windows/SubForm.h"

namespace game::screen {

// Prices the selection window's picks against the styles now in place, without looking at the
// reservation. It changes no state, so it can be called on every draw.
int32_t GameForm::CulcReformCost() {
    const state::AppData& a = *state::AppData::GetInstance();
    const auto& s = windows::SubForm::Shared().manage;
    int32_t cost = 0;
    auto part = [&cost](int32_t pick, int32_t current, int32_t (*costOf)(int32_t)) {
        // A part picked in its current style costs nothing. If just the roof and the pillars
        // differ, the result is the sum of those two prices.
        if (pick != current)
            cost += costOf(pick);
    };
    part(s.tempReserveSelectYane_, a.GetInteriorYane(), &state::AppData::GetInteriorCostYane);
    part(s.tempReserveSelectGenkan_, a.GetInteriorGenkan(), &state::AppData::GetInteriorCostGenkan);
    part(s.tempReserveSelectInnerShop_, a.GetInteriorInnerShop(),
         &state::AppData::GetInteriorCostInnerShop);
    part(s.tempReserveSelectHashira_, a.GetInteriorHashira(),
         &state::AppData::GetInteriorCostHashira);
    part(s.tempReserveSelectHisashi_, a.GetInteriorHisashi(),
         &state::AppData::GetInteriorCostHisashi);
    part(s.tempReserveSelectTable_, a.GetInteriorTable(), &state::AppData::GetInteriorCostTable);
    part(s.tempReserveSelectShutter_, a.GetInteriorShutter(),
         &state::AppData::GetInteriorCostShutter);
    part(s.tempReserveSelectKadan_, a.GetInteriorKadan(), &state::AppData::GetInteriorCostKadan);
    return cost;
}

// Overwrites the whole reservation with the eight picks. A pick of -1 therefore clears whatever
// was reserved for that part. No medals are taken here.
void GameForm::DecideAllReserveInterior() {
    state::AppData& a = *state::AppData::GetInstance();
    const auto& s = windows::SubForm::Shared().manage;
    a.SetReserveInteriorGenkan(s.tempReserveSelectGenkan_);
    a.SetReserveInteriorHashira(s.tempReserveSelectHashira_);
    a.SetReserveInteriorHisashi(s.tempReserveSelectHisashi_);
    a.SetReserveInteriorKadan(s.tempReserveSelectKadan_);
    a.SetReserveInteriorShutter(s.tempReserveSelectShutter_);
    a.SetReserveInteriorTable(s.tempReserveSelectTable_);
    a.SetReserveInteriorYane(s.tempReserveSelectYane_);
    a.SetReserveInteriorInnerShop(s.tempReserveSelectInnerShop_);
}

// Turns the reservation into the shop's current styles. With nothing reserved it changes no style,
// so calling it again is harmless.
void GameForm::ExeReform() {
    state::AppData& a = *state::AppData::GetInstance();
    auto apply = [](int32_t reserved, auto set) {
        // Skipping -1 lets a part without a reservation keep its style; passing it on would store
        // "none" as the current style.
        if (reserved != -1)
            set(reserved);
    };
    apply(a.GetReserveInteriorGenkan(), [&a](int32_t v) { a.SetInteriorGenkan(v); });
    apply(a.GetReserveInteriorYane(), [&a](int32_t v) { a.SetInteriorYane(v); });
    apply(a.GetReserveInteriorHisashi(), [&a](int32_t v) { a.SetInteriorHisashi(v); });
    apply(a.GetReserveInteriorHashira(), [&a](int32_t v) { a.SetInteriorHashira(v); });
    apply(a.GetReserveInteriorInnerShop(), [&a](int32_t v) { a.SetInteriorInnerShop(v); });
    apply(a.GetReserveInteriorKadan(), [&a](int32_t v) { a.SetInteriorKadan(v); });
    apply(a.GetReserveInteriorShutter(), [&a](int32_t v) { a.SetInteriorShutter(v); });
    apply(a.GetReserveInteriorTable(), [&a](int32_t v) { a.SetInteriorTable(v); });
    // Has to come after the eight reads above, since it wipes the values they use. Without it the
    // same reservation would be applied again on the next call.
    InitReserveReform();
}

// Sets each of the eight parts to -1, the value ExeReform skips. A part added to the remodel needs
// a line here, in ExeReform, in DecideAllReserveInterior and in CulcReformCost.
void GameForm::InitReserveReform() {
    state::AppData& a = *state::AppData::GetInstance();
    a.SetReserveInteriorGenkan(-1);
    a.SetReserveInteriorYane(-1);
    a.SetReserveInteriorHisashi(-1);
    a.SetReserveInteriorHashira(-1);
    a.SetReserveInteriorInnerShop(-1);
    a.SetReserveInteriorKadan(-1);
    a.SetReserveInteriorShutter(-1);
    a.SetReserveInteriorTable(-1);
}

}  // namespace game::screen
