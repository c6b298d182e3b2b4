// The plate window (kind 22): one available plate at a time, chosen with
// the making screen's list pair, its creation points spent one by one, then
// the plate placed and the making screen handed the base category.

#include <algorithm>
#include <array>

#include "framework/core/StringUtil.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/FormManager.h"
#include "game/boot/MyFormBase.h"
#include "game/making/MakingForm.h"
#include "game/making/MaterialLists.h"
#include "game/making/ProductionAreas.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/MakingState.h"
#include "game/state/RecordSlots.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "game/trip/TripState.h"
#include "game/windows/KindRegistry.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/DishChoice.h"
#include "game/windows/recipe/RecipeLists.h"
#include "game/windows/recipe/RecipeSprites.h"

namespace game::windows::recipe {

using state::AppData;
using state::MakingState;
using sweets::Material;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::WindowKinds;
namespace parts = manage::parts;
namespace tables = state::tables;
using W = WindowKinds;

namespace {

constexpr int32_t kBgmLargePlate = 2;
constexpr int32_t kLarge = 3;
constexpr int32_t kBlack = tables::ColorOfRGB(0, 0, 0);

String Lit(std::u16string_view s) {
    return parts::Lit(s);
}

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(Lit(s));
}

const auto& Plates() {
    return sweets::WorldSweets::Get().availDish_;
}

int32_t Count() {
    return int32_t(Plates().size());
}

// Select and list have a meaning only as a sum: select 4 with list 2 is row 6, the seventh plate.
int32_t ShownAt() {
    const MakingState& s = MakingState::Get();
    return s.select_ + s.listDishNow_;
}

// Null for a row outside the list, for an empty list and for an empty entry, so callers test it
// before reading the plate. The pointer is borrowed from the list.
const Material* Shown() {
    const int32_t at = ShownAt();
    return at >= 0 && at < Count() ? Plates()[size_t(at)].get() : nullptr;
}

// Frames left of the spending, kept in the state the windows share and not in this one. It is 0
// while the player chooses; SetupDish has to clear it, or a count left by an earlier window would
// run on here.
int32_t& Spending() {
    return windows::SubForm::Shared().recipe.reduceMakePointFrame_;
}

// The cost limit a plate gives: its own cost, plus 1 when the saved flag is exactly 1. DrawSetDish
// and Place both ask here, so the number shown is the costMax_ set later.
int32_t Budget(const Material& plate) {
    const AppData* app = AppData::GetInstance();
    const bool kit = app && app->GetSaveInt(state::SAVEI_FLAG_DISH_EXPAND) == 1;
    return plate.cost_ + (kit ? 1 : 0);
}

// ---- placement

void Place(SubForm& w) {
    MakingState& s = MakingState::Get();
    const Material* plate = Shown();
    if (!plate) {
        w.Pop();
        return;
    }
    // Copied first, so that nothing below depends on the borrowed plate while the making state
    // changes.
    const int32_t id = plate->id_, size = plate->size_, budget = Budget(*plate);
    // The making screen places by the row of the whole list.
    s.select_ = ShownAt();
    // Zeroed only after ShownAt has been read, since that sum includes it: row 6, held as 4 + 2,
    // would otherwise come out as 4.
    s.listDishNow_ = 0;
    // SetSucret has to run while the category still says plate; the main category set after it is
    // the one the making screen is left with.
    s.selectCategory_ = making::MakingForm::CATEGORY_DISH;
    if (auto* form = making::MakingForm::GetInstance())
        form->SetSucret();
    s.selectCategory_ = making::MakingForm::CATEGORY_MAIN;
    s.nowTurn_ = 0;
    making::MakingForm::SetMakeOrder(id);
    s.nowTurn_ = 1;
    s.costMax_ = budget;
    if (size == kLarge)
        update::App(w).PlayBgm(kBgmLargePlate);
    making::CheckAvailableSucret_Dish(size);
    state::WorldState::Get().drawRealTimeData_ = false;
    making::SetMakingSuspend(true);
    // A failed save is told and the window closes all the same: trying the
    // set-up again would spend the points and place a second plate.
    w.SaveOrTell();
    w.Pop();
}

// Reached by answer 0 of the ticket dialog. The balance is tested here, and with too few tickets
// nothing is taken and the window simply goes on.
void Refill(SubForm& w) {
    AppData& app = update::App(w);
    const int32_t cost = AppData::TicketRate(1);
    if (app.GetPlatinumMedal() < cost)
        return;
    app.SubPlatinumMedal(cost, 0);
    w.Push(SubForm::MakeSpecialMiniMakeHealForm(
        Lt(u"創作ﾎﾟｲﾝﾄ回復"), Lt(u"創作ﾎﾟｲﾝﾄが<co=ffff00>全回復</co>しました!!")));
}

// The tests run in the order limit, money, points. A plate above the point limit ends silently, as
// DrawSetDish already shows it in gray. Nothing is charged until all three have passed; then the
// price is taken at once, while the points go one by one in UpdateDish.
void Choose(SubForm& w, const Material& plate) {
    AppData& app = update::App(w);
    const int32_t points = Material::GetDishMakePoint(plate.id_);
    const int32_t price = Material::GetDishPrice(plate.id_);
    if (points > game::trip::Trip::GetMakePointLimit())
        return;
    if (price != 0 && app.GetNowMoney() < price) {
        w.dialog_ = SubForm::MakeDialog(Lt(u"お金が足りません"), Lt(u"了解"));
        w.Push(w.dialog_);
        return;
    }
    if (game::trip::Trip::GetMakePointNow() < points) {
        String text = Lt(u"<co=ff0000>創作ﾎﾟｲﾝﾄが足りません。</co><br>ﾌﾟﾚﾐｱﾁｹｯﾄ1枚で全回復します");
        if (!boot::MyFormBase::Jp())
            text = AppData::ReplaceRate(text, 1);
        w.dialog_ = SubForm::MakeDialog(text, Lt(SubForm::BUTTONSTR_HAI_IIE));
        w.Push(w.dialog_);
        // Marks the open dialog as the ticket question. Without the mark UpdateDish would drop the
        // answer, as it does for the money notice.
        SubForm::Shared().core.nowHealMakePointDialog_ = true;
        return;
    }
    // The extra 5 frames are a pause after the last point. A plate of 12 points has step 2 and
    // starts at 12 * 2 + 5 = 29; one of 0 points starts at 5 and only waits.
    Spending() = points * DishStep(points) + 5;
    if (price != 0) {
        app.SubMoney(price);
        app.AddThisMonthUseDishCost(price);
    }
    SubForm::Shared().manage.nowSelectThisId_ = plate.id_;
}

// Opens on the plate remembered from before, or on plate 3 when there is no AppData. The position
// goes into MakingState, where Shown and the drawing find it.
bool SetupDish(SubForm& w) {
    w.menus_ = nullptr;
    w.select_ = 0;
    Spending() = 0;
    MakingState& s = MakingState::Get();
    const AppData* app = AppData::GetInstance();
    const DishPair pair = OpeningPair(app ? app->GetBeforeSelectDish() : 3);
    s.select_ = pair.select;
    s.listDishNow_ = pair.list;
    return true;
}

// An answered dialog comes first, then a running countdown, then the keys. The early returns keep
// the keys dead during the countdown, so the plate being paid for can't change before Place reads
// it.
bool UpdateDish(SubForm& w) {
    w.frame_ = update::Next(w.frame_);
    auto& core = SubForm::Shared().core;
    if (w.dialog_) {
        const int32_t answer = w.dialog_->result_;
        w.dialog_ = nullptr;
        if (core.nowHealMakePointDialog_) {
            core.nowHealMakePointDialog_ = false;
            if (answer == 0)
                Refill(w);
        }
        return true;
    }
    int32_t& v = Spending();
    if (v > 0) {
        const Material* plate = Shown();
        const int32_t step = DishStep(plate ? Material::GetDishMakePoint(plate->id_) : 1);
        // With 12 points v starts at 29, and v - 5 is 24, 22 and so on down to 2 on the frames
        // that spend, which makes 12 points. The last five frames spend none.
        if (v > 5 && (v - 5) % step == 0)
            game::trip::Trip::SubMakePoint(1);
        if (--v == 0)
            Place(w);
        return true;
    }
    MakingState& s = MakingState::Get();
    const int32_t count = Count();
    DishPair pair{s.select_, s.listDishNow_};
    if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        pair = DishRight(pair, count);
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        pair = DishLeft(pair, count);
    // Brings a position beyond the end back to the first plate; with an empty list both halves
    // become 0.
    if (pair.select + pair.list >= count)
        pair = {0, 0};
    s.select_ = pair.select;
    s.listDishNow_ = pair.list;
    if (update::Back(w)) {
        auto* manager = boot::FormManager::GetInstance();
        AppData* app = AppData::GetInstance();
        if (manager && app && app->frmGame_)
            manager->ChangeCurrentForm(app->frmGame_, false);
        return true;
    }
    if (update::Pulse(w, CanvasInput::KEY_SELECT))
        if (const Material* plate = Shown())
            Choose(w, *plate);
    return true;
}

// ---- drawing

const String& Heading(int32_t at, int32_t count) {
    static manage::CachedText cache;
    // The key packs position and count, so a change of either gives a new key: row 2 of 7 is 2 *
    // 65536 + 7 and reads 3/7.
    return cache.Get((int64_t(at) << 16) + count, [&] {
        const String head = Lt(u"お皿を選びましょう ");
        if (count <= 1)
            return head;
        return head + String::FromUtf8(std::to_string(at + 1) + "/" + std::to_string(count));
    });
}

const String& Description(int32_t id) {
    static manage::CachedText cache;
    return cache.Get(id, [&] { return Lt(DishDescription(id)); });
}

const String& PlateName(int32_t id) {
    static manage::CachedText cache;
    return cache.Get(id, [&] { return Material::GetName(id); });
}

void PlatePicture(const Paint& g, int32_t id) {
    Graphics* gr = g->GetGraphics();
    auto* res = state::GameContext::Current().resMaterial_.get();
    const int32_t img = Material::GetImgId(id);
    if (!gr || !res || img < 0 || img >= res->img.size() || !res->img[img])
        return;
    auto* image = res->img[img].get();
    // Centers the picture in a field of 42 by 28: an image of 30 by 20 lands at 104, 107, and for
    // plate 15 ten pixels lower.
    const int32_t x = 98 + (42 - image->GetWidth()) / 2;
    const int32_t y = (id == 15 ? 113 : 103) + (28 - image->GetHeight()) / 2;
    g->PushClip(63, 78, 112, 67);
    g->DrawImage(image, float(x), float(y), 0, 0, image->GetWidth(), image->GetHeight());
    g->PopClip();
}

}  // namespace

