#pragma once
// Recipes made to order for the windows' tests: final values, pieces,
// popularity, medals and the friend flag chosen, the rest as a new sweet.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "framework/core/String.h"
#include "game/sweets/Sweets.h"

namespace sweetshop::test {

class RecipeBuilder {
  public:
    using Sweets = game::sweets::Sweets;

    RecipeBuilder() : s_(core::New<Sweets>()) {}

    RecipeBuilder& Name(const char* name) {
        s_->name_ = core::String::FromUtf8(name);
        return *this;
    }
    RecipeBuilder& Finals(int32_t appearance, int32_t taste, int32_t flavor) {
        s_->finalAppearance_ = appearance;
        s_->finalTaste_ = taste;
        s_->finalFlavor_ = flavor;
        return *this;
    }
    RecipeBuilder& Bonus(int32_t appearance, int32_t taste, int32_t flavor, int32_t price = 0) {
        s_->bonusAppearance_ = appearance;
        s_->bonusTaste_ = taste;
        s_->bonusFlavor_ = flavor;
        s_->bonusSellPrice_ = price;
        return *this;
    }
    // Pieces by master id, the plate first.
    RecipeBuilder& Pieces(std::initializer_list<int32_t> ids) {
        for (int32_t id : ids)
            s_->AddMaterial(id);
        return *this;
    }
    // Children, adults, elders; men before women.
    RecipeBuilder& Pop(const std::array<int32_t, 6>& p) {
        s_->popChild_man_ = p[0];
        s_->popChild_woman_ = p[1];
        s_->popYoung_man_ = p[2];
        s_->popYoung_woman_ = p[3];
        s_->popElder_man_ = p[4];
        s_->popElder_woman_ = p[5];
        return *this;
    }
    RecipeBuilder& Medals(int32_t n) {
        s_->haveOrder_ = n;
        return *this;
    }
    RecipeBuilder& Friend(const char* name, const char* shop) {
        s_->friendSweets_ = true;
        s_->friendName_ = core::String::FromUtf8(name);
        s_->friendShopName_ = core::String::FromUtf8(shop);
        return *this;
    }
    RecipeBuilder& Price(int32_t price) {
        s_->sellPrice_ = price;
        return *this;
    }

    Sweets& Get() { return *s_; }
    operator Sweets&() { return *s_; }  // NOLINT: a builder stands for its sweet

  private:
    core::Ref<Sweets> s_;
};

}  // namespace sweetshop::test
