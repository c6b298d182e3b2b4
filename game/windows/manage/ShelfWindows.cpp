// The shelf windows: a slot's information (kind 31) with its removal, and
// the choice of a shelf kind to buy for the slot (kind 43).

#include <algorithm>

#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Shelf.h"
#include "game/data/ShopObjects.h"
#include "game/floor/Customers.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/WindowTables.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/SweetPanels.h"

namespace game::windows::manage {

using core::String;
using state::AppData;
using state::Paint;
using state::WorldState;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace tables = state::tables;

namespace {

// Runs and draws two windows for one shelf slot, the one selected in WorldState. The information
// window notes that slot in page_ at setup and leads on to a shelf change, a recipe choice or,
// after a yes/no dialog, the removal. The change window rebuilds the list of buyable kinds at each
// update and each draw, keeps the choice in select_ as a position in that list, and on a decision
// pays in medals and writes the kind into the shared shelf table. RegisterShelfKinds hands the
// setup, update and draw functions to the registry.
constexpr int32_t kShelfItemUp = 5;  // "棚設置数ｱｯﾌﾟ"
constexpr int32_t kBlack = AppData::COLOR_TEXT_BLACK;

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(String(s));
}

String Num(int64_t v) {
    std::array<char16_t, 32> buf{};
    return String(parts::NumText(v, buf).view());
}

String Money(int64_t v) {
    std::array<char16_t, 32> buf{};
    return String(parts::CommaMoney(v, buf, u'Ｇ').view());
}

auto& Shelves() {
    return data::ShopObjects::Get().shelf_;
}

// The stored selection is clamped so that it can index the shelf table directly: -1 becomes 0, and
// SHELVES becomes SHELVES - 1. The clamp does not mean that a shelf stands there; Holds answers
// that.
int32_t Slot() {
    return std::clamp(WorldState::Get().selectShelf_, 0, data::ShopObjects::SHELVES - 1);
}

// The range test must stand before the lookup, since the short circuit keeps an out-of-range slot
// from becoming an array index. Such a slot counts as empty.
bool Holds(int32_t slot) {
    return slot >= 0 && slot < data::ShopObjects::SHELVES && Shelves()[size_t(slot)].available_;
}

void Talk(SubForm& w, std::u16string_view text) {
    w.Push(SubForm::MakeTalkForm(Lt(text)));
}

void OpenRecipeChoice(SubForm& w) {
    if (auto recipe = SubForm::MakeOwnedWindow(WindowKinds::TYPE_RECIPE_SET))
        w.Push(recipe);
}

// The removal label follows the same Holds test that guards the soft key in UpdateShelfInfo, so
// the two must change together or the label and the key would disagree.
void InfoLabels(SubForm& w) {
    w.SetSoftLabel(update::Label(Holds(w.page_) ? windows::SOFT_TEKKYO : windows::SOFT_NONE),
                   update::Label(windows::SOFT_MODORU), String(), String());
}

// page_ keeps the slot for the drawing and the removal key, while Remove and the purchase ask
// Slot() again.
bool SetupShelfInfo(SubForm& w) {
    w.select_ = 0;
    w.page_ = Slot();
    if (!Holds(w.page_))
        InfoLabels(w);
    return true;
}

// The last shelf is refused: with one standing the count is 1, below 2, and the player gets a
// talk; with two, RemoveShelf is tried. The notice depends on its result, so a failed removal
// shows none. Pop is reached on all three paths.
void Remove(SubForm& w) {
    if (ShelvesStanding() < 2) {
        Talk(w, u"棚に商品を置かないとお客さんが来てくれませんよ。");
    } else if (screen::GameForm::RemoveShelf(Slot())) {
        w.dialog_ = SubForm::MakeDialog(Lt(u"棚を消去しました"));
        w.Push(w.dialog_);
    }
    w.Pop();
}

bool UpdateShelfInfo(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    // A dialog left by an earlier update is settled first. dialog_ is cleared before acting, so
    // one answer is not handled twice and Remove can store its own notice there. Answer 0 is the
    // first choice, はい; another answer falls through to the keys.
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        w.dialog_ = nullptr;
        if (answer == 0) {
            Remove(w);
            return true;
        }
    }
    // Each key toggles once: both in one frame cancel out.
    for (int32_t key : {CanvasInput::KEY_LEFT, CanvasInput::KEY_RIGHT})
        if (update::Repeat(w, key)) {
            // With two choices, left and right are the same step: 0 becomes 1 and 1 becomes 0.
            w.select_ = (w.select_ + 1) % 2;
            InfoLabels(w);
        }
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        // Position 1 is the right-hand button, 商品変更; position 0 is 棚を変更.
        if (w.select_ == 1) {
            Talk(w, u"陳列する商品ﾚｼﾋﾟを選びましょう。");
            OpenRecipeChoice(w);
        } else {
            // DrawChangeShelf picks its title by this shared flag. Left true from an earlier
            // addition, it would head the change with 棚を追加する.
            SubForm::Shared().manage.addShelfNow = false;
            Talk(w, u"棚を変更しましょう。");
            w.Push(SubForm::MakeOwnedWindow(WindowKinds::TYPE_SHELF_CHANGE));
            w.Pop();
        }
        return true;
    }
    if (update::Back(w)) {
        w.Pop();
        return true;
    }
    if (Holds(w.page_) && update::Soft(w, windows::SOFT_TEKKYO, 0)) {
        // The tab separates the two choices. Nothing is removed here: the dialog is kept so that a
        // later update can read its result.
        w.dialog_ = SubForm::MakeDialog(Lt(u"この棚を撤去しますか？"), Lt(u"はい\tいいえ"));
        w.Push(w.dialog_);
    }
    return true;
}

