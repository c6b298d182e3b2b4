// The service's small requests as the program connects them.

#include "game/online/RequestSetup.h"

#include "framework/net/TovelBase.h"
#include "game/save/SaveParts.h"

namespace game::online {

using core::String;
using tovel::vanta::net::TovelBase;

void InstallServiceRequests() {
    save::SaveLinks::Get().sendCoinLog = [](const std::vector<std::array<int64_t, 2>>& pairs,
                                            bool async) {
        TovelBase::GetInstance()->SendCoinLog(pairs, async);
    };
}

}  // namespace game::online
