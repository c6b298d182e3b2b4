#pragma once
// Migration data kept under the player's web account: stored with a
// password and read back as three fields. The forms are the account
// server's; the server checks them. Requests run on the calling thread,
// meant for a worker; the id and the password reach no log.

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace game::online {

class TovelAccountConnect {
  public:
    // The account's side of a save transfer, waiting for a screen that uses
    // it. Send: false without a linked account, for an empty reply or a
    // failure. Get: the three fields; null without a linked account, for an
    // empty reply, "-99", any other count of fields, or a failure. Address:
    // the account server's address of the migration data with its mode.
    // Nothing calls these four.
    static TovelAccountConnect& GetInstance();
    bool SendTovelAccountMigData(const core::String& passward);
    core::JArray<core::String> GetTovelAccountMigData();
    static core::String Address(const core::String& mode, const core::String& passward);

  private:
    TovelAccountConnect() = default;
};

}  // namespace game::online
