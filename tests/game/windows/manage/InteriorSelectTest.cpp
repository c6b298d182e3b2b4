// Interior selection: the start on the reserved or installed style counted
// among the owned ones, the wrapping keys, decide reserving and back keeping
// the earlier reservation, one owned style, a style not owned, each part's
// pictures, the new mark and its badge, and the drifting backdrop.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/render/CanvasInput.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/game/state/DrawingFixture.h"
#include "tests/game/windows/UpdateFixture.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::state::AppData;
using game::state::GameContext;
using game::state::WorldState;
using tovel::vanta::ui::CanvasInput;

// Checks the style selection window in two ways. Some tests open it through the form manager, step
// it with scripted keys and read the shared position and reservation. The others build a bare
// window, set that position by hand and compare the drawing calls kept by a RecordingPainter.
// Ownership, reservations, new marks and sprites sit in global objects, so the fixture prepares
// them before each test. The position counts owned styles only, while the reservation and the mark
// arrays go by style id.
constexpr int32_t kYane = WindowKinds::TYPE_INTERIOR_SELECT_YANE;

class InteriorSelectTest : public UpdateTest {
  protected:
    InteriorSelectTest() {
        Game();
        am::RegisterShopWindowKinds();
        AppData::FirstInitInteriorAvail();
        auto& m = SubForm::Shared().manage;
        // -1 stands for no reservation, so the installed style decides the start; 0 would be a
        // real roof.
        m.tempReserveSelectYane_ = m.tempReserveSelectHisashi_ = m.tempReserveSelectTable_ = -1;
        m.delNewBufInteriorYane_.fill(false);
        WorldState::Get().newFlagInteriorYane_.fill(false);
        // Furniture set s cut from texture s, a frame per style; the reform
        // tile 20 x 20.
        auto furniture = SpriteSets::Make(13, 13);
        // Set and texture share one number, so a part's pictures can be looked up by its set. The
        // frames are 10 wide, which Drawn relies on.
        for (int32_t s = 5; s <= 12; ++s)
            SpriteSets::Put(*furniture, s, SpriteSets::Cells(9, 10, 10, s));
        GameContext::Current().resFurniture_ = furniture;
        auto com = SpriteSets::Make(300, 2);
        // The tile is alone on texture 1 and the other common set uses texture 0, so Drawn(p, 1)
        // returns backdrop tiles only.
        SpriteSets::Put(*com, 260, SpriteSets::Cells(1, 20, 20, 1));
        SpriteSets::Put(*com, 148, SpriteSets::Cells(3, 16, 8, 0));
        GameContext::Current().resCom_ = com;
    }
    ~InteriorSelectTest() override {
        GameContext::Current().resFurniture_ = nullptr;
        GameContext::Current().resCom_ = nullptr;
    }
    // Replaces the owned roofs instead of adding to them. With {0, 2, 5} the positions 0, 1 and 2
    // mean roofs 0, 2 and 5.
    static void Own(std::initializer_list<int32_t> roofs) {
        auto& avail = AppData::Context().interiorAvailYane_;
        avail.fill(false);
        for (int32_t id : roofs)
            avail[size_t(id)] = true;
    }
    static int32_t& Reserved() { return SubForm::Shared().manage.tempReserveSelectYane_; }
    static int32_t At() { return SubForm::Shared().manage.interiorSelectNow_; }
    // The window's title as drawn.
    static std::string Title(SubForm& w) {
        RecordingPainter p;
        am::DrawSelectInterior(w, p, w.type_);
        // The title is the first text holding a slash. It runs from behind the 5 characters of
        // "text " to the first space after the slash, so the space inside "屋根 1/3" does not cut it
        // short.
        for (const auto& c : p.Only("text "))
            if (c.find('/') != std::string::npos)
                return c.substr(5, c.find(' ', c.find('/')) - 5);
        return "";
    }
    // The pictures of one texture drawn, as "frame@x,y".
    static std::vector<std::string> Drawn(const RecordingPainter& p, int32_t tex) {
        std::vector<std::string> out;
        // The trailing space keeps texture 1 from also matching 10, 11 or 12.
        const std::string name = "image #" + std::to_string(tex) + " ";
        for (const auto& c : p.Only(name)) {
            float x, y, u;
            std::sscanf(c.c_str() + name.size(), "%f %f %f", &x, &y, &u);
            // u is the left edge in the texture: 30 / 10 gives frame 3. The casts drop fractions.
            out.push_back(std::to_string(int(u) / 10) + "@" + std::to_string(int(x)) + "," +
                          std::to_string(int(y)));
        }
        return out;
    }
};

