#pragma once
// What the current production area adds to a sweet being made: its skills'
// bonus of each kind by the area's level, and its quality as a factor. Read
// from the game record and the world; nothing before a game is loaded.

#include <cstdint>

namespace game::sweets {

// Kind 0 sweetness, 1 texture, 2 price, 3 temperature, 4 calories (the making
// screen's AFFECT_KIND_*); 0 for another kind or an area outside the table.
int32_t GetProductionSkillAffect(int32_t affect_kind);
// The factor for parameter 0 appearance, 1 taste, 2 flavour, and the boost; 1
// before any game is loaded.
double GetNowProductionFactor(int32_t param);
double GetNowProductionBoost();

}  // namespace game::sweets
