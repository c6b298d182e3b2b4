// Finishing: the final values and their cap, the end comment, the grade
// tables' entry points, the medal counter and the challenges' reward slots.

#include "game/making/MakingForm.h"
#include "game/making/MakingGrades.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"

namespace game::making {

using core::String;
using state::AppData;
using state::MakingState;
using sweets::Sweets;

namespace {

// The last frame number a slot of either effect pool lives through: the updates free it when its
// counter reaches 41.
constexpr int32_t kEffectEnd = 40;

// Counts as off while there is no AppData or no save data, so CheckGrade can also be asked before
// a save is loaded.
bool OverLimit() {
    AppData* app = AppData::GetInstance();
    return app && app->HasSaveData() && app->GetSaveInt(state::SAVEI_FLAG_OVER_LIMIT) != 0;
}

}  // namespace

// Overwrites the three final values with base plus boost, uncapped. CheckStatusLimit has to
// follow, and calling this again afterwards undoes its cap.
void MakingForm::CulcResult() {
    Sweets& s = Sweets::GetInstance();
    s.finalAppearance_ = s.appearance_ + s.appearanceBoost_;
    s.finalTaste_ = s.taste_ + s.tasteBoost_;
    s.finalFlavor_ = s.flavor_ + s.flavorBoost_;
}

// Lowers only the final values; the base values and boosts stay as they are. With a limit of 999,
// a final of 1040 becomes 999 and one of 700 is kept. Without save data there is no limit to ask
// for, so nothing changes.
void MakingForm::CheckStatusLimit() {
    AppData* app = apdat_ ? apdat_ : AppData::GetInstance();
    if (!app || !app->HasSaveData())
        return;
    const int32_t limit = app->GetParamLimit();
    Sweets& s = Sweets::GetInstance();
    for (int32_t* v : {&s.finalAppearance_, &s.finalTaste_, &s.finalFlavor_})
        if (*v > limit)
            *v = limit;
}

// The highest value picks the group of texts, and its size picks the text: 600 and up, below 300,
// or between. Flavor must beat both others outright, so it loses ties; appearance wins a tie with
// taste. Three values of 500 give the middle appearance text.
String MakingForm::GetEndComment(const Sweets& sweets) {
    const int32_t a = sweets.finalAppearance_, t = sweets.finalTaste_, f = sweets.finalFlavor_;
    const int32_t m = a > t ? a : t;
    const char16_t* text;
    if (f > m)
        text = f >= 600  ? u"ほぅ…芳醇な香りですね!!"
               : f < 300 ? u"甘い匂いがします。"
                         : u"ふんわり優しい香り…!!";
    else if (t > a)
        text = m >= 600  ? u"これはよだれが止まりません!!早く食べたいです。"
               : m < 300 ? u"おいしそうですね。"
                         : u"とてもおいしそうですね!!";
    else
        text = m >= 600  ? u"はっ…うっとりしてしまいました。"
               : m < 300 ? u"なかなかのいい感じですね。"
                         : u"見栄えが素晴らしいですね!!";
    return String::Static(text, int32_t(std::char_traits<char16_t>::length(text)));
}

int32_t MakingForm::CheckGrade(int32_t param) {
    return grades::Parameter(param, OverLimit());
}
int32_t MakingForm::CheckSamplingPopGrade(int32_t param) {
    return grades::FirstExceeded(grades::kSamplingPop, param);
}
int32_t MakingForm::CheckMonthlyComeAmountGrade(int32_t param) {
    return grades::FirstExceeded(grades::kMonthlyComeAmount, param);
}
int32_t MakingForm::CheckMonthlySalesAmountGrade(int32_t param) {
    return grades::FirstExceeded(grades::kMonthlySalesAmount, param);
}
int32_t MakingForm::CheckMonthlySalesMoneyGrade(int32_t param) {
    return grades::FirstExceeded(grades::kMonthlySalesMoney, param);
}
int32_t MakingForm::CheckMonthlyTotlaGrade(int32_t param) {
    return grades::FirstExceeded(grades::kMonthlyTotal, param);
}

// Writing -1 to all five fields frees the slot: the update skips slots whose first field is 0 or
// less. Ids outside the pool are ignored.
void MakingForm::InitUpEffect(int32_t id) {
    MakingState& s = S();
    if (id < 0 || id >= UP_EFFECT_ALL)
        return;
    const size_t i = size_t(id);
    s.upEffect_[i] = s.upEffectFrame_[i] = s.upEffectX_[i] = s.upEffectY_[i] = s.upEffectType_[i] =
        -1;
}

void MakingForm::InitUpHanabiEffect(int32_t id) {
    MakingState& s = S();
    if (id < 0 || id >= UP_HANABI_EFFECT_ALL)
        return;
    const size_t i = size_t(id);
    s.upHanabiEffect_[i] = s.upHanabiEffectFrame_[i] = s.upHanabiEffectX_[i] =
        s.upHanabiEffectY_[i] = s.upHanabiEffectType_[i] = -1;
}

void MakingForm::UpdateUpEffectAll() {
    MakingState& s = S();
    for (int32_t i = 0; i < UP_EFFECT_ALL; ++i) {
        if (s.upEffect_[size_t(i)] <= 0)
            continue;
        int32_t& frame = s.upEffectFrame_[size_t(i)];
        frame = wrapInc(frame);
        // The slot rises one pixel at frames 18, 24, 30 and 36, four in all; it is freed at 41,
        // before the next multiple of 6.
        if (frame > 16 && frame % 6 == 0)
            s.upEffectY_[size_t(i)] -= 1;
        if (frame > kEffectEnd)
            InitUpEffect(i);
    }
}

// Ages its slots like UpdateUpEffectAll, but leaves their position alone.
void MakingForm::UpdateUpHanabiEffectAll() {
    MakingState& s = S();
    for (int32_t i = 0; i < UP_HANABI_EFFECT_ALL; ++i) {
        if (s.upHanabiEffect_[size_t(i)] <= 0)
            continue;
        int32_t& frame = s.upHanabiEffectFrame_[size_t(i)];
        frame = wrapInc(frame);
        if (frame > kEffectEnd)
            InitUpHanabiEffect(i);
    }
}

// Puts the slide back to its start, turns on the eating wait and clears what was still showing:
// the red flash, the judge's balloon and the tap effect. It changes the judge held in
// MakingObjects directly, so it also works when the shared judge pointer is null.
void MakingForm::DendouSucretFinish() {
    MakingState& s = S();
    slide_x = 0;
    slide_accel = 1;
    s.dendou_eat_wait = true;
    s.redFlash_ = false;
    // The judge's balloon hidden.
    persons::Human& judge = O().D_Chara_1;
    judge.dendouFukidashi_ = -1;
    judge.dendouFukidashiStringId_ = -1;
    judge.dendouFukidashiMaterialId_ = -1;
    drawEffect_ = false;
    s.eraseDendouSweets_ = false;
}

}  // namespace game::making
