// The new-item badges: a shown and a pending array per kind of thing.

#include <algorithm>
#include <cstring>
#include <string>

#include "framework/core/Log.h"
#include "game/state/WorldState.h"

namespace game::state::world {
namespace {

using tovel::vanta::util::Log;

// A caller's id outside the array: logged, nothing changed.
template <size_t N>
bool InRange(int32_t id, const char16_t* array) {
    // The template's N is the array's real size, so the bound can't drift from the array. The name
    // passed in serves only the log text.
    if (id >= 0 && size_t(id) < N)
        return true;
    Log::Error(core::String(u"new badge id out of range: ") +
                   core::String(std::u16string_view(array)) + core::String(u" ") +
                   core::String::FromUtf8(std::to_string(id)),
               nullptr);
    return false;
}

// Both setting and clearing a mark end here, so an id outside the array writes nothing in either
// case.
template <size_t N>
void Put(Arr<bool, N>& a, int32_t id, bool on, const char16_t* name) {
    if (InRange<N>(id, name))
        a[size_t(id)] = on;
}

// The range test stands left of && so that a bad id is logged and answers false before the array
// is indexed.
template <size_t N>
bool Get(const Arr<bool, N>& a, int32_t id, const char16_t* name) {
    return InRange<N>(id, name) && a[size_t(id)];
}

// Asked for several kinds every frame: a bool true is the byte 1, so the
// library's byte search does it many bytes a step.
template <size_t N>
bool Any(const Arr<bool, N>& a) {
    // N counts elements while memchr counts bytes; the two agree only while a bool takes one byte,
    // so the build stops where it doesn't.
    static_assert(sizeof(bool) == 1);
    return std::memchr(a.data(), 1, N) != nullptr;
}

// Merges rather than copies: a shown mark already set stays set. With pending {1,0,1} and shown
// {0,1,0}, shown ends as {1,1,1} and pending as all false, so a second call changes nothing.
template <size_t N>
void Move(Arr<bool, N>& pending, Arr<bool, N>& shown) {
    for (size_t i = 0; i < N; ++i) {
        if (pending[i]) {
            pending[i] = false;
            shown[i] = true;
        }
    }
}

}  // namespace

// Defines the four methods that each kind shares. SetTempNew writes the pending array, while the
// two checks and DeleteNew work on the shown one, so a mark set by SetTempNewClerk(3) leaves
// CheckNewClerkId(3) unchanged until SwapAllPending moves it over. DeleteNew leaves the pending
// array alone: a mark still waiting for the same id appears at the next swap. The # and ##
// operators build the field names and their log texts from Kind, so a new kind needs both arrays
// declared under this naming.
#define SWEETSHOP_BADGE_KIND(Kind)                                     \
    void NewMarks::SetTempNew##Kind(int32_t id) {                      \
        Put(newTempFlag##Kind##_, id, true, u"newTempFlag" #Kind "_"); \
    }                                                                  \
    bool NewMarks::CheckNew##Kind##Id(int32_t id) const {              \
        return Get(newFlag##Kind##_, id, u"newFlag" #Kind "_");        \
    }                                                                  \
    void NewMarks::DeleteNew##Kind(int32_t id) {                       \
        Put(newFlag##Kind##_, id, false, u"newFlag" #Kind "_");        \
    }                                                                  \
    bool NewMarks::CheckNew##Kind##Exist() const {                     \
        return Any(newFlag##Kind##_);                                  \
    }
// Marks an id as shown at once, without waiting for the swap. It is a separate macro so that a
// kind can go without it.
#define SWEETSHOP_BADGE_SHOWN(Kind)                            \
    void NewMarks::SetNew##Kind(int32_t id) {                  \
        Put(newFlag##Kind##_, id, true, u"newFlag" #Kind "_"); \
    }

SWEETSHOP_BADGE_KIND(Invest)
SWEETSHOP_BADGE_SHOWN(Invest)
SWEETSHOP_BADGE_KIND(Shop)
SWEETSHOP_BADGE_SHOWN(Shop)
SWEETSHOP_BADGE_KIND(Concour)  // contests have no shown mark
SWEETSHOP_BADGE_KIND(Material)
SWEETSHOP_BADGE_SHOWN(Material)
SWEETSHOP_BADGE_KIND(Production)
SWEETSHOP_BADGE_SHOWN(Production)
SWEETSHOP_BADGE_KIND(Kyaku)
SWEETSHOP_BADGE_SHOWN(Kyaku)
SWEETSHOP_BADGE_KIND(Clerk)
SWEETSHOP_BADGE_SHOWN(Clerk)

#undef SWEETSHOP_BADGE_KIND
#undef SWEETSHOP_BADGE_SHOWN

bool NewMarks::CheckNewInteriorGenkanExist() const {
    // The interior checks read only the shown arrays, so a part still pending doesn't count yet.
    return Any(newFlagInteriorGenkan_);
}
bool NewMarks::CheckNewInteriorHashiraExist() const {
    return Any(newFlagInteriorHashira_);
}
bool NewMarks::CheckNewInteriorHisashiExist() const {
    return Any(newFlagInteriorHisashi_);
}
bool NewMarks::CheckNewInteriorInnerShopExist() const {
    return Any(newFlagInteriorInnerShop_);
}
bool NewMarks::CheckNewInteriorKadanExist() const {
    return Any(newFlagInteriorKadan_);
}
bool NewMarks::CheckNewInteriorShutterExist() const {
    return Any(newFlagInteriorShutter_);
}
bool NewMarks::CheckNewInteriorTableExist() const {
    return Any(newFlagInteriorTable_);
}
bool NewMarks::CheckNewInteriorYaneExist() const {
    return Any(newFlagInteriorYane_);
}
bool NewMarks::CheckNewInteriorExist() const {
    // Stops at the first interior kind with a shown mark. A new interior kind must be added to
    // this chain as well, or its marks won't count here.
    return CheckNewInteriorGenkanExist() || CheckNewInteriorHashiraExist() ||
           CheckNewInteriorHisashiExist() || CheckNewInteriorInnerShopExist() ||
           CheckNewInteriorKadanExist() || CheckNewInteriorShutterExist() ||
           CheckNewInteriorTableExist() || CheckNewInteriorYaneExist();
}

// Each pair must name the pending array first: Move empties its first argument into its second,
// and both have the same type, so a swapped pair would still compile. A kind left out here would
// keep its pending marks from ever being shown by this call.
void NewMarks::SwapAllPending() {
    Move(newTempFlagInvest_, newFlagInvest_);
    Move(newTempFlagShop_, newFlagShop_);
    Move(newTempFlagConcour_, newFlagConcour_);
    Move(newTempFlagMaterial_, newFlagMaterial_);
    Move(newTempFlagProduction_, newFlagProduction_);
    Move(newTempFlagKyaku_, newFlagKyaku_);
    Move(newTempFlagClerk_, newFlagClerk_);
    Move(newTempFlagInteriorYane_, newFlagInteriorYane_);
    Move(newTempFlagInteriorHisashi_, newFlagInteriorHisashi_);
    Move(newTempFlagInteriorHashira_, newFlagInteriorHashira_);
    Move(newTempFlagInteriorGenkan_, newFlagInteriorGenkan_);
    Move(newTempFlagInteriorKadan_, newFlagInteriorKadan_);
    Move(newTempFlagInteriorShutter_, newFlagInteriorShutter_);
    Move(newTempFlagInteriorTable_, newFlagInteriorTable_);
    Move(newTempFlagInteriorInnerShop_, newFlagInteriorInnerShop_);
    // Cleared only once all the pairs have been moved, so the request for a swap ends with the
    // work done.
    swapAllNewFlag_ = false;
}

// Clears the pending arrays together with the shown ones; a pending mark left behind would come up
// as new at the next SwapAllPending. swapAllNewFlag_ keeps its value, and a swap after this finds
// nothing to move.
void NewMarks::InitAllNewIcon() {
    newFlagInvest_.fill(false);
    newTempFlagInvest_.fill(false);
    newFlagShop_.fill(false);
    newTempFlagShop_.fill(false);
    newFlagConcour_.fill(false);
    newTempFlagConcour_.fill(false);
    newFlagMaterial_.fill(false);
    newTempFlagMaterial_.fill(false);
    newFlagProduction_.fill(false);
    newTempFlagProduction_.fill(false);
    newFlagKyaku_.fill(false);
    newTempFlagKyaku_.fill(false);
    newFlagClerk_.fill(false);
    newTempFlagClerk_.fill(false);
    newFlagInteriorYane_.fill(false);
    newTempFlagInteriorYane_.fill(false);
    newFlagInteriorHisashi_.fill(false);
    newTempFlagInteriorHisashi_.fill(false);
    newFlagInteriorHashira_.fill(false);
    newTempFlagInteriorHashira_.fill(false);
    newFlagInteriorGenkan_.fill(false);
    newTempFlagInteriorGenkan_.fill(false);
    newFlagInteriorKadan_.fill(false);
    newTempFlagInteriorKadan_.fill(false);
    newFlagInteriorShutter_.fill(false);
    newTempFlagInteriorShutter_.fill(false);
    newFlagInteriorTable_.fill(false);
    newTempFlagInteriorTable_.fill(false);
    newFlagInteriorInnerShop_.fill(false);
    newTempFlagInteriorInnerShop_.fill(false);
}

}  // namespace game::state::world
