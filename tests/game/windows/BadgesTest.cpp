// New badges: marked entries are cleared together when their list closes,
// and the treasure result's one-time talk about special equipment.

#include <functional>

#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

using W = WindowKinds;
using game::state::WorldState;

// One row per list window: the kind whose closing clears badges, the function that queues an id
// for clearing, and access to the badge itself.
struct BadgeCase {
    int32_t kind;
    void (*mark)(int32_t id);
    // Returns a pointer into the world state rather than a value, so the loop can set a badge and
    // later read the same one back.
    std::function<bool*(WorldState&, int32_t)> badge;
};

// A template, so one helper serves each badge container whatever its type. Indexing must yield a
// real bool: a std::vector<bool> hands out proxies and would not compile here. The id is cast
// unchecked, so a negative one must not be passed.
template <class A>
bool* At(A& badges, int32_t id) {
    return &badges[size_t(id)];
}

class BadgesTest : public UpdateTest {
  protected:
    // Opens a fresh window of the kind and pops it at once. The ids were marked before this window
    // existed, so the marks belong to the kind's list and not to one window object. Check badges
    // only after the Step.
    void Close(int32_t kind) {
        auto w = SubForm::MakeOwnedWindow(kind);
        Open(w);
        w->Pop();
        Step();
    }
};

TEST_F(BadgesTest, EachListClearsExactlyTheEntriesItMarked) {
    const BadgeCase cases[] = {
        {W::TYPE_INVEST, SubForm::SetDeleteNewBufInvest,
         [](WorldState& w, int32_t i) { return At(w.newFlagInvest_, i); }},
        {W::TYPE_BUY, SubForm::SetDeleteNewBufShop,
         [](WorldState& w, int32_t i) { return At(w.newFlagShop_, i); }},
        {W::TYPE_CONCOURS, SubForm::SetDeleteNewBufConcour,
         [](WorldState& w, int32_t i) { return At(w.newFlagConcour_, i); }},
        {W::TYPE_MATERIAL_DETAIL, SubForm::SetDeleteNewBufMaterial,
         [](WorldState& w, int32_t i) { return At(w.newFlagMaterial_, i); }},
        {W::TYPE_DEVELOP, SubForm::SetDeleteNewBufProduction,
         [](WorldState& w, int32_t i) { return At(w.newFlagProduction_, i); }},
        {W::TYPE_CUSTOMER_DATA, SubForm::SetDeleteNewBufKyaku,
         [](WorldState& w, int32_t i) { return At(w.newFlagKyaku_, i); }},
        {W::TYPE_CLERK, SubForm::SetDeleteNewBufClerk,
         [](WorldState& w, int32_t i) { return At(w.newFlagClerk_, i); }},
        {W::TYPE_INTERIOR_SELECT_GENKAN, SubForm::SetDeleteNewBufInteriorGenkan,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorGenkan_, i); }},
        {W::TYPE_INTERIOR_SELECT_HASHIRA, SubForm::SetDeleteNewBufInteriorHashira,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorHashira_, i); }},
        {W::TYPE_INTERIOR_SELECT_HISASHI, SubForm::SetDeleteNewBufInteriorHisashi,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorHisashi_, i); }},
        {W::TYPE_INTERIOR_SELECT_INNER_SHOP, SubForm::SetDeleteNewBufInteriorInnerShop,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorInnerShop_, i); }},
        {W::TYPE_INTERIOR_SELECT_KADAN, SubForm::SetDeleteNewBufInteriorKadan,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorKadan_, i); }},
        {W::TYPE_INTERIOR_SELECT_SHUTTER, SubForm::SetDeleteNewBufInteriorShutter,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorShutter_, i); }},
        {W::TYPE_INTERIOR_SELECT_TABLE, SubForm::SetDeleteNewBufInteriorTable,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorTable_, i); }},
        {W::TYPE_INTERIOR_SELECT_YANE, SubForm::SetDeleteNewBufInteriorYane,
         [](WorldState& w, int32_t i) { return At(w.newFlagInteriorYane_, i); }},
    };
    for (const BadgeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        WorldState& world = World();
        // Ids 3 and 7 get marked below. Id 5 is the control: its badge is set but it is never
        // queued, so a closing that wiped the whole list would fail on it.
        for (int32_t id : {3, 7, 5})
            *c.badge(world, id) = true;
        c.mark(3);
        c.mark(7);
        c.mark(-1);           // outside the list: ignored
        Close(W::TYPE_TALK);  // another kind's closing clears nothing
        EXPECT_TRUE(*c.badge(world, 3));
        Close(c.kind);
        EXPECT_FALSE(*c.badge(world, 3));
        EXPECT_FALSE(*c.badge(world, 7));
        EXPECT_TRUE(*c.badge(world, 5));  // never shown, stays
        *c.badge(world, 3) = true;
        Close(c.kind);  // the buffer was emptied
        EXPECT_TRUE(*c.badge(world, 3));
    }
}

TEST_F(BadgesTest, ClerkListClearsTheShownClerksBadges) {
    // Held by reference, so the checks after the closing read the live badges.
    auto& badges = World().newFlagClerk_;
    badges[3] = badges[5] = badges[7] = true;
    // Marked in descending order, 7 before 3, so the result can't rest on ids arriving sorted.
    SubForm::SetDeleteNewBufClerk(7);
    SubForm::SetDeleteNewBufClerk(3);
    Close(W::TYPE_CLERK);
    EXPECT_FALSE(badges[3]);
    EXPECT_FALSE(badges[7]);
    EXPECT_TRUE(badges[5]) << "never shown, stays";
}

TEST_F(BadgesTest, SpecialEquipmentTalkOncePerGame) {
    // Entry 28 is set before the closing and stays 1 through both, so the second closing differs
    // by the flag the first one raised.
    World().haveEquipItemAll_[28] = 1;
    Close(W::TYPE_MOVE_SALES_TRESURE_RESULT);
    EXPECT_EQ(TopKind(), W::TYPE_TALK);
    EXPECT_EQ(TopText(), "どうやら今回の行商で、特別な効果を発揮する装備を手に入れたようです。");
    EXPECT_TRUE(World().GetFlag(game::state::Flag::FLAG_FIRST_AUTO_ITEM));
    // The first talk is still on the stack. Taking it off lets the zero below speak for the second
    // closing alone.
    manager->RemoveAllForms();
    Step();
    Close(W::TYPE_MOVE_SALES_TRESURE_RESULT);
    EXPECT_EQ(Usable(), 0);
}

}  // namespace
}  // namespace sweetshop::test
