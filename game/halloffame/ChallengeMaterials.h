#pragma once
// The materials a hall-of-fame challenge offers: the judges' liked kinds
// become fifteen need counters (world::Contests den*Need_), the judge count
// plus two bases are drawn, and toppings and syrups are picked so that each
// need can be met. The pick turn (WorldState::addTurn) is never reset: it
// carries over from one challenge to the next.

#include <cstdint>

namespace game::sweets {
class Material;
}

namespace game::halloffame {

// The challenge's making lists; deco_sauce is not used. The plate list
// stays empty.
void CheckAvailableDendouSucret(int32_t main, int32_t deco_sauce);
void CulcDendouNeedParamAll();
void InitDendouNeedParam();
// One judge's liked kinds: the first four entries of need.
void CulcDendouNeedParam(const int32_t* need, int32_t count);
void SetAllNeedMaterial();

// Whether a material's picture counts as tall (above 23 pixels).
bool TallPicture(const sweets::Material& m);

}  // namespace game::halloffame
