#pragma once
// The trip customers (MoveSalesCustomer): the master data of the 96 kinds of
// people who buy on a trip, and the short-lived record a trip builds for one
// of them. The static lookups answer by value; those that keep their last
// answer for an id outside the table keep it in the world (TripLookups), so
// a fresh world starts them over.

#include <array>
#include <cstdint>
#include <span>

#include "framework/core/String.h"

namespace game::trip {

// The liked-sweet profile: the fields of a sweet that carry meaning for a
// trip customer, with a newly built sweet's values elsewhere (so building a
// customer allocates nothing).
struct MoveLikeSweets {
    int32_t finalAppearance_ = 0, finalTaste_ = 0, finalFlavor_ = 0;
    int32_t sweet_ = 0, tex_ = 3;
    int32_t chocolate_ = 0, fruit_ = 0, temperature_ = 0;
    int32_t sucretKind_ = 0;
    bool operator==(const MoveLikeSweets&) const = default;
};

class MoveSalesCustomer {
  public:
    using String = core::String;

#include "game/trip/CustomerConstants.inc"
    static constexpr int32_t ID_MOVE_CHARACTER_ALL = 97;
    static constexpr int32_t TYPE_NORMAL = 0, TYPE_ALL = 18;
    static constexpr int32_t ITEM_RARE_1 = 0, ITEM_RARE_2 = 1, ITEM_RARE_3 = 2;
    static constexpr int32_t PLACES = 11, LEVELS = 5;

    explicit MoveSalesCustomer(int32_t id);

    void Init(int32_t id);
    void InitType();
    // {slot, item id} of the item this customer leaves, {-1, -1} for none.
    std::array<int32_t, 2> GetNowDropItem(int32_t adjust);

    static String GetName(int32_t id);
    static String GetCaption(int32_t id);
    static int32_t GetMoney(int32_t id);
    static int32_t GetCharaLikeType(int32_t id);
    // Outside 1..96 the previous answer.
    static MoveLikeSweets GetLikeSweets(int32_t id);
    static MoveLikeSweets GetS(int32_t app, int32_t tas, int32_t fla, int32_t swe, int32_t tex,
                               int32_t cho, int32_t fru, int32_t tem);
    static int32_t GetBuyLimit(int32_t id, int32_t boost);
    static int32_t GetBuyMinAmount(int32_t id, int32_t boost);
    static int32_t GetUpKutikomi(int32_t id);
    static int32_t GetUpCharm(int32_t id);
    static int32_t GetBuyDamage(int32_t id);
    // {-1, -1, -1} outside 1..96.
    static std::array<int32_t, 3> GetHaveItem(int32_t id);
    static std::array<int32_t, 3> TempItem(int32_t a, int32_t b, int32_t c);
    static String GetTypeName(int32_t type);

    // The customers who can come at a place's stage level 1..5, in list
    // order (empty outside the table).
    static std::span<const int32_t> GetPlaceList(int32_t placeId, int32_t level);
    static std::array<int32_t, ID_MOVE_CHARACTER_ALL> GetPlaceCustomerAll(int32_t placeId);
    static std::array<bool, LEVELS> GetAppearKutikomiLevel(int32_t placeId, int32_t charaId);

    int32_t id_ = 0;
    String name_;
    int32_t money_ = 0;
    MoveLikeSweets likeSweets_;
    std::array<int32_t, 3> haveItem{};
    int32_t type_ = 0;
    int32_t buyLimit_ = 0;
    int32_t buyMinAmount_ = 0;
};

}  // namespace game::trip
