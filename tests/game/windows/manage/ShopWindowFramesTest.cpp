// The shop's windows on the headless host over the content's sets, driven
// by the host's input script: the roof window paged by a key and reserved
// by a tap on its button, the shelf information's two buttons answering
// taps, the customer card and the new-customer notice. Frames are written
// as pictures (kept with SWEETSHOP_KEEP_PNG=folder).
#include <filesystem>

#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Human.h"
#include "game/save/SaveParts.h"
#include "game/state/WorldState.h"
#include "game/windows/manage/ShopWindows.h"
#include "tests/SourceTree.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

namespace am = game::windows::manage;
using game::state::WorldState;
using host::KeyCode;

// Runs the shop's windows on the headless host with real furniture and shelf pictures, sends
// scripted keys and taps, and checks both the resulting state and the drawn pixels. The
// constructor builds the picture sets and hands them to the shared context before the game screen
// starts. The tests then open a window, save a picture and count pixels of a given colour in an
// area. Tap positions come from the button areas the view has kept, so a frame must be drawn
// before a button can be tapped.
class ShopWindowFrames : public DrawRig {
  protected:
    ShopWindowFrames() {
        am::InstallShopWindowKinds();
        const auto root = sweetshop::SourceTree() / "content";
        const auto bytes = sweetshop::tools::BuildSet(root / "furniture").at("furniture.dat");
        furniture_ = core::New<tovel::vanta::ui::ResourceManager>();
        furniture_->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())), 3);
        AppData::Context().resFurniture_ = furniture_;
        const auto shelves = sweetshop::tools::BuildSet(root / "shelf").at("shelf.dat");
        shelves_ = core::New<tovel::vanta::ui::ResourceManager>();
        shelves_->Load(core::ByteArray::CopyOf(shelves.data(), int32_t(shelves.size())), 3);
        AppData::Context().resShelf_ = shelves_;
        Screen(AppData::FORMID_GAME);
    }
    // The order matters: the windows are removed and two frames run before the pictures go, so no
    // open window is left to draw from them. The context lets go of each set before it is
    // disposed.
    ~ShopWindowFrames() override {
        manager->RemoveAllForms();
        Run(2);
        AppData::Context().resFurniture_ = nullptr;
        furniture_->Dispose();
        AppData::Context().resShelf_ = nullptr;
        shelves_->Dispose();
        // Emptied last, after the windows that were showing a customer are gone.
        game::save::HeldWorld::Get().humans_.clear();
    }
    void Press(KeyCode key) {
        // The key is scripted for the current frame, and the four frames that follow give the
        // window time to read it and react.
        rig.host->Script().KeyPress(rig.host->FrameCount(), key);
        Run(4);
    }
    // Entries 1 and 2 are the area's corner, 3 and 4 its width and height. The tap lands in the
    // middle: 40 and 15 in from the corner for a button of 80 by 30.
    void TapOn(const KeepingView::Area& a) { Tap(float(a[1] + a[3] / 2), float(a[2] + a[4] / 2)); }
    // Gives null when there is no form or the top one is not a SubForm, which is why callers fall
    // back to -1 before comparing kinds.
    SubForm* Top() { return dynamic_cast<SubForm*>(manager->GetTopForm().get()); }
    static void Pool() {
        auto& pool = game::save::HeldWorld::Get().humans_;
        pool.clear();
        // Ids are given in order, so a person's index in the pool is also their id.
        for (int32_t id = 0; id < 90; ++id) {
            auto h = core::New<game::persons::Human>();
            h->id_ = id;
            pool.push_back(h);
        }
    }

    core::Ref<tovel::vanta::ui::ResourceManager> furniture_, shelves_;
};

