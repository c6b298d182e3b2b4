/*
 * Builds, updates and draws the window that lists a challenge's prizes, and hands them over when
 * the player closes it. MakeGetDendouTresureResultForm fills two parallel lists in the shared
 * contest state, items and box kinds, and settles the random draws once, so that drawing can read
 * the lists on every frame without changing the result. UpdateDendouPrizes turns the pages and, on
 * a closing key, runs Close, which grants the items, saves and pushes a talk form. The window's
 * value1_ then records that the grant is done. An empty list slot holds -1.
 */
#include "game/halloffame/PrizeWindow.h"

#include <algorithm>
#include <array>

#include "framework/core/Log.h"
#include "framework/lang/Language.h"
#include "framework/render/CanvasInput.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/Dendou.h"
#include "game/halloffame/ChallengeList.h"
#include "game/halloffame/ChallengeWindow.h"
#include "game/state/AppData.h"
#include "game/state/MakingState.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/trip/MoveItem.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"
#include "game/windows/SubFormUpdate.h"
#include "game/windows/manage/ItemWindowsShared.h"

namespace game::halloffame {

using core::String;
using data::Dendou;
using state::AppData;
using state::Paint;
using tovel::vanta::ui::CanvasInput;
using tovel::vanta::ui::Graphics;
using windows::SubForm;
using windows::WindowKinds;
namespace update = windows::update;
namespace tables = state::tables;
using namespace windows::manage::parts;

namespace {

constexpr char16_t kRescued[] = u"失敗しましたが、チケットのおかげでお宝回収できました!!";
constexpr char16_t kDroppedOut[] = u"途中で終了してしまいましたがいい賞品はもらえたでしょうか？";
constexpr char16_t kEasy[] =
    u"いやー、良い経験をつめましたね。さあ、本業の店舗でも腕前を活かしましょう!!";
constexpr char16_t kClose[] =
    u"ドキドキしました!!<br>最後の食材なんて、さすが店長!!って拍手しちゃいました。\tこの経験を"
    u"いかせば、更なるナイスレシピが開発できるやもしれませんね。";
constexpr char16_t kHardest[] =
    u"さっすが店長っ!!<br>私もお守りを握りしめてましたが、最後のお客さんが満足した時はガッツポー"
    u"ズでした。";
// The two marks take tab-separated arguments: the page counted from one, then the number of pages.
constexpr char16_t kTitlePaged[] = u"獲得賞品詳細 <0>/<1>";
constexpr char16_t kTitle[] = u"獲得賞品詳細";
constexpr char16_t kOk[] = u"了解";

constexpr int32_t SEB_SLOT = 299, SEB_FINGER = 6;
constexpr int32_t EFF_RIBBON = 53, EFF_REWARD_ICON = 52, EFF_BOX = 32;
// Two columns of five rows. The page count and the drawing loop both depend on it.
constexpr int32_t kPerPage = 10;
// Marks a window whose prizes were granted: it waits under the closing talk.
constexpr int32_t kGranted = 1;

// Like T below, this returns a reference into the one shared SubForm state, so what is written
// here is not private to this window.
windows::shared::Contest& C() {
    return SubForm::Shared().contest;
}
windows::shared::Travel& T() {
    return SubForm::Shared().travel;
}

// Gives the bound of the upgrade draw, not a percentage: a box is upgraded when Random(bound)
// comes out as 1, so a bound of 30 hits more often than one of 50. Other box kinds get 0, which
// the caller takes as no draw at all.
int32_t UpgradeChance(int32_t boxKind, bool tillGet) {
    switch (boxKind) {
        case Dendou::DENDOU_BOX_KIND_BLOND:
            return tillGet ? 250 : 300;
        case Dendou::DENDOU_BOX_KIND_SILVER:
            return tillGet ? 30 : 50;
        case Dendou::DENDOU_BOX_KIND_GOLD:
            return tillGet ? 3 : 5;
        default:
            return 0;
    }
}

// Chooses the talk text but also changes state, so Close calls it just once. The rescue text goes
// before the drop-out text and uses up its flag. ClearAndAddDendouPoint is reached only when
// neither applies.
String ClosingWords(state::MakingState& s) {
    if (s.dendouFailedNow_) {
        s.dendouFailedNow_ = false;
        return String(kRescued);
    }
    if (s.dropOut_)
        return String(kDroppedOut);
    ClearAndAddDendouPoint();
    switch (s.nowDendouDiff_) {
        case 1:
        case 2:
            return String(kEasy);
        case 3:
        case 4:
            return String(kClose);
        case 5:
            return String(kHardest);
        default:
            return String(u"");
    }
}

// Items are granted and the suspend mark is cleared before SaveOrTell, so that both are in place
// when the game is saved. The talk form comes last.
void Close(SubForm& w) {
    auto& c = C();
    auto& offers = data::DendouOffers::Get().availDendouAll_;
    for (int32_t id : c.nowGetDendouItem) {
        if (id == -1)
            continue;
        // Ids above 199 are feature prizes. The rest, 0 included, are added as move items.
        if (id > 199) {
            Dendou::DoGetFeatureItem(id);
            if (c.eraseTillGet_) {
                // Erasing moves the later offers down by one, so the flag is cleared after the
                // first feature prize. A second pass with the same index would test the neighbour
                // that moved into its place.
                const int32_t at = c.nowDendouSelect_;
                if (at >= 0 && size_t(at) < offers.size() &&
                    offers[size_t(at)].CheckOnlyOnceTillGet())
                    offers.erase(offers.begin() + at);
                c.eraseTillGet_ = false;
            }
        } else {
            trip::Trip::AddNewMoveItem(id);
        }
    }
    SetDendouSuspend(false);
    w.SaveOrTell();
    state::WorldState::Get().SetAutoSave();
    state::MakingState& s = state::MakingState::Get();
    const String words = ClosingWords(s);
    // Cleared only now, because ClosingWords still reads it.
    s.dropOut_ = false;
    // Marked before the push: a later update of this window returns at once instead of granting
    // the prizes again.
    w.value1_ = kGranted;
    w.Push(SubForm::MakeTalkAndGoShopForm(words));
}

}  // namespace

// The steps build on each other: empty the lists, pack the won boxes, draw for upgrades, put the
// special prize in front, then set the paging from the number of boxes.
core::Ref<SubForm> MakeGetDendouTresureResultForm() {
    auto& c = C();
    const state::MakingState& s = state::MakingState::Get();
    // The lists are shared, so entries of an earlier result would otherwise stay behind the new
    // ones.
    c.nowGetDendouItem.fill(-1);
    c.nowGetDendouBoxKind.fill(-1);
    int32_t n = 0;
    for (size_t i = 0; i < s.dendouBoxItemId.size(); ++i) {
        // Gaps are closed up: box ids 5, -1, 7 become 5, 7 with n = 2, and each kind moves with
        // its item.
        if (s.dendouBoxItemId[i] == -1)
            continue;
        c.nowGetDendouItem[size_t(n)] = s.dendouBoxItemId[i];
        c.nowGetDendouBoxKind[size_t(n)] = s.dendouBoxKind[i];
        ++n;
    }
    const int32_t type = s.nowDendouType_;
    if (type != Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL) {
        const bool tillGet = type == Dendou::DENDOU_ID_TILL_GET_1;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t m = UpgradeChance(c.nowGetDendouBoxKind[size_t(i)], tillGet);
            // Only the item changes; the box kind stays and still decides the picture. Feature 3
            // gives ITEM_FEATURE_1 + 3, while 26 and above give item 0.
            if (m > 0 && AppData::Random(m) == 1)
                c.nowGetDendouItem[size_t(i)] =
                    s.nowDendouFeature_ < 26 ? Dendou::ITEM_FEATURE_1 + s.nowDendouFeature_ : 0;
        }
    }
    // This type took no part in the upgrade draws above. It gets one draw for the whole challenge,
    // and none after dropping out.
    if (!s.dropOut_ && type == Dendou::DENDOU_ID_TILL_MEDAL_SPECIAL) {
        const int32_t r = AppData::Random(3);
        const String drawn = String::FromLatin1(std::to_string(r));
        tovel::vanta::util::Log::Println((r <= 1 ? String(u"DENDOU_ID_TILL_MEDAL_SPECIAL[OK]")
                                                 : String(u"DENDOU_ID_TILL_MEDAL_SPECIAL[NG]")) +
                                         drawn);
        if (r <= 1) {
            // The last entry falls off the end.
            std::copy_backward(c.nowGetDendouItem.begin(), c.nowGetDendouItem.end() - 1,
                               c.nowGetDendouItem.end());
            // The kinds shift by the same one place as the items, since both lists are read with
            // one index.
            std::copy_backward(c.nowGetDendouBoxKind.begin(), c.nowGetDendouBoxKind.end() - 1,
                               c.nowGetDendouBoxKind.end());
            c.nowGetDendouItem[0] = Dendou::ITEM_FEATURE_29;
            c.nowGetDendouBoxKind[0] = Dendou::DENDOU_BOX_KIND_CLEAR;
        }
    }
    // As the prizes' own count: the extra prize is not counted.
    T().pageMaxNow_ = std::max(0, (n - 1) / kPerPage);
    // With no boxes the first update goes straight to Close, which still saves and opens the talk.
    T().quickClose_ = n == 0;
    auto w = SubForm::MakeOwnedWindow(WindowKinds::TYPE_GET_DENDOU_TRESURE_RESULT);
    w->humanCharaIndex_ = -1;
    return w;
}

