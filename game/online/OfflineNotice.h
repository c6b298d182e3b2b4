#pragma once
// Offline (no service host) an entry that needs the service shows this notice
// in place of its screen; closing it leaves the player where they were.

#include "framework/app/FormBase.h"

namespace game::online {

// The notice, or null while the service is there.
core::Ref<tovel::vanta::form::FormBase> OfflineNotice();

// The screen `make` gives, or offline the notice (the screen is not made).
template <class Make>
core::Ref<tovel::vanta::form::FormBase> OnlineScreen(Make make) {
    if (auto notice = OfflineNotice())
        return notice;
    return core::Ref<tovel::vanta::form::FormBase>(make());
}

}  // namespace game::online
