#pragma once
// The game's server service. Until the friend, migration, lineup and
// install-bonus services exist, their blocks of the service save are kept as
// the bytes read and written back unchanged, so that no save loses them.

#include "framework/core/JArray.h"
#include "framework/net/TovelBase.h"

namespace game::online {

class TovelService : public tovel::vanta::net::TovelBase {
  public:
    // Made once, and from then on what TovelBase::GetInstance answers.
    static TovelService* GetInstance();
    // Forgets the made service (tests).
    static void ResetForTest();

    // The system record, which stores the service save with it.
    void Save() override;
    // The running game's record (an automatic save, then a normal one) when
    // there is one, then the system record.
    void SaveAll() override;

    void OnWrite(tovel::vanta::net::ServiceWriter& out) override;
    void OnLoad(tovel::vanta::net::ServiceReader& in) override;
    void OnWriteGame(tovel::vanta::net::ServiceWriter& out) override;
    void OnLoadGame(tovel::vanta::net::ServiceReader& in) override;

    // The kept blocks, for their owners to take over.
    core::ByteArray MigrationBlock() const { return migration_; }
    core::ByteArray FriendBlock() const { return friend_; }
    core::ByteArray LineupBlock() const { return lineup_; }
    core::ByteArray InstallBonusBlock() const { return installBonus_; }

  private:
    core::ByteArray migration_ = core::ByteArray(0);
    core::ByteArray friend_ = core::ByteArray(0);
    core::ByteArray lineup_ = core::ByteArray(0);
    core::ByteArray installBonus_ = core::ByteArray(0);
};

// Connects the links of the boot, the saves, the windows and the title to
// the service, and the framework's seams to it.
void InstallServerService();

}  // namespace game::online
