// The material list (27), the strengthening list without plates (93) and
// one material's detail with its medal level-up (35).
#include <algorithm>

#include "framework/core/JNumber.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/data/Shelf.h"
#include "game/making/MaterialLists.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/OwnedWindows.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindows.h"
#include "game/windows/manage/ItemWindowsKinds.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::windows::manage {

using state::AppData;
using state::Paint;
using state::WorldState;
using sweets::Material;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
namespace tables = state::tables;
using namespace parts;

namespace {

constexpr int32_t SEB_LEVEL_UP = 59, SEB_NUMBER00 = 58, SEB_NEHUDA = 69, SEB_LV_ICON = 71,
                  SEB_APP_TASTE = 73, SEB_NUMBER2 = 93, SEB_STATUS_INFO = 112, SEB_NEW = 148,
                  SEB_ICON_LEVEL = 155, SEB_DISH_TYPE = 158, SEB_LOG_PLUS = 237;
constexpr int32_t EFF_EXPLOSION = 3, EFF_PARAMS = 4, EFF_MEDAL = 5, EFF_PUFF = 99;
constexpr int32_t SE_KIRAN = 21, SE_PON = 27;
constexpr int32_t kLevelUpFrames = 70;
// Indexed by 15 - timer, so its 15 entries match the timer values 15 down to 1 at which
// LevelUpAnimation shows the banner. Changing that range means changing the table.
constexpr std::array<int32_t, 15> kBannerRise = {4,  7,  9,  10, 10, 10, 10, 10,
                                                 10, 10, 10, 10, 10, 10, 10};
const int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

auto& M() {
    return SubForm::Shared().manage;
}
auto& T() {
    return SubForm::Shared().travel;
}
sweets::WorldSweets::PieceList& List() {
    return sweets::WorldSweets::Get().materialList_;
}
// Gives null for an index outside the list, so callers can pass selected_ unchecked and test the
// result. The pointer is only borrowed; the list keeps ownership.
Material* At(int32_t i) {
    auto& list = List();
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)].get() : nullptr;
}
String Num(int64_t v) {
    return java::lang::JLong::ToString(v);
}
// What is still missing to the next level: with 120 needed and 50 gained it is 70. It is held at 0
// when exp_ has passed the need.
int32_t Rest(const Material& m) {
    return std::max(0, m.NextLvNeedExp() - m.exp_);
}
// The two list windows share their setup, update and draw; this test on the window type is what
// tells them apart.
bool WithoutPlates(const SubForm& w) {
    return w.type_ == SubForm::TYPE_MATERIAL_USE_ITEM_LIST;
}
int32_t Owned(const SubForm& w) {
    return WithoutPlates(w) ? making::GetHaveMaterialWithoutDishAmount()
                            : making::GetHaveMaterialAmount();
}
void SetLabels(SubForm& w, int32_t left, int32_t right) {
    w.SetSoftLabel(update::Label(left), update::Label(right), String(), String());
}

// A main material takes two pictures, a common ground and its own from the shelf table. For a
// genre not listed here, other decides between a plain box, as in the list, and nothing, as in the
// detail.
void GenreIcon(const Paint& g, const Material& m, int32_t x, int32_t y, bool other) {
    switch (m.genre_) {
        case Material::GENRE_DECO:
            return Sprite(g, parts::BOX, x, y, 1, 1);
        case Material::GENRE_SAUCE:
            return Sprite(g, parts::BOX, x, y, 1, 2);
        case Material::GENRE_DISH:
            return Sprite(g, parts::BOX, x, y, 1, 0);
        case Material::GENRE_MAIN:
            Sprite(g, parts::BOX, x, y, 4, 0);
            return Sprite(g, parts::BOX, x, y, 0, data::Shelf::GetShelfMaterialDrawID(m.id_));
        default:
            if (other)
                Sprite(g, parts::BOX, x, y, 0, 0);
            return;
    }
}

