// Items: the master lookups, prices by owned count, tickets and the record.

#include "game/sweets/ItemData.h"

#include "framework/core/Exception.h"
#include "framework/net/TovelText.h"
#include "framework/serial/StreamUtil.h"
#include "game/state/AppData.h"
#include "game/sweets/HeldItems.h"
#include "game/sweets/ItemMaster.h"
#include "game/trip/MoveItem.h"

namespace game::sweets {

using tovel::vanta::util::StreamUtil;

namespace {

core::String Text(std::u16string_view t) {
    return core::String::Static(t.data(), int32_t(t.size()));
}

// Searches by id because the upgrade ids have gaps (0 to 10, 36 to 40, 66 to 68). Null means
// another kind of item, and callers then try the next table.
const Upgrade* UpgradeRow(int32_t id) {
    for (const auto& u : kUpgrades)
        if (u.id == id)
            return &u;
    return nullptr;
}

// Either id of a row matches, so 11 and 41 both give the first row; callers compare with recipeId
// to tell recipe from set.
const Recipe* RecipeRow(int32_t id) {
    for (const auto& r : kRecipes)
        if (r.recipeId == id || r.setId == id)
            return &r;
    return nullptr;
}

bool Equip(int32_t id) {
    return id >= ItemData::ITEM_EQUIP_ITEM_1 && id <= ItemData::ITEM_EQUIP_ITEM_20;
}

core::String WithSweet(const char16_t* pattern, std::u16string_view sweet) {
    return tovel::vanta::net::TovelText::LT(core::String(std::u16string_view(pattern)),
                                            Text(sweet));
}

constexpr std::u16string_view kRecipeExplain = u"創作時ベースとして使えます";

int32_t Owned(int32_t id) {
    return sweets::GetKindItem(id);
}

// The price for n owned from a list; -1 once the list is used up.
template <std::size_t N>
int32_t ByOwned(const std::array<int32_t, N>& list, int32_t n) {
    // With the list {5, 8}, none owned gives 5, one gives 8 and two give -1.
    return n >= 0 && size_t(n) < N ? list[size_t(n)] : -1;
}

}  // namespace

// Init must run before Load, because an id without a master entry, such as 69, keeps whatever
// texts and price are there. Load also reads the owned count, so the same id can be built with
// different prices at different times.
ItemData::ItemData(int32_t no) {
    Init();
    id_ = no;
    Load(no);
}

void ItemData::Init() {
    price_ = PLACEHOLDER_PRICE;
    name_ = String(u"初期化");
    explain_ = String(u"初期化メッセージ");
}

// Tries upgrades, then recipes, then equipment; on false both outputs are untouched. It reads no
// owned count, so Deserialize can refill the texts without repricing the item.
bool ItemData::MasterTexts(int32_t id, String& name, String& explain) {
    if (const auto* u = UpgradeRow(id)) {
        name = Text(u->name);
        explain = Text(u->explain);
        return true;
    }
    if (const auto* r = RecipeRow(id)) {
        // Recipe and set share a row, so the id asked for picks the pattern: 11 gives ﾚｼﾋﾟ[ｾﾞﾘｰ]
        // and 41 gives ｢ｾﾞﾘｰ｣ｾｯﾄ.
        name = WithSweet(id == r->recipeId ? u"ﾚｼﾋﾟ[<0>]" : u"｢<0>｣ｾｯﾄ", r->sweet);
        explain = Text(kRecipeExplain);
        return true;
    }
    if (Equip(id)) {
        const int32_t kind = GetItemEquipKind(id);
        name = trip::MoveItem::GetName(kind);
        explain = trip::MoveItem::GetCaption(kind);
        return true;
    }
    return false;
}

void ItemData::Load(int32_t id) {
    // Cleared before the early return, so a reused object cannot keep the flag of its former id.
    usable_ = false;
    if (!MasterTexts(id, name_, explain_))
        return;
    if (const auto* u = UpgradeRow(id)) {
        const int32_t n = Owned(id);
        // The list goes before the base price. Id 37 costs 100000 with three owned and its base of
        // 5000000 from thirty on; id 4 with three owned has neither, so price_ stays as it was.
        if (!u->byOwned.empty() && n >= 0 && size_t(n) < u->byOwned.size())
            price_ = u->byOwned[size_t(n)];
        else if (u->price != kPlaceholderPrice)
            price_ = u->price;
        usable_ = id == ITEM_STOCK_TOREI || id == ITEM_HIGH_TRANING || id == ITEM_CLERK_EXTEND ||
                  id == ITEM_SKILL_BOOST || id == ITEM_MAKE_MAX_UP || id == ITEM_SALES_MANUAL ||
                  id == ITEM_FRIEND_USE;
    } else if (const auto* r = RecipeRow(id)) {
        price_ = id == r->recipeId ? r->recipePrice : r->setPrice;
    } else {
        // Equipment alone gets here: the id has master texts but no row in the other two tables.
        price_ = GetItemEquipPrice(id);
    }
}

core::String ItemData::GetName(int32_t id) {
    // These ranges match rows of kUpgrades, which is why the lookup is used without a null test.
    // Ids 0 and 1, plain recipes and equipment give an empty name here.
    if ((id >= 2 && id <= 10) || (id >= 36 && id <= 40) || (id >= 66 && id <= 68))
        return Text(UpgradeRow(id)->name);
    if (id >= RECIPE_FIRST + COUPON_OFFSET && id <= RECIPE_LAST + COUPON_OFFSET)
        return WithSweet(u"「<0>」ｾｯﾄ", RecipeRow(id)->sweet);
    return String(u"");
}

int32_t ItemData::GetItemEquipPrice(int32_t id) {
    // The offset from 75 is the table index: id 80 is entry 5, with price 100 and kind 14.
    return Equip(id) ? kEquipment[size_t(id - ITEM_EQUIP_ITEM_1)].price : 0;
}

int32_t ItemData::GetItemEquipKind(int32_t id) {
    return Equip(id) ? kEquipment[size_t(id - ITEM_EQUIP_ITEM_1)].kind : 0;
}

int32_t ItemData::GetCouponIdFromRecipeId(int32_t recipeId) {
    return recipeId >= RECIPE_FIRST && recipeId <= RECIPE_LAST ? recipeId + COUPON_OFFSET : 0;
}

int32_t ItemData::TicketItem(int32_t id) {
    static constexpr std::array<int32_t, 3> kClerk = {3, 5, 10};
    static constexpr std::array<int32_t, 2> kTable = {5, 8};
    static constexpr std::array<int32_t, 7> kFriend = {1, 3, 5, 15, 30, 40, 50};
    // Stays -1 for ids the switch does not name, and a used-up list gives -1 as well, so callers
    // cannot tell the two apart.
    int32_t tickets = -1;
    switch (id) {
        case SPECIAL_STAMINA_FULL:
            tickets = 1;
            break;
        case ITEM_CLERK_EXTEND:
            tickets = ByOwned(kClerk, Owned(id));
            break;
        case ITEM_TABLE_SET:
            tickets = ByOwned(kTable, Owned(id));
            break;
        case ITEM_EXTEND_LIMIT:
            tickets = 2;
            break;
        case ITEM_FRIEND_USE:
            tickets = ByOwned(kFriend, Owned(id));
            break;
        default:
            break;
    }
    // The count before the language's rate: the buyers apply TicketRate once.
    return tickets;
}

void ItemData::CopyItemData(ItemData& dst) const {
    dst.id_ = id_;
    dst.price_ = price_;
    dst.name_ = name_;
    dst.usable_ = usable_;
}

// The texts are not written, since Deserialize rebuilds them from the id; the field order here
// must match the reading order there.
void ItemData::Serialize(java::io::OutputStream& os) {
    StreamUtil::WriteByte(os, id_);
    StreamUtil::WriteShort(os, price_);
}

void ItemData::Deserialize(java::io::InputStream& is) {
    const int32_t id = StreamUtil::ReadByte(is);
    // Tested before id_ is assigned, so a refused record leaves the item unchanged.
    if (id < 0 || id >= AMOUNT_KIND)
        throw core::IOException(core::String(u"item record: id out of range"));
    id_ = id;
    price_ = StreamUtil::ReadShort(is);
    // The texts of the id's own master entry: the loader builds every owned
    // item as item 0 first, whose texts would otherwise stay.
    if (!MasterTexts(id_, name_, explain_)) {
        name_ = String(u"初期化");
        explain_ = String(u"初期化メッセージ");
    }
}

}  // namespace game::sweets
