// New badges: a list window notes each badged entry it shows, and its
// closing clears the noted badges together, so no badge vanishes while the
// player still looks at the list.

#include "game/boot/FormManager.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::windows {

namespace {

using W = WindowKinds;

// The badge lists, in the order of their clearing operations.
enum BadgeList : int32_t {
    // The values serve only to pick a case in HideBadge. A new list needs a case there too, or its
    // clearing falls to the default and leaves the badge on.
    BADGE_INVEST,
    BADGE_SHOP,
    BADGE_CONCOUR,
    BADGE_MATERIAL,
    BADGE_PRODUCTION,
    BADGE_KYAKU,
    BADGE_CLERK,
    BADGE_GENKAN,
    BADGE_HASHIRA,
    BADGE_HISASHI,
    BADGE_INNER_SHOP,
    BADGE_KADAN,
    BADGE_SHUTTER,
    BADGE_TABLE,
    BADGE_YANE,
};

// Turns one badge off in the world state. The first seven lists go through the state's own delete
// operations, and the eight interior lists write their flag directly through the lambda below.
void HideBadge(int32_t list, int32_t id) {
    state::WorldState& w = state::WorldState::Get();
    // The interior styles have no hide of their own in the badge store.
    auto clear = [id](auto& badges) {
        // An id outside the store is ignored. The store's length is read at run time, apart from
        // the length of the buffer that noted the id, so the two may differ without a write past
        // the end.
        if (id >= 0 && size_t(id) < badges.size())
            badges[size_t(id)] = false;
    };
    switch (list) {
        case BADGE_INVEST:
            return w.DeleteNewInvest(id);
        case BADGE_SHOP:
            return w.DeleteNewShop(id);
        case BADGE_CONCOUR:
            return w.DeleteNewConcour(id);
        case BADGE_MATERIAL:
            return w.DeleteNewMaterial(id);
        case BADGE_PRODUCTION:
            return w.DeleteNewProduction(id);
        case BADGE_KYAKU:
            return w.DeleteNewKyaku(id);
        case BADGE_CLERK:
            return w.DeleteNewClerk(id);
        case BADGE_GENKAN:
            return clear(w.newFlagInteriorGenkan_);
        case BADGE_HASHIRA:
            return clear(w.newFlagInteriorHashira_);
        case BADGE_HISASHI:
            return clear(w.newFlagInteriorHisashi_);
        case BADGE_INNER_SHOP:
            return clear(w.newFlagInteriorInnerShop_);
        case BADGE_KADAN:
            return clear(w.newFlagInteriorKadan_);
        case BADGE_SHUTTER:
            return clear(w.newFlagInteriorShutter_);
        case BADGE_TABLE:
            return clear(w.newFlagInteriorTable_);
        case BADGE_YANE:
            return clear(w.newFlagInteriorYane_);
        default:
            return;
    }
}

// Notes an id for later clearing and leaves the badge itself on. N comes from the buffer's own
// type, so each buffer is checked against its own length: with N = 10, ids -1 and 10 are dropped
// and 9 is kept. Marking an id twice changes nothing.
template <size_t N>
void Mark(std::array<bool, N>& buffer, int32_t id) {
    if (id >= 0 && size_t(id) < N)
        buffer[size_t(id)] = true;
}

// Hides the badge of every noted id and empties the buffer in the same pass. With ids 1 and 3
// noted, HideBadge runs for 1, then 3, and a second call straight after hides nothing.
template <size_t N>
void Clear(std::array<bool, N>& buffer, int32_t list) {
    for (size_t i = 0; i < N; ++i) {
        if (buffer[i])
            HideBadge(list, int32_t(i));
        // Without this reset the note would outlast the closing, and a later closing would hide a
        // badge that had been set again for the same id in between.
        buffer[i] = false;
    }
}

// The notes live in state shared by the windows, not in the window that made them, so they last
// until the matching clearing runs, even if another window object runs it.
shared::Manage& M() {
    return SubForm::Shared().manage;
}

}  // namespace

