#pragma once
// The game's side of the shared game-data table: a friend's downloaded
// record as the game state reads it, and the friends' shops asked for
// through the service.

#include <vector>

#include "framework/core/Object.h"
#include "framework/net/GameDataRecord.h"
#include "game/state/AppData.h"
#include "game/state/FriendPerson.h"

namespace game::online {

// One friend's shop record asked of the server: the friend, its record
// number, inserted, the named fields.
struct FriendAsk {
    int32_t friendId = 0;
    int32_t recordNo = 0;
    bool insert = true;
    std::vector<core::String> fields;
};

// A friend's record as downloaded: every field is the other player's.
class GameDataFriendRecord final : public state::FriendRecord {
  public:
    explicit GameDataFriendRecord(core::Ref<tovel::vanta::net::GameDataRecord> record)
        : record_(std::move(record)) {}
    int32_t GetFriendId() const override { return record_->GetFriendId(); }
    core::String GetString(std::string_view name) const override;
    core::ByteArray GetData(std::string_view name) const override;
    const tovel::vanta::net::GameDataRecord& Record() const { return *record_; }

  private:
    core::Ref<tovel::vanta::net::GameDataRecord> record_;
};

// One request for all asks; the answer holds one record per ask, in order,
// a record the server did not have reading every field as absent.
state::AppData::FriendRecords ConnectFriendRecords(const std::vector<FriendAsk>& asks);

}  // namespace game::online
