// The sweet record: saves, shelves and friends' shops all carry it, so its
// field order and widths are fixed.

#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/state/AppData.h"
#include "game/sweets/Sweets.h"

namespace game::sweets {

using tovel::vanta::util::StreamUtil;

// Writes a sweet as one flat run of fields and reads it back. The record carries no field names
// and no version, so Serialize and Deserialize must list the same members in the same order and
// widths; a change made to both still misreads records stored before it. A field written as a
// short or a byte must fit that width to come back unchanged. The pieces close the record and
// write themselves. After them Deserialize works out again some values that are not stored.
void Sweets::Serialize(java::io::OutputStream& os) const {
    StreamUtil::WriteString(os, name_);
    StreamUtil::WriteShort(os, wayou_);
    StreamUtil::WriteByte(os, sucret_);
    StreamUtil::WriteShort(os, sweet_);
    StreamUtil::WriteShort(os, appearance_);
    StreamUtil::WriteShort(os, taste_);
    StreamUtil::WriteShort(os, appearanceMag_);
    StreamUtil::WriteShort(os, tasteMag_);
    StreamUtil::WriteInt(os, finalAppearance_);
    StreamUtil::WriteInt(os, finalTaste_);
    StreamUtil::WriteInt(os, defaultPrice_);
    StreamUtil::WriteShort(os, calory_);
    StreamUtil::WriteShort(os, temperature_);
    StreamUtil::WriteShort(os, appearanceBoost_);
    StreamUtil::WriteShort(os, tasteBoost_);
    StreamUtil::WriteInt(os, finalFlavor_);
    StreamUtil::WriteShort(os, flavor_);
    StreamUtil::WriteByte(os, tex_);
    StreamUtil::WriteByte(os, useItemAmount_);
    StreamUtil::WriteInt(os, sellPrice_);
    // No count is written, so the number of months is part of the format.
    for (int32_t v : trendBoostMonth_)
        StreamUtil::WriteByte(os, v);
    StreamUtil::WriteShort(os, foodCost_);
    StreamUtil::WriteInt(os, totalSellMoney_);
    StreamUtil::WriteInt(os, totalSellAmount_);
    StreamUtil::WriteByte(os, sucretKind_);
    StreamUtil::WriteByte(os, recipeId_);
    StreamUtil::WriteByte(os, haveOrder_);
    StreamUtil::WriteBoolean(os, recipeAvailable_);
    StreamUtil::WriteBoolean(os, sellingNow_);
    StreamUtil::WriteShort(os, bonusAppearance_);
    StreamUtil::WriteShort(os, bonusTaste_);
    StreamUtil::WriteShort(os, bonusSellPrice_);
    StreamUtil::WriteShort(os, bonusFlavor_);
    StreamUtil::WriteByte(os, bonusPop_);
    // The order within this list is format too; Deserialize names the same six members in the same
    // order.
    for (int32_t v : {popChild_man_, popChild_woman_, popYoung_man_, popYoung_woman_, popElder_man_,
                      popElder_woman_})
        StreamUtil::WriteByte(os, v);
    StreamUtil::WriteByte(os, month_ela);
    StreamUtil::WriteByte(os, kyoukaAmount_);
    for (int32_t v : {kyoukaAmountVolume_, kyoukaAmountTaste_, kyoukaAmountFlavor_,
                      kyoukaAmountSweet_, kyoukaAmountTex_, kyoukaAmountTemper_})
        StreamUtil::WriteByte(os, v);
    // The flag goes first because the reader needs it to know whether the two names follow.
    StreamUtil::WriteBoolean(os, friendSweets_);
    if (friendSweets_) {
        StreamUtil::WriteString(os, friendName_);
        StreamUtil::WriteString(os, friendShopName_);
    }
    // The count must not exceed COMBO_ALL, or Deserialize refuses the record.
    StreamUtil::WriteByte(os, int32_t(haveCombo_.size()));
    for (int32_t v : haveCombo_)
        StreamUtil::WriteByte(os, v);
    // The count is one signed byte: more pieces could not be read back.
    if (haveMaterial_.Size() > 127)
        throw core::IOException(core::String(u"sweet record: more than 127 pieces"));
    StreamUtil::WriteByte(os, haveMaterial_.Size());
    for (const Material& p : haveMaterial_)
        const_cast<Material&>(p).Serialize(os);
}

// Fills the object in place and appends the pieces, so it expects haveMaterial_ to be empty. If a
// read throws, the fields read so far stay and the values worked out at the end are not renewed.
void Sweets::Deserialize(java::io::InputStream& is) {
    name_ = state::AppData::ReadStringA(is);
    wayou_ = StreamUtil::ReadShort(is);
    sucret_ = StreamUtil::ReadByte(is);
    sweet_ = StreamUtil::ReadShort(is);
    appearance_ = StreamUtil::ReadShort(is);
    taste_ = StreamUtil::ReadShort(is);
    appearanceMag_ = StreamUtil::ReadShort(is);
    tasteMag_ = StreamUtil::ReadShort(is);
    finalAppearance_ = StreamUtil::ReadInt(is);
    finalTaste_ = StreamUtil::ReadInt(is);
    defaultPrice_ = StreamUtil::ReadInt(is);
    calory_ = StreamUtil::ReadShort(is);
    temperature_ = StreamUtil::ReadShort(is);
    appearanceBoost_ = StreamUtil::ReadShort(is);
    tasteBoost_ = StreamUtil::ReadShort(is);
    finalFlavor_ = StreamUtil::ReadInt(is);
    flavor_ = StreamUtil::ReadShort(is);
    tex_ = StreamUtil::ReadByte(is);
    useItemAmount_ = StreamUtil::ReadByte(is);
    sellPrice_ = StreamUtil::ReadInt(is);
    for (int32_t& v : trendBoostMonth_)
        v = StreamUtil::ReadByte(is);
    foodCost_ = StreamUtil::ReadShort(is);
    totalSellMoney_ = StreamUtil::ReadInt(is);
    totalSellAmount_ = StreamUtil::ReadInt(is);
    sucretKind_ = StreamUtil::ReadByte(is);
    recipeId_ = StreamUtil::ReadByte(is);
    haveOrder_ = StreamUtil::ReadByte(is);
    recipeAvailable_ = StreamUtil::ReadBoolean(is);
    sellingNow_ = StreamUtil::ReadBoolean(is);
    bonusAppearance_ = StreamUtil::ReadShort(is);
    bonusTaste_ = StreamUtil::ReadShort(is);
    bonusSellPrice_ = StreamUtil::ReadShort(is);
    bonusFlavor_ = StreamUtil::ReadShort(is);
    bonusPop_ = StreamUtil::ReadByte(is);
    for (int32_t* v : {&popChild_man_, &popChild_woman_, &popYoung_man_, &popYoung_woman_,
                       &popElder_man_, &popElder_woman_})
        *v = StreamUtil::ReadByte(is);
    month_ela = StreamUtil::ReadByte(is);
    kyoukaAmount_ = StreamUtil::ReadByte(is);
    for (int32_t* v : {&kyoukaAmountVolume_, &kyoukaAmountTaste_, &kyoukaAmountFlavor_,
                       &kyoukaAmountSweet_, &kyoukaAmountTex_, &kyoukaAmountTemper_})
        *v = StreamUtil::ReadByte(is);
    friendSweets_ = StreamUtil::ReadBoolean(is);
    // When the flag is off no names are in the stream, and the two members keep what they held.
    if (friendSweets_) {
        friendName_ = state::AppData::ReadStringA(is);
        friendShopName_ = state::AppData::ReadStringA(is);
    }
    const int32_t combos = StreamUtil::ReadByte(is);
    // A count of 3 fills slots 0 to 2; the slots after them are not touched.
    for (int32_t i = 0; i < combos; ++i) {
        // Damaged data: the slots are full, nothing is written past them.
        if (i >= COMBO_ALL)
            throw core::IOException(core::String(u"sweet record: too many combo slots"));
        haveCombo_[size_t(i)] = StreamUtil::ReadByte(is);
    }
    const int32_t pieces = StreamUtil::ReadByte(is);
    for (int32_t i = 0; i < pieces; ++i) {
        // The new piece joins the list before it is read, which is why the catch below has to take
        // it out again.
        Material& p = haveMaterial_.AddNew();
        try {
            p.Deserialize(is);
        } catch (...) {
            // Only whole pieces stay: a half-read one would be drawn and
            // counted with fields of no piece.
            haveMaterial_.RemoveLast();
            throw;
        }
    }

    // None of the values set from here on is in the record. They come after the loop so that they
    // see the whole stack.
    CulcColor();
    CulcImageColor();
    CulcFruit();
    CulcChocolate();
    CulcCream();
    mostHeight_ = GetMostHeight();
    // Has to run before the next line, which tests the amount.
    SetCaloryOverAmount();
    calory_over = calory_over_amount != 0;
}

}  // namespace game::sweets