// clang-format off
void SubForm::SetDeleteNewBufInvest(int32_t id) { Mark(M().delNewBufInvest_, id); }
void SubForm::SetDeleteNewBufShop(int32_t id) { Mark(M().delNewBufShop_, id); }
// The contest notes sit in the contest part of the shared state, unlike the others, which are in
// the management part. The clearing for this list must read the same place.
void SubForm::SetDeleteNewBufConcour(int32_t id) { Mark(Shared().contest.delNewBufConcour_, id); }
void SubForm::SetDeleteNewBufMaterial(int32_t id) { Mark(M().delNewBufMaterial_, id); }
void SubForm::SetDeleteNewBufProduction(int32_t id) { Mark(M().delNewBufProduction_, id); }
void SubForm::SetDeleteNewBufKyaku(int32_t id) { Mark(M().delNewBufKyaku_, id); }
void SubForm::SetDeleteNewBufClerk(int32_t id) { Mark(M().delNewBufClerk_, id); }
void SubForm::SetDeleteNewBufInteriorGenkan(int32_t id) { Mark(M().delNewBufInteriorGenkan_, id); }
void SubForm::SetDeleteNewBufInteriorHashira(int32_t id) { Mark(M().delNewBufInteriorHashira_, id); }
void SubForm::SetDeleteNewBufInteriorHisashi(int32_t id) { Mark(M().delNewBufInteriorHisashi_, id); }
void SubForm::SetDeleteNewBufInteriorInnerShop(int32_t id) { Mark(M().delNewBufInteriorInnerShop_, id); }
void SubForm::SetDeleteNewBufInteriorKadan(int32_t id) { Mark(M().delNewBufInteriorKadan_, id); }
void SubForm::SetDeleteNewBufInteriorShutter(int32_t id) { Mark(M().delNewBufInteriorShutter_, id); }
void SubForm::SetDeleteNewBufInteriorTable(int32_t id) { Mark(M().delNewBufInteriorTable_, id); }
void SubForm::SetDeleteNewBufInteriorYane(int32_t id) { Mark(M().delNewBufInteriorYane_, id); }

// Each clearing pairs a buffer with its list value, and the compiler can't catch a mismatch
// because the list is passed as a plain number. Passing the shop buffer with BADGE_INVEST would
// hide investment badges under shop ids.
void SubForm::DoDelNewIconInvest() { Clear(M().delNewBufInvest_, BADGE_INVEST); }
void SubForm::DoDelNewIconShop() { Clear(M().delNewBufShop_, BADGE_SHOP); }
void SubForm::DoDelNewIconConcour() { Clear(Shared().contest.delNewBufConcour_, BADGE_CONCOUR); }
void SubForm::DoDelNewIconMaterial() { Clear(M().delNewBufMaterial_, BADGE_MATERIAL); }
void SubForm::DoDelNewIconProduction() { Clear(M().delNewBufProduction_, BADGE_PRODUCTION); }
void SubForm::DoDelNewIconKyaku() { Clear(M().delNewBufKyaku_, BADGE_KYAKU); }
void SubForm::DoDelNewIconClerk() { Clear(M().delNewBufClerk_, BADGE_CLERK); }
void SubForm::DoDelNewIconInteriorGenkan() { Clear(M().delNewBufInteriorGenkan_, BADGE_GENKAN); }
void SubForm::DoDelNewIconInteriorHashira() { Clear(M().delNewBufInteriorHashira_, BADGE_HASHIRA); }
void SubForm::DoDelNewIconInteriorHisashi() { Clear(M().delNewBufInteriorHisashi_, BADGE_HISASHI); }
void SubForm::DoDelNewIconInteriorInnerShop() { Clear(M().delNewBufInteriorInnerShop_, BADGE_INNER_SHOP); }
void SubForm::DoDelNewIconInteriorKadan() { Clear(M().delNewBufInteriorKadan_, BADGE_KADAN); }
void SubForm::DoDelNewIconInteriorShutter() { Clear(M().delNewBufInteriorShutter_, BADGE_SHUTTER); }
void SubForm::DoDelNewIconInteriorTable() { Clear(M().delNewBufInteriorTable_, BADGE_TABLE); }
void SubForm::DoDelNewIconInteriorYane() { Clear(M().delNewBufInteriorYane_, BADGE_YANE); }
// clang-format on

