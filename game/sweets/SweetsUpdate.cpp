// The sweet's updates and its parameter rules.

#include <algorithm>

#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/WorldState.h"
#include "game/sweets/ProductionBonus.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

namespace {

// When the newest piece has one of these ids, Update skips the combo search and the evolution
// check that follows it.
bool ExcludedFromCombos(int32_t id) {
    return id == 31 || id == 32 || id == 33 || id == 76;
}

}  // namespace

// A landed syrup colours the first piece below it that can take it. The
// animated pass also lets absent pieces and the back layers through.
void Sweets::PassSauceDown(int32_t i, bool animated) {
    // The search runs from the piece just under the syrup towards index 0. A dish takes the colour
    // without further tests, so the search cannot pass one.
    Material& syrup = haveMaterial_[i];
    for (int32_t j = i - 1; j >= 0; j--) {
        Material& p = haveMaterial_[j];
        if (p.genre_ != Material::GENRE_DISH) {
            if (CheckBigCircleDeco(p.id_))
                continue;
            if (animated && (!p.exist_ || p.imgDepth_ == Material::DEPTH_BACK ||
                             p.imgDepth_ == Material::DEPTH_1ST_FRONT))
                continue;
        }
        p.sauce_ = syrup.sauce_;
        break;
    }
    // The syrup is used up even when the loop found no piece to colour.
    syrup.exist_ = false;
}

// Runs one frame: collapse handling, then the pieces from the bottom up, then the combo check,
// then the totals. The totals come last so that they are summed from the pieces as this frame's
// moves and combos left them.
void Sweets::Update(data::effect::SweetContext& ctx) {
    state::MakingState& m = ctx.Making();
    if (ctx.Debug() && ctx.World().enableSweetsUpdate_)
        return;
    m.sweetsComboCantSelect_ = !NowComboNothing();

    // The countdown moves only while the stack is too high. On the first such frame huttobiflag_
    // scatters the pieces and sets the full OVER_HEIGHT_FRAME after the decrement; clearing the
    // flag keeps later frames from throwing them again. The sweet is reset when the count reaches
    // 1.
    if (CheckOverHeight(ctx)) {
        OverHeight_ -= 1;
        if (huttobiflag_) {
            Material::huttobiNow_() = true;
            for (Material& p : haveMaterial_) {
                p.vx_ = float(ctx.Random(3) + 1);
                p.vy_ = float(ctx.Random(2) - 3);
                p.defVx_ = p.vx_;
                p.dir_ = ctx.Random(2);
            }
            OverHeight_ = OVER_HEIGHT_FRAME;
            huttobiflag_ = false;
        }
    }
    if (OverHeight_ == 1) {
        OverHeight_ = 0;
        ResetSweets(ctx);
    }

    for (int32_t i = 0; i < haveMaterial_.Size(); i++) {
        Material& p = haveMaterial_[i];
        if (p.type_ == Material::TYPE_LIQUID && p.emitEffect_)
            PassSauceDown(i, true);
        // havePara_ lets a piece add its values once. These four sums are running totals, so
        // without clearing the flag they would grow on every frame. RoundNum's result is a
        // correction added to the cost, not the rounded cost itself.
        if (p.havePara_) {
            appearance_ += p.appearance_;
            taste_ += p.taste_;
            flavor_ += p.flavor_;
            foodCost_ += p.foodCost_ + state::AppData::RoundNum(p.foodCost_);
            p.havePara_ = false;
        }
        p.Update(ctx);
    }

    AdjustSweetsGround();

    // Combos need at least two pieces and are looked up for the last one, once its effect has been
    // emitted.
    if (haveMaterial_.Size() >= 2 && haveMaterial_.LastElement().emitEffect_) {
        const Material& top = haveMaterial_.LastElement();
        if (!ExcludedFromCombos(top.id_)) {
            GetNowComboKind(true, false, top);
            comboKindAliased_ = true;
            // The final wait grows by 30 for each filled combo slot, so three combos add 90.
            // Clearing the shared flag makes the extension happen once per request.
            if (dendouEndFrameExtend_()) {
                for (int32_t k : nowComboAll_)
                    if (k != -1)
                        m.forceEndWait_ += 30;
                dendouEndFrameExtend_() = false;
            }
            CheckEvolve(ctx);
        }
    }

    CalcStatus();
    CheckWayou();
    ChangeNehuda(ctx);
    CulcCalory(false);
    ActEffect();
    CulcColor();
    CulcTex(false);
    CulcTemperature(false);
    CulcSweet(false);
    CulcFruit();
    CulcChocolate();
    CulcCream();

    // Walking backwards means an erase shifts only labels already handled. Higher ids stay longer:
    // id 0 goes once its frame passes 50, id 2 once it passes 110.
    for (int32_t i = int32_t(comboPop_.size()) - 1; i >= 0; i--) {
        data::effect::ComboPopup& label = comboPop_[size_t(i)];
        label.Update(ctx);
        if (label.frame_ > label.id_ * 30 + 50)
            comboPop_.erase(comboPop_.begin() + i);
    }
}