bool SetupShelfChange(SubForm& w) {
    w.select_ = 0;
    return true;
}

// A decision passes three gates in order: the shelf limit, a list that is not empty, and the
// payment. The payment comes last so that no refusal can follow once the medals are taken, and the
// shelf is not written before it succeeds.
bool UpdateShelfChange(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    std::array<int32_t, 10> kinds{};
    const int32_t n = BuyableShelfKinds(kinds);
    // The choice wraps at both ends: with three kinds, left from 0 gives 2 and right from 2 gives
    // 0. The clamp covers a list that has grown shorter than select_, and the test on n keeps the
    // clamp's upper bound from becoming -1, which std::clamp does not allow with a lower bound of
    // 0.
    if (n > 0) {
        if (update::Repeat(w, CanvasInput::KEY_LEFT))
            w.select_ = w.select_ - 1 < 0 ? n - 1 : w.select_ - 1;
        if (update::Repeat(w, CanvasInput::KEY_RIGHT))
            w.select_ = w.select_ + 1 >= n ? 0 : w.select_ + 1;
        w.select_ = std::clamp(w.select_, 0, n - 1);
    }
    if (update::Pulse(w, CanvasInput::KEY_SELECT)) {
        const int32_t s = Slot();
        if (!ShelfLimitAllows(s)) {
            Talk(w,
                 u"お店に置ける棚の上限に達しています。経営を進めていくと置ける数が増えますよ。");
            return true;
        }
        // No kind may be bought: nothing is offered, so nothing is bought.
        if (n < 1)
            return true;
        // select_ is a position, not a kind: with kinds 1, 4 and 7 on offer, select_ 1 buys kind
        // 4.
        const int32_t k = kinds[size_t(w.select_)];
        data::Shelf& shelf = Shelves()[size_t(s)];
        // SubMedal is the test and the payment in one call; a false result ends the purchase with
        // the slot as it was.
        if (!update::App(w).SubMedal(ShelfPrice(k))) {
            Talk(w, u"満足ﾒﾀﾞﾙが足りません…<br>ﾒﾀﾞﾙはお店をうまく経営していると増えてゆきますよ。");
            return true;
        }
        // Must be read before available_ is set below; after that it would be true for a new shelf
        // too, and the wrong branch would run.
        const bool replacing = shelf.available_;
        // The kind goes in first, because SetShelfStatusFromKind takes no argument and works from
        // the shelf itself.
        shelf.kind_ = k;
        shelf.SetShelfStatusFromKind();
        shelf.available_ = true;
        if (replacing) {
            Talk(w, u"棚を入れ替えました");
            // What belonged to the old shelf must not carry over: the stock count goes to zero,
            // the customers' routes to this slot are erased and its reserve entry is cleared.
            shelf.amountsOfGoods_ = 0;
            floor::EraseAllCustomerRootToShelf(s);
            WorldState::Get().shelfReserve_[size_t(s)] = 0;
            w.Pop();
        } else {
            Talk(w, u"棚の設置が完了しました。<br>並べる商品を選びましょう。");
            // Unlike the replacing branch, this one leads straight to the recipe choice and does
            // not pop the window.
            OpenRecipeChoice(w);
        }
        return true;
    }
    if (update::Back(w))
        w.Pop();
    return true;
}

