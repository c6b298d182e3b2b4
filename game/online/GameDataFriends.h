#pragma once
// The game's side of the shared game-data table: a friend's downloaded
// record as the game state reads it, and the title's requests sent
// through the service.

#include <vector>

#include "framework/core/Object.h"
#include "framework/net/GameDataRecord.h"
#include "game/main/TitleLinks.h"
#include "game/state/AppData.h"
#include "game/state/GameStartLinks.h"

namespace game::online {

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
state::AppData::FriendRecords ConnectFriendRecords(const std::vector<main::FriendAsk>& asks);

// The title's game-data link.
void InstallGameDataLinks();

}  // namespace game::online