TEST_F(InteriorSelectTest, OneOwnedStyleIsOneOfOneAndTheKeysDoNothing) {
    SubForm* w = Open(kYane);
    EXPECT_EQ(Title(*w), "屋根 1/1");
    for (int32_t k : {CanvasInput::KEY_LEFT, CanvasInput::KEY_RIGHT}) {
        Step({k});
        EXPECT_EQ(At(), 0);
    }
    EXPECT_EQ(TopKind(), kYane);
}

TEST_F(InteriorSelectTest, TheStartCountsOnlyTheOwnedRoofsAndAReservationWins) {
    Own({0, 2, 5});
    AppData::Context().interiorAvailHisashi_.fill(true);  // other parts do not count
    struct Case {
        int32_t installed, reserved, start;
        const char* title;
    };
    for (const Case& c : {Case{5, -1, 2, "屋根 3/3"}, Case{0, -1, 0, "屋根 1/3"},
                          Case{5, 2, 1, "屋根 2/3"}, Case{0, 5, 2, "屋根 3/3"},
                          // Not owned: the next owned style, or the last.
                          Case{1, -1, 1, "屋根 2/3"}, Case{7, -1, 2, "屋根 3/3"}}) {
        AppData::GetInstance()->SetInteriorYane(c.installed);
        Reserved() = c.reserved;
        // The start is the number of owned roofs with a smaller id: 5 has 0 and 2 before it,
        // giving 2, and the missing roof 1 has only 0, giving 1. For 7 all three come before, so
        // this returns 3, one past the last, while the opened window shows 2.
        EXPECT_EQ(am::InteriorStartPosition(kYane), c.installed == 7 ? 3 : c.start);
        SubForm* w = Open(kYane);
        EXPECT_EQ(At(), c.start) << c.installed << " " << c.reserved;
        EXPECT_EQ(Title(*w), c.title);
        manager->RemoveAllForms();
    }
}

TEST_F(InteriorSelectTest, KeysWrapDecideReservesAndBackKeepsTheEarlierReservation) {
    Own({0, 2, 5});
    AppData::GetInstance()->SetInteriorYane(0);
    Open(kYane);
    Step({CanvasInput::KEY_LEFT});
    EXPECT_EQ(At(), 2) << "left from the first shows the last";
    Step({CanvasInput::KEY_RIGHT});
    EXPECT_EQ(At(), 0) << "right from the last shows the first";
    Step({CanvasInput::KEY_RIGHT});
    Decide();
    // The reservation holds the style id: the window stood at position 1, which is roof 2.
    EXPECT_EQ(Reserved(), 2);
    EXPECT_NE(TopKind(), kYane);

    Open(kYane);
    EXPECT_EQ(At(), 1) << "the reservation is where the window starts";
    // Moves on to roof 5 without deciding, so a Back that stored the shown style would leave 5
    // instead of 2.
    Step({CanvasInput::KEY_RIGHT});
    Back();
    EXPECT_EQ(Reserved(), 2);
    EXPECT_NE(TopKind(), kYane);
    EXPECT_EQ(AppData::GetInstance()->GetInteriorYane(), 0) << "nothing installed here";
}