void DrawSetDish(SubForm& w, const Paint& g) {
    if (w.frame_ <= 1)
        SubForm::DrawScreenBlack(g);
    const int32_t count = Count();
    AppData::DrawWindow(g, 220, 180, 10, Heading(ShownAt(), count));
    AppData::DrawBox(g, 18, 78, 220, 199);
    const Material* plate = Shown();
    if (plate) {
        const int32_t id = plate->id_;
        SubForm::FillRect(g, 62, 87, 113, 61, tables::ColorOfRGB(190, 180, 150));
        SubForm::FillRect(g, 63, 88, 111, 59, tables::ColorOfRGB(255, 255, 255));
        PlatePicture(g, id);
        parts::Text(g, Description(id), 120, 180, Graphics::ANCHOR_CENTER, kBlack);
        parts::Sprite(g, parts::COM, 36, 156, SEB_SIZE_LABEL, 0);
        static const String large = Lit(u"大"), middle = Lit(u"中");
        parts::Text(g, plate->size_ == kLarge ? large : middle, 98, 159, Graphics::ANCHOR_CENTER,
                    kBlack);
        parts::Sprite(g, parts::COM, 126, 156, SEB_COST_LABEL, 0);
        const int32_t budget = Budget(*plate);
        if (boot::MyFormBase::Jp())
            parts::Sprite(g, parts::COM, budget > 9 ? 194 : 191, 160, SEB_UNIT_MARK, 0);
        AppData::DrawNumImage(g, SEB_DIGITS_COST, budget, 183, 160, Graphics::ANCHOR_CENTER);
        parts::Sprite(g, parts::EFFECT, 15, 59, EFF_MAKE_POINT, 0);
        AppData::DrawNumImage(g, SEB_DIGITS_POINTS, Material::GetDishMakePoint(id), 72, 63,
                              Graphics::ANCHOR_CENTER);
        // Over the points badge, which reaches under its first letters.
        parts::FormattedText(g, u",+13", PlateName(id), 120, 62, Graphics::ANCHOR_CENTER, kBlack);
    }
    if (count > 1)
        parts::PageArrows(g, w.frame_, 47);
    // The countdown shows the start message, a plate above the limit gray text without the marker,
    // any other the highlighted command. The limit test has to match the first one in Choose, so
    // that gray means the select key does nothing. A plate that is merely short of points now
    // stays highlighted, since a ticket can refill them.
    if (Spending() > 0) {
        parts::Text(g, Lt(u"創作開始!!"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
    } else if (plate) {
        static const String use = Lit(u"使用する");
        const bool reachable =
            Material::GetDishMakePoint(plate->id_) <= game::trip::Trip::GetMakePointLimit();
        if (!reachable) {
            parts::Text(g, Lt(u"使用する"), 120, 203, Graphics::ANCHOR_CENTER,
                        tables::COLOR_TEXT_GRAY);
        } else {
            SubForm::FillRect(g, 91, 201, 58, 16, tables::COLOR_SELECT_FILL);
            parts::Text(g, Lt(u"使用する"), 120, 203, Graphics::ANCHOR_CENTER, kBlack);
            parts::DecideMarker(g, 155, 208);
        }
    }
    game::trip::Trip::SetShowMakePointTime(1);
    parts::CommandArea(g, 80, 194, 80, 30);
    if (AppData::WeeklyBonusNow(4)) {
        const bool warm = (w.frame_ / 14) % 2 == 0;
        SubForm::FillRect(
            g, 36, 223, 167, 19,
            warm ? tables::ColorOfRGB(255, 198, 65) : tables::ColorOfRGB(255, 253, 150));
        screen::GameForm::DrawYoubiInfo2(g, 58, 225, 6);
    }
}

namespace {

void DrawDish(SubForm& w, Graphics* g) {
    DrawSetDish(w, Paint(g));
}

}  // namespace

// Larger amounts go faster per point: 9 points take 27 frames, 10 take 20, 19 take 38 and 20 take
// 20. Choose and UpdateDish must use the same step, or the countdown would not spend the full
// amount.
int32_t DishStep(int32_t points) {
    return points < 10 ? 3 : points < 20 ? 2 : 1;
}

// The cursor moves through a view of five first, then the view scrolls. With 7 plates select goes
// from 0 to 4, then list to 1 and 2 (2 + 5 still fits), and list 3 wraps to the first plate. With
// 3 plates the first scroll wraps, since 1 + 3 is more than 3.
DishPair DishRight(DishPair p, int32_t count) {
    if (count < 1)
        return {0, 0};
    if (p.select < std::min(count - 1, 4))
        return {p.select + 1, p.list};
    ++p.list;
    if (p.list + std::min(count, 5) > count)
        return {0, 0};
    return p;
}

// From the first plate it wraps to the last: {4, 2} of 7 plates, {2, 0} of 3. Select runs down
// before list does, so one row can be held by different pairs; row 2 is {2, 0} or {0, 2}.
DishPair DishLeft(DishPair p, int32_t count) {
    if (count < 1)
        return {0, 0};
    if (p.select > 0)
        return {p.select - 1, p.list};
    if (--p.list < 0)
        return {std::min(count - 1, 4), std::max(count - 5, 0)};
    return p;
}

// An id held twice gives the last match. Row 6 of 7 becomes {4, 2} and row 3 becomes {3, 0}; the
// outer max keeps select at 0 when the list is empty.
DishPair OpeningPair(int32_t remembered) {
    const auto& plates = Plates();
    int32_t at = 0;
    for (size_t i = 0; i < plates.size(); ++i)
        if (plates[i] && plates[i]->id_ == remembered)
            at = int32_t(i);
    const int32_t count = int32_t(plates.size());
    const int32_t select = std::min(at, std::max(std::min(count - 1, 4), 0));
    return {select, at - select};
}

// A plate id without a case here shows a blank description line.
std::u16string_view DishDescription(int32_t id) {
    switch (id) {
        case 3:
            return u"一般的なケーキ皿";
        case 19:
            return u"わびさびを感じる巨匠の逸品";
        case 90:
            return u"ポップで明るいカラフルな皿";
        case 12:
            return u"大きいお菓子を載せる立派な皿";
        case 15:
            return u"冷たいお菓子に合うガラス皿";
        case 74:
            return u"高級感のあるエレガントな皿";
        case 91:
            return u"金箔が張られた和風な漆塗りの皿";
        case 55:
            return u"優勝記念にもらった金ピカな皿";
        case 77:
            return u"お菓子が際立つｽﾀｲﾘｯｼｭな黒い皿";
        case 89:
            return u"銀河のように広い味わいを演出";
        default:
            return u"";
    }
}

// Tabs split the text into parts, and the first one fills the layout. A null or empty text skips
// the split, and an empty string is laid out when there is no first part.
Ref<SubForm> MakeSetDishWindow(const String& text) {
    auto w = core::New<SubForm>(W::TYPE_SET_DISH);
    w->Recipe();
    w->select_ = 0;
    static const String tab(u"\t");
    if (!String::IsNullOrEmpty(text))
        w->textAry_ = tovel::vanta::util::StringUtil::Split(text, tab);
    w->textIdx_ = 0;
    w->textLay_ = SubForm::CreateTextLayout(172, 60, 3000, tables::ColorOfRGB(7, 7, 7), 4,
                                            w->textAry_.size() > 0 ? w->textAry_[0] : String());
    return w;
}

// UpdateDish and DrawDish rely on the position and the cleared countdown that SetupDish leaves, so
// the three belong together.
void RegisterDishKind(windows::KindRegistry& r) {
    r.Setup(W::OWNER_RECIPE, &SetupDish, {W::TYPE_SET_DISH});
    r.Update(7, &UpdateDish, {W::TYPE_SET_DISH});
    r.Draw(6, &DrawDish, {W::TYPE_SET_DISH});
}

}  // namespace game::windows::recipe