void UseBadge(const Paint& g, const Material& m, int32_t x, int32_t y) {
    if (m.item_use_amount <= 0)
        return;
    // From 10 on, the plus sign moves 3 pixels left and the number 1 pixel left to make room for
    // the second digit.
    const bool two = m.item_use_amount > 9;
    Sprite(g, parts::COM, two ? x - 3 : x, y, SEB_LOG_PLUS, 10);
    AppData::DrawNumImage(g, SEB_LOG_PLUS, m.item_use_amount, two ? x + 8 : x + 9, y,
                          Graphics::ANCHOR_CENTER);
}

// The paged title, built once per page.
const String& Title(SubForm& w, const char16_t* base, int32_t pos, int32_t of) {
    // Page 2 of 3 gives the key 20003, and the text is built again only when the key changes. The
    // key holds neither the base text nor the window kind, so a window should pass the same base
    // each time. The total has to stay below 10000 to keep keys distinct.
    const int32_t key = pos * 10000 + of;
    if (w.drawTitlePage_ != key) {
        w.drawTitle_ = of > 1 ? String(std::u16string_view(base)) + String(u" ") + Num(pos) +
                                    String(u"/") + Num(of)
                              : String(std::u16string_view(base));
        w.drawTitlePage_ = key;
    }
    return w.drawTitle_;
}

}  // namespace

namespace material {

// One medal for every full 20 still missing, plus one: 0 to 19 cost 1, 20 costs 2 and 70 costs 4.
// Even a finished need therefore costs a medal.
int32_t MedalPrice(int32_t rest) {
    return std::max(0, rest) / 20 + 1;
}

// Equal to the price up to 199, which gives 10, and held at 10 beyond that. LevelUpAnimation uses
// the medal's number as an index into itemMowa_, so raising the limit means checking that array's
// size.
int32_t FallingMedals(int32_t rest) {
    return rest < 200 ? std::max(0, rest) / 20 + 1 : 10;
}

}  // namespace material

Ref<SubForm> MakeMaterialInfoForm() {
    return MakeWindow(SubForm::TYPE_MATERIAL_INFO, String(u"ああああ"));
}

Ref<SubForm> MakeItemUseMaterialListForm() {
    return MakeWindow(SubForm::TYPE_MATERIAL_USE_ITEM_LIST, String(u"ああああ"));
}

Ref<SubForm> MakeMaterialDetailWindow() {
    return owned::MakeManageWindow(SubForm::TYPE_MATERIAL_DETAIL);
}

namespace kinds {

bool SetupMaterialList(SubForm& w) {
    making::SortSucretAll();
    // The check has to match the window kind, as Owned() below picks its count by the same test.
    if (WithoutPlates(w))
        making::CheckAvailableSucretListWithoutDish();
    else
        making::CheckAvailableSucretList();
    // Six rows make a page, and this is the last page counted from 0: 6 materials give 0, 7 give 1
    // and 13 give 2. The max keeps an empty list at page 0.
    T().pageMaxNow_ = std::max(0, Owned(w) - 1) / 6;
    w.page_ = 0;
    w.select_ = 0;
    return true;
}

bool SetupMaterialDetail(SubForm& w) {
    auto& m = M();
    // The detail draws from a copy that is created once and then reused by later windows. If the
    // selection points to nothing, the copy keeps what it held before.
    if (!m.tempDetailMaterial)
        m.tempDetailMaterial = core::New<Material>();
    if (Material* real = At(m.selected_))
        real->CopyMaterial(*m.tempDetailMaterial);
    // The landing marks and the timer are cleared so that no half-finished level-up from an
    // earlier window carries over.
    m.itemMowa_.fill(false);
    w.select_ = 0;
    w.Manage().materialLvUpTimer_ = 0;
    return true;
}

bool UpdateMaterialList(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // The last page comes from shared state that DrawMaterialList refreshes with every draw. Both
    // pages and rows wrap around at their ends.
    const int32_t last = T().pageMaxNow_;
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = w.page_ <= 0 ? last : w.page_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ >= last ? 0 : w.page_ + 1;
    if (update::Repeat(w, CanvasInput::KEY_UP))
        w.select_ = w.select_ <= 0 ? 5 : w.select_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_DOWN))
        w.select_ = w.select_ >= 5 ? 0 : w.select_ + 1;
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // Row 3 on page 2 is position 15. The position is stored even when it lies past the end of
        // the list, but then no window is opened.
        const int32_t chosen = w.select_ + 6 * w.page_;
        M().selected_ = chosen;
        if (chosen >= 0 && size_t(chosen) < List().size()) {
            // The list without plates goes on to using an item on the material, the other to its
            // detail, which reads the position from selected_.
            if (WithoutPlates(w))
                w.Push(MakeItemUseForm(String(), chosen));
            else
                w.Push(MakeMaterialDetailWindow());
            return true;
        }
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

