#pragma once
// One event of a trip timeline (MoveSellOccurence): its fields, the reward
// and stage lookups its texts read, and the texts of the trip log, the
// places and the reward events. What the events do (building a timeline,
// revealing it, storing it) belongs to the trip simulation.

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::travel {

class MoveSellOccurence : public core::Object {
  public:
    using String = core::String;

#include "game/travel/OccurenceConstants.inc"
    static constexpr int32_t PLACE_ALL = 11;
    static constexpr int32_t KIND_GET_ITEM_NORMAL = 36, KIND_GET_ITEM_UNCOMMON = 39,
                             KIND_GET_ITEM_RARE = 40;
    static constexpr int32_t TRESURE_GENRE_ITEM = 0, TRESURE_GENRE_EVENT = 1,
                             TRESURE_GENRE_MEDAL = 2;
    static constexpr int32_t EVENT_MAKE_POINT_UP_1 = 0, EVENT_MAKE_POINT_UP_2 = 1,
                             EVENT_MAKE_POINT_UP_3 = 2, EVENT_SHELF_APPEARANCE_UP_10 = 3,
                             EVENT_SHELF_APPEARANCE_UP_50 = 4, EVENT_SHELF_APPEARANCE_UP_200 = 5,
                             EVENT_SHELF_APPEARANCE_UP_500 = 6, EVENT_SHELF_TASTE_UP_10 = 7,
                             EVENT_SHELF_TASTE_UP_50 = 8, EVENT_SHELF_TASTE_UP_200 = 9,
                             EVENT_SHELF_TASTE_UP_500 = 10, EVENT_SHELF_FLAVOR_UP_10 = 11,
                             EVENT_SHELF_FLAVOR_UP_50 = 12, EVENT_SHELF_FLAVOR_UP_200 = 13,
                             EVENT_SHELF_FLAVOR_UP_500 = 14, EVENT_SHELF_PRICE_UP_10 = 15,
                             EVENT_SHELF_PRICE_UP_50 = 16, EVENT_SHELF_PRICE_UP_200 = 17,
                             EVENT_SHELF_PRICE_UP_500 = 18, EVENT_RARE_MOCHI_1 = 19,
                             EVENT_RARE_MOCHI_2 = 20, EVENT_RARE_MOCHI_3 = 21,
                             EVENT_ALL_AMOUNT = 22;

    // The log line of this event for textId; first is the first event of
    // its timeline (the trip sweets' names), null for none.
    String GetTextFromTextId(int32_t textId, const MoveSellOccurence* first) const;
    static String GetEventName(int32_t id);
    static String GetPlaceName(int32_t placeId);
    static String GetPlaceCaption(int32_t placeId);

    // The stage level 1..5 that word of mouth reaches at a place (1 outside 0..10).
    static int32_t GetStageLv(int32_t tempKutikomi, int32_t placeId);
    // The reward event, or the satisfaction medals, of a customer's treasure
    // of kind 36, 39 or 40; -1 for none.
    static int32_t CheckRewardTresureEvent(int32_t rareKind, int32_t customerId);
    static int32_t CheckRewardMedalEvent(int32_t rareKind, int32_t customerId);

    int64_t releaseTime_ = 0;
    int64_t releaseTimeHour_ = 0, releaseTimeMinute_ = 0, releaseTimeSecond_ = 0,
            releaseTimeMonth_ = 0, releaseTimeDay_ = 0;
    bool interrupt_ = false;
    int32_t comeCustomerId_ = 0;
    int32_t comeCustomerType_ = 0;
    int32_t sellTime_ = 0;
    int32_t haveTresureLimit_ = 0;
    int32_t nowHaveAmount_ = 0;
    int32_t likeSweetsPoint_ = 0;
    int32_t boostItemDrop_ = 0;
    int32_t boostTitleCustomer_ = 0;
    int32_t rewardMedal_ = -1;
    int32_t rewardItem_ = -1;
    int32_t rewardEvent_ = -1;
    int32_t stageLv_ = 1;
    int32_t kind_ = 0;
    int32_t textId_ = 0;
    bool acted_ = false;
    int32_t random_small = 0, random_middle = 0, random_large = 0, random_exlarge = 0;
    int32_t nowCharm_ = 0, nowKutikomi_ = 0, nowStamina_ = 0;
    int32_t nowMoney_ = 0;
    int32_t nowSalesLv_ = 0;
    int32_t buySweetId_ = -1;
    int32_t buySweetsAmount_ = 0;
    int32_t sucretSellPrice_1 = 0, sucretSellPrice_2 = 0, sucretSellPrice_3 = 0;
    int32_t sucretMainMaterial_1 = 0, sucretMainMaterial_2 = 0, sucretMainMaterial_3 = 0;
    String sucretName_1{u""}, sucretName_2{u""}, sucretName_3{u""};
    int8_t placeID_ = 0;
    std::array<int32_t, 10> comeList{};

  private:
    // The reward in its colour, then the table's tail.
    String TreasureText(const String& tail) const;
};

}  // namespace game::travel
