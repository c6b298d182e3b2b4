// The piece record (54 bytes, big-endian) and the field-by-field copy.

#include <cmath>

#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"
#include "game/sweets/SweetMaterial.h"

namespace game::sweets {

using tovel::vanta::util::StreamUtil;

// The order and width of these writes are the format: Deserialize reads them back one by one with
// no tags or lengths, so any change must be made in both.
void Material::Serialize(java::io::OutputStream& os) {
    StreamUtil::WriteBoolean(os, available_);
    StreamUtil::WriteShort(os, id_);
    StreamUtil::WriteShort(os, lv_);
    StreamUtil::WriteShort(os, exp_);
    StreamUtil::WriteFloat(os, x_);
    StreamUtil::WriteFloat(os, y_);
    // The resting height is stored, but speeds and emitEffect_ are not; a piece read back keeps
    // those from the object it is read into.
    StreamUtil::WriteFloat(os, groundNow_);
    StreamUtil::WriteShort(os, height_);
    StreamUtil::WriteShort(os, price_);
    StreamUtil::WriteShort(os, temperature_);
    StreamUtil::WriteShort(os, foodCost_);
    StreamUtil::WriteShort(os, appearance_);
    StreamUtil::WriteShort(os, taste_);
    StreamUtil::WriteShort(os, calory_);
    StreamUtil::WriteShort(os, caloryLimit_);
    // Stored together with state_ below, so DrawBonusIcon can continue a highlight that was
    // running when the piece was written.
    StreamUtil::WriteByte(os, stateBefore_);
    StreamUtil::WriteByte(os, bonusIconDraw_);
    StreamUtil::WriteBoolean(os, exist_);
    StreamUtil::WriteByte(os, state_);
    StreamUtil::WriteByte(os, sauce_);
    StreamUtil::WriteShort(os, sweet_);
    StreamUtil::WriteShort(os, flavor_);
    StreamUtil::WriteByte(os, tex_);
    StreamUtil::WriteByte(os, item_boost_sweet);
    StreamUtil::WriteByte(os, item_boost_tex);
    StreamUtil::WriteByte(os, item_boost_temperature);
    StreamUtil::WriteShort(os, item_boost_price);
    StreamUtil::WriteShort(os, item_boost_calory);
    StreamUtil::WriteByte(os, item_use_amount);
}

// Accepts positions up to a million either way, the limits included; infinities are refused as
// well. CulcDrawPos later turns these values into integers, and the bound keeps them far inside
// the int32 range.
float Material::ReadCoordinate(java::io::InputStream& is) {
    const float v = StreamUtil::ReadFloat(is);
    if (!(std::fabs(v) <= 1.0e6f))  // NaN fails too
        throw core::IOException(core::String(u"record: position out of range"));
    return v;
}

// Reads straight into the piece, so a throw part way leaves the fields read so far changed; a
// piece that failed to load should not be used further.
void Material::Deserialize(java::io::InputStream& is) {
    available_ = StreamUtil::ReadBoolean(is);
    const int32_t id = StreamUtil::ReadShort(is);
    // Pieces come from the player's files and from other players' shops; an
    // id past the list would index the per-id arrays and picture sets later.
    if (id < 0 || id >= MATERIAL_ALL)
        throw core::IOException(core::String(u"material record: id out of range"));
    id_ = id;
    lv_ = StreamUtil::ReadShort(is);
    exp_ = StreamUtil::ReadShort(is);
    // The three positions go through the range check, unlike the plain numbers around them.
    x_ = ReadCoordinate(is);
    y_ = ReadCoordinate(is);
    groundNow_ = ReadCoordinate(is);
    height_ = StreamUtil::ReadShort(is);
    price_ = StreamUtil::ReadShort(is);
    temperature_ = StreamUtil::ReadShort(is);
    foodCost_ = StreamUtil::ReadShort(is);
    appearance_ = StreamUtil::ReadShort(is);
    taste_ = StreamUtil::ReadShort(is);
    calory_ = StreamUtil::ReadShort(is);
    caloryLimit_ = StreamUtil::ReadShort(is);
    stateBefore_ = StreamUtil::ReadByte(is);
    bonusIconDraw_ = StreamUtil::ReadByte(is);
    exist_ = StreamUtil::ReadBoolean(is);
    state_ = StreamUtil::ReadByte(is);
    sauce_ = StreamUtil::ReadByte(is);
    // sweet_ and flavor_ sit here, apart from appearance_ and taste_, because the record has them
    // in this place.
    sweet_ = StreamUtil::ReadShort(is);
    flavor_ = StreamUtil::ReadShort(is);
    tex_ = StreamUtil::ReadByte(is);
    item_boost_sweet = StreamUtil::ReadByte(is);
    item_boost_tex = StreamUtil::ReadByte(is);
    item_boost_temperature = StreamUtil::ReadByte(is);
    item_boost_price = StreamUtil::ReadShort(is);
    item_boost_calory = StreamUtil::ReadShort(is);
    item_use_amount = StreamUtil::ReadByte(is);

    // From here on the values are looked up by id instead of read, so a change to the master
    // tables also reaches pieces saved earlier. The lookups need the id_ accepted above, and the
    // stored price, stats and level are not touched by these assignments.
    imgId_ = GetImgId(id_);
    genre_ = GetGenre(id_);
    imgDepth_ = GetImgDepth(id_);
    SetColors(GetImgColor(id_));
    SetSucretKind(id_);
    wayou_ = GetSucretWayou(id_);
    size_ = GetSize(id_);
    type_ = GetTypeA(id_);
    fruit_ = GetFruit(id_);
    chocolate_ = GetChocolate(id_);
    cream_ = GetSucretCream(id_);
    // If the id has no growth row, the rates stay as they were before the read.
    DecideGrowthRate(id_);
}

// Copies identity, stats, texts, colours and position. The destination keeps its own growth rates,
// ground, speeds, particles, flash and highlight state, so a copy that is to level up needs its
// rates set separately, for instance by DecideGrowthRate.
void Material::CopyMaterial(Material& dst) const {
    dst.available_ = available_;
    dst.lv_ = lv_;
    dst.cost_ = cost_;
    dst.caption_ = caption_;
    // Level and experience are copied as plain numbers; later gains on one piece do not show in
    // the other.
    dst.exp_ = exp_;
    dst.x_ = x_;
    dst.y_ = y_;
    dst.id_ = id_;
    dst.foodCost_ = foodCost_;
    dst.sauce_ = sauce_;
    dst.height_ = height_;
    dst.type_ = type_;
    dst.size_ = size_;
    dst.exist_ = exist_;
    dst.sucretKind_ = sucretKind_;
    dst.temperature_ = temperature_;
    dst.appearance_ = appearance_;
    dst.taste_ = taste_;
    // What is left in the particle pools goes along too, so both pieces would pay it out if both
    // are updated through MakeEffect.
    dst.appearanceMag_ = appearanceMag_;
    dst.tasteMag_ = tasteMag_;
    dst.flavorMag_ = flavorMag_;
    dst.fruit_ = fruit_;
    dst.sweet_ = sweet_;
    dst.chocolate_ = chocolate_;
    dst.cream_ = cream_;
    dst.wayou_ = wayou_;
    dst.price_ = price_;
    dst.calory_ = calory_;
    dst.caloryLimit_ = caloryLimit_;
    dst.name_ = name_;
    dst.genre_ = genre_;
    dst.namePrefix_ = namePrefix_;
    dst.nameSuffix_ = nameSuffix_;
    dst.imgId_ = imgId_;
    dst.imgDepth_ = imgDepth_;
    dst.flavor_ = flavor_;
    dst.tex_ = tex_;
    dst.colorR_ = colorR_;
    dst.colorG_ = colorG_;
    dst.colorB_ = colorB_;
    dst.colorY_ = colorY_;
    dst.colorP_ = colorP_;
    dst.colorK_ = colorK_;
    dst.colorW_ = colorW_;
    dst.item_boost_sweet = item_boost_sweet;
    dst.item_boost_calory = item_boost_calory;
    dst.item_boost_price = item_boost_price;
    dst.item_boost_temperature = item_boost_temperature;
    dst.item_boost_tex = item_boost_tex;
    // The last draw position comes along, so code that reads it before the copy's first
    // CulcDrawPos gets the source's place.
    dst.drawX_ = drawX_;
    dst.drawY_ = drawY_;
    dst.item_use_amount = item_use_amount;
}

}  // namespace game::sweets
