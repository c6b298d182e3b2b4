#pragma once
// What the sweet asks of the screens above it: the making screen's tasting
// grade, the recipe book's monthly trend models and selected recipe, the
// world's current trend sweet, the naming words and the rename panel. Each defaults to the game's
// rule where it is plain data, to nothing where its owner has not been built; owners install
// theirs, tests install doubles.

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
    // GameForm::SetTrendSucret (month, target): the trend model of month 1..12.
    std::function<void(int32_t month, Sweets& target)> setTrendSucret;
    // The world's trend sweet of this month (trendSweets_); null for none.
    std::function<const Sweets*()> trendSweets;
    // GameForm::GetSelectRecipe (SubForm::nowSelectRecipeNo_); null for none.
    std::function<Sweets*()> selectedRecipe;
    // The naming talk text of a material id: its prefix or its suffix (the talk
    // texts NAMING_A_ / NAMING_B_MATERIAL_ + master::kNamingMaterial[id]). Until
    // the talk texts are installed (data::TalkString::InstallNamingWords): the empty text.
    std::function<String(int32_t id, bool prefix)> namingWord;
    // A non-blocking text-entry panel; done gets the text, or null when cancelled.
    std::function<void(const String& label, const String& text, int32_t maxLength,
                       std::function<void(const String&)> done)>
        openTextPanel;

    static SweetsHooks& Get();
    static void Reset();
    // The game's own rules behind the data hooks.
    static int32_t SamplingPopGrade(int32_t popSum);
    static void TrendModel(int32_t month, Sweets& target);
};

}  // namespace game::data