void DrawShelfInfoStep(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawShelfInfo(w, g);
}

void DrawShelfChangeStep(SubForm& w, Graphics* g) {
    w.DrawMedalInfo(g, 0, 0);
    DrawChangeShelf(w, g);
}

}  // namespace

// Serves both ends of the rule: the minimum in Remove and the maximum in ShelfLimitAllows.
int32_t ShelvesStanding() {
    int32_t m = 0;
    for (const data::Shelf& s : Shelves())
        m += s.available_ ? 1 : 0;
    return m;
}

// With one shelf-count item the limit is 3: an empty slot is allowed while two shelves stand and
// refused at three. A slot that already holds a shelf passes first, since replacing does not raise
// the count.
bool ShelfLimitAllows(int32_t slot) {
    return Holds(slot) || ShelvesStanding() < making::GetKindItem(kShelfItemUp) + 2;
}

// Packs the available kinds to the front and returns their number: if 1, 4 and 7 are available,
// the array starts 1, 4, 7 and the result is 3. Entries past that number stay as the caller passed
// them and must not be read as kinds.
int32_t BuyableShelfKinds(std::array<int32_t, 10>& kinds) {
    int32_t n = 0;
    const auto& avail = WorldState::Get().availShelfKind_;
    // Kind 0 is no shelf at all, whatever the record says.
    for (int32_t k = 1; k < 10; ++k)
        if (avail[size_t(k)])
            kinds[size_t(n++)] = k;
    return n;
}

// The price is worked out on a scratch shelf, so no standing shelf is altered. The scratch object
// is shared between calls and overwritten by the next one.
int32_t ShelfPrice(int32_t kind) {
    static data::Shelf preview;
    preview.SetExpenseMedal(kind);
    return preview.expenseMedal_;
}

// Built by painting over: the first fill leaves a one-pixel border around the second, and the
// third colours the caption's part, leftW wide from inside the border.
void DrawMiddleFrame(const Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t leftW,
                     const String& infoName) {
    SubForm::FillRect(g, x, y, w, h, tables::ColorOfRGB(164, 181, 204));
    SubForm::FillRect(g, x + 1, y + 1, w - 2, h - 2, tables::ColorOfRGB(240, 240, 240));
    SubForm::FillRect(g, x + 1, y + 1, leftW, h - 2, tables::ColorOfRGB(192, 221, 255));
    parts::Text(g, infoName, x + leftW / 2 + 2, y + 4, Graphics::ANCHOR_CENTER,
                tables::COLOR_TEXT_BLUE);
}

// The goods' picture, drawn from a copy so that drawing never touches what
// the shelf sells; the copy is kept and its storage reused frame to frame.
void DrawGoods(const Paint& g, const data::Shelf& s, int32_t frame) {
    Graphics* gr = g->GetGraphics();
    static sweets::Sweets shown;
    boot::GameView* view = boot::GameView::GetInstance();
    // Without a view, or with a height not above 0, 300 is assumed. The offset centres a layout
    // 240 high: 300 gives (300 - 240) / 2 = 30, so DrawParamData gets 30 + 34 = 64.
    const int32_t h = view && view->GetGameHeight() > 0 ? view->GetGameHeight() : 300;
    if (gr) {
        s.goods_.CopySweets(shown);
        recipe::DrawParamData(g, shown, 0, (h - 240) / 2 + 34, frame, false);
    }
    SubForm::DrawRect(g, 22, 129, 95, 65, tables::ColorOfRGB(231, 172, 121));
    if (!gr)
        return;
    // The clip keeps the backdrop and the goods inside the frame drawn above. The return for a
    // missing Graphics stands before the push, so push and pop stay paired.
    g->PushClip(24, 130, 92, 63);
    parts::Sprite(g, parts::COM, 24, 85, 72, 0);
    shown.DrawSucretShelfInfo(gr, (h - 240) / 2);
    g->PopClip();
}

