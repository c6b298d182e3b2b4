#pragma once
// What the window update chain and the menus call in the offer wall,
// chosen when the program runs. Each hook has a default that does the
// plain thing the window class can do itself; the owner installs its own
// at start-up, and tests install fakes and call Reset. The server service, the online
// screens, the news banner and the browser are called directly.

#include <cstdint>
#include <functional>

#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::form {
class FormBase;
}

namespace game::windows {

class SubForm;

struct UpdateLinks {
    using Form = core::Ref<tovel::vanta::form::FormBase>;
    using Window = core::Ref<SubForm>;

    // ---- new badges ----
    // The badge lists, in the order of their clearing operations.
    enum BadgeList : int32_t {
        BADGE_INVEST,
        BADGE_SHOP,
        BADGE_CONCOUR,
        BADGE_MATERIAL,
        BADGE_PRODUCTION,
        BADGE_KYAKU,
        BADGE_CLERK,
        BADGE_GENKAN,
        BADGE_HASHIRA,
        BADGE_HISASHI,
        BADGE_INNER_SHOP,
        BADGE_KADAN,
        BADGE_SHUTTER,
        BADGE_TABLE,
        BADGE_YANE,
        BADGE_LISTS
    };
    // Hides badge id of a list: the badge store's DeleteNew* of the kind
    // (WorldState), the shown entry itself for interior styles.
    static void HideBadge(int32_t list, int32_t id);

    // ---- the offer wall (MyTapjoy) ----
    enum OfferState : int32_t { OFFER_NONE = 0, OFFER_START = 1, OFFER_FAILED = 2, OFFER_DISP = 3 };
    // ShowOffers: true when the wall accepted. Default: refused.
    std::function<bool()> showOffers;
    // GetOfferState. Default: OFFER_NONE.
    std::function<int32_t()> offerState;

    static UpdateLinks& Get();
    static void Reset();
};

}  // namespace game::windows
