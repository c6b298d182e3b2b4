#include "game/online/AccountSetup.h"

#include "framework/net/TovelAccount.h"

namespace game::online {

void InstallWebAccount() {
    // The back key reaches an open web view through the component layer's
    // form hooks (WebBox::OfferBack), installed with the library's forms.
    tovel::vanta::net::TovelAccount::InstallHooks();
}

}  // namespace game::online