void DrawShelfInfo(SubForm& w, const Paint& g) {
    AppData::DrawWindow(g, 220, 180, 10, Lt(u"棚の情報"));
    AppData::DrawBox(g, 18, 62, 220, 197);
    // The slot is tested at each draw, before the table is indexed, because its shelf may be gone
    // since setup.
    if (!Holds(w.page_)) {
        parts::NotAvailDraw(w, g);
        return;
    }
    data::Shelf& s = Shelves()[size_t(w.page_)];
    parts::Sprite(g, parts::COM, 28, 67, 173, 0);
    Graphics* gr = g->GetGraphics();
    if (gr)
        s.Draw(gr, 50, 103, 0);
    parts::Text(g, data::Shelf::GetName(s.kind_), 69, 110, Graphics::ANCHOR_CENTER, kBlack);
    SubForm::FillRect(g, 119, 66, 99, 57, tables::ColorOfRGB(227, 243, 255));
    SubForm::FillRect(g, 120, 67, 96, 54, tables::ColorOfRGB(245, 253, 255));
    const int32_t blue = tables::COLOR_TEXT_BLUE;
    parts::Text(g, Lt(u"維持費"), 123, 72, Graphics::ANCHOR_LEFT, blue);
    parts::Text(g, Lt(u"注目度"), 123, 90, Graphics::ANCHOR_LEFT, blue);
    parts::Text(g, Lt(u"収納"), 123, 108, Graphics::ANCHOR_LEFT, blue);
    parts::Text(g, Money(s.upkeepCost_), 216, 72, Graphics::ANCHOR_RIGHT, kBlack);
    parts::Text(g, Num(s.atract_), 216, 90, Graphics::ANCHOR_RIGHT, kBlack);
    // A capacity of 20 reads 20個 in Japanese and a bare 20 elsewhere.
    const String cap = boot::MyFormBase::Jp()
                           ? boot::MyFormBase::LT(String(u"<0>個"), int64_t(s.maxAmountsOfGoods_))
                           : Num(s.maxAmountsOfGoods_);
    parts::Text(g, cap, 216, 108, Graphics::ANCHOR_RIGHT, kBlack);
    if (AppData* app = AppData::GetInstance(); app && gr)
        app->DrawHasen(gr, 25, 125, 190, 1);
    DrawGoods(g, s, w.frame_);
    const bool jp = boot::MyFormBase::Jp();
    // Painted before the captions so that they lie on top. In Japanese the fill starts at 50 or
    // 128 and is 60 wide; elsewhere it starts at 40 or 118 and is 80 wide.
    SubForm::FillRect(g, 78 * w.select_ + (jp ? 50 : 40), 201, jp ? 60 : 80, 15,
                      tables::COLOR_SELECT_FILL);
    parts::FormattedText(g, u"10", Lt(u"棚を変更"), 81, 203, Graphics::ANCHOR_CENTER, kBlack);
    parts::FormattedText(g, u"10", Lt(u"商品変更"), 159, 203, Graphics::ANCHOR_CENTER, kBlack);
    parts::DecideMarker(g, 113 + 82 * w.select_, 209);
    // A tap on a button chooses it and decides.
    if (Graphics* gr = g->GetGraphics())
        for (int32_t b = 0; b < 2; ++b)
            boot::GameView::AddTouch(gr, boot::GameView::ID_DLGCMD, 40 + 80 * b, 194, 80, 30,
                                     SubForm::VALUE_SELECT + b);
}

