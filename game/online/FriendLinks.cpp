// The friend service as the program connects it: the form manager's
// play-time count.

#include "game/boot/FormLinks.h"
#include "game/online/FriendData.h"

namespace game::online {

void InstallFriendLinks() {
    boot::FormLinks::Get().updateFriendPlayTime = [] { MyFriend::GetInstance()->UpdatePlayTime(); };
}

}  // namespace game::online
