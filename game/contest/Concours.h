#pragma once
// One contest at one level: its name, caption and the needs an entered sweet
// is scored against, with the contests' static rules: judges, fees, reward
// ids, the six scores, the rivals and the prizes. A short-lived value that
// holds only static texts, so making one allocates nothing.

#include <array>
#include <cstdint>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace game::state {
class Paint;
}  // namespace game::state

namespace game::sweets {

class Sweets;

}  // namespace game::sweets

namespace game::contest {
class Concours {
  public:
    using String = core::String;
    using Prize = std::array<int32_t, 2>;     // kind and value, or {-1, -1}
    using ItemSet = std::array<int32_t, 63>;  // trip item ids, -1 after the set
    using Points = std::array<int32_t, 6>;    // originality A, B, C, completion A, B, C
    using Judges = std::array<int32_t, 3>;    // person ids of judge slots 1..3

    static constexpr int32_t REWARD_NOTHING = 0;
    static constexpr int32_t ID_1 = 1, ID_23 = 23;
    static constexpr int32_t REW_TYPE_MEDAL = 0, REW_TYPE_MATERIAL = 1, REW_TYPE_CLERK = 2,
                             REW_TYPE_CUSTOMER = 3, REW_TYPE_EQUIP = 4, REW_TYPE_ITEM = 5,
                             REW_TYPE_TICKET = 6, REW_TYPE_INTERIOR = 7;
    static constexpr int32_t EQUIP_MATOME_1 = 0, EQUIP_MATOME_16 = 15;
    static constexpr int32_t REWARD_INTERIOR_1 = 0, REWARD_INTERIOR_11 = 10;
    static constexpr int32_t RESCOM_SEB_REWARD_PLATE = 300, RESCOM_SEB_REWARD_KIND = 301;

    // Contest 0 is always level 1. A level outside 1..3 leaves every need at
    // 0 (name and caption still set); an id outside 0..23 leaves all empty.
    Concours(int32_t id, int32_t lv);

    // The name of contest 1..23; "" for any other id.
    static String GetName(int32_t id);
    // 3 * (id - 1) + lv for id 1..23 and lv 1..3, else REWARD_NOTHING.
    static int32_t GetReward(int32_t id, int32_t lv);
    // The entry fee: half the base at level 1, the base at 2, twice it at 3.
    static int32_t GetExpense(int32_t id, int32_t lv);
    static Judges GetConcoursHuman(int32_t id);

    // ---- the six scores of a sweet entered into contest id at level lv
    // (ContestScoring.cpp); they depend on nothing but the sweet.
    static int32_t CulcConcourOriginal_A(int32_t id, int32_t lv, const sweets::Sweets& sweets);
    static int32_t CulcConcourOriginal_B(int32_t id, int32_t lv, const sweets::Sweets& sweets);
    static int32_t CulcConcourOriginal_C(int32_t id, int32_t lv, const sweets::Sweets& sweets);
    static int32_t CulcConcourComplete_A(int32_t id, int32_t lv, const sweets::Sweets& sweets);
    static int32_t CulcConcourComplete_B(int32_t id, int32_t lv, const sweets::Sweets& sweets);
    static int32_t CulcConcourComplete_C(int32_t id, int32_t lv, const sweets::Sweets& sweets);

    // ---- the two rival shops, cpuId 1 and 2 (ContestRivals.cpp)
    // The rival's sweet, only shown; a new default sweet for a rival or
    // contest that has none.
    static core::Ref<sweets::Sweets> GetRivalSweets(int32_t id, int32_t lv, int32_t cpuId);
    // The rival's six scores: fixed by contest and level, less chance. Six
    // draws of AppData::Random are made on every call, whatever the
    // arguments, so the sequence after a battle does not hang on them.
    static Points SetRivalPoint(int32_t id, int32_t lv, int32_t cpuId);
    static void SetPoint(Points& temp, int32_t orgA, int32_t orgB, int32_t orgC, int32_t comA,
                         int32_t comB, int32_t comC);

    // ---- prizes (ContestPrizes.cpp)
    // {3, money} for reward_, {3, 0} without one. Winning contest 5 or 14 at
    // level 3 also offers a clerk candidate, on every call.
    Prize WinReward() const;
    // The typed prize, and tempCaption, of the contest shown or fought: the
    // pair (nowId, nowLv) is the world's nowConcourId_ and nowConcourLv_,
    // not this object's id and level. The prize plate of the contest list and
    // the battle's prizes rely on that, so callers pass the world's pair even
    // when it differs from the contest this object was made for.
    const Prize& GetVariousReward(int32_t nowId, int32_t nowLv);
    // The trip items of the item-set prize of (nowId, nowLv), -1 after them;
    // all -1 when the prize is no item set.
    ItemSet GetRewardItemMatome(int32_t nowId, int32_t nowLv);
    // Grants the typed prize of (nowId, nowLv) and gives its announcement;
    // each call grants again. "" and nothing granted without a prize.
    String GetRewStringAndExe(int32_t nowId, int32_t nowLv);
    // The prize plate of the contest list.
    void DrawRewardInfo(const state::Paint& g, int32_t nowId, int32_t nowLv);

    int32_t lv_ = 0;
    String name_{u""};
    int32_t reward_ = REWARD_NOTHING;
    int32_t frame_ = 0;
    String caption_{u""};
    int32_t needAppearance_ = 0, needTaste_ = 0, needFlavor_ = 0, needComboAmount_ = 0,
            needTemperature_ = 0, needColorAmount_ = 0, needCalory_ = 0, needHeight_ = 0,
            needTex_ = 0, needSweet_ = 0;
    int32_t id_ = 0;
    Prize tRew{};
    String tempCaption{u""};

  private:
    void SetConcoursData(int32_t id);
    void Set_tRew(int32_t type, int32_t val, const String& caption);
};

}  // namespace game::contest
