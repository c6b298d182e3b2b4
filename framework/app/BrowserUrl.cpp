#include "framework/app/BrowserUrl.h"

#include <string>

namespace tovel::vanta::ui {

bool IsOpenableUrl(const core::String& url) {
    if (url.IsNull())
        return false;
    const int32_t colon = url.IndexOf(u':');
    if (colon <= 0)
        return false;
    std::u16string scheme(url.view().substr(0, size_t(colon)));
    for (char16_t& c : scheme)
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    return scheme == u"http" || scheme == u"https" || scheme == u"market";
}

}  // namespace tovel::vanta::ui
