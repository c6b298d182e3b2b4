#pragma once
// One display shelf: its goods (one sweet) and their boxes, the shelf kind
// with capacity, upkeep, medal price and attraction, this month's sales, and
// two effect queues: the interest effect of each rare box put on the shelf,
// which grants the goods one random bonus, and the rising icon of each bonus.

#include <array>
#include <cstdint>
#include <memory>

#include "framework/core/String.h"
#include "game/sweets/Sweets.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace game::data {

class Shelf {
  public:
    static constexpr int32_t KIND_DISABLE = 0;
    static constexpr int32_t KIND_NORMAL_SMALL = 1;
    static constexpr int32_t KIND_NORMAL_MIDDLE = 2;
    static constexpr int32_t KIND_NORMAL_LARGE = 3;
    static constexpr int32_t KIND_NORMAL_HUGE = 4;
    static constexpr int32_t KIND_ZIMI_MIDDLE = 5;
    static constexpr int32_t KIND_ZIMI_LARGE = 6;
    static constexpr int32_t KIND_ZIMI_HUGE = 7;
    static constexpr int32_t KIND_GOUKA_LARGE = 8;
    static constexpr int32_t KIND_GOUKA_HUGE = 9;
    static constexpr int32_t KIND_ALL = 10;

    static constexpr int32_t SHELF_SIZE_NONE = 0;
    static constexpr int32_t SHELF_SIZE_SMALL = 1;
    static constexpr int32_t SHELF_SIZE_NORMAL = 2;
    static constexpr int32_t SHELF_SIZE_LARGE = 3;

    static constexpr int32_t SWEETS_SHELF_DONUT = 0, SWEETS_SHELF_SHORT = 1,
                             SWEETS_SHELF_CHOCOLAT = 2, SWEETS_SHELF_PDING = 3,
                             SWEETS_SHELF_PUFF = 4, SWEETS_SHELF_ICE = 5, SWEETS_SHELF_JELLY = 6,
                             SWEETS_SHELF_ZAHHA = 7, SWEETS_SHELF_BAUMU = 8, SWEETS_SHELF_TOVEL = 9,
                             SWEETS_SHELF_TIRAMISU = 10, SWEETS_SHELF_PANNA = 11,
                             SWEETS_SHELF_BIG_PDING = 12, SWEETS_SHELF_BABAROA = 13,
                             SWEETS_SHELF_R_CHEEZE = 14, SWEETS_SHELF_RUVEL = 15,
                             SWEETS_SHELF_3DAN = 16, SWEETS_SHELF_NOER = 17,
                             SWEETS_SHELF_MAKARON = 18, SWEETS_SHELF_TARUTO = 19,
                             SWEETS_SHELF_GRANITE = 20, SWEETS_SHELF_BIG_PAFE = 21,
                             SWEETS_SHELF_MILLEFILLE = 22, SWEETS_SHELF_ROLE = 23,
                             SWEETS_SHELF_WAFFLE = 24, SWEETS_SHELF_ORG_SPONGE = 25;

    static constexpr int32_t EFFECT_ID_INTEREST = 0;
    static constexpr int32_t EFFECT_ID_POP = 1;
    static constexpr int32_t EFFECT_ID_PRICE = 2;
    static constexpr int32_t EFFECT_ID_TASTE = 3;
    static constexpr int32_t EFFECT_ID_APPEARANCE = 4;
    static constexpr int32_t EFFECT_ID_FLAVOR = 5;

    static constexpr int32_t EMPTY_SLOT = 2147483647;
    static constexpr int32_t QUEUE = 100;
    static constexpr int32_t RECORD_SIZE = 37;  // then the goods' own record

    static constexpr std::array<int32_t, 21> upMove{11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
                                                    11, 11, 10, 10, 9,  8,  7,  5,  3,  0};

    // A blank holder for the shelf-change preview: no queues, never updated.
    Shelf();
    Shelf(int32_t id, int32_t x, int32_t y, int32_t kind);
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

    void SetName(int32_t kind);
    static void SetExplain(int32_t kind);
    void SetShelfStatusFromKind();
    void SetMaxAboutKind(int32_t kind);
    // Nothing calls it.
    void SetUpkeepCost(int32_t kind);
    void SetExpenseMedal(int32_t kind);
    // Nothing calls it.
    void SetAtract();
    void SetMaxAmounds(int32_t max) { maxAmountsOfGoods_ = max; }
    // Nothing calls it.
    void SetData(int32_t id);
    static core::String GetName(int32_t kind);
    bool CheckThisShelfKindIs(int32_t kind) const { return kind == kind_; }

