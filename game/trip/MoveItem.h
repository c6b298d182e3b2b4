#pragma once
// The trip items (MoveItem): the master data of the 63 items trips hand out,
// a short-lived view of one item with the player's owned count and its
// level, and the tables and rules of using items on materials and clerks and
// of combining them. Lookups answer by value; those that keep their last
// answer for an id outside the table keep it in the world (trip::TripLookups).

#include <array>
#include <cstdint>

#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Graphics;
}
namespace game::sweets {
class Material;
}

namespace game::trip {

class MoveItem {
  public:
    using String = core::String;

#include "game/trip/ItemConstants.inc"
    static constexpr int32_t ID_ITEM_ALL = 63, NOTHING = -1;
    static constexpr int32_t LEVEL_MAX = 25;
    static constexpr int32_t COMP_KIND_ITEM = 0, COMP_KIND_MEDAL = 1, COMP_KIND_EVENT = 2;
    static constexpr int32_t COMP_ALL = 98, HAVE_MAX = 99;

    explicit MoveItem(int32_t id);

    void Init(int32_t id);
    void SetName();
    std::array<int32_t, 3> SetParam();
    std::array<double, 3> SetParamUpMag();
    std::array<double, 3> SetParamReduceMag();
    static void SetParamTemp(std::array<int32_t, 3>& temp, int32_t a, int32_t b, int32_t c);
    static void SetParamUpMagTemp(std::array<double, 3>& temp, double a, double b, double c);
    static void SetParamReduceMagTemp(std::array<double, 3>& temp, double a, double b, double c);
    void Update();
    void AdjustFromLevel();
    void Draw(tovel::vanta::ui::Graphics&) {}
    // Puts this item into equipment slot slotId (0..4; others are ignored).
    void EquipTargetSlot(int32_t slotId) const;
    // Nothing calls these two.
    int32_t CheckNextLevelAmount() const;
    int32_t GetNextLevelExpPercent() const;

    static String GetName(int32_t id);
    static String GetCaption(int32_t id);
    static int32_t GetWeight(int32_t id);
    static int32_t GetRare(int32_t id);
    static int32_t CulcItemLvFromHave(int32_t amount);
    static int32_t GetMedalRewardRare(int32_t medalAmount);
    static int32_t GetEventRewardRare(int32_t rewardEventId);

    // ---- use on materials and clerks, synthesis (MoveItemUse.cpp)

    // {sweet, cap, tex, cap, temperature, cap, price, cap, calories, cap} of
    // item id for a material of level lv; outside 0..62 the previous answer
    // (its calories cap scaled again by lv's factor).
    static std::array<int32_t, 10> GetUseItemEffect_Material(int32_t id, int32_t lv);
    static std::array<int32_t, 10> TItemSet(int32_t sweet, int32_t sweetLim, int32_t tex,
                                            int32_t texLim, int32_t temper, int32_t temperLim,
                                            int32_t price, int32_t priceLim, int32_t calory,
                                            int32_t caloryLim);
    static int32_t GetUseItemExp_Material(int32_t id);
    // {cooking, cap, speed, cap, stocking, cap}; outside 0..62 the previous answer.
    static std::array<int32_t, 6> GetUseItemEffect_Clerk(int32_t id);
    static std::array<int32_t, 6> TItemClerkSet(int32_t make, int32_t makeLim, int32_t speed,
                                                int32_t speedLim, int32_t charge,
                                                int32_t chargeLim);
    static bool CheckCantMakeItem(int32_t id);
    // {item, amount} three times ({-1, 0} an empty slot); outside 0..58 the
    // previous answer.
    static std::array<int32_t, 6> GetComposition(int32_t id);
    static std::array<int32_t, 6> SetR(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                                       int32_t f);
    // The products the player may combine now, -1 after the last.
    static std::array<int32_t, COMP_ALL> GetCompositionEstimateList();
    static int32_t GetCompositionEstimateListAmount();
    // Nothing calls it.
    static int32_t CheckCompItemKind(int32_t id);
    static String GetCompName(int32_t id);
    // Nothing calls it: the synthesis list would show it from product 59 on,
    // and offers only the products below.
    static int32_t GetRareComp(int32_t id);

    // The change n items make to one parameter whose accumulated boost is
    // boost, under the effect's amount and cap; it goes to the value and to
    // the boost alike.
    static int32_t GetUseItemChange(int32_t amount, int32_t cap, int32_t boost, int32_t n);
    // Nothing calls it but the item use below, which nothing calls.
    static void ApplyUseItem(int32_t amount, int32_t cap, int32_t n, int32_t& value,
                             int32_t& boost);
    // Nothing calls it; the tests do.
    // Uses n of item id on a material: its sweetness, texture, temperature,
    // price and calories with their boosts (the experience is the window's).
    static void UseItemOnMaterial(sweets::Material& material, int32_t id, int32_t n);

    // Whether product id can be made from the owned items now.
    static bool CheckCompositable(int32_t id);
    enum class Synthesis { NotMakeable, Made, AtLimit };
    struct SynthesisResult {
        Synthesis result;
        String message;  // empty when nothing was makeable
    };
    // The synthesis window's confirmation: one product added and the
    // ingredients taken, or the limit message with nothing changed.
    static SynthesisResult Synthesize(int32_t id);

    String name_;
    int32_t id_ = 0;
    int32_t amount_ = 0;
    int32_t frame_ = 0;
    int32_t DefStamina_ = 0, DefCharm_ = 0, DefKutikomi_ = 0;
    int32_t stamina_ = 0, charm_ = 0, kutikomi_ = 0;
    double staminaUpMag_ = 0, charmUpMag_ = 0, kutikomiUpMag_ = 0;
    double staminaReduceMag_ = 0, charmReduceMag_ = 0, kutikomiReduceMag_ = 0;
};

// Declared beside the items and never built.
class MoveEquip {
  public:
    MoveEquip() = default;
};

}  // namespace game::trip
