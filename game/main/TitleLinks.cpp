/*
 * Keeps one shared table of hooks, filled with the defaults on first use and handed out by
 * reference, so a hook assigned through Get stays in force until Reset.
 */
#include "game/main/TitleLinks.h"

#include "game/main/ShopStandIn.h"

namespace game::main {

namespace {

TitleLinks Defaults() {
    TitleLinks h;
    h.startCount = [] { return 0; };
    h.connectGameData = [](const std::vector<FriendAsk>&) {
        return state::AppData::FriendRecords();
    };
    h.friendIds = [] { return std::vector<core::String>(); };
    h.existRandomFriend = [] { return false; };
    h.randomFriend = [] { return -1; };
    h.friendForm = [](int32_t) { return TitleLinks::FormRef(); };
    h.drawRandomFriend = [](TitleLinks::Graphics*, int32_t x, int32_t y) {
        return std::array<int32_t, 4>{x, y, 0, 0};
    };
    return h;
}

TitleLinks& Installed() {
    static TitleLinks links = Defaults();
    return links;
}

}  // namespace

TitleLinks& TitleLinks::Get() {
    return Installed();
}

void TitleLinks::Reset() {
    // Assigns into the same object, so references taken earlier from Get stay valid.
    Installed() = Defaults();
}

}  // namespace game::main
