/*
 * Turns a list of asks into one game-data request and wraps the returned records so the game state
 * can read them. The wrapper answers for an absent record with empty values, so a reader needs no
 * existence check of its own.
 */
#include "game/online/GameDataFriends.h"

#include "framework/net/TovelBase.h"

namespace game::online {

using core::String;
using tovel::vanta::net::GameDataRecord;
using tovel::vanta::net::GameDataRecords;
using tovel::vanta::net::TovelBase;

String GameDataFriendRecord::GetString(std::string_view name) const {
    return record_->Exist() ? record_->GetString(String::FromUtf8(name)) : String();
}

core::ByteArray GameDataFriendRecord::GetData(std::string_view name) const {
    return record_->Exist() ? record_->GetData(String::FromUtf8(name)) : core::ByteArray();
}

state::AppData::FriendRecords ConnectFriendRecords(const std::vector<FriendAsk>& asks) {
    GameDataRecords records;
    records.reserve(asks.size());
    for (const FriendAsk& a : asks) {
        auto r = core::New<GameDataRecord>(a.friendId, a.recordNo, a.insert);
        for (const String& f : a.fields)
            r->Add(f);
        records.push_back(std::move(r));
    }
    state::AppData::FriendRecords out;
    if (records.empty())
        return out;
    // An empty list has already returned, so no request goes out for it. The result is sized by
    // what came back, not by the asks.
    const GameDataRecords got = TovelBase::GetInstance()->ConnectGameData(records);
    out.reserve(got.size());
    for (const auto& r : got)
        out.push_back(core::New<GameDataFriendRecord>(r));
    return out;
}

}  // namespace game::online
