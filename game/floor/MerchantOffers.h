#pragma once
// The merchant's offers the shop screen's clock brings: each a talk on the
// shop screen and wares in the merchant's stock, once per game.

namespace game::floor {

// Once per tick: the merchant's friend-sweets offer, on the 50th tick after
// the shop sign is owned, once per game.
void ShopAddFriendUse();
// At each new hour: the merchant's higher-education offer after 50
// educations, then the skill-boost offer once the eighteenth contest opens.
void AddShopHighEducate();
void AddShopSuperBoostSkill();

}  // namespace game::floor
