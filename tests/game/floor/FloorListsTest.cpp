// The pool's and the clerk list's walks: the tick's walk updates the
// persons, resets one who walked off screen, and removes a clerk by shifting
// the later ones down.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/floor/FloorLists.h"
#include "game/floor/Progress.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {
namespace {

using game::save::HeldWorld;
namespace fl = game::floor;
namespace pe = game::persons;

class FloorListsTest : public StateTest {
  protected:
    FloorListsTest() { Build(); }
    // The order matters: the world is reset before the game is set up, and the lists are filled
    // after the floor is installed.
    void Build() {
        WorldState::Reset();
        Game();
        fl::InstallFloor();
        pe::CreateAllCharaData();
        pe::CreateAllClerkData();
    }
    ~FloorListsTest() override { WorldState::Reset(); }
};

// Script, purchase, flags and balloon are all set beforehand, so each check after the call shows a
// value that really changed. A balloon of -1 means none.
TEST_F(FloorListsTest, AVisitEndsWithItsScriptPurchaseAndBalloonCleared) {
    Human& h = *pe::PoolPerson(12);
    h.exist_ = true;
    h.AddScript(game::persons::SCR_WAIT, 1000);
    h.purchaseAmount_ = 2;
    h.pickSucretFlag_ = true;
    h.dashNow_ = true;
    h.SetFukidashi(game::persons::FUKIDASHI_KAEROU, 10, 0);
    fl::SendPersonHome(12);
    EXPECT_FALSE(h.exist_);
    EXPECT_EQ(h.scriptLength_, 0);
    EXPECT_EQ(h.purchaseAmount_, 0);
    EXPECT_FALSE(h.pickSucretFlag_);
    EXPECT_FALSE(h.dashNow_);
    EXPECT_EQ(h.fukidashi_, -1);
    // Out of range: nothing to update or send home.
    fl::SendPersonHome(85);
    fl::UpdatePersonAndReset(-1);
}

// Puts an entry at a known spot with its frame at 0, so that a later frame tells how many updates
// it had. The entry is returned for chaining a script or particles; h must not be null.
Human& Placed(Human* h, bool present, float x, float y) {
    h->exist_ = present;
    h->x_ = x;
    h->y_ = y;
    h->frame_ = 0;
    return *h;
}

TEST_F(FloorListsTest, TheTicksWalksUpdateResetAndRemoveAsTheyReachEachEntry) {
    // Walking off the right edge: sent home on the tick its update takes it
    // past x 270.
    Placed(pe::PoolPerson(3), true, 262, 150).AddScript(game::persons::SCR_MOVE, 300, 150, 240);
    // Absent with particles left: emptied, not updated.
    Placed(pe::PoolPerson(4), false, 100, 150).effectBurst_.resize(2);
    // Person 5 stays on screen and serves as the plain case, while person 6 is already past x 270
    // and goes home although their script only waits.
    Placed(pe::PoolPerson(5), true, 100, 150).AddScript(game::persons::SCR_WAIT, 1000);
    Placed(pe::PoolPerson(6), true, 280, 150).AddScript(game::persons::SCR_WAIT, 1000);
    // Off screen: removed, and the clerk shifted into its index waits for the
    // next tick.
    Placed(pe::ClerkAt(0), true, 250, 150);
    Placed(pe::ClerkAt(1), true, 100, 150);
    Placed(pe::ClerkAt(2), false, 100, 150).effectBurst_.resize(3);
    Placed(pe::ClerkAt(3), true, 120, 150);
    // Six ticks are enough for person 3 to get from x 262 past 270. Persons go before clerks in
    // each tick.
    for (int t = 0; t < 6; ++t) {
        fl::UpdatePersons();
        fl::UpdateClerks();
    }
    Human& walker = *pe::PoolPerson(3);
    EXPECT_FALSE(walker.exist_);
    // The position is left as it was when the person was sent home. An x below 275 therefore shows
    // that no further updates moved them on toward 300.
    EXPECT_GE(walker.x_, 270);
    EXPECT_LT(walker.x_, 275);  // sent home on the tick it crossed
    EXPECT_FALSE(pe::PoolPerson(6)->exist_);
    EXPECT_EQ(pe::PoolPerson(4)->effectBurst_.size(), 0u);
    EXPECT_EQ(pe::PoolPerson(4)->frame_, 0);
    EXPECT_EQ(pe::PoolPerson(5)->frame_, 6);
    EXPECT_EQ(pe::ClerkAt(0)->id_, 2);
    // One frame short of six: on the first tick clerk 0 is removed from index 0, the next clerk
    // drops into that index, and the walk has already passed it.
    EXPECT_EQ(pe::ClerkAt(0)->frame_, 5);
    EXPECT_EQ(pe::ClerkAt(1)->effectBurst_.size(), 0u);
    // This clerk moved from index 3 to 2 on the first tick, still ahead of the walk, so no update
    // was lost.
    EXPECT_EQ(pe::ClerkAt(2)->frame_, 6);
}

TEST_F(FloorListsTest, TheDoorAndTheNightAskEveryPersonOfThePool) {
    struct Case {
        bool present;
        float y;
        int32_t state;
        // The expected answers. The street begins at y 185, so 184.9 is inside and 185 is not. In
        // state 1 the limit is the door line near y 170: 169.5 counts as inside and 170.5 does
        // not.
        bool inState2, inside;
    };
    // The door opens for an absent person in its state too; inside is
    // above the street and off the door line.
    const std::vector<Case> cases{
        {true, 150, 2, true, true},      {false, 150, 2, true, false},
        {true, 184.9f, 0, false, true},  {true, 185, 0, false, false},
        {true, 170.5f, 1, false, false}, {true, 169.5f, 1, false, true},
        {false, 100, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.present << " " << c.y << " " << c.state);
        // The rest of the pool is absent, below the street line and in another state, so person 60
        // alone decides both answers.
        for (int32_t i = 0; i < pe::kPoolSize; ++i)
            Placed(pe::PoolPerson(i), false, 100, 200).state_ = Human::STATE_MOVE;
        Placed(pe::PoolPerson(60), c.present, 100, c.y).state_ = c.state;
        EXPECT_EQ(fl::AnyPersonInState(Human::STATE_WAIT_AUTO_DOOR), c.inState2);
        EXPECT_EQ(fl::SomeoneInside(), c.inside);
    }
}

TEST_F(FloorListsTest, TheScenesReadsComeInBatchesOfThePresentEntriesInListOrder) {
    for (int32_t i : {1, 5, 6, 7, 84}) {
        // The fractions show that the scene gets whole numbers: person 5 stands at 52.5 and is
        // read as 52, and y 150.75 is read as 150.
        Placed(pe::PoolPerson(i), true, 10.5f * float(i), 150.75f).frame_ = i;
        // The remainder gives differing particle counts, 1, 2, 0, 1 and 0 for the five persons, so
        // a count read from the wrong entry would show.
        pe::PoolPerson(i)->effectBurst_.resize(size_t(i % 3));
    }
    for (int32_t i : {0, 2, 19}) {
        Human& c = Placed(pe::ClerkAt(i), true, float(20 + i), 90);
        c.state_ = i;
        // Clerk 2 alone has a balloon, but each of the three has a wait equal to their index, so
        // the two values are seen to be read separately.
        c.SetFukidashi(i == 2 ? game::persons::FUKIDASHI_OHAYOU : -1, 20, i);
    }
    // Batches of two, so that a walk resumes where the last one stopped.
    auto persons = [] {
        std::vector<std::string> out;
        std::array<fl::ScenePerson, 2> batch;
        // The call moves from on to where the next batch starts, and a count of 0 ends the loop.
        // Noting from after each call pins down the resume points as well as the entries.
        for (int32_t from = 0; size_t n = fl::ScenePersons(from, batch);) {
            out.push_back("to " + std::to_string(from));
            // A batch may be part full, as the last one is here, so only its first n entries are
            // read; the rest can be left over from the batch before.
            for (const auto& p : std::span(batch.data(), n))
                out.push_back(std::to_string(p.i) + " " + std::to_string(p.x) + " " +
                              std::to_string(p.y) + " " + std::to_string(p.frame) + " " +
                              std::to_string(p.bursts));
        }
        return out;
    };
    auto clerks = [] {
        std::vector<std::string> out;
        std::array<fl::SceneClerk, 2> batch;
        for (int32_t from = 0; size_t n = fl::SceneClerks(from, batch);) {
            out.push_back("to " + std::to_string(from));
            for (const auto& c : std::span(batch.data(), n))
                out.push_back(std::to_string(c.i) + " " + std::to_string(c.x) + " " +
                              std::to_string(c.y) + " " + std::to_string(c.state) + " " +
                              std::to_string(c.frame) + " " + std::to_string(c.balloon) + " " +
                              std::to_string(c.balloonWait));
        }
        return out;
    };
    // A full batch stops just after its second person, hence 6 after person 5 and 8 after person
    // 7. The last one finds person 84 alone and runs on to the end of the list, 85.
    EXPECT_EQ(persons(), (std::vector<std::string>{"to 6", "1 10 150 1 1", "5 52 150 5 2", "to 8",
                                                   "6 63 150 6 0", "7 73 150 7 1", "to 85",
                                                   "84 882 150 84 0"}));
    EXPECT_EQ(clerks(), (std::vector<std::string>{"to 3", "0 20 90 0 0 -1 0", "2 22 90 2 0 57 2",
                                                  "to 20", "19 39 90 19 0 -1 19"}));
}

// What a title's stand-in or a damaged load can leave in a list.
struct OtherRecord final : game::save::SavedRecord {
    // Nothing is written or read, because only the record's type matters to these cases.
    void Serialize(java::io::OutputStream&) const override {}
    void Deserialize(java::io::InputStream&) override {}
};

TEST_F(FloorListsTest, ARecordOfAnotherKindInAListIsNoPerson) {
    auto& held = HeldWorld::Get();
    held.humans_[7] = core::New<OtherRecord>();
    held.clerk_[3] = core::New<OtherRecord>();
    EXPECT_EQ(pe::PoolPerson(7), nullptr);
    EXPECT_EQ(pe::ClerkAt(3), nullptr);
    // The neighbouring place still gives its person, so one odd record does not spoil the list.
    ASSERT_NE(pe::PoolPerson(6), nullptr);
    EXPECT_FALSE(fl::AnyPersonInState(Human::STATE_WAIT_AUTO_DOOR));
    // The real persons are all put in STATE_MOVE, so that the state 0 found next comes from place
    // 7, where the lookup gives null and the loop skips it.
    for (int32_t i = 0; i < pe::kPoolSize; ++i)
        if (Human* h = pe::PoolPerson(i))
            h->state_ = Human::STATE_MOVE;
    EXPECT_TRUE(fl::AnyPersonInState(0));  // the other record answers as an empty place
    fl::UpdatePersons();
    fl::UpdateClerks();
    fl::CheckHumanRequest();
    // The walks pass over the other record without removing it, so the clerk list keeps its
    // length.
    EXPECT_EQ(HeldWorld::Get().clerk_.size(), 20u);
}

TEST_F(FloorListsTest, APoolPassFindsInPlaceOrderWithinItsPlacesSkippingOtherRecords) {
    HeldWorld::Get().humans_[2] = core::New<OtherRecord>();
    // A null place is skipped just as a record of another kind is. With places 2 and 4 taken out,
    // a pass over the first six sees 0, 1, 3 and 5.
    HeldWorld::Get().humans_[4] = nullptr;
    struct Case {
        int32_t places, stopAt;
        std::vector<int32_t> seen;
        bool found;
    };
    const std::vector<Case> cases{
        {0, -1, {}, false}, {6, -1, {0, 1, 3, 5}, false}, {6, 3, {0, 1, 3}, true},
        {-5, 0, {}, false}, {INT32_MAX, 84, {}, true},  // the whole list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places);
        std::vector<int32_t> seen;
        // Find stops at the first person for whom the callback returns true, and returns whether
        // there was one. Stopping at 3 leaves 5 unseen; a negative number of places visits no one,
        // and one beyond the list is cut to its length.
        const bool found = pe::PoolPass().Find(c.places, [&](int32_t place, const Human& h) {
            EXPECT_EQ(h.id_, place);
            // The whole-list case expects an empty list of places seen, since its result is
            // enough, so places are noted for the short cases only.
            if (c.places < 10)
                seen.push_back(place);
            return place == c.stopAt;
        });
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(seen, c.seen);
    }
}

// A pass keeps the persons it found for the next one: every change of the
// list since must show, with or without a record made or destroyed.
TEST_F(FloorListsTest, APoolPassSeesEveryChangeOfTheListSinceTheLastPass) {
    // The steps change this same list one after another and are not undone, so each pass meets the
    // changes of the earlier steps too.
    auto& pool = HeldWorld::Get().humans_;
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"as built", [] {}},
        {"another kind at a place", [&] { pool[7] = core::New<OtherRecord>(); }},
        {"a person back at it", [&] { pool[7] = core::New<Human>(); }},
        {"two persons swapped", [&] { std::swap(pool[3], pool[60]); }},
        {"a place emptied", [&] { pool[11] = nullptr; }},
        {"the last place dropped", [&] { pool.pop_back(); }},
        {"the list made again",
         [&] {
             // The old persons go before new ones are made, so the places are the same but the
             // persons are not.
             pool.clear();
             pe::CreateAllCharaData();
         }},
        {"emptied", [&] { pool.clear(); }},
    };
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        change();
        // The pass is made after the change, since it is a new pass that must show it.
        const pe::PoolPass pass;
        // The size counts places, not persons: a null place or one with another kind of record is
        // still counted.
        ASSERT_EQ(pass.size(), pool.size());
        std::vector<int32_t> expected, found;
        // The loop runs from one place before the list to one past it, so the pass must agree with
        // the plain lookup outside its range as well.
        for (int32_t i = -1; i <= int32_t(pool.size()); ++i) {
            EXPECT_EQ(pass[i], pe::PoolPerson(i)) << i;
            if (pe::PoolPerson(i))
                expected.push_back(i);
        }
        pass.Find(INT32_MAX, [&](int32_t place, Human& h) {
            // Persons are compared by address, because after the swap an id no longer tells the
            // place.
            EXPECT_EQ(&h, pe::PoolPerson(place));
            found.push_back(place);
            // Returning false keeps the search going, so the places found cover the whole list in
            // order.
            return false;
        });
        EXPECT_EQ(found, expected);
    }
}

TEST_F(FloorListsTest, TheRegisterClerkIsTheFirstRosterSlotsHallClerk) {
    auto& roster = WorldState::Get().clerkManage_;
    roster = {-1, 9, 4, 2, -1, -1};
    // Clerk 9 holds the first filled slot but works in the kitchen, so the answer falls to clerk
    // 4. With 9 alone in the roster it is -1.
    pe::SeekClerkFromId(9)->role_ = Human::ROLE_KITCHEN;
    EXPECT_EQ(fl::RegisterClerkId(), 4);
    roster = {9, -1, -1, -1, -1, -1};
    EXPECT_EQ(fl::RegisterClerkId(), -1);
}

TEST_F(FloorListsTest, TheWagesArePaidForThePresentClerks) {
    for (int32_t i : {0, 3, 7}) {
        pe::ClerkAt(i)->salary_ = 1000 * (i + 1);
        // Of the salaries 1000, 4000 and 8000 the last belongs to an absent clerk and is not paid.
        pe::ClerkAt(i)->exist_ = i != 7;
    }
    EXPECT_EQ(app_->GetRunningCostHuman(), 1000 + 4000);
}

}  // namespace
}  // namespace sweetshop::test