TEST_F(InteriorSelectTest, EachPartDrawsItsPicturesTheTableSetOutsideTheClip) {
    struct Case {
        int32_t type, set;
        std::vector<std::string> pictures;
    };
    for (const Case& c :
         {Case{kYane, 6, {"3@0,88"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_HISASHI, 8, {"3@0,61"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_GENKAN, 5, {"3@0,-80"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_KADAN, 9, {"3@0,-100"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_HASHIRA, 7, {"3@26,-4", "3@-27,-4"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_SHUTTER, 10, {"3@18,57"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_TABLE, 11, {"3@107,107", "3@47,107", "3@167,107"}},
          Case{WindowKinds::TYPE_INTERIOR_SELECT_INNER_SHOP, 12, {"3@0,-2"}}}) {
        for (int32_t kind = 0; kind < AppData::INTERIOR_KIND_ALL; ++kind)
            AppData::EnableInterior(kind, 3);
        SubForm w(c.type);
        SubForm::Shared().manage.interiorSelectNow_ = 3;
        RecordingPainter p;
        am::DrawSelectInterior(w, p, c.type);
        // The order counts too: the table set is expected at x 107 first, then 60 to the left and
        // 60 to the right.
        EXPECT_EQ(Drawn(p, c.set), c.pictures) << c.type;
        // The picture of the table set comes after the panel's clip is given
        // back.
        const auto clip = std::find(p.calls.begin(), p.calls.end(), "clip 26 85 187 69");
        ASSERT_NE(clip, p.calls.end());
        const auto pop = std::find(clip, p.calls.end(), "/clip");
        const auto picture = std::find_if(p.calls.begin(), p.calls.end(), [&](const auto& l) {
            return l.rfind("image #" + std::to_string(c.set) + " ", 0) == 0;
        });
        // Iterator order is drawing order. A picture never drawn would give end() and also count
        // as later than the pop, but the comparison of the pictures above fails then.
        EXPECT_EQ(picture > pop, c.type == WindowKinds::TYPE_INTERIOR_SELECT_TABLE) << c.type;
    }
}

TEST_F(InteriorSelectTest, TheNewMarkShowsAndTheShownStyleIsMarkedForItsBadge) {
    Own({0, 4});
    WorldState::Get().newFlagInteriorYane_[4] = true;
    SubForm w(kYane);
    // Position 0 is roof 0, which is not new. Position 1 below is roof 4, so the marks are read at
    // index 4, not 1.
    SubForm::Shared().manage.interiorSelectNow_ = 0;
    RecordingPainter p;
    am::DrawSelectInterior(w, p, kYane);
    EXPECT_FALSE(SubForm::Shared().manage.delNewBufInteriorYane_[4]);
    const size_t before = p.calls.size();
    SubForm::Shared().manage.interiorSelectNow_ = 1;
    RecordingPainter q;
    am::DrawSelectInterior(w, q, kYane);
    // Drawing alone sets this mark, without a key or an update step.
    EXPECT_TRUE(SubForm::Shared().manage.delNewBufInteriorYane_[4]);
    EXPECT_EQ(q.calls.size(), before + 1) << "the new mark over the same window";
    EXPECT_EQ(q.Only("text 価格").size(), 1u);
}

TEST_F(InteriorSelectTest, TheBackdropDriftsUpAndLeftEveryFiveFramesAndJumpsBack) {
    SubForm w(kYane);
    // One pixel per five frames, starting over after the tile width of 20: 99 / 5 = 19 gives -19,
    // and 100 / 5 = 20 is a whole tile, which looks the same as 0.
    for (auto [frame, first] :
         {std::pair{0, "0@0,0"}, std::pair{4, "0@0,0"}, std::pair{5, "0@-1,-1"},
          std::pair{99, "0@-19,-19"}, std::pair{100, "0@0,0"}}) {
        w.frame_ = frame;
        RecordingPainter p;
        am::DrawReformLoop(w, p);
        const auto tiles = Drawn(p, 1);
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(tiles.front(), first) << frame;
        EXPECT_EQ(tiles.size() % 12, 0u) << "whole rows of 20-pixel tiles over the width";

        // Over the panel only the tiles reaching into it, still covering it.
        RecordingPainter q;
        am::DrawReformLoop(w, q, {26, 85, 187, 69});
        const auto inPanel = Drawn(q, 1);
        EXPECT_LT(inPanel.size(), tiles.size());
        // The panel's corner pixels and one inside it: 26 + 187 - 1 = 212 and 85 + 69 - 1 = 153.
        for (auto [px, py] : {std::pair{26, 85}, std::pair{212, 85}, std::pair{26, 153},
                              std::pair{212, 153}, std::pair{120, 120}}) {
            bool covered = false;
            for (const auto& t : inPanel) {
                int f, x, y;
                std::sscanf(t.c_str(), "%d@%d,%d", &f, &x, &y);
                covered = covered || (px >= x && px < x + 20 && py >= y && py < y + 20);
            }
            EXPECT_TRUE(covered) << px << "," << py << " at frame " << frame;
        }
    }
}

}  // namespace
}  // namespace sweetshop::test