bool UpdateMaterialDetail(SubForm& w) {
    auto& m = M();
    AppData& app = update::App(w);
    app.SetMedalFrame(70);
    app.SetPlatinumMedalFrame(70);
    w.frame_ = update::Next(w.frame_);
    // A reference, so what is written below goes straight into the window's state. Zero means
    // idle; any other value is the number of frames left of the level-up.
    int32_t& timer = w.Manage().materialLvUpTimer_;
    const int32_t n = int32_t(List().size());
    // Turning pages and buying wait until the animation is over. That also keeps selected_ fixed,
    // so the material that was paid for is the one raised at the end.
    if (timer == 0 && n > 0) {
        int32_t moved = -1;
        // The min brings back a selection that lies beyond a shorter list: with 3 materials and 7
        // selected it gives 2. If both keys fire in one frame, the right one wins, since it
        // overwrites moved.
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            moved = m.selected_ <= 0 ? n - 1 : std::min(m.selected_ - 1, n - 1);
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            moved = m.selected_ >= n - 1 ? 0 : m.selected_ + 1;
        if (moved >= 0) {
            m.selected_ = moved;
            if (Material* real = At(moved); real && m.tempDetailMaterial)
                real->CopyMaterial(*m.tempDetailMaterial);
        }
        Material* real = At(m.selected_);
        // Plates and materials at the highest level cannot be raised, so a press on them costs
        // nothing.
        if (real && update::Pulse(w, CanvasInput::KEY_SELECT) && real->lv_ < Material::MAX_LV &&
            real->genre_ != Material::GENRE_DISH) {
            // The medals are taken now and the level is raised only when the timer runs out. If
            // SubMedal refuses, the timer stays at 0 and nothing changes.
            if (app.SubMedal(material::MedalPrice(Rest(*real)))) {
                timer = kLevelUpFrames;
                // Both soft key labels go away because the back key is ignored while the timer
                // runs; the return label is put back at the end.
                SetLabels(w, windows::SOFT_NONE, windows::SOFT_NONE);
                WorldState::Get().SetAutoSave();
            }
        }
    }
    // Marked here as well as when drawn: every material shown loses its mark.
    if (m.tempDetailMaterial)
        SubForm::SetDeleteNewBufMaterial(m.tempDetailMaterial->id_);
    // This also runs in the frame of the purchase, so the first draw after it sees 69 and not 70.
    // The level-up falls on the update that brings the timer to 0.
    if (timer > 0 && --timer == 0) {
        if (Material* real = At(m.selected_)) {
            real->LevelUp();
            real->exp_ = 0;
            // Until here the copy kept the old values, so the page and the number of falling
            // medals stayed the same throughout the animation. Now the copy takes over the new
            // level.
            if (m.tempDetailMaterial)
                real->CopyMaterial(*m.tempDetailMaterial);
        }
        m.itemMowa_.fill(false);
        SetLabels(w, windows::SOFT_NONE, windows::SOFT_MODORU);
        w.SaveOrTell();
        // Leaves before the back key is read, so the frame that finishes the level-up cannot also
        // close the window.
        return true;
    }
    if (timer == 0 && update::Back(w))
        w.Pop();
    return true;
}

