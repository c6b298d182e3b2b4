// The friend service as the program connects it: the title and the new
// game.

#include "framework/core/Log.h"
#include "game/main/TitleLinks.h"
#include "game/online/FriendData.h"
#include "game/online/FriendForm.h"
#include "game/state/GameStartLinks.h"
#include "game/state/WorldState.h"

namespace game::online {

using core::String;

namespace {

MyFriend& Service() {
    return *MyFriend::GetInstance();
}

std::vector<String> FriendIds() {
    std::vector<String> ids;
    for (const Friend& f : *Service().GetFriendList())
        ids.push_back(f.friendId_);
    return ids;
}

std::vector<String> FriendNames() {
    std::vector<String> names;
    for (const Friend& f : *Service().GetFriendList())
        names.push_back(f.name_);
    return names;
}

}  // namespace

void InstallFriendLinks() {
    main::TitleLinks& title = main::TitleLinks::Get();
    title.friendIds = &FriendIds;
    title.existRandomFriend = [] { return Service().ExistRandomFriend(); };
    // The title passes this back to friendForm: 0 names the random friend.
    title.randomFriend = [] { return Service().ExistRandomFriend() ? int32_t(0) : int32_t(-1); };
    title.friendForm = [](int32_t which) -> main::TitleLinks::FormRef {
        MyFriend& s = Service();
        const FriendRef fr = which < 0 ? nullptr : s.GetRandomFriend();
        return main::TitleLinks::FormRef(s.GetCurrentForm(fr));
    };
    title.drawRandomFriend = [](main::TitleLinks::Graphics* g, int32_t x, int32_t y) {
        const int32_t* card = FriendForm::DrawRandomFriend(g, x, y);
        if (!card)
            return std::array<int32_t, 4>{x, y, 0, 0};
        return std::array<int32_t, 4>{card[0], card[1], card[2], card[3]};
    };

    state::GameStartLinks& start = state::GameStartLinks::Get();
    start.friendNames = &FriendNames;
}

}  // namespace game::online
