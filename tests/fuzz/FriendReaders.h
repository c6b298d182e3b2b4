#pragma once
// The body of the friend readers' fuzz target, shared with the test that
// replays its committed seeds in every build.
//
// Input: one byte choosing the reader, then its bytes: 0 one record text,
// 1 a list reply, 2 the friend save record with its two blobs, 3 a
// friend's shop blob. Each must read or fail with one of the framework's
// exceptions, never read past its input, never allocate what the input only
// announces; a failed list reply or save leaves what was held.

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "framework/core/Exception.h"
#include "game/online/FriendData.h"
#include "game/save/GameStartParts.h"

namespace fuzz {

class FuzzFriends final : public game::online::FriendData {
  public:
    game::online::FriendList CgiGetFriendList() override { return GetFriendList(); }
    using FriendData::ReadFriendList;
};

inline void RunFriendReaders(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const uint8_t which = data[0] % 4;
    const core::ByteArray bytes = core::ByteArray::CopyOf(data + 1, int32_t(size - 1));
    FuzzFriends friends;
    try {
        switch (which) {
            case 0:
                game::online::Friend::FromBytes(bytes);
                break;
            case 1: {
                const auto before = friends.GetFriendList();
                try {
                    friends.ReadFriendList(bytes);
                } catch (const core::Exception&) {
                    if (friends.GetFriendList() != before)
                        throw std::logic_error("a failed list reply replaced the list");
                    throw;
                }
                break;
            }
            case 2: {
                friends.SetFriendName(core::String(u"held"));
                try {
                    friends.Load(bytes);
                } catch (const core::Exception&) {
                    if (!(friends.GetFriendName() == u"held"))
                        throw std::logic_error("a failed load changed the save");
                    throw;
                }
                friends.Write();
                break;
            }
            default: {
                auto shop = game::save::GameStartParts::ReadFriendShop(bytes);
                game::save::GameStartParts::CheckFriendShop(shop);
                break;
            }
        }
    } catch (const core::Exception&) {
        // A refusal is the expected answer to most inputs.
    }
}

}  // namespace fuzz