namespace kinds {

bool UpdateDendouPrizes(SubForm& w) {
    if (w.value1_ == kGranted)
        return true;
    w.frame_ = update::Next(w.frame_);
    // Closing is tested before the page keys, so a frame that closes the window turns no page.
    if (update::Pulse(w, CanvasInput::KEY_SELECT) || T().quickClose_ ||
        update::Soft(w, windows::SOFT_MODORU, 0)) {
        Close(w);
        return true;
    }
    // Index of the last page, counted from zero: 10 boxes give 0, 11 give 1. Pages wrap, so with 1
    // here left from page 0 leads to 1 and right from 1 leads back to 0.
    const int32_t last = T().pageMaxNow_;
    if (update::Repeat(w, CanvasInput::KEY_LEFT))
        w.page_ = w.page_ <= 0 ? last : w.page_ - 1;
    if (update::Repeat(w, CanvasInput::KEY_RIGHT))
        w.page_ = w.page_ >= last ? 0 : w.page_ + 1;
    return true;
}

void DrawGetDendouTresureResult(SubForm& w, Graphics* g) {
    Paint p(g);
    const auto& c = C();
    const int32_t last = T().pageMaxNow_;
    const int32_t page = std::clamp(w.page_, 0, last);
    if (last > 0) {
        // The title is built again only when the page changes. Page 0 with last = 2 passes 1 and
        // 3. The value -2 marks the title without numbers and can't equal a clamped page.
        if (w.drawTitlePage_ != page) {
            w.drawTitlePage_ = page;
            w.drawTitle_ = boot::MyFormBase::LT(
                String(kTitlePaged),
                String::FromLatin1(std::to_string(page + 1) + "\t" + std::to_string(last + 1)));
        }
    } else if (w.drawTitlePage_ != -2) {
        w.drawTitlePage_ = -2;
        w.drawTitle_ = boot::MyFormBase::LT(String(kTitle));
    }
    AppData::DrawWindow(p, 232, 220, 10, w.drawTitle_);
    AppData::DrawBox(p, 8, 59, 230, 217);
    const int32_t font = p->FontSize();
    p->SetFontSize(tovel::vanta::util::Language::Japanese() ? 10 : 8);
    Sprite(p, windows::manage::parts::EFFECT, 49, 41, EFF_RIBBON, 0);
    Sprite(p, windows::manage::parts::EFFECT, 49, 41, EFF_REWARD_ICON, 0);
    Sprite(p, windows::manage::parts::EFFECT, 98, 41, EFF_REWARD_ICON, 1);
    Sprite(p, windows::manage::parts::EFFECT, 148, 41, EFF_REWARD_ICON, 2);
    // The colour changes every ten frames: frames 0 to 9 use the first, 10 to 19 the second.
    const int32_t flash = (w.frame_ / 10) % 2 == 0 ? tables::ColorOfRGB(227, 146, 0)
                                                   : tables::ColorOfRGB(219, 105, 0);
    int32_t shown = 0;
    for (int32_t k = page * kPerPage; k < page * kPerPage + kPerPage; ++k) {
        const int32_t id = c.nowGetDendouItem[size_t(k)];
        if (id == -1)
            continue;
        // The place follows the number of prizes drawn, not the list index, so an empty slot
        // leaves no hole. The fourth prize (shown = 3) lands at dx = 109, dy = 30.
        const int32_t dx = 109 * (shown % 2), dy = 30 * (shown / 2);
        ++shown;
        Sprite(p, windows::manage::parts::COM, 39 + dx, 65 + dy, SEB_SLOT, 0);
        Sprite(p, windows::manage::parts::EFFECT, 41 + dx, 71 + dy, EFF_REWARD_ICON, 0);
        static constexpr std::array<int32_t, 4> kBoxFrame{8, 10, 11, 2};
        const int32_t kind = c.nowGetDendouBoxKind[size_t(k)];
        Sprite(p, windows::manage::parts::EFFECT, 12 + dx, 65 + dy, EFF_BOX,
               kind >= 0 && kind <= 3 ? kBoxFrame[size_t(kind)] : 18);
        // Feature prizes are not looked up in MoveItem: the name comes from Dendou and the gauge
        // value is fixed at 6.
        const bool feature = id >= Dendou::ITEM_FEATURE_1;
        const String name = feature ? Dendou::GetFeatureName(id) : trip::MoveItem::GetName(id);
        const int32_t colour = feature ? flash : tables::COLOR_TEXT_BLACK;
        if (tovel::vanta::util::Language::Japanese())
            Text(p, name, 58 + dx, 75 + dy, Graphics::ANCHOR_LEFT, colour);
        else
            p->DrawTextBox(name, float(58 + dx), float(75 + dy), 50, 25, colour, 0,
                           Graphics::ANCHOR_LEFT);
        SubForm::DrawRareGauge(p, feature ? 6 : trip::MoveItem::GetRare(id), 57 + dx, 67 + dy);
    }
    p->SetColor(tables::COLOR_SELECT_FILL);
    p->FillRect(100, 221, 40, 15);
    Sprite(p, windows::manage::parts::COM, 146, 229, SEB_FINGER, 0);
    Text(p, boot::MyFormBase::LT(String(kOk)), 120, 223, Graphics::ANCHOR_CENTER,
         tables::COLOR_TEXT_BLACK);
    CommandArea(p, 90, 216, 60, 25);
    if (last > 0)
        PageArrows(p, w.frame_, 28);
    p->SetFontSize(font);
}

}  // namespace kinds

}  // namespace game::halloffame
