#pragma once
// The world's persons: the customer pool (85, place = id) and the 20 clerks,
// kept by the game record's lists (save::HeldWorld) so a load reads them in
// place, plus the roster and hiring-list rules, the clerk counts, the
// education courses and new customers.

#include <array>
#include <cstdint>
#include <functional>

#include "game/floor/Human.h"

namespace game::floor {

inline constexpr int32_t kPoolSize = 85, kClerkCount = 20;

// What the roster asks of the shop screen: pushing a talk window
// (SubForm::MakeTalkForm with its speaker). Default: nothing opens.
struct RosterLinks {
    std::function<void(int32_t speaker, const core::String& text)> talk;
    static RosterLinks& Get();
    static void Reset() { Get() = RosterLinks{}; }
};

// The pool's person at a place and the clerk at a list index; null when out
// of range or when the lists hold another kind of record.
Human* PoolPerson(int32_t place);
Human* ClerkAt(int32_t index);

// Makes the game record's pools out of Human: each factory call gives the
// next place its id (pool place i: id i; clerk i: id 1 + i) and binds the
// master row when the master table is built, so a load's id check holds.
void InstallPersonKinds();

void CreateAllCharaData();
void CreateAllClerkData();
void AddClerk(int32_t id, int32_t role);

Human* SeekClerkFromId(int32_t id);
bool AlreadySameCreak(int32_t id);
void EmployeeClerk(int32_t no, int32_t id);
void CheckAvailableClerk(int32_t id);
void RemoveClerk(int32_t index);
// index is a hiring-list index (clerk id - 1).
void SetClerkAvailable(int32_t index);
bool CheckAddClerkOK();
void CheckDoubleClerk();
void CulcAndSetExistRegiClerk();
bool GetExistRegiClerk();
void PrepareClerkSort();

int32_t GetAvailableClerkNum();
int32_t GetEmployeeClerkAmount();
int32_t GetNowEmployeeAmount();
int32_t GetNowDiscoverClerk();

// The world's shared result array, refilled for a course 0..8 only.
const std::array<int32_t, 3>& GetEducateParam(int32_t course);
int32_t GetEducateDifficault(int32_t course);

void SetNewCustomer(int32_t id);
void CheckAndDestroyMissFriendAll();

// Once per tick: the merchant's friend-sweets offer, on the 50th tick after
// the shop sign is owned, once per game.
void ShopAddFriendUse();
// At each new hour: the merchant's higher-education offer after 50
// educations, then the skill-boost offer once the eighteenth contest opens.
void AddShopHighEducate();
void AddShopSuperBoostSkill();

}  // namespace game::floor
