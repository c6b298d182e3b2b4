#pragma once
// What the title and the new game call in the service hub and the friend
// service: its friend requests, the friend list and its card. Each
// hook has a default that answers as the game does without that subsystem:
// the hub in its offline mode (nothing sent, every request answered at
// once) and no friends. The owners install their own; tests
// install fakes and call Reset.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/app/FormBase.h"
#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "game/state/AppData.h"

namespace tovel::vanta::ui {
class Graphics;
}

namespace game::main {

// One friend's shop record asked of the server (GameDataRecord): the
// friend, record 0, inserted, the named fields.
struct FriendAsk {
    int32_t friendId = 0;
    int32_t recordNo = 0;
    bool insert = true;
    std::vector<core::String> fields;
};

struct TitleLinks {
    using FormRef = core::Ref<tovel::vanta::form::FormBase>;
    using Graphics = tovel::vanta::ui::Graphics;

    // ---- the service hub (TovelBase), offline by default (the boot holds
    // its Init and Start)
    // GetStartCount: the starts Init counted. Offline: none.
    std::function<int32_t()> startCount;
    // ConnectGameData on the calling thread: the records downloaded, an
    // exception on failure. Offline: at once, none.
    std::function<state::AppData::FriendRecords(const std::vector<FriendAsk>& asks)>
        connectGameData;

    // ---- the friend service (FriendData, FriendForm)
    // The friend list's ids, in list order.
    std::function<std::vector<core::String>()> friendIds;
    std::function<bool()> existRandomFriend;
    // GetRandomFriend: 0 names the random friend (it is in no list), -1 none.
    std::function<int32_t()> randomFriend;
    // GetCurrentForm: the friend service's form, on the random friend (0) or
    // the list (-1).
    std::function<FormRef(int32_t friendIndex)> friendForm;
    // FriendForm::DrawRandomFriend centred at x, top y: the card's rectangle
    // (x, y, w, h); names of other players are drawn literally.
    std::function<std::array<int32_t, 4>(Graphics* g, int32_t x, int32_t y)> drawRandomFriend;

    static TitleLinks& Get();
    static void Reset();
};

}  // namespace game::main