TEST_F(ShopWindowFrames, TheRoofWindowPagedByAKeyAndReservedByATap) {
    AppData::FirstInitInteriorAvail();
    // Roofs 2 and 5 are made available beside what the first setup gives. One key press moves to
    // position 1, and the tap then reserves roof 2, so the reservation holds the roof's id and not
    // its position.
    for (int32_t id : {2, 5})
        AppData::EnableInterior(AppData::INTERIOR_KIND_YANE, id);
    app->SetInteriorYane(0);
    // Starts without a reservation, so the 2 found at the end can only come from the tap.
    SubForm::Shared().manage.tempReserveSelectYane_ = -1;
    Open(SubForm::MakeOwnedWindow(WindowKinds::TYPE_INTERIOR_SELECT_YANE));
    Press(KeyCode::RightArrow);
    EXPECT_EQ(SubForm::Shared().manage.interiorSelectNow_, 1);
    SavePng("interior_roof.png");
    // The panel shows the backdrop's tiles and the roof's picture.
    EXPECT_GT(Count(26, 98, 187, 69, 0xBBDEFB) + Count(26, 98, 187, 69, 0x37474F), 0);
    const auto decide = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_FALSE(decide.empty());
    EXPECT_EQ(decide.back()[3], 80);
    EXPECT_EQ(decide.back()[4], 30);
    // The area was kept while drawing after the key press, so the tap meets the page now shown.
    TapOn(decide.back());
    EXPECT_EQ(SubForm::Shared().manage.tempReserveSelectYane_, 2);
    EXPECT_NE(Top() ? Top()->type_ : -1, WindowKinds::TYPE_INTERIOR_SELECT_YANE);
}

TEST_F(ShopWindowFrames, TheShelfInformationsButtonsAnswerATap) {
    auto& shelf = game::data::ShopObjects::Get().shelf_[0];
    // The slot needs a standing shelf, because an empty one shows no removal button.
    shelf.available_ = true;
    shelf.kind_ = 1;
    shelf.SetShelfStatusFromKind();
    WorldState::Get().selectShelf_ = 0;
    SubForm* info = Open(WindowKinds::TYPE_SHELF_INFO);
    SavePng("shelf_info.png");
    // The windows stand 18 lower on the shop screen.
    EXPECT_GT(Count(50, 83 + 18, 32, 24, 0xA1887F), 0) << "the shelf's own picture above its name";
    // Exactly two areas are required before they are indexed. The second starts 80 further right,
    // which is the first one's width, so they touch without overlapping.
    const auto buttons = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0][3], 80);
    EXPECT_EQ(buttons[1][1] - buttons[0][1], 80) << "side by side";
    // One tap does what takes two keys: it moves the selection and decides at once.
    TapOn(buttons[1]);
    EXPECT_EQ(info->select_, 1) << "the tap chose the second button";
    EXPECT_NE(Top(), info) << "and decided: the recipe talk opened above";
}

TEST_F(ShopWindowFrames, TheShelfChoiceShowsThePictureOfTheKindOffered) {
    auto& world = WorldState::Get();
    // Leaves kind 3 as the only offer, so the picture counted below belongs to it.
    world.availShelfKind_.fill(false);
    world.availShelfKind_[3] = true;
    world.selectShelf_ = 0;
    Open(WindowKinds::TYPE_SHELF_CHANGE);
    SavePng("shelf_choice.png");
    EXPECT_GT(Count(49, 121 + 18, 32, 30, 0xA1887F), 0) << "the offered kind's shelf picture";
}

TEST_F(ShopWindowFrames, TheCustomerCardAndTheNewCustomerNotice) {
    Pool();
    // Changes the person inside the pool through a reference, so the pool must not be refilled
    // while the reference is in use.
    auto& c = static_cast<game::persons::Human&>(*game::save::HeldWorld::Get().humans_[77]);
    c.comeAmountLimit_ = 1;
    c.name_ = core::String(u"ともだち");
    c.money_lv_ = 7;
    c.satisfaction_ = 500;
    SubForm::Shared().core.humanId_ = -1;
    const auto card = SubForm::MakeOwnedWindow(WindowKinds::TYPE_CUSTOMER_DATA);
    Open(card);
    SavePng("customer_card.png");
    EXPECT_GT(Count(25, 95, 72, 37, 0xB5A255) + Count(26, 96, 70, 35, 0xC5E1A5), 0)
        << "the portrait's frame and street";
    // The card is closed and two frames run before the notice opens, so the pixels counted next
    // belong to the notice alone.
    manager->Pop(card);
    Run(2);
    Open(am::MakeNewCustomerForm(core::String(u"ともだちさんが<br>来店するようになりました!!"), c));
    // The notice gets sixty frames before the picture is taken and the key is pressed.
    Run(60);
    SavePng("new_customer.png");
    EXPECT_GT(Count(31, 83, 178, 78, 0xC5E1A5), 0) << "the street behind";
    Press(KeyCode::Return);
    EXPECT_NE(Top() ? Top()->type_ : -1, WindowKinds::TYPE_NEW_CUSTOMER);
}

}  // namespace
}  // namespace sweetshop::test
