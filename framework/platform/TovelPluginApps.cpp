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

String TovelPlugin::GetInstallReferrer(const String& key) {
    return UiCall::Run("GetInstallReferrer", [key] {
        if (!PlatformEnvironment::OnPhone())
            return String();
        return ReferrerValue(core::JValueAs<String>(CallUtility("getInstallReferrer", {})), key);
    });
}

String TovelPlugin::ReferrerValue(const String& referrer, const String& key) {
    if (referrer.IsNull() || key.IsNull())
        return referrer;
    const std::u16string_view text = referrer.view();
    const auto blank = [](char16_t c) { return c <= u' '; };
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t eq = text.find(u'=', pos);
        if (eq == std::u16string_view::npos)
            break;
        size_t from = pos, to = eq;
        while (from < to && blank(text[from]))
            ++from;
        while (to > from && blank(text[to - 1]))
            --to;
        const size_t amp = text.find(u'&', eq + 1);
        const size_t end = amp == std::u16string_view::npos ? text.size() : amp;
        if (text.substr(from, to - from) == key.view())
            return String(text.substr(eq + 1, end - eq - 1));
        if (amp == std::u16string_view::npos)
            break;
        pos = amp + 1;
    }
    return String();
}

}  // namespace tovel::vanta::native
