#pragma once
// The friend customers as the game state sets them up: a person of the
// shop's pool, a friend's downloaded record and the shop blob read from it.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::state {

struct WorldState;

// One person of the shop's pool, as the friend set-up reads and writes it:
// the customer (Human) or its appearance record (Character), which takes
// the subset of these fields it has and ignores the others.
class FriendPerson {
  public:
    enum class Field : uint8_t {
        friendId_,
        exist_,
        comeAmountLimit_,
        comeAmountCount_,
        money_lv_,
        satisfaction_,
        male_,
        head_,
        bodyUpper_,
        bodyLower_,
        defaultMoney_,
        speed_,
        // The liked sweet's fields (likeSweets_).
        likeTex_,
        likeSweet_,
        likeFinalAppearance_,
        likeFinalTaste_,
        likeFinalFlavor_,
    };
    virtual ~FriendPerson() = default;
    virtual int32_t Get(Field f) const = 0;
    virtual void Set(Field f, int32_t value) = 0;
    virtual void SetName(const core::String& name) = 0;
    // Human::InitEraseFriend: off the floor, counts and money level 0,
    // friend id -1, satisfaction 0, script and effects cleared.
    virtual void InitEraseFriend() = 0;
};

// One friend's record of the shared game-data service (GameDataRecord):
// everything in it comes from another player.
class FriendRecord : public core::Object {
  public:
    virtual int32_t GetFriendId() const = 0;
    // A field as text, or null when absent.
    virtual core::String GetString(std::string_view name) const = 0;
    // A field's bytes, or null when absent.
    virtual core::ByteArray GetData(std::string_view name) const = 0;
};

// A friend's shop blob ("d1") as read and checked: avatar parts and
// interior values outside their ranges read as -1, the showcase sweet as
// an object of the sweets' folder with the two values the person takes.
struct FriendSweet {
    core::Ref<core::Object> sweet;  // a sweets::Sweets
    int32_t tex_ = 0, sweet_ = 0;   // its texture and sweetness
};
struct FriendShopBlob {
    int32_t head = -1, upper = -1, lower = -1;
    int32_t dendouPoint = 0;
    FriendSweet sweet;
    std::array<int32_t, 8> interior{};
};

}  // namespace game::state
