#include "game/promotion/Promotion.h"

#include "game/main/BootForm.h"
#include "game/online/TovelService.h"
#include "game/promotion/InstallApp.h"
#include "game/promotion/InstallManager.h"
#include "game/promotion/StringArrayStream.h"
#include "game/promotion/Tapjoy.h"
#include "game/save/SaveParts.h"
#include "game/windows/UpdateLinks.h"

namespace game::promotion {

void InstallPromotion() {
    main::BootLinks::Get().installEntry = [](const core::JArray<core::String>& cells) {
        StringArrayStream sa(cells);
        auto entry = core::New<Install>();
        entry->DataLoad(sa);
        return core::Ref<core::Object>(entry);
    };
    save::RecordKinds::Get().install = [](const core::Ref<core::Object>& listed) {
        const core::Ref<Install> app = core::As<Install>(listed);
        return core::Ref<save::SavedRecord>(app ? app->Fresh() : core::New<Install>());
    };
    windows::UpdateLinks& windows = windows::UpdateLinks::Get();
    windows.showOffers = [] { return MyTapjoy::GetInstance()->ShowOffers(); };
    windows.offerState = [] { return int32_t(MyTapjoy::GetInstance()->GetOfferState()); };
}

}  // namespace game::promotion
