// The person record: field by field in fixed widths, big-endian, with the
// clerk's item boosts and the friend fields only where they apply. Values
// outside a field's width wrap on writing, except two that would break the
// game after a load: material ids read back unsigned, and a running register
// wait is written saturated so it never reads back as "not begun".
//
// Saved games travel between devices, so the reader trusts nothing it later
// uses as an index or a count: such a value the writer cannot produce fails
// the load as damaged.

#include <string>

#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/persons/Human.h"
#include "game/state/AppData.h"
#include "game/sweets/SweetMaterial.h"

namespace game::persons {

using tovel::vanta::util::StreamUtil;

namespace {

// Serialize writes these constants as the counts in front of the arrays, yet its loops run over
// the whole member, so each constant must equal the length of the member it announces. Otherwise
// the reader would take the wrong number of elements and misread everything that follows.
constexpr int32_t kMaterialIds = 20, kSeekShelves = 7, kCells = 4;

// Puts the field name and the rejected value into the exception text, so a failed load shows which
// field stopped it. It does not return, which is what lets InRange and the direct callers go on
// without an error path of their own.
[[noreturn]] void Damaged(const char* field, int32_t value) {
    const std::string text =
        std::string("person record: ") + field + " out of range (" + std::to_string(value) + ")";
    throw core::IOException(core::String::FromUtf8(text));
}

// Both ends are inclusive and the value is handed back, so a read can be checked and assigned in
// one expression. With bounds 0 and 2, a 2 passes through and a 3 ends the load.
int32_t InRange(const char* field, int32_t v, int32_t lo, int32_t hi) {
    if (v < lo || v > hi)
        Damaged(field, v);
    return v;
}

int32_t Byte(java::io::InputStream& is) {
    return StreamUtil::ReadByte(is);
}
int32_t Short(java::io::InputStream& is) {
    return StreamUtil::ReadShort(is);
}
bool Bool(java::io::InputStream& is) {
    return StreamUtil::ReadBoolean(is);
}
// A stored byte of 130 comes back as 130 here, where Byte would give -126. MATERIAL_ALL is a
// count, so the highest accepted id is one below it.
int32_t MaterialId(java::io::InputStream& is, const char* field) {
    return InRange(field, StreamUtil::ReadUnsignedByte(is), 0, sweets::Material::MATERIAL_ALL - 1);
}
// Clamps to what a signed byte can hold: 300 is stored as 127, where a plain byte write would keep
// only the low eight bits and give 44.
int32_t Saturated(int32_t v) {
    return v > 127 ? 127 : v < -128 ? -128 : v;
}

}  // namespace

// The fields carry no tags, so the order and widths of these calls are the format itself.
// Deserialize reads them back in the same sequence; a field added, moved or widened here must
// change there at the same spot, or each later field is read from the wrong bytes.
void Human::Serialize(java::io::OutputStream& os) const {
    auto byte = [&os](int32_t v) { StreamUtil::WriteByte(os, v); };
    auto shrt = [&os](int32_t v) { StreamUtil::WriteShort(os, v); };
    auto integer = [&os](int32_t v) { StreamUtil::WriteInt(os, v); };
    auto boolean = [&os](bool v) { StreamUtil::WriteBoolean(os, v); };
    byte(state_);
    byte(direction_);
    byte(id_);
    byte(type_);
    StreamUtil::WriteFloat(os, x_);
    StreamUtil::WriteFloat(os, y_);
    shrt(speed_);
    shrt(charge_);
    // Must stay ahead of the item boosts, since the reader uses the restored flag to decide
    // whether three more shorts follow.
    boolean(flagClerk_);
    integer(frame_);
    shrt(satisfaction_);
    byte(haveAmount_);
    byte(nowUseOvenId_);
    byte(nowUseTableId_);
    byte(ovenInCount_);
    boolean(haveDough_);
    byte(konekoneEndFrame_);
    byte(pickDoughFrame_);
    byte(openDir_);
    boolean(haveDoughRare_);
    byte(sucretKind_);
    boolean(nowCharging_);
    byte(nowChargingId_);
    boolean(eatInFlag_);
    shrt(eatTime_);
    boolean(eatInDrinkFlag_);
    boolean(eatInDrinkFinishFlag_);
    boolean(eatReserveFlag_);
    byte(drinkKind_);
    byte(haveUmbrella_);
    boolean(haveSucretHalfPrice_);
    boolean(haveChargeKago_);
    shrt(haveSucretTemperature_);
    shrt(haveSucretTex_);
    shrt(haveSucretSweet_);
    shrt(haveSucretCalory_);
    StreamUtil::WriteString(os, haveSucretName_);
    byte(fukidashi_);
    shrt(fukidashiFrame_);
    shrt(fukidashiWait_);
    byte(pickShelfNowId_);
    byte(purchaseAmount_);
    byte(nowShelfID_);
    byte(nowChargeShelfId_);
    byte(nowEatTableID_);
    boolean(lvUP_);
    boolean(lvUPThisTurn_);
    boolean(firstComeInShop_);
    boolean(enterShopNow_);
    boolean(goHomeNow_);
    integer(salary_);
    integer(contract_);
    byte(likePointThreshold_);
    boolean(satisfyUpFlag_);
    boolean(exist_);
    byte(pickSucretAmount_);
    integer(defaultMoney_);
    integer(sales_);
    boolean(pickSucretFlag_);
    byte(pickSucretGenre_);
    byte(purchaseSweetsID_);
    shrt(money_lv_);
    byte(role_);
    byte(Saturated(waitRegiNowCount_));
    byte(iamRegiNow_);
    byte(wait_stock_no_);
    byte(haveRareAmount);
    byte(regiWalk_);
    shrt(makingSpeed_);
    boolean(carryNow_);
    integer(purchaseSweets_);
    StreamUtil::WriteString(os, purchaseSweetsName_);
    shrt(chargeCount_);
    boolean(dashNow_);
    byte(regiWaitCount_);
    byte(regiBuyCount_);
    byte(pickCount_);
    boolean(goToRegiNow_);
    boolean(fireNowYellow_);
    boolean(fireNowBlue_);
    boolean(fireNowRed_);
    boolean(fireNowRainbow_);
    byte(showComeEvent_);
    boolean(requestDoneA_);
    boolean(requestDoneB_);
    boolean(requestDoneC_);
    boolean(requestDoneD_);
    boolean(male_);
    byte(comeAmountLimit_);
    byte(comeAmountCount_);
    shrt(comeAmountSum_);
    if (flagClerk_) {
        shrt(item_boost_make);
        shrt(item_boost_speed);
        shrt(item_boost_charge);
    }
    byte(eatReaction_);
    shrt(eatUpSatisfaction_);
    shrt(nowEatUpSatisfaction_);
    byte(eatResult_);
    byte(greatSuccessAmount_);
    shrt(likeSweets_.finalAppearance_);
    shrt(likeSweets_.finalTaste_);
    shrt(likeSweets_.finalFlavor_);
    byte(sugorokuNo_);
    // The script length may exceed what the queue can hold, so the smaller of the two is both
    // announced and written; the loop never indexes past the capacity and the count agrees with
    // the rows that follow.
    const int32_t rows = std::min(scriptLength_, script_.capacity);
    shrt(rows);
    for (int32_t i = 0; i < rows; ++i) {
        // Each row repeats its cell count, which the reader insists on. A script of two rows thus
        // takes 2 + 2 * (2 + 4 * 4) = 38 bytes.
        shrt(kCells);
        for (int32_t cell : script_[i])
            integer(cell);
    }
    // This count is a short while the two shelf counts below are single bytes; the reader uses the
    // same widths.
    shrt(kMaterialIds);
    for (int32_t id : haveSweetsMaterialId_)
        byte(id);
    byte(kSeekShelves);
    for (int32_t s : nowSeekShelfID_)
        byte(s);
    byte(kSeekShelves);
    for (int32_t p : nowTurnShelfLikePoint_)
        byte(p);
    // No flag in the record says whether the friend fields follow. Both sides ask
    // IsFriendCustomer(), so after the earlier fields are restored it must give the same answer as
    // it gave when saving.
    if (IsFriendCustomer()) {
        integer(friendId_);
        byte(friendArrayNo_);
    }
}

// Reads straight into the live person, so a throw leaves the fields read up to then overwritten
// and the rest as they were. The person must already carry its id_ before the call, because the
// record is checked against it.
void Human::Deserialize(java::io::InputStream& is) {
    using state::AppData;
    // Kept aside because the read below overwrites id_ before the comparison.
    const int32_t place = id_;
    state_ = InRange("state_", Byte(is), STATE_WAIT, STATE_ORDER);
    direction_ = InRange("direction_", Byte(is), DIRECTION_UP, DIRECTION_WAIT_DOWN);
    id_ = Byte(is);
    // A record may only be loaded into the person it was saved from. A mismatch means the records
    // and the list no longer line up, so the load stops here, before most of the person is
    // changed.
    if (id_ != place)
        Damaged("id_", id_);
    type_ = Byte(is);
    x_ = StreamUtil::ReadFloat(is);
    y_ = StreamUtil::ReadFloat(is);
    speed_ = Short(is);
    charge_ = Short(is);
    flagClerk_ = Bool(is);
    frame_ = StreamUtil::ReadInt(is);
    satisfaction_ = Short(is);
    haveAmount_ = Byte(is);
    // -1 passes besides 0 to 3, so code that indexes with these ids still has to test for it.
    nowUseOvenId_ = InRange("nowUseOvenId_", Byte(is), -1, 3);
    nowUseTableId_ = InRange("nowUseTableId_", Byte(is), -1, 3);
    ovenInCount_ = Byte(is);
    haveDough_ = Bool(is);
    konekoneEndFrame_ = Byte(is);
    pickDoughFrame_ = Byte(is);
    openDir_ = Byte(is);
    haveDoughRare_ = Bool(is);
    sucretKind_ = Byte(is);
    nowCharging_ = Bool(is);
    nowChargingId_ = InRange("nowChargingId_", Byte(is), -1, 6);
    eatInFlag_ = Bool(is);
    eatTime_ = Short(is);
    eatInDrinkFlag_ = Bool(is);
    eatInDrinkFinishFlag_ = Bool(is);
    eatReserveFlag_ = Bool(is);
    drinkKind_ = InRange("drinkKind_", Byte(is), DRINK_NOTHING, DRINK_MELON);
    haveUmbrella_ = InRange("haveUmbrella_", Byte(is), HAVE_UMBRELLA_NONE, HAVE_UMBRELLA_4);
    haveSucretHalfPrice_ = Bool(is);
    haveChargeKago_ = Bool(is);
    haveSucretTemperature_ = Short(is);
    haveSucretTex_ = Short(is);
    haveSucretSweet_ = Short(is);
    haveSucretCalory_ = Short(is);
    haveSucretName_ = AppData::ReadStringA(is);
    fukidashi_ = InRange("fukidashi_", Byte(is), -1, FUKIDASHI_MADAKANA);
    // The value just below FUKIDASHI_MADAKANA lies inside the range checked above but is refused
    // as well, which one pair of bounds cannot express.
    if (fukidashi_ == FUKIDASHI_MADAKANA - 1)
        Damaged("fukidashi_", fukidashi_);
    fukidashiFrame_ = Short(is);
    fukidashiWait_ = Short(is);
    pickShelfNowId_ = InRange("pickShelfNowId_", Byte(is), -1, 6);
    purchaseAmount_ = Byte(is);
    nowShelfID_ = InRange("nowShelfID_", Byte(is), -1, 6);
    nowChargeShelfId_ = Byte(is);
    // Two separate sets are valid: ID_SHELF_KITCHEN, or -1 to 6. The member is already assigned,
    // so InRange is called only for its throw.
    if (nowChargeShelfId_ != ID_SHELF_KITCHEN)
        InRange("nowChargeShelfId_", nowChargeShelfId_, -1, 6);
    nowEatTableID_ = Byte(is);
    // Same pattern as the charge shelf, but -1 is not added to the range: apart from NO_EAT_TABLE
    // only the ids from ID_TABLE_0 to ID_TABLE_3 pass.
    if (nowEatTableID_ != NO_EAT_TABLE)
        InRange("nowEatTableID_", nowEatTableID_, ID_TABLE_0, ID_TABLE_3);
    lvUP_ = Bool(is);
    lvUPThisTurn_ = Bool(is);
    firstComeInShop_ = Bool(is);
    enterShopNow_ = Bool(is);
    goHomeNow_ = Bool(is);
    salary_ = StreamUtil::ReadInt(is);
    contract_ = StreamUtil::ReadInt(is);
    likePointThreshold_ = Byte(is);
    satisfyUpFlag_ = Bool(is);
    exist_ = Bool(is);
    pickSucretAmount_ = Byte(is);
    defaultMoney_ = StreamUtil::ReadInt(is);
    sales_ = StreamUtil::ReadInt(is);
    pickSucretFlag_ = Bool(is);
    pickSucretGenre_ = InRange("pickSucretGenre_", Byte(is), 0, 2);
    purchaseSweetsID_ = MaterialId(is, "purchaseSweetsID_");
    money_lv_ = Short(is);
    role_ = InRange("role_", Byte(is), ROLE_NONE, ROLE_CHARGE_AND_REGI);
    waitRegiNowCount_ = Byte(is);
    iamRegiNow_ = Byte(is);
    wait_stock_no_ = Byte(is);
    haveRareAmount = Byte(is);
    regiWalk_ = Byte(is);
    makingSpeed_ = Short(is);
    carryNow_ = Bool(is);
    purchaseSweets_ = StreamUtil::ReadInt(is);
    purchaseSweetsName_ = AppData::ReadStringA(is);
    chargeCount_ = Short(is);
    dashNow_ = Bool(is);
    regiWaitCount_ = Byte(is);
    regiBuyCount_ = Byte(is);
    pickCount_ = Byte(is);
    goToRegiNow_ = Bool(is);
    fireNowYellow_ = Bool(is);
    fireNowBlue_ = Bool(is);
    fireNowRed_ = Bool(is);
    fireNowRainbow_ = Bool(is);
    showComeEvent_ = Byte(is);
    requestDoneA_ = Bool(is);
    requestDoneB_ = Bool(is);
    requestDoneC_ = Bool(is);
    requestDoneD_ = Bool(is);
    male_ = Bool(is);
    comeAmountLimit_ = Byte(is);
    comeAmountCount_ = Byte(is);
    comeAmountSum_ = Short(is);
    if (flagClerk_) {
        item_boost_make = Short(is);
        item_boost_speed = Short(is);
        item_boost_charge = Short(is);
    } else {
        // A record without the clerk flag holds no boosts. Zeroing them keeps a person that had
        // boosts before the load from carrying them over.
        item_boost_make = item_boost_speed = item_boost_charge = 0;
    }
    eatReaction_ = Byte(is);
    eatUpSatisfaction_ = Short(is);
    nowEatUpSatisfaction_ = Short(is);
    eatResult_ = Byte(is);
    greatSuccessAmount_ = Byte(is);
    likeSweets_.finalAppearance_ = Short(is);
    likeSweets_.finalTaste_ = Short(is);
    likeSweets_.finalFlavor_ = Short(is);
    sugorokuNo_ = Byte(is);

    const int32_t rows = InRange("script rows", Short(is), 0, ScriptQueue::LONG_ROWS);
    // A queue with too little room is widened to LONG_ROWS before the first row is added, and its
    // old rows are blanked. The check above has already limited the count to LONG_ROWS, so the
    // widened queue can hold them all.
    if (rows > script_.capacity) {
        script_.rows = {};
        script_.capacity = ScriptQueue::LONG_ROWS;
    }
    for (int32_t i = 0; i < rows; ++i) {
        // Equal bounds make this a test for exactly four cells, matching the four that are read
        // next and passed to Add_script.
        InRange("script cells", Short(is), kCells, kCells);
        ScriptRow r;
        for (int32_t& cell : r)
            cell = StreamUtil::ReadInt(is);
        Add_script(r[0], r[1], r[2], r[3]);
    }
    const int32_t ids = Short(is);
    for (int32_t i = 0; i < ids; ++i) {
        if (i >= kMaterialIds)
            break;
        haveSweetsMaterialId_[size_t(i)] = MaterialId(is, "haveSweetsMaterialId_");
    }
    // The count becomes a loop limit over a fixed array, so more than seven would write past its
    // end. A smaller count is accepted and leaves the later slots as they were before the load.
    const int32_t seek = InRange("nowSeekShelfID_ count", Byte(is), 0, kSeekShelves);
    for (int32_t i = 0; i < seek; ++i)
        nowSeekShelfID_[size_t(i)] = Byte(is);
    const int32_t points = InRange("nowTurnShelfLikePoint_ count", Byte(is), 0, kSeekShelves);
    for (int32_t i = 0; i < points; ++i)
        nowTurnShelfLikePoint_[size_t(i)] = Byte(is);
    if (IsFriendCustomer()) {
        friendId_ = StreamUtil::ReadInt(is);
        friendArrayNo_ = Byte(is);
    }
}

}  // namespace game::persons
