#include "game/promotion/NewsSetup.h"

#include "game/main/BootForm.h"
#include "game/online/NewsForm.h"
#include "game/promotion/NewsBanner.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowLinks.h"

namespace game::promotion {

void InstallNews() {
    main::BootLinks::Get().fetchNews = [] { online::NewsForm::GetInstance()->GetNewsData(); };
    windows::WindowLinks::Get().newNewsBanner = [] {
        return core::Ref<core::Object>(
            core::New<NewsBanner>(NewsBanner::KeyConfig::Default, 80, NewsBanner::None));
    };
}

}  // namespace game::promotion
