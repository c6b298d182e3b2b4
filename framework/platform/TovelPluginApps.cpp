// Other apps on the phone.

#include "framework/platform/TovelPlugin.h"
#include "framework/platform/UiCall.h"

namespace tovel::vanta::native {

using core::PlatformEnvironment;
using core::String;

bool TovelPlugin::IsInstalledApplication(const String& packageName) {
    return UiCall::Run("IsInstalledApplication", [packageName] {
        return PlatformEnvironment::OnPhone() &&
               core::JValueAs<bool>(CallUtility("isInstalledApplication", {packageName}));
    });
}

}  // namespace tovel::vanta::native
