// A won contest's prizes: the money, and one typed prize (medals, a
// material, a regular customer, a set of trip items, tickets or an interior
// style), with its announcement and the prize plate of the contest list.

#include <algorithm>

#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "game/boot/MyFormBase.h"
#include "game/contest/Concours.h"
#include "game/contest/ContestTables.h"
#include "game/making/MaterialLists.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/sweets/SweetMaterial.h"

namespace game::contest {

namespace {

namespace tables = contest;
using core::String;
using state::AppData;

// Turns a contest and level into what its winner gets, then grants, announces or draws it.
// GetVariousReward looks the typed prize up and leaves it in tRew and tempCaption;
// GetRewardItemMatome, GetRewStringAndExe and DrawRewardInfo call it first and work from that
// result, so a later call replaces what an earlier one left. The money goes a separate way through
// WinReward, which reads reward_. GetRewStringAndExe pays out on each call, so it belongs once to
// a win, while DrawRewardInfo can run on any frame.
String Text(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

constexpr char16_t kMedalText[] =
    u"<co=F78a00>優勝賞品</co>で<br><co=1467c6>満足ﾒﾀﾞﾙを<0>枚</co>獲得！";
constexpr char16_t kMaterialText[] =
    u"<co=F78a00>優勝賞品</co>で、食材<br><co=1467c6><0></co>を獲得！";
constexpr char16_t kCustomerText[] =
    u"<co=F78a00>優勝賞品</co>で<co=1467c6><0></co>さんが<br>来店するようになりました！";
constexpr char16_t kItemSetText[] =
    u"<co=F78a00>優勝賞品</co>で<br><co=1467c6>ｱｲﾃﾑの詰合せ</co>を獲得！";
constexpr char16_t kTicketText[] =
    u"<co=F78a00>優勝賞品</co>で<br><co=1467c6>ﾌﾟﾚﾐｱﾁｹｯﾄを<0>枚</co>獲得！";
constexpr char16_t kInteriorText[] =
    u"<co=F78a00>優勝賞品</co>でﾘﾌｫｰﾑ家具<br><co=1467c6><0></co>を獲得！";

// Rewards 15 and 42 (contests 5 and 14 at level 3) bring a clerk candidate.
constexpr int32_t kRewardClerk6 = 15, kRewardClerk7 = 42;

String CustomerName(int32_t id) {
    for (const tables::CustomerRow& c : tables::kPrizeCustomers)
        if (c.id == id)
            return Text(c.name);
    return String(u"");
}

}  // namespace

Concours::Prize Concours::WinReward() const {
    if (reward_ < 1 || reward_ > tables::kContests * tables::kLevels)
        return {3, 0};
    // Asking for the money also unlocks a clerk for these two rewards, although the method is
    // const: the change is made in persons, not in this object.
    if (reward_ == kRewardClerk6)
        persons::SetClerkAvailable(6);
    else if (reward_ == kRewardClerk7)
        persons::SetClerkAvailable(7);
    // Rewards count from 1, three to a contest: reward 15 gives r = 14, row 4 and column 2, which
    // is contest 5 at level 3.
    const int32_t r = reward_ - 1;
    return {3, tables::kPrizeMoney[size_t(r / 3)][size_t(r % 3)]};
}

void Concours::Set_tRew(int32_t type, int32_t val, const String& caption) {
    tRew = {type, val};
    tempCaption = caption;
}

const Concours::Prize& Concours::GetVariousReward(int32_t nowId, int32_t nowLv) {
    // Cleared first, so a contest with no reward reports kind -1 and an empty caption instead of
    // the last prize looked up. The returned reference points at tRew; a caller that needs the
    // pair past the next lookup must copy it.
    Set_tRew(-1, -1, String(u""));
    const int32_t r = GetReward(nowId, nowLv);
    if (r != REWARD_NOTHING) {
        const tables::PrizeRow& row = tables::kPrizes[size_t(r - 1)];
        Set_tRew(row.kind, row.value, Text(row.caption));
    }
    return tRew;
}

Concours::ItemSet Concours::GetRewardItemMatome(int32_t nowId, int32_t nowLv) {
    ItemSet items;
    items.fill(-1);
    const Prize& p = GetVariousReward(nowId, nowLv);
    // The battle asks only for an item-set prize; any other has no items.
    if (p[0] == REW_TYPE_EQUIP && p[1] >= 0 && p[1] < int32_t(tables::kItemSets.size())) {
        // Slots after the set's last item keep the -1 from the fill, which the prize window takes
        // as empty.
        const auto set = tables::kItemSets[size_t(p[1])];
        std::copy(set.begin(), set.end(), items.begin());
    }
    return items;
}

core::String Concours::GetRewStringAndExe(int32_t nowId, int32_t nowLv) {
    const Prize p = GetVariousReward(nowId, nowLv);
    const int32_t v = p[1];
    AppData* app = AppData::GetInstance();
    switch (p[0]) {
        case REW_TYPE_MEDAL:
            // Without an AppData instance the medals are skipped, but the text is still returned.
            if (app)
                app->AddMedal(v);
            return boot::MyFormBase::LT(String(kMedalText), int64_t(v));
        case REW_TYPE_MATERIAL:
            making::AddAvailMaterial(v);
            return boot::MyFormBase::LT(String(kMaterialText), sweets::Material::GetName(v));
        case REW_TYPE_CUSTOMER:
            persons::SetNewCustomer(v);
            return boot::MyFormBase::LT(String(kCustomerText), CustomerName(v));
        case REW_TYPE_EQUIP:
            // The prize window grants the set itself.
            return String(kItemSetText);
        case REW_TYPE_TICKET: {
            // The rate is applied once, before both uses, so the announced number is the number
            // added.
            const int32_t tickets = AppData::TicketRate(v);
            if (app)
                app->AddPlatinumMedal(tickets, 0);
            return boot::MyFormBase::LT(String(kTicketText), int64_t(tickets));
        }
        case REW_TYPE_INTERIOR: {
            const tables::InteriorRow& in = tables::kInteriors[size_t(v)];
            AppData::EnableInterior(in.kind, in.style);
            return boot::MyFormBase::LT(String(kInteriorText),
                                        AppData::GetInteriorName(in.kind, in.style));
        }
        default:
            return String(u"");
    }
}

void Concours::DrawRewardInfo(const state::Paint& g, int32_t nowId, int32_t nowLv) {
    auto* com = state::drawing::Common();
    state::drawing::DrawSetRunning(*g, com, 0, 124, RESCOM_SEB_REWARD_PLATE);
    const Prize& p = GetVariousReward(nowId, nowLv);
    // Without a prize there is no kind to show.
    if (p[0] >= 0)
        state::drawing::DrawSet(*g, com, 74, 126, RESCOM_SEB_REWARD_KIND, p[0]);
    g->SetColor(AppData::COLOR_TEXT_BLACK);
    // tempCaption comes from the lookup above, so this must follow it. Outside Japanese a ticket
    // caption is translated first, and then ReplaceRate works on the translated text with p[1].
    String caption = tempCaption;
    if (p[0] == REW_TYPE_TICKET && !tovel::vanta::util::Language::Japanese())
        caption = AppData::ReplaceRate(
            tovel::vanta::util::Language::TranslateText(tempCaption, true), p[1]);
    g->DrawString(caption, 150, 128, tovel::vanta::ui::Graphics::ANCHOR_CENTER);
}

}  // namespace game::contest
