/*
 * Builds person rows from constant tables and the world state, and answers small lookups of wages
 * and likes by id. Ids fall into ranges: 1..20 clerks, 21..74 customers, 75..84 friends, with 0
 * and 85 apart. The constructor sets defaults, then Load fills the row by range and ends in
 * SetClerk, which has the last word on wage and fee. Friend rows copy the friend and the friend's
 * sweet out of the world state, so they show the moment they were built. TableRow keeps one shared
 * copy of the fixed rows, while InitCharacter adds a full set to the world's pool.
 */
#include "game/data/Character.h"

#include "game/data/PersonTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"

namespace game::data {

namespace {

using data::kClerks;
using data::kCustomers;

core::String Text(std::u16string_view s) {
    return core::String::Static(s.data(), int32_t(s.size()));
}

// The table starts at id 21, so id 21 is entry 0 and id 74 is entry 53.
const data::CustomerRow* Customer(int32_t id) {
    return id >= 21 && id <= 74 ? &kCustomers[size_t(id - 21)] : nullptr;
}
const data::ClerkRow* Clerk(int32_t id) {
    return id >= 1 && id <= 20 ? &kClerks[size_t(id - 1)] : nullptr;
}

// The world's friend sweet of slot friendNo + 1, read now.
const sweets::Sweets& FriendSweet(int32_t friendNo) {
    // The slot must hold a sweet by now; both callers limit friendNo to 0..9 first.
    return *sweets::WorldSweets::Get().friendSweets_[size_t(friendNo)];
}

}  // namespace

int32_t Character::CustomerManUpperId(int32_t k) {
    return k >= 1 && k <= 23 ? kCustomers[size_t(k - 1)].upper : 0;
}
int32_t Character::CustomerManLowerId(int32_t k) {
    return k >= 1 && k <= 23 ? kCustomers[size_t(k - 1)].lower : 0;
}
// Women follow the 23 men in the table: k = 1 reads entry 23, which is id 44, in step with
// CustomerWomanFaceId's 43 + k.
int32_t Character::CustomerWomanUpperId(int32_t k) {
    return k >= 1 && k <= 23 ? kCustomers[size_t(k + 22)].upper : 0;
}
int32_t Character::CustomerWomanLowerId(int32_t k) {
    return k >= 1 && k <= 23 ? kCustomers[size_t(k + 22)].lower : 0;
}

Character::Character(int32_t chara_ID) {
    InitInstance();
    Load(chara_ID);
    id_ = chara_ID;
}

const Character* Character::TableRow(int32_t id) {
    // The array default-builds its elements, so each slot starts as row 85 and the loop replaces
    // 0..74. Slots 75..84 stay that way and are not handed out below. Building these rows reads no
    // world state, so the table stays valid when the world changes.
    static const std::array<Character, CHARA_DATA_ALL_NO> table = [] {
        std::array<Character, CHARA_DATA_ALL_NO> rows;
        for (int32_t id = 0; id < FIRST_FRIEND_ROW; ++id)
            rows[size_t(id)] = Character(id);
        return rows;
    }();
    if ((id >= 0 && id < FIRST_FRIEND_ROW) || id == EMPTY_ROW)
        return &table[size_t(id)];
    return nullptr;
}

// The result may refer to scratch, so it holds good only while scratch lives and until scratch is
// filled again.
const Character& Character::Row(int32_t id, Character& scratch) {
    if (const Character* row = TableRow(id))
        return *row;
    scratch = Character(id);
    return scratch;
}

void Character::InitInstance() {
    head_ = bodyUpper_ = bodyLower_ = 5;
    speed_ = 180;
}

void Character::Load(int32_t chara_ID) {
    id_ = chara_ID;
    lvUpCost_ = 6000;
    auto look = [this](int32_t initial, int32_t head, int32_t upper, int32_t lower, int32_t speed) {
        initialHead_ = initialBodyUpper_ = initialBodyLower_ = initial;
        head_ = head;
        bodyUpper_ = upper;
        bodyLower_ = lower;
        direction_ = DIRECTION_RIGHT;
        speed_ = speed;
    };
    auto named = [this] {
        lastName_ = core::String(u"テス");
        firstName_ = core::String(u"ト");
        type_ = 1;
    };
    // Customers and row 0 carry a wage and fee here that SetClerk replaces.
    auto customer = [this] {
        likePointThreshold_ = 6;
        salary_ = 15000;
        contract_ = 20000;
    };
    // Ids 1..10 match no branch and get their name and look from SetClerk alone; row 85 gets
    // neither.
    if (chara_ID == 0) {
        named();
        name_ = core::String(u"その０");
        male_ = true;
        look(1, 1, 1, 1, 180);
        money_ = 7;
        likeSweets_.finalAppearance_ = 10;
        likeSweets_.finalTaste_ = 10;
        likeSweets_.finalFlavor_ = 0;
        likeSweets_.calory_ = 2000;
        likeSweets_.temperature_ = 10;
        likeSweets_.wayou_ = 2;
        likeSweets_.flavor_ = 2;
        customer();
    } else if (chara_ID >= 11 && chara_ID <= 20) {
        named();
    } else if (const data::CustomerRow* row = Customer(chara_ID)) {
        named();
        name_ = row->name.empty() ? Text(data::WrittenPersonName(chara_ID)) : Text(row->name);
        male_ = row->male;
        look(chara_ID, row->head, row->upper, row->lower, row->speed);
        money_ = row->money;
        likeSweets_.finalAppearance_ = row->appearance;
        likeSweets_.finalTaste_ = row->taste;
        likeSweets_.finalFlavor_ = row->flavor;
        // Rows 72 and 74 are the exceptions: calory_ 3000 and 18000 instead of 2000, temperature_
        // 5 and 3 instead of 10. Row 74 also keeps LikedSweet's own default flavor_.
        likeSweets_.calory_ = chara_ID == 72 ? 3000 : chara_ID == 74 ? 18000 : 2000;
        likeSweets_.temperature_ = chara_ID == 72 ? 5 : chara_ID == 74 ? 3 : 10;
        likeSweets_.wayou_ = 2;
        if (chara_ID != 74)
            likeSweets_.flavor_ = 2;
        customer();
    } else if (chara_ID >= FIRST_FRIEND_ROW && chara_ID < EMPTY_ROW) {
        LoadFriend(chara_ID - FIRST_FRIEND_ROW);
    }
    // Friend rows are kept out because the color and sweet lookups give 0 for ids above 74 and
    // would wipe what LoadFriend copied.
    if (chara_ID <= 74) {
        likeSweets_.imageColor_ = GetCharaLikeColor(chara_ID);
        likeSweets_.sweet_ = GetCharaLikeSweet(chara_ID);
        likeSweets_.tex_ = GetCharaLikeTex(chara_ID);
        likeSweets_.sucretKind_ = GetCharaLikeType(chara_ID);
    }
    requestLvA_ = 2;
    requestLvB_ = 5;
    requestLvC_ = 10;
    requestLvD_ = 30;
    SetNeedPop2(chara_ID);
    // SetClerk must come last because it overwrites salary_ and contract_: customer 30 leaves
    // customer() with 15000 and 20000 and ends with 0 and 0.
    SetClerk(chara_ID);
}

void Character::LoadFriend(int32_t friendNo) {
    if (friendNo < 0 || friendNo > 9)
        return;
    const auto& f = state::WorldState::Get().friends_[size_t(friendNo)];
    id_ = FIRST_FRIEND_ROW + friendNo;
    male_ = false;
    name_ = f.name;
    head_ = f.head;
    bodyUpper_ = f.upper;
    bodyLower_ = f.lower;
    speed_ = 180;
    SetFriendLikeSweets(FriendSweet(friendNo));
    type_ = 1;
    direction_ = DIRECTION_RIGHT;
    // The initial look is the row id itself, 75..84, so id_ has to be set before this.
    initialHead_ = initialBodyUpper_ = initialBodyLower_ = id_;
    likePointThreshold_ = 6;
}

void Character::SetClerk(int32_t chara_ID) {
    id_ = chara_ID;
    contract_ = 0;
    if (const data::ClerkRow* row = Clerk(chara_ID)) {
        male_ = row->male;
        name_ = row->written ? Text(data::WrittenPersonName(chara_ID)) : Text(row->name);
        initialHead_ = initialBodyUpper_ = initialBodyLower_ = row->initial;
        head_ = row->head;
        bodyUpper_ = row->upper;
        bodyLower_ = row->lower;
        direction_ = DIRECTION_RIGHT;
        speed_ = row->speed;
        charge_ = row->charge;
        makingSpeed_ = row->making;
        inComment_ = core::String(u"あああ");
        outComment_ = core::String(u"ああああああ");
        notice_ = Text(row->notice);
        if (row->lvUpCost != 6000)
            lvUpCost_ = row->lvUpCost;
        type_ = 1;
    }
    salary_ = GetClerkSalary(chara_ID);
    contract_ = GetClerkContract(chara_ID);
}

// Appends without clearing, so a row's index equals its id only when the pool starts empty. Rows
// 75..84 copy the friends as they are now, which means the friends and their sweets must be in
// place first.
void Character::InitCharacter() {
    std::vector<Character>& pool = CharacterPool::Get().charas_;
    pool.reserve(pool.size() + CHARA_DATA_ALL_NO);
    for (int32_t id = 0; id < CHARA_DATA_ALL_NO; ++id)
        pool.emplace_back(id);
}

int32_t Character::GetClerkSalary(int32_t id) {
    const data::ClerkRow* row = Clerk(id);
    return row ? row->salary : 0;
}

int32_t Character::GetClerkContract(int32_t id) {
    const data::ClerkRow* row = Clerk(id);
    // Clerk 1 has no fee, whatever the table holds.
    return row && id >= 2 ? row->contract : 0;
}

core::String Character::GetSkillCaption(int32_t id) {
    const data::ClerkRow* row = Clerk(id);
    return row ? Text(row->skillCaption) : core::String(u"");
}

int32_t Character::GetCharaLikeColor(int32_t id) {
    const data::CustomerRow* row = Customer(id);
    return row ? row->color : 0;
}

int32_t Character::GetCharaLikeSweet(int32_t id) {
    // The sweetness table starts at 22.
    const data::CustomerRow* row = id >= 22 ? Customer(id) : nullptr;
    return row ? row->sweet : 0;
}

int32_t Character::GetCharaLikeTex(int32_t id) {
    const data::CustomerRow* row = Customer(id);
    return row ? row->tex : 0;
}

int32_t Character::GetCharaLikeType(int32_t id) {
    if (const data::CustomerRow* row = Customer(id))
        return row->kind;
    // A friend's kind is read live from the sweet; SetFriendLikeSweets does not copy it into
    // likeSweets_.
    if (id >= FIRST_FRIEND_ROW && id < EMPTY_ROW)
        return GetFriendLikeSucretKind(id - FIRST_FRIEND_ROW);
    return 0;
}

int32_t Character::GetFriendLikeSucretKind(int32_t friendId) {
    return friendId >= 0 && friendId <= 9 ? FriendSweet(friendId).sucretKind_ : 0;
}

// Reads the same table as GetNameFromKind but stops at 24, one entry earlier.
int32_t Character::GetCharaLikeTypeFromIconId(int32_t id) {
    return id >= 0 && id <= 24 ? data::kKindMaterial[size_t(id)] : 0;
}

core::String Character::GetNameFromKind(int32_t kind) {
    return kind >= 0 && kind <= 25 ? sweets::Material::GetName(data::kKindMaterial[size_t(kind)])
                                   : core::String(u"");
}

void Character::SetFriendLikeSweets(const sweets::Sweets& s) {
    likeSweets_.finalAppearance_ = s.finalAppearance_;
    likeSweets_.finalTaste_ = s.finalTaste_;
    likeSweets_.finalFlavor_ = s.finalFlavor_;
    likeSweets_.calory_ = s.calory_;
    likeSweets_.temperature_ = s.temperature_;
    likeSweets_.wayou_ = s.wayou_;
    likeSweets_.sweet_ = s.sweet_;
    likeSweets_.imageColor_ = s.imageColor_;
}

void Character::SetNeedPop(int32_t needPopChild_man, int32_t needPopChild_woman,
                           int32_t needPopYoung_man, int32_t needPopYoung_woman,
                           int32_t needPopElder_man, int32_t needPopElder_woman) {
    needPopChild_man_ = needPopChild_man;
    needPopChild_woman_ = needPopChild_woman;
    needPopYoung_man_ = needPopYoung_man;
    needPopYoung_woman_ = needPopYoung_woman;
    needPopElder_man_ = needPopElder_man;
    needPopElder_woman_ = needPopElder_woman;
}

// Rows 71..74 take their six counts from kNeedPop, 71 being entry 0. Other ids in 21..84 get
// zeros, and ids outside that range keep what they had.
void Character::SetNeedPop2(int32_t chara_ID) {
    if (chara_ID < 21 || chara_ID > 84)
        return;
    if (chara_ID >= 71 && chara_ID <= 74) {
        const auto& p = data::kNeedPop[size_t(chara_ID - 71)];
        SetNeedPop(p[0], p[1], p[2], p[3], p[4], p[5]);
    } else {
        SetNeedPop(0, 0, 0, 0, 0, 0);
    }
}

CharacterPool& CharacterPool::Get() {
    // The pool belongs to the current world, unlike TableRow's table, which lasts for the process.
    return state::WorldState::Get().Part<CharacterPool>();
}

}  // namespace game::data