void DrawMaterialList(SubForm& w, Graphics* g) {
    Paint p(g);
    w.DrawMedalInfo(p, 0, 0);
    const bool plates = !WithoutPlates(w);
    const int32_t owned = Owned(w);
    auto& t = T();
    // Counted again at each draw, as the number owned can change while a window above is open. The
    // page is clamped only for drawing; w.page_ keeps its value.
    t.pageMaxNow_ = std::max(0, owned - 1) / 6;
    const int32_t page = std::clamp(w.page_, 0, t.pageMaxNow_);
    AppData::DrawWindow(p, 220, 180, 10,
                        Title(w, u"強化する食材を選択", page + 1, t.pageMaxNow_ + 1));
    AppData::DrawBox(p, 18, 78, 220, 199);
    Text(p, Lit(u"名前"), 60, 63, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_BLUE);
    Sprite(p, parts::COM, 129, 62, SEB_STATUS_INFO, 0);
    Sprite(p, parts::COM, 112, 64, SEB_LV_ICON, 1);
    const bool jp = tovel::vanta::util::Language::Japanese();
    const int32_t n = int32_t(List().size());
    for (int32_t r = 0; r < 6; ++r) {
        const int32_t y = 95 + 18 * r;
        // The highlight comes before the test for a material, so an empty row can be selected too;
        // it just gets no text and no touch area.
        if (r == w.select_) {
            p->SetColor(tables::COLOR_SELECT_FILL);
            p->FillRect(40, float(y - 7), 174, 15);
            DecideMarker(p, 222, y);
        }
        const int32_t i = page * 6 + r;
        Material* mt = i < n ? At(i) : nullptr;
        if (!mt)
            continue;
        // The clip cuts a long name off before it runs into the level column.
        p->PushClip(41, float(y - 5), jp ? 66 : 64, 11);
        Text(p, mt->name_, 41, y - 5, Graphics::ANCHOR_LEFT, kBlack);
        p->PopClip();
        AppData::DrawNumImage(p, SEB_NUMBER00, mt->lv_, 130, y - 4, Graphics::ANCHOR_RIGHT);
        p->SetColor(kBlack);
        // One buffer serves all three numbers, so each has to be drawn before NumText is called
        // for the next.
        std::array<char16_t, 32> buf{};
        p->DrawString(NumText(mt->appearance_, buf), 156, float(y - 5), Graphics::ANCHOR_RIGHT);
        p->DrawString(NumText(mt->taste_, buf), 184, float(y - 5), Graphics::ANCHOR_RIGHT);
        p->DrawString(NumText(mt->flavor_, buf), 212, float(y - 5), Graphics::ANCHOR_RIGHT);
        GenreIcon(p, *mt, 27, y - 3, true);
        UseBadge(p, *mt, 25, y - 9);
        if (plates && WorldState::Get().CheckNewMaterialId(mt->id_))
            Sprite(p, parts::COM, 12, 92 + 18 * r, SEB_NEW, 0);
        // The offset from VALUE_SELECT is the row on the page, not the position in the list;
        // UpdateMaterialList adds the page to it.
        TapRow(p, boot::GameView::ID_LIST, 25, 87 + 18 * r, 190, 16, SubForm::VALUE_SELECT + r);
    }
    if (plates) {
        // The line under the list speaks of the selected row and stays empty when that row has no
        // material.
        if (Material* mt = At(page * 6 + w.select_); mt && page * 6 + w.select_ < n) {
            if (mt->lv_ >= Material::MAX_LV) {
                Text(p, Lit(u"最高LVです"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
            } else {
                Text(p, Lit(u"次のLVまで あと"), 45, 203, Graphics::ANCHOR_LEFT, kBlack);
                Text(p, Num(Rest(*mt)) + String(u"個販売"), 195, 203, Graphics::ANCHOR_RIGHT,
                     kBlack);
            }
        }
    } else {
        Text(p, Lit(u"ｱｲﾃﾑを使い食材を強化します"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    }
    if (t.pageMaxNow_ > 0)
        PageArrows(p, w.frame_, 47);
}

namespace {

// Runs on a timer that counts down, so a smaller t means later. The medals fall first, the last of
// ten landing at t 21, and the banner with its sound follows from t 15.
void LevelUpAnimation(SubForm& w, const Paint& p, const Material& copy) {
    auto& m = M();
    const int32_t t = w.Manage().materialLvUpTimer_;
    const int32_t n = material::FallingMedals(Rest(copy));
    // Spreads the medals over about 100 pixels: 4 medals lie 25 apart, 10 medals lie 10 apart. The
    // limit of 1 keeps them from falling on one spot.
    const int32_t q = std::max(1, 100 / n);
    p->PushClip(0, 85, 240, 45);
    for (int32_t i = 0; i < n; ++i) {
        // Each medal sinks 3 pixels a frame, and a higher number starts further up. The first is
        // at 53 when t is 69 and at 107 when t is 51.
        const int32_t y = 260 - q * i - 3 * t;
        Sprite(p, parts::EFFECT, 63, y + 5, EFF_MEDAL, ((w.frame_ + 3 * i) / 3) % 5);
        // The window is 3 pixels high and the step is 3, so each medal meets it in exactly one
        // timer step. If the speed changes, the window has to change with it, or landings are
        // missed or counted twice. The mark in itemMowa_ lets each medal start the puff once.
        if (y >= 105 && y <= 107) {
            update::App(w).PlaySe(SE_PON);
            if (!m.itemMowa_[size_t(i)]) {
                m.itemMowa_[size_t(i)] = true;
                m.mowamowaOn_ = 10;
            }
        }
    }
    p->PopClip();
    // Ten timer steps share five pictures: t 14 gives frame 0 and t 5 gives frame 4.
    if (t > 4 && t < 15)
        Sprite(p, parts::EFFECT, 70, 107, EFF_EXPLOSION, (14 - t) / 2);
    if (t == 15)
        update::App(w).PlaySe(SE_KIRAN);
    // The index runs from 0 at t 15 to 14 at t 1. The banner starts at y 106, reaches 100 at t 12
    // and stays there.
    if (t >= 1 && t <= 15)
        Sprite(p, parts::COM, 48, 110 - kBannerRise[size_t(15 - t)], SEB_LEVEL_UP, 0);
}

}  // namespace

void DrawMaterialDetail(SubForm& w, Graphics* g) {
    Paint p(g);
    auto& m = M();
    w.DrawMedalInfo(p, 0, 0);
    Material* copy = m.tempDetailMaterial.get();
    if (!copy)
        return;
    SubForm::SetDeleteNewBufMaterial(copy->id_);
    const int32_t n = int32_t(List().size());
    const String food(u"食材");
    // The same scheme as in Title: the fifth of 12 materials has the key 50012, so paging or a
    // changed count builds the title anew.
    if (w.drawTitlePage_ != (m.selected_ + 1) * 10000 + n) {
        w.drawTitle_ =
            n > 1 ? food + String(u"の詳細情報 ") + Num(m.selected_ + 1) + String(u"/") + Num(n)
                  : food + String(u"の詳細情報");
        w.drawTitlePage_ = (m.selected_ + 1) * 10000 + n;
    }
    AppData::DrawWindow(p, 220, 180, 10, w.drawTitle_);
    AppData::DrawBox(p, 18, 78, 220, 199);
    Text(p, copy->name_, 40, 63, Graphics::ANCHOR_LEFT, kBlack);
    GenreIcon(p, *copy, 25, 65, false);
    UseBadge(p, *copy, 23, 59);
    Text(p, String(u"Lv.") + Num(copy->lv_), 220, 63, Graphics::ANCHOR_RIGHT, kBlack);
    const bool plate = copy->genre_ == Material::GENRE_DISH;
    const bool top = copy->lv_ > Material::MAX_LV - 1;
    Sprite(p, parts::COM, 123, 153, SEB_ICON_LEVEL, 1);
    Sprite(p, parts::COM, 147, 153, SEB_ICON_LEVEL, 0);
    // Plates and materials at the highest level have no next level, so dashes stand in for the
    // number.
    Text(p, (plate || top ? String(u"-- ") : Num(Rest(*copy))) + String(u"個"), 214, 151,
         Graphics::ANCHOR_RIGHT, kBlack);
    if (AppData* app = AppData::GetInstance())
        app->DrawHasen(g, 121, 166, 95, 1);
    const int32_t timer = w.Manage().materialLvUpTimer_;
    if (plate) {
        Text(p, Lit(u"商品を置くお皿"), 168, 176, Graphics::ANCHOR_CENTER, tables::COLOR_TEXT_GRAY);
    } else if (top) {
        Text(p, Lit(u"最高Lvです"), 168, 176, Graphics::ANCHOR_CENTER, kBlack);
    } else {
        const int32_t price = material::MedalPrice(Rest(*copy));
        AppData* app = AppData::GetInstance();
        // Only decides the look: the row is highlighted when the medals suffice and grey when they
        // do not, with the price shown either way. The payment itself is settled by SubMedal in
        // the update.
        const bool enough = app && app->GetMedal() >= price;
        if (enough && w.select_ == 0) {
            p->SetColor(tables::COLOR_SELECT_FILL);
            p->FillRect(121, 174, 95, 16);
        } else if (!enough) {
            p->SetColor(tables::COLOR_TEXT_GRAY);
            p->FillRect(121, 174, 95, 16);
        }
        Sprite(p, parts::COM, 171, 177, SEB_LEVEL_UP, 0);
        Sprite(p, parts::COMBO, 122, 175, 0, 0);
        AppData::DrawNumImage(p, SEB_NUMBER2, price, 146, 176, Graphics::ANCHOR_CENTER);
        if (tovel::vanta::util::Language::Japanese())
            Text(p, Lit(u"で"), 158, 176, Graphics::ANCHOR_LEFT, kBlack);
        // The marker disappears during the level-up, when the select key has no effect.
        if (timer == 0)
            DecideMarker(p, 222, 182 + 19 * w.select_);
        MarkedRow(p, boot::GameView::ID_LIST, 121, 174, 95, 16, SubForm::VALUE_SELECT,
                  {10, 10, 4, 4});
    }
    p->SetColor(tables::ColorOfRGB(255, 235, 219));
    p->FillRect(120, 88, 98, 59);
    p->SetColor(tables::ColorOfRGB(250, 232, 212));
    p->DrawRect(120, 88, 98, 59);
    p->SetColor(tables::ColorOfRGB(254, 249, 237));
    p->DrawRect(121, 89, 95, 56);
    for (int32_t k = 0; k < 3; ++k) {
        Sprite(p, parts::EFFECT, 122, 94 + 18 * k, EFF_PARAMS, k);
        Sprite(p, parts::COM, 140, 95 + 18 * k, SEB_APP_TASTE, k);
    }
    p->SetColor(kBlack);
    p->DrawString(Num(copy->appearance_), 215, 95, Graphics::ANCHOR_RIGHT);
    p->DrawString(Num(copy->taste_), 215, 113, Graphics::ANCHOR_RIGHT);
    p->DrawString(Num(copy->flavor_), 215, 131, Graphics::ANCHOR_RIGHT);
    // Confines the material's picture and its frame to the left panel, so a large picture does not
    // spill over the values beside it.
    p->PushClip(24, 75, 92, 98);
    p->SetColor(tables::ColorOfRGB(228, 245, 255));
    p->FillRect(24, 85, 93, 99);
    copy->DrawPointCenter(g, 69, 131);
    p->SetColor(tables::ColorOfRGB(231, 172, 121));
    p->DrawRect(22, 83, 95, 92);
    p->PopClip();
    MarkedText(p, copy->caption_, 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    AppData::DrawNehudaNumImage(p, SEB_NEHUDA, copy->price_, 60, 157, Graphics::ANCHOR_CENTER);
    Sprite(p, parts::COM, 21, 180, SEB_DISH_TYPE, copy->size_ == 3 ? 0 : 1);
    // The same conditions under which the update lets the arrows turn to another material: no
    // level-up running and more than one entry.
    if (timer == 0 && n > 1)
        PageArrows(p, w.frame_, 47);
    if (timer > 0)
        LevelUpAnimation(w, p, *copy);
    // Comes after the animation, so a medal that lands in this draw shows its puff at once. The
    // count goes from 10 down to 0 with one step per draw, independent of the timer.
    if (m.mowamowaOn_ > 0) {
        --m.mowamowaOn_;
        Sprite(p, parts::EFFECT, 51, 117, EFF_PUFF, PuffFrame(m.mowamowaOn_));
    }
}

}  // namespace kinds

}  // namespace game::windows::manage
