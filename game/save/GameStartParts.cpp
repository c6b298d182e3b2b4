/*
 * Serves the start of a game and visits to a friend's shop. ReadFriendShop takes a shop blob apart
 * and CheckFriendShop then replaces numbers outside the known looks and styles; the limits come
 * from the person tables. ResetWorldParts empties the pools and lists of the current world. Person
 * and Chara give the friend set-up one field-by-field interface to two kinds of data, through
 * static slots that read and write the pool entry itself instead of a copy.
 */
#include "game/save/GameStartParts.h"

#include <algorithm>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/data/Character.h"
#include "game/data/Dendou.h"
#include "game/data/PersonTables.h"
#include "game/data/ShopObjects.h"
#include "game/persons/Human.h"
#include "game/persons/Roster.h"
#include "game/save/SaveParts.h"
#include "game/state/AppData.h"
#include "game/sweets/WorldSweets.h"

namespace game::save {

using core::ByteArray;
using core::String;
using state::FriendPerson;
using Field = FriendPerson::Field;
using tovel::vanta::util::StreamUtil;

namespace {

// The highest look number in use for each body part, inclusive.
struct PartMaxima {
    int32_t head = 0, upper = 0, lower = 0;
};

// Evaluated at compile time from the tables, so a new row with a higher look raises the limit
// without an edit here.
constexpr PartMaxima Maxima() {
    using data::Character;
    // Starts from the special looks of Character, which then pass the check even if no table row
    // uses them.
    PartMaxima m{Character::ADD_JUDGE_FINAL_FACE_ID, Character::ADD_JUDGE_NOTHING_UPPER_ID,
                 Character::ADD_JUDGE_NOTHING_LOWER_ID};
    for (const auto& r : data::kCustomers) {
        m.head = std::max(m.head, r.head);
        m.upper = std::max(m.upper, r.upper);
        m.lower = std::max(m.lower, r.lower);
    }
    // Clerks count too: a look that only a clerk wears is still within the limit.
    for (const auto& r : data::kClerks) {
        m.head = std::max(m.head, r.head);
        m.upper = std::max(m.upper, r.upper);
        m.lower = std::max(m.lower, r.lower);
    }
    return m;
}
constexpr PartMaxima kMaxima = Maxima();

// The inner shop's place in the blob's order (entrance, pillars, eaves,
// inner shop, ...), the one part with a ninth style.
constexpr int32_t kBlobInnerShop = 3;

// Turns a number outside 0 to max into -1, the mark for none. With a max of 7, 7 stays, while 8
// and -3 both become -1.
int32_t InRange(int32_t v, int32_t max) {
    return v >= 0 && v <= max ? v : -1;
}

// The appearance record of a pool entry, as the friend set-up writes it.
class CharaSlot final : public FriendPerson {
  public:
    int32_t index = 0;
    // Looked up again at each call, so the slot follows a pool that was rebuilt. The index must
    // still lie inside the pool at that time, which Chara checks when it hands the slot out.
    data::Character& Row() const { return data::CharacterPool::Get().charas_[size_t(index)]; }
    // Fields that a character row does not have, such as the friend id or the satisfaction, read
    // as 0.
    int32_t Get(Field f) const override {
        const data::Character& c = Row();
        switch (f) {
            case Field::male_:
                return c.male_ ? 1 : 0;
            case Field::head_:
                return c.head_;
            case Field::bodyUpper_:
                return c.bodyUpper_;
            case Field::bodyLower_:
                return c.bodyLower_;
            case Field::speed_:
                return c.speed_;
            case Field::likeTex_:
                return c.likeSweets_.tex_;
            case Field::likeSweet_:
                return c.likeSweets_.sweet_;
            case Field::likeFinalAppearance_:
                return c.likeSweets_.finalAppearance_;
            case Field::likeFinalTaste_:
                return c.likeSweets_.finalTaste_;
            case Field::likeFinalFlavor_:
                return c.likeSweets_.finalFlavor_;
            default:
                return 0;
        }
    }
    // Counterpart of Get: a field with a case in one needs it in the other, or a value written is
    // not read back.
    void Set(Field f, int32_t v) override {
        data::Character& c = Row();
        switch (f) {
            case Field::male_:
                // Any value other than 0 sets the flag, and Get gives it back as 1.
                c.male_ = v != 0;
                break;
            case Field::head_:
                c.head_ = v;
                break;
            case Field::bodyUpper_:
                c.bodyUpper_ = v;
                break;
            case Field::bodyLower_:
                c.bodyLower_ = v;
                break;
            case Field::speed_:
                c.speed_ = v;
                break;
            case Field::likeTex_:
                c.likeSweets_.tex_ = v;
                break;
            case Field::likeSweet_:
                c.likeSweets_.sweet_ = v;
                break;
            case Field::likeFinalAppearance_:
                c.likeSweets_.finalAppearance_ = v;
                break;
            case Field::likeFinalTaste_:
                c.likeSweets_.finalTaste_ = v;
                break;
            case Field::likeFinalFlavor_:
                c.likeSweets_.finalFlavor_ = v;
                break;
            default:
                break;  // a person's field the record does not have
        }
    }
    void SetName(const String& name) override { Row().name_ = name; }
    // A row has nothing to erase here; the reset of a friend is done on the person, through
    // PersonSlot.
    void InitEraseFriend() override {}
};

// The customer of a pool entry, as the friend set-up reads and writes it.
class PersonSlot final : public FriendPerson {
  public:
    // Not owned. Person sets it before it hands the slot out, and the calls below use it without a
    // check.
    persons::Human* human = nullptr;
    // Reads the person's own copy of looks and likes, not the character row's: the two slots of
    // one index can give different values.
    int32_t Get(Field f) const override {
        const persons::Human& h = *human;
        switch (f) {
            case Field::friendId_:
                return h.friendId_;
            case Field::exist_:
                return h.exist_ ? 1 : 0;
            case Field::comeAmountLimit_:
                return h.comeAmountLimit_;
            case Field::comeAmountCount_:
                return h.comeAmountCount_;
            case Field::money_lv_:
                return h.money_lv_;
            case Field::satisfaction_:
                return h.satisfaction_;
            case Field::male_:
                return h.male_ ? 1 : 0;
            case Field::head_:
                return h.head_;
            case Field::bodyUpper_:
                return h.bodyUpper_;
            case Field::bodyLower_:
                return h.bodyLower_;
            case Field::defaultMoney_:
                return h.defaultMoney_;
            case Field::speed_:
                return h.speed_;
            case Field::likeTex_:
                return h.likeSweets_.tex_;
            case Field::likeSweet_:
                return h.likeSweets_.sweet_;
            case Field::likeFinalAppearance_:
                return h.likeSweets_.finalAppearance_;
            case Field::likeFinalTaste_:
                return h.likeSweets_.finalTaste_;
            case Field::likeFinalFlavor_:
                return h.likeSweets_.finalFlavor_;
        }
        // Reached for a value that has no case above.
        return 0;
    }
    // Writes straight into the person in the pool, so the change is in the game at once. A field
    // without a case changes nothing.
    void Set(Field f, int32_t v) override {
        persons::Human& h = *human;
        switch (f) {
            case Field::friendId_:
                h.friendId_ = v;
                break;
            case Field::exist_:
                h.exist_ = v != 0;
                break;
            case Field::comeAmountLimit_:
                h.comeAmountLimit_ = v;
                break;
            case Field::comeAmountCount_:
                h.comeAmountCount_ = v;
                break;
            case Field::money_lv_:
                h.money_lv_ = v;
                break;
            case Field::satisfaction_:
                h.satisfaction_ = v;
                break;
            case Field::male_:
                h.male_ = v != 0;
                break;
            case Field::head_:
                h.head_ = v;
                break;
            case Field::bodyUpper_:
                h.bodyUpper_ = v;
                break;
            case Field::bodyLower_:
                h.bodyLower_ = v;
                break;
            case Field::defaultMoney_:
                h.defaultMoney_ = v;
                break;
            case Field::speed_:
                h.speed_ = v;
                break;
            case Field::likeTex_:
                h.likeSweets_.tex_ = v;
                break;
            case Field::likeSweet_:
                h.likeSweets_.sweet_ = v;
                break;
            case Field::likeFinalAppearance_:
                h.likeSweets_.finalAppearance_ = v;
                break;
            case Field::likeFinalTaste_:
                h.likeSweets_.finalTaste_ = v;
                break;
            case Field::likeFinalFlavor_:
                h.likeSweets_.finalFlavor_ = v;
                break;
        }
    }
    void SetName(const String& name) override { human->name_ = name; }
    void InitEraseFriend() override { human->InitEraseFriend(); }
};

}  // namespace

// The three limits are inclusive: a table indexed by them needs one entry more than the number
// returned.
int32_t GameStartParts::MaxHead() {
    return kMaxima.head;
}
int32_t GameStartParts::MaxUpper() {
    return kMaxima.upper;
}
int32_t GameStartParts::MaxLower() {
    return kMaxima.lower;
}

// The order of the reads is the blob's layout: three shorts, an int, the sweet, then one byte for
// each interior part. Values come back as stored, so CheckFriendShop has to run before they are
// used as an index.
state::FriendShopBlob GameStartParts::ReadFriendShop(const ByteArray& d1) {
    if (d1.IsNull())
        throw core::ArgumentNullException(String(u"d1"));
    // Opened after the null check, so a missing blob is reported by argument name and not as a
    // read error.
    auto is = core::New<java::io::ByteArrayInputStream>(d1);
    state::FriendShopBlob shop;
    shop.head = StreamUtil::ReadShort(*is);
    shop.upper = StreamUtil::ReadShort(*is);
    shop.lower = StreamUtil::ReadShort(*is);
    shop.dendouPoint = StreamUtil::ReadInt(*is);
    // The sweet reads its own fields and so decides where the interior bytes begin: a change to
    // its layout moves everything behind it.
    auto sweet = core::New<sweets::Sweets>();
    sweet->Deserialize(*is);
    for (int32_t& v : shop.interior)
        v = StreamUtil::ReadByte(*is);
    // Nothing follows the last interior byte.
    if (is->Remaining() != 0)
        throw core::FormatException(String(u"shop blob: bytes after the interior"));
    is->Close();
    // The two numbers are copied beside the object, which the blob keeps as well, so they are at
    // hand without going through it.
    shop.sweet.tex_ = sweet->tex_;
    shop.sweet.sweet_ = sweet->sweet_;
    shop.sweet.sweet = sweet;
    return shop;
}

// Changes the shop in place and refuses nothing: one bad number costs that part alone, and the
// rest of the shop stays usable.
void GameStartParts::CheckFriendShop(state::FriendShopBlob& shop) {
    shop.head = InRange(shop.head, kMaxima.head);
    shop.upper = InRange(shop.upper, kMaxima.upper);
    shop.lower = InRange(shop.lower, kMaxima.lower);
    for (size_t k = 0; k < shop.interior.size(); ++k) {
        // The limit depends on the place in the blob. An 8 is a valid ninth style at place 3 and
        // becomes -1 at the others, whose highest style is 7.
        const int32_t styles = int32_t(k) == kBlobInnerShop
                                   ? state::AppData::INTERIOR_INNER_SHOP_ALL
                                   : state::AppData::INTERIOR_STYLE_ALL;
        // The constants are counts, so the highest index is one less.
        shop.interior[k] = InRange(shop.interior[k], styles - 1);
    }
}

// Works on the current world, so the caller must have the right one in place. The objects
// themselves stay and are emptied, and references to them remain valid; references to entries of
// the lists do not.
void GameStartParts::ResetWorldParts() {
    data::ShopObjects& shop = data::ShopObjects::Get();
    // The shelves and ovens are values at their places; the lists empty.
    shop.doughStock_.clear();
    shop.sucretOnConveyor.clear();
    shop.effectBurstMedal_.clear();
    shop.effectTrendPoint_.clear();
    // Assigning a new value resets the whole part at once, so a field added to it later needs no
    // line here.
    sweets::WorldSweets::Get() = sweets::WorldSweets{};
    data::CharacterPool::Get().charas_.clear();
    data::DendouOffers::Get().availDendouAll_.clear();
    HeldWorld& held = HeldWorld::Get();
    held.humans_.clear();
    held.clerk_.clear();
    held.haveItem_.clear();
    // Follows the clear, so that whatever it updates sees the list already empty.
    held.ItemsChanged();
    held.allMoveSellOccurenece_.clear();
    held.movePastLog1_.clear();
    held.movePastLog2_.clear();
    held.movePastLog3_.clear();
    held.movePastLog4_.clear();
}

// Returns a slot that stays at the same address for the life of the process; the caller must not
// delete it. Each call binds it again, so after the pool is rebuilt ask anew, as an old pointer's
// slot still refers to the former person.
FriendPerson* GameStartParts::Person(int32_t index) {
    static PersonSlot slots[data::Character::CHARA_DATA_ALL_NO];
    // The pool decides whether the person exists; the test against CHARA_DATA_ALL_NO keeps the
    // index inside the static array as well.
    persons::Human* h = persons::PoolPerson(index);
    if (!h || index >= data::Character::CHARA_DATA_ALL_NO)
        return nullptr;
    slots[index].human = h;
    return &slots[index];
}

// Like Person, but for the character row. The pool's present size is tested too, since
// ResetWorldParts leaves it empty and every index then gives null.
FriendPerson* GameStartParts::Chara(int32_t index) {
    static CharaSlot slots[data::Character::CHARA_DATA_ALL_NO];
    if (index < 0 || index >= data::Character::CHARA_DATA_ALL_NO ||
        size_t(index) >= data::CharacterPool::Get().charas_.size())
        return nullptr;
    // The slot keeps the index and not an address, so it still finds its row when the pool's
    // storage has moved.
    slots[index].index = index;
    return &slots[index];
}

}  // namespace game::save
