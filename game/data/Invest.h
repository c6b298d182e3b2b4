#pragma once
// A business plan: something the player pays for once to widen the shop's
// clientele (a new regular customer, a clerk to hire, the special guest, or
// popularity). The master table of plans 4..51 lives in code; ids outside
// it answer neutrally ("null", 100000, the empty text, -1).

#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::data {

class Invest : public core::Object {
  public:
    static constexpr int32_t INVEST_ID_NOTHING = 0;
    static constexpr int32_t INVEST_ID_4 = 4, INVEST_ID_5 = 5;
    static constexpr int32_t INVEST_NEW_MAN_4 = 6;
    static constexpr int32_t INVEST_NEW_MAN_5 = 7;
    static constexpr int32_t INVEST_NEW_MAN_6 = 8;
    static constexpr int32_t INVEST_NEW_MAN_7 = 9;
    static constexpr int32_t INVEST_NEW_MAN_8 = 10;
    static constexpr int32_t INVEST_NEW_MAN_9 = 11;
    static constexpr int32_t INVEST_NEW_MAN_10 = 12;
    static constexpr int32_t INVEST_NEW_MAN_11 = 13;
    static constexpr int32_t INVEST_NEW_MAN_12 = 14;
    static constexpr int32_t INVEST_NEW_MAN_13 = 15;
    static constexpr int32_t INVEST_NEW_MAN_14 = 16;
    static constexpr int32_t INVEST_NEW_MAN_15 = 17;
    static constexpr int32_t INVEST_NEW_MAN_16 = 18;
    static constexpr int32_t INVEST_NEW_MAN_17 = 19;
    static constexpr int32_t INVEST_NEW_MAN_18 = 20;
    static constexpr int32_t INVEST_NEW_MAN_19 = 21;
    static constexpr int32_t INVEST_NEW_MAN_20 = 22;
    static constexpr int32_t INVEST_NEW_MAN_21 = 23;
    static constexpr int32_t INVEST_NEW_MAN_22 = 24;
    static constexpr int32_t INVEST_NEW_MAN_23 = 25;
    static constexpr int32_t INVEST_NEW_WOMAN_4 = 29;
    static constexpr int32_t INVEST_NEW_WOMAN_5 = 30;
    static constexpr int32_t INVEST_NEW_WOMAN_6 = 31;
    static constexpr int32_t INVEST_NEW_WOMAN_7 = 32;
    static constexpr int32_t INVEST_NEW_WOMAN_8 = 33;
    static constexpr int32_t INVEST_NEW_WOMAN_9 = 34;
    static constexpr int32_t INVEST_NEW_WOMAN_10 = 35;
    static constexpr int32_t INVEST_NEW_WOMAN_11 = 36;
    static constexpr int32_t INVEST_NEW_WOMAN_12 = 37;
    static constexpr int32_t INVEST_NEW_WOMAN_13 = 38;
    static constexpr int32_t INVEST_NEW_WOMAN_14 = 39;
    static constexpr int32_t INVEST_NEW_WOMAN_15 = 40;
    static constexpr int32_t INVEST_NEW_WOMAN_16 = 41;
    static constexpr int32_t INVEST_NEW_WOMAN_17 = 42;
    static constexpr int32_t INVEST_NEW_WOMAN_18 = 43;
    static constexpr int32_t INVEST_NEW_WOMAN_19 = 44;
    static constexpr int32_t INVEST_NEW_WOMAN_20 = 45;
    static constexpr int32_t INVEST_NEW_WOMAN_21 = 46;
    static constexpr int32_t INVEST_NEW_WOMAN_22 = 47;
    static constexpr int32_t INVEST_NEW_WOMAN_23 = 48;
    static constexpr int32_t INVEST_NEW_CLERK_5 = 49, INVEST_NEW_CLERK_12 = 50;
    static constexpr int32_t INVEST_NEW_HISYOKO = 51;
    static constexpr int32_t INVEST_ALL = 52;
    static constexpr int32_t FIRST_ID = 4, LAST_ID = 51;

    explicit Invest(int32_t id);

    static core::String GetName(int32_t id);
    static int32_t GetCost(int32_t id);
    static core::String GetCaption(int32_t id);
    // The person row the plan brings to the shop (plans 6..51).
    static int32_t GetCharacterId(int32_t id);

    void Act() { timeNow_ = 1; }
    // Money at least the cost: paid, booked as this month's investment and
    // the plan started; otherwise false and nothing changes.
    bool CheckActCondition();

    int32_t id_ = 0;
    core::String name_;
    int32_t timeNow_ = 0;
    int32_t timeEnd_ = 0;
    core::String caption_;
    int32_t cost_ = 0;
};

}  // namespace game::data