void SubForm::ClearNewBadgesOf(int32_t kind) {
    // Maps a window kind to the one list it shows. Kinds without a case do nothing, so a new list
    // window needs its own case here or its notes stay in the buffer.
    switch (kind) {
        case W::TYPE_INVEST:
            return DoDelNewIconInvest();
        case W::TYPE_BUY:
            return DoDelNewIconShop();
        case W::TYPE_CONCOURS:
            return DoDelNewIconConcour();
        case W::TYPE_MATERIAL_DETAIL:
            return DoDelNewIconMaterial();
        case W::TYPE_DEVELOP:
            return DoDelNewIconProduction();
        case W::TYPE_CUSTOMER_DATA:
            return DoDelNewIconKyaku();
        case W::TYPE_CLERK:
            return DoDelNewIconClerk();
        case W::TYPE_INTERIOR_SELECT_GENKAN:
            return DoDelNewIconInteriorGenkan();
        case W::TYPE_INTERIOR_SELECT_HASHIRA:
            return DoDelNewIconInteriorHashira();
        case W::TYPE_INTERIOR_SELECT_HISASHI:
            return DoDelNewIconInteriorHisashi();
        case W::TYPE_INTERIOR_SELECT_INNER_SHOP:
            return DoDelNewIconInteriorInnerShop();
        case W::TYPE_INTERIOR_SELECT_KADAN:
            return DoDelNewIconInteriorKadan();
        case W::TYPE_INTERIOR_SELECT_SHUTTER:
            return DoDelNewIconInteriorShutter();
        case W::TYPE_INTERIOR_SELECT_TABLE:
            return DoDelNewIconInteriorTable();
        case W::TYPE_INTERIOR_SELECT_YANE:
            return DoDelNewIconInteriorYane();
        // This kind has no badge list. It uses the same call to run the one-time equipment hint
        // instead.
        case W::TYPE_MOVE_SALES_TRESURE_RESULT:
            return CheckGetAutoItem();
        default:
            return;
    }
}

void SubForm::CheckGetAutoItem() {
    state::WorldState& world = state::WorldState::Get();
    // The flag makes this a one-time hint: once it is set, later calls leave before looking at the
    // equipment.
    if (world.GetFlag(state::Flag::FLAG_FIRST_AUTO_ITEM))
        return;
    bool owned = false;
    // One of the six items is enough, so the search stops at the first one held. With only item 28
    // held, 32, 33 and 34 are tried first, 28 ends the loop, and 29 and 30 are not looked up.
    for (int32_t item : {32, 33, 34, 28, 29, 30})
        if (game::trip::Trip::CheckEquipItemHave(item)) {
            owned = true;
            break;
        }
    // Leaves the flag unset, so the check runs again on the next call, until one of the items is
    // held.
    if (!owned)
        return;
    // Only the push depends on there being a form manager; the flag below is set on either path.
    if (boot::FormManager* manager = boot::FormManager::GetInstance())
        manager->Push(MakeTalkForm(String(
            u"どうやら今回の行商で、特別な効果を発揮する装備を手に入れたようです。\t行商に装備して"
            u"いくと、一定時間ごとに特別な効果が起きますよ。今度使ってみましょう。")));
    world.SetFlag(state::Flag::FLAG_FIRST_AUTO_ITEM);
}

}  // namespace game::windows
