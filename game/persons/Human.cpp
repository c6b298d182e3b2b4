// A person's construction, reset and binding to a master row.

#include "game/persons/Human.h"

#include "framework/core/Log.h"
#include "game/data/Character.h"
#include "game/persons/FloorShared.h"
#include "game/state/AppData.h"

namespace game::persons {

// The flags sit in FloorShared, which is a part of the world, so a fault already reported is
// reported again once a new world exists. The enum value is used directly as the index:
// ScriptFault::Count only sizes the array and must not be passed.
void FloorShared::LogOnce(ScriptFault fault, const char16_t* what) {
    bool& seen = logged[size_t(fault)];
    if (seen)
        return;
    seen = true;
    tovel::vanta::util::Log::Error(
        core::String(u"Human::Script: ") + core::String(std::u16string_view(what)), nullptr);
}

Human::Human() {
    // Room for every particle a busy visit keeps alive at once, so the floor's
    // ticks allocate nothing once the pool exists.
    effectBurst_.reserve(32);
    InitInstance();
}

namespace {
// Copied from a blank rather than moved, so that what a group holds keeps its room.
template <class Group>
void Blank(Group& group) {
    const Group blank{};
    group = blank;
}
}  // namespace

void Human::ResetToNew() {
    // effectBurst_ belongs to Hot, so blanking that group would also replace the list. It is set
    // aside first and put back emptied, which keeps the room reserved in the constructor.
    data::effect::EffectList burst = std::move(effectBurst_);
    // The explicit template argument selects one base group of this object; left to deduction,
    // Group would be the whole Human.
    Blank<person::Hot>(*this);
    burst.clear();
    effectBurst_ = std::move(burst);
    Blank<person::Identity>(*this);
    Blank<person::Looks>(*this);
    Blank<person::Motion>(*this);
    // VisitValues is blanked instead of Visit because Visit also holds the three Sweets, which
    // reset themselves in place below.
    Blank<person::VisitValues>(*this);
    likeSweets_.ResetToNew();
    shelf_sweets.ResetToNew();
    likesweets.ResetToNew();
    Blank<person::Register>(*this);
    Blank<person::EatIn>(*this);
    Blank<person::ClerkWork>(*this);
    Blank<person::Balloon>(*this);
    Blank<person::Effects>(*this);
    Blank<person::Judge>(*this);
    // Construction also ends with this call after the field initialisers, so a reused person and a
    // new one finish on the same values.
    InitInstance();
}

// Resets only part of the record: position, id_, name_, the bound pay and charge values, the liked
// sweets and effectBurst_ stay as they are. Use ResetToNew when nothing of the earlier person may
// remain.
void Human::InitInstance() {
    chara_ = nullptr;
    waitUrikire_ = satisfaction_ = pickSucretAmount_ = defaultMoney_ = purchaseAmount_ = sales_ = 0;
    waitRegiNowCount_ = iamRegiNow_ = makingSpeed_ = konekoneEndFrame_ = drinkKind_ = 0;
    enterForced_ = comeAmountLimit_ = comeAmountCount_ = comeAmountSum_ = showComeEvent_ = 0;
    item_boost_make = item_boost_speed = item_boost_charge = 0;
    sugorokuNo_ = smilePrepare_ = badPrepare_ = 0;
    haveSucretTemperature_ = haveSucretTex_ = haveSucretSweet_ = haveSucretCalory_ = 0;
    flagClerk_ = firstComeInShop_ = enterShopNow_ = goHomeNow_ = satisfyUpFlag_ = exist_ = false;
    pickSucretFlag_ = haveDough_ = nowCharging_ = haveChargeKago_ = false;
    eatInFlag_ = eatReserveFlag_ = eatInDrinkFlag_ = eatInDrinkFinishFlag_ = false;
    haveSucretHalfPrice_ = judgeFlag_ = clapDontSmile_ = false;
    requestDoneA_ = requestDoneB_ = requestDoneC_ = requestDoneD_ = false;
    frame_ = -1;
    state_ = STATE_MOVE;
    pickShelfNowId_ = -1;
    bodyUpper_ = bodyLower_ = head_ = hand_ = -1;
    // Zero cannot mark a free effect slot, since 0 is EFFECT_USE_MONEY.
    effect_.fill(kScriptEmpty);
    effectValue_.fill(0);
    effectFrame_.fill(-1);
    effectWait_.fill(kScriptEmpty);
    // Shelf ids start at 0, so -1 stands for no shelf.
    nowSeekShelfID_.fill(-1);
    fukidashi_ = fukidashiFrame_ = fukidashiWait_ = -1;
    // Levels count from 1; GetLikeLv then gives 0.5 * 1 + 0.5 = 1.0.
    money_lv_ = 1;
    // 9999 lies outside the shelf ids, so it matches no real shelf.
    beforeNowShelfID_ = 9999;
    nowEatTableID_ = NO_EAT_TABLE;
    nowUseTableId_ = nowUseOvenId_ = -1;
    nowChargingId_ = -1;
    friendArrayNo_ = friendId_ = -1;
}

// Keeps the address of the row, so the row must outlive this binding. Presence, position and queue
// are not touched.
void Human::SetCharacter(const data::Character& c) {
    chara_ = &c;
    name_ = c.name_;
    flagCustomer_ = true;
    flagClerk_ = false;
    boss_ = c.boss_;
    male_ = c.male_;
    id_ = c.id_;
    speed_ = orgSpeed_ = c.speed_;
    bodyUpper_ = c.GetBodyUpper(false);
    bodyLower_ = c.GetBodyLower(false);
    head_ = c.GetHead(false);
    salary_ = c.salary_;
    contract_ = c.contract_;
    makingSpeed_ = c.makingSpeed_;
    defaultMoney_ = c.money_;
    likePointThreshold_ = c.likePointThreshold_;
    // The taste is copied field by field into the person's own Sweets; fields not listed here keep
    // their earlier values.
    const data::LikedSweet& l = c.likeSweets_;
    likeSweets_.finalAppearance_ = l.finalAppearance_;
    likeSweets_.finalTaste_ = l.finalTaste_;
    likeSweets_.calory_ = l.calory_;
    likeSweets_.temperature_ = l.temperature_;
    likeSweets_.wayou_ = l.wayou_;
    likeSweets_.flavor_ = l.flavor_;
    likeSweets_.sucretKind_ = l.sucretKind_;
    likeSweets_.sweet_ = l.sweet_;
    likeSweets_.imageColor_ = l.imageColor_;
    likeSweets_.finalFlavor_ = l.finalFlavor_;
    likeSweets_.tex_ = l.tex_;
    needPopChild_man_ = c.needPopChild_man_;
    needPopChild_woman_ = c.needPopChild_woman_;
    needPopYoung_man_ = c.needPopYoung_man_;
    needPopYoung_woman_ = c.needPopYoung_woman_;
    needPopElder_man_ = c.needPopElder_man_;
    needPopElder_woman_ = c.needPopElder_woman_;
    requestLvA_ = c.requestLvA_;
    requestLvB_ = c.requestLvB_;
    requestLvC_ = c.requestLvC_;
    requestLvD_ = c.requestLvD_;
}

// Also borrows the row by address. Besides id_, it leaves boss_, the liked sweets, the needPop
// values and the request levels alone.
void Human::SetCharacterClerk(const data::Character& c) {
    chara_ = &c;
    flagClerk_ = true;
    name_ = c.name_;
    male_ = c.male_;
    inComment_ = c.inComment_;
    outComment_ = c.outComment_;
    notice_ = c.notice_;
    speed_ = orgSpeed_ = c.speed_;
    charge_ = orgCharge_ = c.charge_;
    salary_ = c.salary_;
    contract_ = c.contract_;
    makingSpeed_ = c.makingSpeed_;
    defaultMoney_ = c.money_;
    lvUpCost_ = c.lvUpCost_;
    bodyUpper_ = c.GetBodyUpper(false);
    bodyLower_ = c.GetBodyLower(false);
    head_ = c.GetHead(false);
    direction_ = DIRECTION_DOWN;
}

// The name, chara_, position and direction of dst stay its own, so dst may still point at a
// different master row.
void Human::CopyHuman(Human& dst) const {
    dst.head_ = head_;
    dst.bodyUpper_ = bodyUpper_;
    dst.bodyLower_ = bodyLower_;
    dst.id_ = id_;
    dst.exist_ = exist_;
    dst.flagClerk_ = flagClerk_;
    dst.male_ = male_;
    dst.item_boost_make = item_boost_make;
    dst.item_boost_speed = item_boost_speed;
    dst.item_boost_charge = item_boost_charge;
}

// The hall-of-fame bonus is the world's, shared by every judge; the sweets'
// effects add to it too.
void Human::AddDendouBonus(int32_t add) {
    FloorShared::Get().dendou_bonus_amount_ += add;
}

// Clears the bonus alone; FloorShared::ResetJudging also clears the like flags, the counter and
// the judge's claim.
void Human::InitDendouBonus() {
    FloorShared::Get().dendou_bonus_amount_ = 0;
}

int32_t Human::GetDendouBonus() {
    return FloorShared::Get().dendou_bonus_amount_;
}

// Both limits are exclusive: 80 gives 0, 81 gives 1, 250 still gives 1 and 251 gives 2.
int32_t Human::CulcDendouBonusFire() {
    const int32_t b = GetDendouBonus();
    return b > 250 ? 2 : b > 80 ? 1 : 0;
}

tovel::vanta::ui::ResourceManager* Human::GetResource() const {
    return state::AppData::Context().resHead_.get();
}

std::array<int32_t, 4> Human::GetBoundingRect() const {
    const auto* res = GetResource();
    // The set, its list and the first entry are each checked before the dereference below; the
    // empty braces return four zeros.
    if (!res || res->seb.size() < 1 || !res->seb[0])
        return {};
    return state::AppData::GetBRectSeb(*res->seb[0], GetDrawX(), GetDrawY(), frame_);
}

}  // namespace game::persons
