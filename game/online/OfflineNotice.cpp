#include "game/online/OfflineNotice.h"

#include "framework/net/TovelBase.h"
#include "framework/net/TovelText.h"
#include "game/windows/SubForm.h"

namespace game::online {

core::Ref<tovel::vanta::form::FormBase> OfflineNotice() {
    // Offline nothing is sent: a screen that needs an answer could only fail,
    // and the first nickname entry could not even be left.
    if (!tovel::vanta::net::TovelBase::OfflineMode())
        return nullptr;
    return windows::SubForm::MakeDialog(tovel::vanta::net::TovelText::LT(
        core::String(u"オフラインのため<br>この機能はご利用いただけません")));
}

}  // namespace game::online
