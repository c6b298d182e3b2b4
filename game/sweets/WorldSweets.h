#pragma once
// The world state's fields typed by the sweet and its pieces: the recipes,
// the trend, contest, trip and friends' sweets, the scratch sweets and the
// making screen's working lists of pieces. They live in the world's part of
// this folder (WorldState::Part), so a new world (a load, a test) starts
// with fresh sweets. Sweets are held by reference, as the windows keep the
// one they show and the game record reads into the existing objects.

#include <array>
#include <span>
#include <vector>

#include "framework/core/Object.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

struct WorldSweets {
    using SweetRef = core::Ref<Sweets>;
    using PieceList = std::vector<core::Ref<Material>>;
    static constexpr int32_t FRIENDS = 10;

    // Recipes (at most WorldState::RECIPE_ALL) and the sweet being placed.
    std::vector<SweetRef> allRecipe_;
    SweetRef trendSweets_ = core::New<Sweets>();
    SweetRef tempSetSweet_ = core::New<Sweets>();
    core::Ref<Material> temp_material_make = core::New<Material>();
    // The making screen's pieces on offer, by kind, and the same for a turn.
    PieceList materialList_, availDish_, availMain_, availDeco_, availSauce_;
    PieceList availDishTurn_, availMainTurn_, availDecoTurn_, availSauceTurn_;

    // Contests and rewards.
    SweetRef contestSweets_ = core::New<Sweets>();
    SweetRef concour_sweets = core::New<Sweets>();
    SweetRef tempSweets2 = core::New<Sweets>();
    SweetRef rewSweets = core::New<Sweets>();

    // The three sweets taken on a trip (moveSaleSweets_1 .. _3).
    std::array<SweetRef, 3> moveSaleSweets_{core::New<Sweets>(), core::New<Sweets>(),
                                            core::New<Sweets>()};
    // The friends' showcase sweets (friendSweets_1 .. _10) and the player's.
    std::array<SweetRef, FRIENDS> friendSweets_ = NewSweets<FRIENDS>();
    SweetRef myselfSweets = core::New<Sweets>();

    // The current world's.
    static WorldSweets& Get() { return state::WorldState::Get().Part<WorldSweets>(); }

    // These fields with their group and whether the game record keeps them.
    static std::span<const state::WorldField> Fields();

  private:
    template <size_t N>
    static std::array<SweetRef, N> NewSweets() {
        std::array<SweetRef, N> a;
        for (auto& s : a)
            s = core::New<Sweets>();
        return a;
    }
};

}  // namespace game::sweets