void DrawChangeShelf(SubForm& w, const Paint& g) {
    std::array<int32_t, 10> kinds{};
    const int32_t n = BuyableShelfKinds(kinds);
    const bool adding = SubForm::Shared().manage.addShelfNow;
    String title = Lt(adding ? u"棚を追加する" : u"棚の選択");
    // The position is shown from 1: select_ 0 of three kinds reads 1/3, and an empty list reads
    // 0/0.
    title = title + String(u" ") + Num(n > 0 ? w.select_ + 1 : 0) + String(u"/") + Num(n);
    AppData::DrawWindow(g, 220, 180, 10, title);
    AppData::DrawBox(g, 18, 78, 220, 199);
    // Medals play no part in this test: a kind that is too dear still gets its button, with the
    // price in red, and is refused at the payment.
    const bool allowed = n > 0 && ShelfLimitAllows(Slot());
    if (n > 0) {
        const int32_t k = kinds[size_t(std::clamp(w.select_, 0, n - 1))];
        // A scratch shelf takes on the kind's figures, so they can be shown before buying without
        // touching the slot.
        static data::Shelf preview;
        preview.kind_ = k;
        preview.SetShelfStatusFromKind();
        parts::Sprite(g, parts::COM, 28, 106, 173, 0);
        if (Graphics* gr = g->GetGraphics())
            data::Shelf::DrawShelf(gr, 49, 121, k);
        parts::Text(g, data::Shelf::GetName(k), 120, 63, Graphics::ANCHOR_CENTER, kBlack);
        static constexpr std::u16string_view kCaps[4] = {u"価格", u"収納", u"注目度", u"維持費"};
        // The cells' texts are smaller outside Japanese.
        const int32_t kept = g->FontSize();
        // Remembers whether the size was changed, so that the restore further down matches; a size
        // already at 10 is left alone.
        const bool small = !boot::MyFormBase::Jp() && kept != 10;
        if (small)
            g->SetFontSize(10);
        // Frames 19 high at steps of 18 share a border row: the first covers 89 to 107 and the
        // second starts at 107. The values below sit 4 under each top, at 93, 111, 129 and 147.
        for (int32_t i = 0; i < 4; ++i)
            DrawMiddleFrame(g, 113, 89 + 18 * i, 100, 19, 46, Lt(kCaps[i]));
        const AppData* app = AppData::GetInstance();
        // Holding exactly the price is enough: with a price of 5, 5 medals draw it black and 4
        // draw it red.
        const bool short_ = app && app->GetMedal() < preview.expenseMedal_;
        g->SetColor(short_ ? tables::COLOR_TEXT_RED : kBlack);
        AppData::DrawNumImage(g, 93, preview.expenseMedal_, 208, 93, Graphics::ANCHOR_RIGHT);
        parts::Sprite(g, parts::COMBO, 163, 92, 0, 0);
        parts::Text(g, boot::MyFormBase::LT(String(u"<0>個"), int64_t(preview.maxAmountsOfGoods_)),
                    208, 111, Graphics::ANCHOR_RIGHT, kBlack);
        parts::Text(g, Num(preview.atract_), 208, 129, Graphics::ANCHOR_RIGHT, kBlack);
        parts::Text(g, Money(preview.upkeepCost_), 208, 147, Graphics::ANCHOR_RIGHT, kBlack);
        if (small)
            g->SetFontSize(kept);
        if (AppData* held = AppData::GetInstance(); held && g->GetGraphics())
            held->DrawHasen(g->GetGraphics(), 30, 172, 180, 1);
        // SetExplain comes right before the drawing because the text is read from the static
        // explain_, which is shared by all shelves.
        data::Shelf::SetExplain(k);
        parts::Text(g, data::Shelf::explain_, 120, 180, Graphics::ANCHOR_CENTER, kBlack);
    }
    if (allowed) {
        SubForm::FillRect(g, 75, 202, 90, 14, tables::COLOR_SELECT_FILL);
        parts::Text(g, Lt(u"この棚にする"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
        parts::DecideMarker(g, 169, 209);
        parts::CommandArea(g, 0, 194, 240, 30);
    } else {
        parts::Text(g, Lt(u"これ以上追加できません"), 120, 203, Graphics::ANCHOR_CENTER,
                    tables::COLOR_TEXT_GRAY);
        // A tap anywhere decides, which brings the limit talk.
        if (Graphics* gr = g->GetGraphics())
            boot::GameView::AddTouch(gr, boot::GameView::ID_KEYCLICK, 0, 0, 240, 300,
                                     boot::GameView::KEYID_SELECT);
    }
    if (n > 1)
        parts::PageArrows(g, w.frame_, 47);
}

// Setup, update and draw are registered separately, so a new kind here needs an entry in each of
// the three groups.
void RegisterShelfKinds() {
    auto& r = windows::KindRegistry::Get();
    constexpr int8_t owner = WindowKinds::OWNER_MANAGE;
    r.Setup(owner, &SetupShelfInfo, {WindowKinds::TYPE_SHELF_INFO});
    r.Setup(owner, &SetupShelfChange, {WindowKinds::TYPE_SHELF_CHANGE});
    r.Update(5, &UpdateShelfInfo, {WindowKinds::TYPE_SHELF_INFO});
    r.Update(7, &UpdateShelfChange, {WindowKinds::TYPE_SHELF_CHANGE});
    r.Draw(2, &DrawShelfInfoStep, {WindowKinds::TYPE_SHELF_INFO});
    r.Draw(6, &DrawShelfChangeStep, {WindowKinds::TYPE_SHELF_CHANGE});
}

}  // namespace game::windows::manage
