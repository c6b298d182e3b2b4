#pragma once
// The game's server service. Its save's blocks are the migration save, an
// empty block, the friend service's save, the lineup's show counts and the
// install-bonus manager's record.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/net/TovelBase.h"

namespace game::online {

class TovelService : public tovel::vanta::net::TovelBase {
  public:
    // Made once, and from then on what TovelBase::GetInstance answers.
    static TovelService* GetInstance();
    TovelService();
    // Forgets the made service; the next start-up makes its own.
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

    void OnInit() override;
    // The forced update, the nickname entry and the friends, the lineup
    // screen; on the boot loader's thread, waiting for the windows it opens.
    void OnStart() override;
    using TovelBase::OnStart;
    void Finish() override { TovelBase::Finish(); }
    // The server's latest version above this app's.
    bool CheckAppliVersion();
    // The store page of the forced update.
    static core::String StoreAddress(const core::String& packageName);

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
    core::ByteArray FriendBlock() const { return friend_; }

  protected:
    // The notification manager's push switch and the plug-in's token.
    int32_t PushState() override;
    core::String PushToken() override;

  private:
    core::ByteArray FriendBytes();
    void LoadFriends();

    // The friend block as stored, and whether the friend service failed to
    // read it (then it is written back unchanged).
    bool friendUnread_ = false;
    core::ByteArray friend_ = core::ByteArray(0);
};

// Connects the links of the boot, the saves, the windows and the title to
// the service, and the framework's seams to it.
void InstallServerService();

}  // namespace game::online