// Rebuilds the same totals as Update but leaves out the collapse, the combo search and the popups.
// With firstBoot set, the production skills are kept out of calories, temperature, sweetness and
// texture.
void Sweets::UpdateWithoutEffect(bool firstBoot, data::effect::SweetContext& ctx) {
    for (int32_t i = 0; i < haveMaterial_.Size(); i++) {
        Material& p = haveMaterial_[i];
        if (p.type_ == Material::TYPE_LIQUID && p.emitEffect_)
            PassSauceDown(i, false);
        p.UpdateWithoutEffect(ctx);
    }
    AdjustSweetsGround();
    CalcStatus();
    CheckWayou();
    ChangeNehuda(ctx);
    CulcCalory(firstBoot);
    ActEffect();
    CulcColor();
    CulcTemperature(firstBoot);
    CulcSweet(firstBoot);
    CulcTex(firstBoot);
    CulcFruit();
    CulcChocolate();
    CulcCream();
}

// The first piece counts as it is. Each later one gets the skill and is held to at least 10, so 30
// calories with a skill of -25 count as 10, not 5. On first boot neither the skill nor the floor
// applies.
void Sweets::CulcCalory(bool firstBoot) {
    const int32_t skill = firstBoot ? 0 : GetProductionSkillAffect(4);
    int32_t sum = 0;
    for (int32_t i = 0; i < haveMaterial_.Size(); i++) {
        const int32_t c = haveMaterial_[i].calory_;
        sum += i == 0 || firstBoot ? c : std::max(c + skill, 10);
    }
    calory_ = sum;
}

// An average over the pieces above the plate, in whole degrees. The skill is added once per such
// piece and so shifts the average by its full value: with 4 pieces, a sum of 30 and a skill of 5,
// (30 + 15) / 3 = 15. The early return also keeps the divisor from being 0.
void Sweets::CulcTemperature(bool firstBoot) {
    const int32_t n = haveMaterial_.Size();
    if (n <= 1) {
        temperature_ = 0;
        return;
    }
    int32_t s = 0;
    for (const Material& p : haveMaterial_)
        if (p.genre_ != Material::GENRE_DISH)
            s += p.temperature_;
    if (!firstBoot)
        s += GetProductionSkillAffect(3) * (n - 1);
    // The plate is left out of the divisor, not of the count of skills.
    temperature_ = s / (n - 1);
}

// A sum, not an average, so it grows with the stack. All pieces count, but the skill is applied to
// one fewer than their number.
void Sweets::CulcSweet(bool firstBoot) {
    int32_t s = 0;
    for (const Material& p : haveMaterial_)
        s += p.sweet_;
    if (!firstBoot && haveMaterial_.Size() > 1)
        s += GetProductionSkillAffect(0) * (haveMaterial_.Size() - 1);
    sweet_ = s;
}

// Texture starts from 3 even with no pieces. Four pieces summing to 2 with a skill of 1 give 3 + 2
// + 3 = 8.
void Sweets::CulcTex(bool firstBoot) {
    int32_t s = 3;
    for (const Material& p : haveMaterial_)
        s += p.tex_;
    if (!firstBoot && haveMaterial_.Size() > 1)
        s += GetProductionSkillAffect(1) * (haveMaterial_.Size() - 1);
    tex_ = s;
}

void Sweets::CulcFruit() {
    fruit_ = 0;
    for (const Material& p : haveMaterial_)
        fruit_ += p.fruit_;
}

void Sweets::CulcChocolate() {
    chocolate_ = 0;
    for (const Material& p : haveMaterial_)
        chocolate_ += p.chocolate_;
}

void Sweets::CulcCream() {
    cream_ = 0;
    for (const Material& p : haveMaterial_)
        cream_ += p.cream_;
}

