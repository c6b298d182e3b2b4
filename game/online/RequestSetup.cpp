// The service's small requests as the program connects them.

#include "game/online/RequestSetup.h"

#include "framework/net/TovelBase.h"
#include "game/boot/LanguageForm.h"

namespace game::online {

using core::String;
using tovel::vanta::net::TovelBase;

// Fills three handlers of the shared LanguageLinks object, replacing whatever they held. The check
// and set handlers look up the TovelBase instance when they are called, not here, so it need not
// exist yet at install time but must by their first call.
void InstallServiceRequests() {
    boot::LanguageLinks& lang = boot::LanguageLinks::Get();
    lang.langPackCheck = [](const String& name, int32_t version, int32_t hash) {
        return TovelBase::GetInstance()->ConnectLangPackCheck(name, version, hash);
    };
    lang.langPackSet = [](const String& name, int32_t version, int32_t hash, const String& text) {
        TovelBase::GetInstance()->ConnectLangPackSet(name, version, hash, text);
    };
    lang.langPackWeb = [](const String& orgFile, const String& copyFile) {
        TovelBase::ConnectLangPackWeb(orgFile, copyFile);
    };
}

}  // namespace game::online
