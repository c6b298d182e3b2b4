/*
 * Gathers the player's shop from the world state, the app data and the world's sweets into one
 * game-data row and sends it. Both BuildRow forms make a row that differs only in its owner and
 * pass it to Filled, which adds the text from BuildDate and the bytes from BuildBlob. Send is a
 * separate step that takes a finished row.
 */
#include "game/save/ShopRecord.h"

#include <string>

#include "framework/core/ByteArrayOutputStream.h"
#include "framework/net/TovelBase.h"
#include "framework/serial/StreamUtil.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"
#include "game/sweets/WorldSweets.h"

namespace game::save {

using core::ByteArray;
using core::String;
using tovel::vanta::net::GameDataRecord;
using tovel::vanta::net::TovelBase;
using tovel::vanta::util::StreamUtil;

ByteArray ShopRecord::BuildBlob(const state::AppData& app) {
    const state::WorldState& world = state::WorldState::Get();
    java::io::ByteArrayOutputStream os;
    // GameStartParts::ReadFriendShop reads this order and these widths, so a change here must be
    // made there too. The fixed head takes 2 + 2 + 2 + 4 = 10 bytes, which puts the sweet's record
    // at offset 10; a part of -1 is stored as FF FF.
    StreamUtil::WriteShort(os, int16_t(world.myself_head));
    StreamUtil::WriteShort(os, int16_t(world.myself_upper));
    StreamUtil::WriteShort(os, int16_t(world.myself_lower));
    StreamUtil::WriteInt(os, app.GetDendouPoint());
    sweets::WorldSweets::Get().myselfSweets->Serialize(os);
    // One byte each with no count or tag, so position alone tells which part a style belongs to; a
    // style must fit -128..127.
    for (int32_t style :
         {app.GetInteriorGenkan(), app.GetInteriorHashira(), app.GetInteriorHisashi(),
          app.GetInteriorInnerShop(), app.GetInteriorKadan(), app.GetInteriorShutter(),
          app.GetInteriorTable(), app.GetInteriorYane()})
        StreamUtil::WriteByte(os, int8_t(style));
    return os.ToByteArray();
}

String ShopRecord::BuildDate(const state::AppData& app) {
    // Year 2, month 3, week 1 and 5000 money give "2,3,1,5000".
    const std::string s = std::to_string(app.GetSaveInt(state::AppData::SAVEI_YEAR)) + "," +
                          std::to_string(app.GetSaveInt(state::AppData::SAVEI_MONTH)) + "," +
                          std::to_string(app.GetSaveInt(state::AppData::SAVEI_WEEK)) + "," +
                          std::to_string(app.GetNowMoney());
    return String::FromUtf8(s);
}

namespace {
core::Ref<GameDataRecord> Filled(core::Ref<GameDataRecord> row, const state::AppData& app) {
    row->Add(String(u"v0"), int64_t(app.GetSaveInt(state::AppData::SAVEI_YEAR)));
    row->Add(String(u"s0"), app.GetSaveString(state::AppData::SAVES_NAME));
    row->Add(String(u"s1"), ShopRecord::BuildDate(app));
    row->Add(String(u"d1"), ShopRecord::BuildBlob(app));
    row->Add(String(u"is_alive"), int64_t(1));
    return row;
}
}  // namespace

core::Ref<GameDataRecord> ShopRecord::BuildRow(const state::AppData& app) {
    return Filled(core::New<GameDataRecord>(0, true), app);
}

core::Ref<GameDataRecord> ShopRecord::BuildRow(const state::AppData& app, int32_t friendId) {
    return Filled(core::New<GameDataRecord>(friendId, 0, true), app);
}

void ShopRecord::Send(const core::Ref<GameDataRecord>& row) {
    TovelBase* service = TovelBase::GetInstance();
    if (!service->IsLogin())
        service->ConnectLogin(true, false);
    service->ConnectGameData(row);
}

}  // namespace game::save