// Each sum restarts at 0, so the call can be repeated every frame. The image colour is chosen last
// because it compares the finished sums.
void Sweets::CulcColor() {
    colorR_ = colorG_ = colorB_ = colorY_ = colorP_ = colorK_ = colorW_ = 0;
    for (const Material& p : haveMaterial_) {
        colorR_ += p.colorR_;
        colorG_ += p.colorG_;
        colorB_ += p.colorB_;
        colorY_ += p.colorY_;
        colorP_ += p.colorP_;
        colorK_ += p.colorK_;
        colorW_ += p.colorW_;
    }
    CulcImageColor();
}

void Sweets::CulcImageColor() {
    // The order here must match the COLOR_ constants counting up from COLOR_R, since the winning
    // index is added to it. If all sums are 0, the result is COLOR_R.
    const int32_t sums[] = {colorR_, colorG_, colorB_, colorY_, colorP_, colorK_, colorW_};
    int32_t best = 0;
    // A tie goes to the earlier colour.
    for (int32_t c = 1; c < 7; c++)
        if (sums[c] > sums[best])
            best = c;
    imageColor_ = COLOR_R + best;
}

// Stacking order matters: a piece with no leaning pulls the balance 10 back towards the middle at
// that point. The values 60, 0, 0, 30 run 60, 50, 40, 70 and end as SUCRET_YOUGASHI; a neutral
// first piece would change nothing. The stored balance is held to -100..100.
void Sweets::CheckWayou() {
    int32_t w = 0;
    for (const Material& p : haveMaterial_) {
        if (p.wayou_ != 0)
            w += p.wayou_;
        else if (w > 0)
            w -= 10;
        else if (w < 0)
            w += 10;
    }
    if (w <= -100) {
        wayou_ = -100;
        sucret_ = SUCRET_WAGASHI;
    } else if (w >= 100) {
        wayou_ = 100;
        sucret_ = SUCRET_YOUGASHI;
    } else {
        wayou_ = w;
        // -30 to 30 is the middle kind; -31 and 31 already fall to either side.
        sucret_ = w <= -31 ? SUCRET_WAGASHI : w <= 30 ? SUCRET_DAGASHI : SUCRET_YOUGASHI;
    }
}

int32_t Sweets::GetColorAmount() const {
    const int32_t sums[] = {colorR_, colorG_, colorB_, colorY_, colorP_, colorK_, colorW_};
    return int32_t(
        std::count_if(std::begin(sums), std::end(sums), [](int32_t s) { return s > 0; }));
}

// The boosts are overwritten here on each update, so a lasting change has to go into the Mag
// fields.
void Sweets::CalcStatus() {
    appearanceBoost_ = appearanceMag_;
    tasteBoost_ = tasteMag_;
    flavorBoost_ = flavorMag_;
}

void Sweets::ActEffect() {
    for (data::effect::Effect& e : effectCombo_)
        e.Update();
}

// The limit comes from the piece above the plate if it is a main, otherwise from the one after it.
// With no such piece it is 0, and then every calorie counts as excess.
int32_t Sweets::GetCaloryLimit() const {
    const int32_t n = haveMaterial_.Size();
    if (n <= 1)
        return 0;
    if (haveMaterial_[1].genre_ == Material::GENRE_MAIN)
        return haveMaterial_[1].caloryLimit_;
    return n > 2 ? haveMaterial_[2].caloryLimit_ : 0;
}

// Needs calory_ to be up to date. Steps are 200 wide: 950 calories against a limit of 600 is 350
// over, which gives CALORY_OVER_2. Exactly at the limit is not over.
void Sweets::SetCaloryOverAmount() {
    const int32_t over = calory_ - GetCaloryLimit();
    calory_over_amount = int8_t(over >= 801   ? CALORY_OVER_5
                                : over >= 601 ? CALORY_OVER_4
                                : over >= 401 ? CALORY_OVER_3
                                : over >= 201 ? CALORY_OVER_2
                                : over >= 1   ? CALORY_OVER_1
                                              : CALORY_OVER_0);
    calory_over = calory_over_amount != 0;
}

int32_t Sweets::GetOverCaloryAmount() const {
    return std::max(calory_ - GetCaloryLimit(), 0);
}

// Looks the calories up by id instead of reading calory_, so neither the pieces' current values
// nor the skills affect the result.
int32_t Sweets::CulcLevel1Calory() const {
    int32_t sum = 0;
    for (const Material& p : haveMaterial_)
        sum += Material::GetSucretCalory(p.id_);
    return sum;
}

int32_t Sweets::GetEmittedMaterialAmount() const {
    return int32_t(std::count_if(haveMaterial_.begin(), haveMaterial_.end(),
                                 [](const Material& p) { return p.emitEffect_; }));
}

}  // namespace game::sweets
