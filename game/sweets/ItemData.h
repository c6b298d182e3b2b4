#pragma once
// An item of the shop or of the player's stock, filled from the item master;
// several prices rise with the number of that item already owned.

#include <cstdint>

#include "framework/core/String.h"
#include "framework/serial/ISerializable.h"
#include "game/sweets/BaseData.h"

namespace game::sweets {

class ItemData final : public BaseData, public tovel::vanta::util::ISerializable {
  public:
    using String = core::String;

    static constexpr int32_t SPECIAL_STAMINA_FULL = 0;
    static constexpr int32_t SPECIAL_URSIN_REFORM = 1;
    static constexpr int32_t ITEM_STOCK_TOREI = 2;
    static constexpr int32_t ITEM_HIGH_TRANING = 3;
    static constexpr int32_t ITEM_CLERK_EXTEND = 4;
    static constexpr int32_t ITEM_SHELF_EXTEND = 5;
    static constexpr int32_t ITEM_TABLE_SET = 6;
    static constexpr int32_t ITEM_SUPER_OVEN = 7;
    static constexpr int32_t ITEM_SUPER_REGI = 8;
    static constexpr int32_t ITEM_MOCHIMOCHI = 9;
    static constexpr int32_t ITEM_SPEED_CONVEYOR = 10;
    static constexpr int32_t ITEM_SKILL_BOOST = 36;
    static constexpr int32_t ITEM_MAKE_MAX_UP = 37;
    static constexpr int32_t ITEM_SALES_MANUAL = 38;
    static constexpr int32_t ITEM_KOKOROE = 39;
    static constexpr int32_t ITEM_KANBAN = 40;
    static constexpr int32_t ITEM_EXTEND_LIMIT = 66;
    static constexpr int32_t ITEM_MOVE_TRACK = 67;
    static constexpr int32_t ITEM_FRIEND_USE = 68;
    static constexpr int32_t ITEM_YOBI_2 = 69;
    static constexpr int32_t ITEM_YOBI_7 = 74;
    static constexpr int32_t ITEM_EQUIP_ITEM_1 = 75;
    static constexpr int32_t ITEM_EQUIP_ITEM_20 = 94;
    static constexpr int32_t AMOUNT_KIND = 95;
    // Recipes are 11..35 and their sets 41..65 (set id = recipe id + 30).
    static constexpr int32_t RECIPE_FIRST = 11;
    static constexpr int32_t RECIPE_LAST = 35;
    static constexpr int32_t COUPON_OFFSET = 30;

    static constexpr int32_t PLACEHOLDER_PRICE = 999999999;
    static constexpr int32_t RECORD_SIZE = 3;

    // Placeholders, id_ = no, then Load(no).
    explicit ItemData(int32_t no);

    void Init();
    // Fills the item from the master; ids outside it leave it as it was.
    void Load(int32_t id);
    String GetName() const { return name_; }
    int32_t GetPrice() const { return price_; }

    // The name of an item id without building one (messages, records).
    static String GetName(int32_t id);
    static int32_t GetItemEquipPrice(int32_t id);
    static int32_t GetItemEquipKind(int32_t id);
    // Nothing calls it.
    static int32_t GetCouponIdFromRecipeId(int32_t recipeId);
    // Premium tickets with the ticket rate applied; -1 when not sold for tickets.
    static int32_t TicketItem(int32_t id);

    // Nothing calls it.
    void CopyItemData(ItemData& dst) const;
    // id as a byte, price as its low 16 bits.
    void Serialize(java::io::OutputStream& os) override;
    void Deserialize(java::io::InputStream& is) override;

    String name_;
    String explain_;
    int32_t price_ = PLACEHOLDER_PRICE;
    bool new_ = false;
    bool usable_ = false;

  private:
    // The master's name and explanation of an id; false when it has none.
    static bool MasterTexts(int32_t id, String& name, String& explain);
};

}  // namespace game::sweets
