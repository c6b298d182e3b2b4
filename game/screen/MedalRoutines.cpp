/*
 * Warns about a nearly full medal count, advances the burst particles and answers whether a
 * business plan is running. The two update functions differ only in the stepping rule they hand to
 * StepBursts, which shares the list in ShopObjects and the clean-up. Talks and pushes go through
 * the current GameForm, and do not happen when there is none.
 */
#include "game/screen/MedalRoutines.h"

#include <algorithm>

#include "game/data/ShopObjects.h"
#include "game/making/RecipeBox.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/sweets/WorldSweets.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

constexpr char16_t kNearLimit[] =
    u"あ、お店の満足ﾒﾀﾞﾙがかなり貯まっていて限界が近いですよ。<br>"
    u"一度使ってからにしても良いかもしれません。";

// The last frame on which a medal is drawn (Effect::DrawShop).
constexpr int32_t kMedalLastDrawnFrame = 124;

GameForm* Screen() {
    state::AppData* app = state::AppData::GetInstance();
    return app ? dynamic_cast<GameForm*>(app->frmGame_.get()) : nullptr;
}

// Removal comes after the step, so it judges the new frame number: a medal at 124 stays and one at
// 125 goes. Entries with another id are kept whatever their age.
template <class Step>
void StepBursts(Step step) {
    auto& list = data::ShopObjects::Get().effectBurstMedal_;
    step(list);
    // Nothing draws a medal past its life; keeping it would grow the list and
    // the tick's work for ever.
    list.EraseWhere([&list](size_t i) {
        return list.id_(i) == data::effect::Effect::ID_MEDAL &&
               list.frame_(i) > kMedalLastDrawnFrame;
    });
}

}  // namespace

void WarnNearLimitMedal() {
    // 799 medals pass in silence; 800 brings the talk.
    if (state::AppData::GetInstance()->GetMedal() <= 799)
        return;
    if (GameForm* screen = Screen())
        screen->Talk(core::String(kNearLimit));
}

void UpdateBurstMedal() {
    StepBursts([](data::effect::EffectList& list) { list.UpdateShop(); });
}

void UpdateBurstMedalSubform() {
    StepBursts([](data::effect::EffectList& list) { list.UpdateSubform(); });
}

bool ActSuddenEvent(int32_t id) {
    // Ids other than 3 do nothing and report success; false means that no window could be pushed.
    if (id != 3)
        return true;
    GameForm* screen = Screen();
    if (!screen)
        return false;
    const int32_t have = making::GetHaveRecipeAmount();
    const auto& recipes = sweets::WorldSweets::Get().allRecipe_;
    const int32_t index = state::AppData::Random(have);
    auto sweet = core::New<sweets::Sweets>();
    if (index >= 0 && size_t(index) < recipes.size() && recipes[size_t(index)])
        recipes[size_t(index)]->CopySweets(*sweet);
    // Nothing to show is a refused push, not a crash.
    if (!screen->dialog_)
        return false;
    return screen->Push(screen->dialog_);
}

// A plan counts as running when its value is above INVEST_USED; an empty list gives false.
bool CheckInvestDoing() {
    const auto& plans = state::WorldState::Get().investAvailable_;
    return std::any_of(plans.begin(), plans.end(),
                       [](int32_t v) { return v > state::WorldState::INVEST_USED; });
}

}  // namespace game::screen
