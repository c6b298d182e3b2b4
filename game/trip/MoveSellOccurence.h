#pragma once
// One event of a trip timeline (MoveSellOccurence): its set-up from the
// event before it, the running values with the equipment's magnifications,
// the kinds' effects, the reveal, the stored form, and the texts of the trip
// log, the places and the reward events. A timeline holds counted references,
// so a reveal seen through one list is seen through every list holding it.
// The stored form and the texts are defined here; the set-up, effects and
// reveal, which read the window class's travel part, in game/travel.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/InputStream.h"
#include "framework/core/Object.h"
#include "framework/core/OutputStream.h"
#include "framework/core/String.h"

namespace game::trip {

class MoveSellOccurence : public core::Object {
  public:
    using String = core::String;

    static constexpr int32_t KIND_PARAM_STAMINA_UP_LOW = 0, KIND_ITEM_SELLS_LOW = 26,
                             KIND_ITEM_SELLS_EXLARGE = 29, KIND_ITEM_SELLS_NO = 30,
                             KIND_COME_CUSTOMER = 32, KIND_DEPARTURE = 34, KIND_RETURN = 35,
                             KIND_RETURN_FAILED = 37, KIND_CHANGE_CUSTOMER = 38,
                             KIND_STAGE_TIME_EVENT = 68, KIND_GET_NO_ITEM_NORMAL = 69,
                             KIND_GET_NO_ITEM_RARE = 71, KIND_EVENT_TACTICS_1 = 72,
                             KIND_PASSIVE_TACTICS_1 = 90;
    static constexpr int32_t PLAN_EVENT_COME_CUSTOMER = 13, PLAN_EVENT_REST = 19,
                             PLAN_EVENT_UWASA = 20, PLAN_EVENT_SPECIAL_1 = 22;
    // The stored one- and two-byte fields' range.
    static constexpr int32_t BYTE_MAX = 127, SHORT_MAX = 32767, SHORT_MIN = -32768;

    // A blank event, as the reader fills it; no set-up runs.
    MoveSellOccurence();
    MoveSellOccurence(int32_t textId, int32_t kind, int32_t waitAmount);
    MoveSellOccurence(int32_t textId, int32_t kind, int32_t waitAmount, bool interrupt);
    MoveSellOccurence(int32_t textId, int32_t kind, int32_t waitAmount, bool interrupt,
                      int32_t buySweetsId, int32_t buySweetsAmount);
    void Init(int32_t textId, int32_t kind, int32_t waitAmount) {
        Init(textId, kind, waitAmount, false, -1, 0);
    }
    void Init(int32_t textId, int32_t kind, int32_t waitAmount, bool interrupt) {
        Init(textId, kind, waitAmount, interrupt, -1, 0);
    }
    void Init(int32_t textId, int32_t kind, int32_t waitAmount, bool interrupt, int32_t buySweetsId,
              int32_t buySweetsAmount);

    // ---- running values
    void InitStatusParam();
    void AddInitStatusParam();
    void SaveStatusParam(const MoveSellOccurence& from);
    void AddNowStamina(int32_t add);
    void AddNowCharm(int32_t add);
    void AddNowKutikomi(int32_t add);
    void SubNowStamina(int32_t sub);
    void SubNowCharm(int32_t sub);
    void SubNowKutikomi(int32_t sub);
    // Nothing calls it: the running values have no upper bound.
    void CheckParamLimit();
    void CulcRandomAll();
    // The wall-clock parts of releaseTime_ from the game state's clock parts.
    void SetReleaseClock(int64_t now);
    // Raised by the kinds' effects: the event's and the trip's running boost.
    void AddDropBoost(int32_t add);
    void AddTitleBoost(int32_t add);

    // ---- the kinds' effects, the customer choice, the plan tables
    void DoAffect();
    int32_t GetCustomerFromPlan(int32_t placeId);
    static int32_t GetPlanOccurEvent(int32_t planId);
    // (text id, kind) of a plan event; (-1, -1) without a row.
    static std::array<int32_t, 2> GetPlanEventResult(int32_t eventId);

    // ---- the reveal
    void Update() { CheckReleaseTime(); }
    // Reveals the event when now has reached its release time; true if it did.
    bool CheckReleaseTime();
    void DoAffectReleaseTime();

    // ---- classification
    static int32_t GetLogIconIdFromKind(int32_t kind);
    static bool CheckIdTreeWarikomi(int32_t checkId);
    static bool CheckYobikomiEvent(int32_t kind);
    // Nothing calls it.
    static bool CheckEquipEvent(int32_t kind);

    // ---- the stored form (one event of a timeline blob)
    void Serialize(java::io::OutputStream& os, int32_t at, int64_t firstReleaseTime,
                   bool saveOption) const;
    void Serialize(java::io::OutputStream& os, int32_t at, int64_t firstReleaseTime) const {
        Serialize(os, at, firstReleaseTime, false);
    }
    // Fills the event over the running values it starts from (the event
    // before it, or the trip's starting values for event 0).
    void Deserialize(java::io::InputStream& is, int32_t at, int64_t firstReleaseTime);

#include "game/trip/OccurenceConstants.inc"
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
    // The word of mouth each stage level 1..5 needs at a place (place 0's
    // outside 0..10).
    static const std::array<int32_t, 5>& GetStageNeed(int32_t placeId);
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
    int32_t placeID_ = 0;  // a signed byte in the record
    // The customer list the last choice used (a place list of the trip
    // tables); not stored.
    std::span<const int32_t> comeList;

    // The equipment item that keeps charm and word of mouth from falling.
    static constexpr int32_t ID_ITEM_KEEP_PARAM = 36;

  private:
    void DoTitleAffect();
    void DoPlaceTimeAffect();
    // The reward in its colour, then the table's tail.
    String TreasureText(const String& tail) const;
};

using Timeline = std::vector<core::Ref<MoveSellOccurence>>;

// A whole timeline's blob: the count, then the events in order; the writer
// decides which events carry their boosts. A count the bytes left cannot hold
// and a blob that ends early fail, and the list is left as it was.
void WriteTimeline(java::io::OutputStream& os, const Timeline& list);
void ReadTimeline(java::io::InputStream& is, Timeline& list);

}  // namespace game::trip
