/*
 * Decides from a failed request's code whether its text keeps its mark-up or is drawn literally; a
 * null text becomes an empty one.
 */
#include "game/online/ShownErrorText.h"

#include "framework/net/Http.h"
#include "framework/text/TextLayout.h"

namespace game::online {

core::String ShownErrorText(int32_t code, const core::String& text) {
    const core::String t = text.IsNull() ? core::String(u"") : text;
    if (code == 0 || code == tovel::vanta::net::Http::HTTP_NG)
        return t;
    return tovel::vanta::ui::TextLayout::Literal(t);
}

}  // namespace game::online
