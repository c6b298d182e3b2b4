#pragma once
// What the sweet asks of the screens above it: the making screen's tasting
// grade, the recipe book's selected recipe and the naming words. Each
// defaults to the game's rule where it is plain data, to nothing where its
// owner has not been built; owners install theirs, tests install doubles.
// The trend models are the game's own rule (TrendModel).

#include <cstdint>
#include <functional>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::data {

class Sweets;

struct SweetsHooks {
    using String = core::String;
    using Graphics = tovel::vanta::ui::Graphics;

    // MakingForm::CheckSamplingPopGrade: the grade of a popularity sum.
    std::function<int32_t(int32_t popSum)> samplingPopGrade;
    // GameForm::GetSelectRecipe (SubForm::nowSelectRecipeNo_); null for none.
    std::function<Sweets*()> selectedRecipe;
    // The naming talk text of a material id: its prefix or its suffix (the talk
    // texts NAMING_A_ / NAMING_B_MATERIAL_ + master::kNamingMaterial[id]). Until
    // the talk texts are installed (data::TalkString::InstallNamingWords): the empty text.
    std::function<String(int32_t id, bool prefix)> namingWord;

    static SweetsHooks& Get();
    static void Reset();
    // The game's own rules behind the data hooks.
    static int32_t SamplingPopGrade(int32_t popSum);
    // The trend model of month 1..12 (GameForm::SetTrendSucret's).
    static void TrendModel(int32_t month, Sweets& target);
};

}  // namespace game::data