    void SubGoods(int32_t sub);
    // Nothing calls it.
    void PlusGoods(int32_t plus);
    void AddSalesMonth(int32_t add) { salesMonth_ += add; }
    void AddSalesMonthAmount(int32_t add) { salesMonthAmount_ += add; }
    int32_t GetMainMaterialID() const;
    static int32_t GetShelfMaterialDrawID(int32_t id);
    void UpdateSucretPrice();
    void CulcTrendBoost();
    void CulcPopAll();
    int32_t CulcGoodsInterst() const { return -1; }
    void Jump(int32_t jumpTime) { jumpTime_ = jumpTime; }

    void SetEffect(int32_t effect, int32_t value, int32_t frame);
    void SetUpEffect(int32_t effect, int32_t value, int32_t frame);
    void SetEffect(int32_t effectId) { SetUpEffect(effectId, 0, 20); }
    void UpdateEffect(bool main_loop);
    void UpdateUpEffect(bool main_loop);

    void Update();

    // Drawing (ShelfDraw.cpp). Draw writes the goods' box kind (sucretKind_),
    // which the ovens bake: the scene draws every frame, so that value
    // follows the goods.
    using Graphics = tovel::vanta::ui::Graphics;
    void Draw(Graphics* g, int32_t x, int32_t y, int32_t frame);
    void DrawEffect(Graphics* g, int32_t x, int32_t y);
    void DrawUpEffect(Graphics* g, int32_t x, int32_t y);
    void DrawHanabi(Graphics* g, int32_t x, int32_t y);
    void DrawGreenSquare(Graphics* g);
    void DrawRedSquare(Graphics* g);
    // Nothing calls these two.
    void DrawKira(Graphics* g, int32_t x, int32_t y);
    void DrawTrendInfo(Graphics* g);
    static void DrawShelf(Graphics* g, int32_t x, int32_t y, int32_t kind);
    void DrawInterestMark(Graphics*) {}
    // Nothing calls it.
    void DrawInterstGauge(Graphics* g);
    // Nothing calls it: no screen draws a shelf off screen.
    void DrawOffScreen(int32_t x, int32_t y, int32_t frame);
    // The goods' vertical offset of a kind and the bounce of a jump time.
    static int32_t GoodsOffset(int32_t kind);
    static int32_t Bounce(int32_t jumpTime);

    void Serialize(java::io::OutputStream& os) const;
    void Deserialize(java::io::InputStream& is);

    // The description of the kind last passed to SetExplain, for every shelf.
    static core::String explain_;

    int32_t jumpTime_ = 0;
    sweets::Sweets goods_;  // owned, never replaced; loading overwrites it in place
    core::String name_;
    int32_t maxAmountsOfGoods_ = 0;
    int32_t amountsOfGoods_ = 0;
    int32_t id_ = 0;
    int32_t x_ = 0, y_ = 0;
    int32_t frame_ = 0;
    int32_t sucretKind_ = 0;
    int32_t upkeepCost_ = 0;
    int32_t salesMonth_ = 0;
    int32_t salesMonthHigh_ = 0, salesYear_ = 0, salesYearHigh_ = 0;
    int32_t salesMonthAmount_ = 0;
    bool available_ = false;
    int32_t expenseMedal_ = 0;
    int32_t size_ = 0;
    int32_t kind_ = 0;
    // The two queues (effect id, value, frames left); only a built shelf has them.
    struct Queue {
        std::array<int32_t, QUEUE> id, value, frame;
    };
    std::unique_ptr<Queue> effect_;
    std::unique_ptr<Queue> upEffect_;
    int32_t atract_ = 0;
    int32_t adTime_ = 0, adId_ = 0, interst_ = 0;
    int32_t popChild_man_ = 0, popChild_woman_ = 0, popYoung_man_ = 0, popYoung_woman_ = 0,
            popElder_man_ = 0, popElder_woman_ = 0;
    int32_t trendBoost_ = 0;

  private:
    void Step(Queue& q, bool main_loop);
};

}  // namespace game::data
