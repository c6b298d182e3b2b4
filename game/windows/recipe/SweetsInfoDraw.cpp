// The information windows' drawing: the heading, the page on show, the
// line under it, the arrows, marks and page bar.

#include <array>

#include "framework/app/MyConfig.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/MyFormBase.h"
#include "game/data/SalesDraw.h"
#include "game/data/ShopObjects.h"
#include "game/making/MakingForm.h"
#include "game/making/RecipeBox.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/sweets/Sweets.h"
#include "game/windows/manage/ItemWindowsShared.h"
#include "game/windows/manage/ShopWindows.h"
#include "game/windows/recipe/SweetPanels.h"
#include "game/windows/recipe/SweetsInfo.h"

namespace game::windows::recipe {

using boot::GameView;
using state::AppData;
using state::WorldState;
using sweets::Sweets;
using tovel::vanta::ui::Graphics;
using windows::WindowKinds;
namespace parts = manage::parts;
namespace tables = state::tables;
using W = WindowKinds;

namespace {

constexpr int32_t SEB_DIGITS_PRICE = 69, SEB_BONUS_PRICE = 297, SEB_POP_LABEL = 127,
                  SEB_GRADE = 100, SEB_NEW = 193, SEB_FRIEND = 264, SEB_BACK = 72;
// Index into the common image list, checked against its size in ShareButton.
constexpr int32_t IMG_SHARE = 401;
constexpr int32_t kBlack = tables::ColorOfRGB(0, 0, 0);
constexpr int32_t kLineText = tables::ColorOfRGB(22, 22, 22);
// Translated on its own before it is put into a sentence, so headings and bottom lines use the
// same word.
constexpr std::u16string_view kRecipeWord = u"商品ﾚｼﾋﾟ";

String Lit(std::u16string_view s) {
    return parts::Lit(s);
}

String Lt(std::u16string_view s) {
    return boot::MyFormBase::LT(Lit(s));
}

// "<0>" filled with the recipe word, made once per text and language.
const String& WithRecipeWord(std::u16string_view text) {
    // The two arrays run in parallel: keys[i] names the text whose finished string sits in
    // cache[i].
    static manage::CachedText cache[16];
    static std::u16string_view keys[16];
    size_t i = 0;
    // Compares addresses, not characters, which is enough because callers pass string literals
    // that live as long as the program. A text built at run time must not be passed here. The scan
    // ends at a match or at the first free slot; the ten literals in use fit well within the
    // sixteen.
    while (i < 15 && !keys[i].empty() && keys[i].data() != text.data())
        ++i;
    keys[i] = text;
    return cache[i].Get(0, [&] { return boot::MyFormBase::LT(Lit(text), Lt(kRecipeWord)); });
}

// a is the position and b the total shown after the title. What they count depends on the window:
// shelves for the shop screen, pages out of three for placing a sweet and for one still being
// made, and recipes in the box otherwise. Positions are stored from 0 and shown from 1, so
// selectShelf_ 2 reads as 3.
const String& Heading(SubForm& w) {
    static manage::CachedText cache;
    auto& recipe = SubForm::Shared().recipe;
    const bool stored = Sweets::infoNow_();
    int32_t a = 0, b = 0;
    switch (w.type_) {
        case W::TYPE_SUCRET_INFO_GAMEFORM:
            a = WorldState::Get().selectShelf_ + 1, b = data::ShopObjects::SHELVES;
            break;
        case W::TYPE_SUCRET_INFO_SET:
            a = w.scrollValue_ + 1, b = 3;
            break;
        case W::TYPE_SUCRET_INFO_CONCOUR:
            a = recipe.nowAllRecipeSelectId + 1, b = making::GetHaveRecipeAmount();
            break;
        case W::TYPE_SUCRET_INFO:
            if (!stored) {
                a = w.scrollValue_ + 1, b = 3;
                break;
            }
            // A stored sweet in the plain window counts recipes like the default case, so it falls
            // through on purpose.
            [[fallthrough]];
        default:
            a = recipe.nowSelectRecipeNo_ + 1, b = making::GetHaveRecipeAmount();
            break;
    }
    const int64_t key = (int64_t(w.type_) << 40) + (int64_t(a) << 20) + b + (stored ? 1 : 0);
    return cache.Get(key, [&] {
        using boot::MyFormBase;
        // The move and recommendation titles carry no numbers, so a and b do not appear in them.
        switch (w.type_) {
            case W::TYPE_MOVE_SUCRET_INFO:
                return MyFormBase::LT(Lit(u"<0>情報"), Lt(kRecipeWord));
            case W::TYPE_SUCRET_OSUSUME_INFO:
                return Lt(u"現在のオススメお菓子");
            case W::TYPE_SUCRET_INFO_GAMEFORM:
                // The arguments travel as one string with tabs between them; the first part fills
                // <0>, the next <1>, and so on.
                return MyFormBase::LT(
                    Lit(u"棚の商品情報 <0>/<1>"),
                    String::FromUtf8(std::to_string(a) + "\t" + std::to_string(b)));
            default:
                return MyFormBase::LT(Lit(u"<0>情報 <1>/<2>"),
                                      Lt(kRecipeWord) + String::FromUtf8("\t" + std::to_string(a) +
                                                                         "\t" + std::to_string(b)));
        }
    });
}

// Returns the window's own working copy, created on first use and refilled on each call, so
// changes made while drawing do not reach the source and do not last into the next frame. With
// infoNow_ set, infoSweets_ is dereferenced without a check and must already point to a sweet.
Sweets& Shown(SubForm& w) {
    auto& slot = w.Recipe().tempDetSweets;
    if (!slot)
        slot = core::New<Sweets>();
    const Sweets& from =
        Sweets::infoNow_() ? *SubForm::Shared().recipe.infoSweets_ : Sweets::GetInstance();
    // The detail lines write into the sweet they draw: a copy, its storage
    // kept from frame to frame.
    from.CopySweets(*slot);
    return *slot;
}

// A one pixel high rule; it draws nothing when AppData or the raw Graphics is absent.
void Hasen(const Paint& g, int32_t x, int32_t y, int32_t width) {
    AppData* app = AppData::GetInstance();
    if (Graphics* gr = g->GetGraphics(); app && gr)
        app->DrawHasen(gr, x, y, width, 1);
}

void MainPage(SubForm& w, const Paint& g, Sweets& s, bool stored) {
    const bool jp = boot::MyFormBase::Jp();
    Hasen(g, 122, 86, 93);
    Hasen(g, 122, 191, 93);
    // For a sweet still being made, the making calculation runs on each draw of this page, before
    // DrawParamData reads MakingState.
    if (!stored)
        making::MakingForm::CulcResult();
    SubForm::DrawRect(g, 22, 83, 95, 111, tables::ColorOfRGB(231, 172, 121));
    // Keeps the backdrop and the sweet's picture inside the frame just drawn. The clip has to be
    // popped before the name line, which lies outside it.
    g->PushClip(24, 75, 92, 118);
    parts::Sprite(g, parts::COM, 24, 85, SEB_BACK, 1);
    if (Graphics* gr = g->GetGraphics())
        s.DrawWithoutEffect(gr, 9, g->GetOriginY() + 6);
    g->PopClip();
    DrawNameLine(g, s);
    // Trend, price and popularity grade exist here only for a stored sweet; one being made leaves
    // out the first two and shows "--" for the grade.
    if (stored) {
        parts::Text(g, Lt(u"流行"), jp ? 160 : 174, 63, Graphics::ANCHOR_LEFT,
                    tables::COLOR_TEXT_BLUE);
        data::SalesDraw::DrawTrendGauge2(g, jp ? 190 : 198, 62, s.GetTrendBoost());
    }
    DrawParamData(g, s, 0, g->GetOriginY(), w.frame_);
    // The price already contains the bonus: a sell price of 500 with a bonus of 30 shows 530, and
    // the 30 blinks below it as the part that was added.
    if (stored)
        AppData::DrawNehudaNumImage(g, SEB_DIGITS_PRICE, int64_t(s.sellPrice_) + s.bonusSellPrice_,
                                    62, 174, Graphics::ANCHOR_CENTER);
    DrawOrder(g, s, 26, 87);
    // Uses the same position and the same ten-frame rhythm as the price bonus in DrawParamData, so
    // it appears together with that one and is drawn over it. Changing the timing in one place
    // only would make them flicker apart.
    if (s.bonusSellPrice_ > 0 && w.frame_ / 10 % 2 == 0)
        AppData::DrawNumImage(g, SEB_BONUS_PRICE, s.bonusSellPrice_, 107, 187,
                              Graphics::ANCHOR_RIGHT);
    parts::Sprite(g, parts::COM, 127, 168, SEB_POP_LABEL, 0);
    if (!stored)
        parts::Text(g, Lit(u"--"), 198, 171, Graphics::ANCHOR_LEFT, kBlack);
    else
        parts::Sprite(g, parts::COM, 198, 171, SEB_GRADE,
                      making::MakingForm::CheckSamplingPopGrade(s.GetPopSum()));
}

// Six rules at y 86 to 191 enclose the five detail rows, whose 21 pixel step they share.
void DetailPage(const Paint& g, Sweets& s) {
    DrawNameLine(g, s);
    for (int32_t i = 0; i < 6; ++i)
        Hasen(g, 25, 86 + 21 * i, 190);
    // Languages other than Japanese draw the two panels at size 8. The size is put back before the
    // page title, which belongs to the size DrawSucretInfo chose.
    const int32_t kept = g->FontSize();
    const bool small = !boot::MyFormBase::Jp();
    if (small)
        g->SetFontSize(8);
    DrawSucretPop(g, s);
    DrawSucretMoreDetail(g, s);
    if (small)
        g->SetFontSize(kept);
    parts::Text(g, Lt(u"詳細情報"), 220, 63, Graphics::ANCHOR_RIGHT, kBlack);
}

// Stands in the place of the bottom line while the sweet is unfinished, on all three pages and
// whatever the window's kind.
void FinishButton(const Paint& g) {
    SubForm::FillRect(g, 70, 201, 100, 16, tables::COLOR_SELECT_FILL);
    parts::Text(g, Lt(u"これで完成する"), 120, 203, Graphics::ANCHOR_CENTER, kLineText);
    parts::DecideMarker(g, 175, 210);
    parts::CommandArea(g, 0, 194, 240, 30);
}

// The figures are right-aligned, at 96 for pieces sold and 207 for money, so they grow towards
// their labels as they get longer.
void SalesRecord(const Paint& g, const Sweets& s) {
    constexpr int32_t kRecordBlue = tables::ColorOfRGB(0x19, 0x41, 0xFF);
    parts::Text(g, Lt(u"売上"), 33, 203, Graphics::ANCHOR_LEFT, kRecordBlue);
    parts::Text(g, Lt(u"利益"), 107, 203, Graphics::ANCHOR_LEFT, kRecordBlue);
    parts::Text(g, boot::MyFormBase::LT(Lit(u"<0>個"), int64_t(s.totalSellAmount_)), 96, 203,
                Graphics::ANCHOR_RIGHT, kLineText);
    std::array<char16_t, 32> buf{};
    parts::Text(g, parts::CommaMoney(s.totalSellMoney_, buf) + AppData::GetCurrncy(), 207, 203,
                Graphics::ANCHOR_RIGHT, kLineText);
}

// Turns the choice made by BottomLineOf into drawing. Sales and friend credit have layouts of
// their own; commands and refusals share the code at the end and differ only in their box and
// pointer values.
void BottomLineDraw(SubForm& w, const Paint& g, const Sweets& s) {
    const BottomLine line = BottomLineOf(w.type_, w.scrollValue_, s.CheckFriendSweets());
    switch (line.kind) {
        case BottomLine::NOTHING:
            return;
        case BottomLine::SALES:
            SalesRecord(g, s);
            return;
        case BottomLine::FRIEND_CREDIT: {
            // Shop and friend names are coloured through <co=...> tags, which is why this line
            // goes through MarkedText rather than Text.
            const String credit = String(u"<co=005AFF>") + s.GetFriendShopName() +
                                  String(u"</co> の <co=005AFF>") + s.GetFriendName() +
                                  String(u"</co> 作");
            parts::MarkedText(g, credit, 120, 203, Graphics::ANCHOR_CENTER, kLineText);
            return;
        }
        default:
            break;
    }
    // A refusal has width 0 and pointer 0, so only its text is drawn, with no highlight and no
    // touchable command.
    if (line.boxW > 0)
        SubForm::FillRect(g, line.boxX, 201, line.boxW, 15, tables::COLOR_SELECT_FILL);
    parts::Text(g, WithRecipeWord(line.text), 120, 203, Graphics::ANCHOR_CENTER, kLineText);
    if (line.pointerX > 0) {
        parts::DecideMarker(g, line.pointerX, 209);
        parts::CommandArea(g, -40, 194, 320, 30);
    }
}

// Draws the image at half size, centred on x 120, and registers exactly that rectangle for touch.
// An image 101 wide gives w 50 and a left edge of 95.
void ShareButton(const Paint& g) {
    Graphics* gr = g->GetGraphics();
    auto* res = state::GameContext::Current().resCom_.get();
    // The size test has to come before the element is read. When the image is absent, neither the
    // button nor its touch area is set up.
    if (!gr || !res || IMG_SHARE >= res->img.size() || !res->img[IMG_SHARE])
        return;
    auto* image = res->img[IMG_SHARE].get();
    const int32_t w = image->GetWidth() / 2, h = image->GetHeight() / 2;
    gr->DrawScaledImage(image, float(120 - w / 2), 225.f, float(w), float(h), 0, 0,
                        image->GetWidth(), image->GetHeight());
    GameView::AddTouch(gr, GameView::ID_SCREEN_SHOT, 120 - w / 2, 225, w, h, 0);
}

}  // namespace

// The numbers in each result are box x, box width and pointer x. The pointer stands 4 or 5 past
// the right edge of the box: 54 + 132 = 186, pointer at 191. Changing a text's box therefore means
// moving its pointer as well. Apart from the plain and detail-set windows, page plays no part, so
// a command stays the same on all pages.
BottomLine BottomLineOf(int32_t kind, int32_t page, bool friendSweet) {
    using B = BottomLine;
    switch (kind) {
        case W::TYPE_SUCRET_INFO_SET:
            return {B::COMMAND, u"この<0>を陳列する", 54, 132, 191};
        case W::TYPE_SUCRET_INFO_CONCOUR:
            if (friendSweet)
                return {B::REFUSAL, u"ﾌﾚﾝﾄﾞの<0>は使用できません", 0, 0, 0};
            return {B::COMMAND, u"この<0>で挑戦する", 47, 142, 194};
        case W::TYPE_SUCRET_MOVESALE_INFO_SET:
            return {B::COMMAND, u"この<0>を販売する", 47, 142, 194};
        case W::TYPE_SUCRET_INFO_RECIPE_LABO:
            return {B::COMMAND, u"この<0>を強化する", 47, 142, 194};
        case W::TYPE_SELECT_OSUSUME_MYSHOP_DETAIL:
            if (friendSweet)
                return {B::REFUSAL, u"ﾌﾚﾝﾄﾞの<0>は設定できません", 0, 0, 0};
            return {B::COMMAND, u"ｵｽｽﾒお菓子に設定", 60, 120, 184};
        case W::TYPE_SUCRET_OSUSUME_INFO:
            return {B::COMMAND, u"ｵｽｽﾒお菓子を変更する", 47, 142, 194};
        case W::TYPE_SUCRET_INFO:
        case W::TYPE_SUCRET_DETAIL_SET:
            // The page is tested before the owner, so a friend's sweet shows its sales on the
            // later pages and its credit on the first only.
            if (page != 0)
                return {B::SALES, u"", 0, 0, 0};
            if (friendSweet)
                return {B::FRIEND_CREDIT, u"", 0, 0, 0};
            return {B::COMMAND, u"名前を変える", 77, 82, 164};
        case W::TYPE_MOVE_SUCRET_INFO:
            return {B::SALES, u"", 0, 0, 0};
        // The shop screen's window also ends here with NOTHING; DrawSucretInfo draws its exchange
        // command itself.
        default:
            return {};
    }
}

// Draws from back to front: frame and heading, the page, the line below, then marks, page bar and
// share button. Outside Japanese the font is 10 throughout, and both ways out must restore the
// caller's size.
void DrawSucretInfo(SubForm& w, const Paint& g) {
    Sweets& s = Shown(w);
    const bool stored = Sweets::infoNow_();
    const int32_t page = w.scrollValue_;
    AppData::DrawWindow(g, 220, 180, 10, Heading(w));
    AppData::DrawBox(g, 18, 78, 220, 199);
    const int32_t kept = g->FontSize();
    const bool jp = boot::MyFormBase::Jp();
    if (!jp)
        g->SetFontSize(10);
    // A shelf that is not available gets only the frame, the heading and the notice; the page, its
    // commands, the page bar and the share button are all skipped. The index is clamped to 0 to 6
    // before the lookup.
    if (w.type_ == W::TYPE_SUCRET_INFO_GAMEFORM &&
        !data::ShopObjects::Get()
             .shelf_[size_t(std::clamp(WorldState::Get().selectShelf_, 0, 6))]
             .available_) {
        parts::NotAvailDraw(w, g);
        if (!jp)
            g->SetFontSize(kept);
        return;
    }
    if (page == 0)
        MainPage(w, g, s, stored);
    else if (page == 1)
        DetailPage(g, s);
    else
        DrawAllTrendBoostWindow(g, s);
    if (!stored) {
        FinishButton(g);
    } else {
        BottomLineDraw(w, g, s);
        const int32_t k = w.type_;
        // These four kinds get no browsing arrows at this point. The shop screen's window draws
        // its own further down, together with its command.
        if (k != W::TYPE_SUCRET_INFO_GAMEFORM && k != W::TYPE_SUCRET_INFO_SET &&
            k != W::TYPE_MOVE_SUCRET_INFO && k != W::TYPE_SUCRET_OSUSUME_INFO)
            parts::PageArrows(g, w.frame_, 47);
        // The mark for a new sweet sits on the picture, so it belongs to page 0 only. It swaps
        // between two frames every 8 ticks, while the friend's lamp below does so every 10 and
        // appears on all pages.
        if (s.CheckNewSweets() && page == 0)
            parts::Sprite(g, parts::COM, 29, 167, SEB_NEW, w.frame_ / 8 % 2);
    }
    if (s.CheckFriendSweets())
        parts::Sprite(g, parts::COM, 22, 62, SEB_FRIEND, w.frame_ / 10 % 2);
    // The bar receives the current page and the total, which is one more than comboPageAmount_.
    if (AppData* app = AppData::GetInstance())
        app->DrawVerticalScroll2(g, 223, 79, 4, 120, page,
                                 SubForm::Shared().recipe.comboPageAmount_ + 1, 1);
    if (w.type_ == W::TYPE_SUCRET_INFO_GAMEFORM) {
        SubForm::FillRect(g, 65, 201, 110, 15, tables::COLOR_SELECT_FILL);
        parts::Text(g, WithRecipeWord(u"<0>の入れ替え"), 120, 203, Graphics::ANCHOR_CENTER,
                    kLineText);
        parts::DecideMarker(g, 180, 209);
        parts::CommandArea(g, 0, 194, 240, 30);
        parts::PageArrows(g, w.frame_, 47);
    }
    if (::cfg::MyConfig::SHARE_ACTIVE)
        ShareButton(g);
    if (!jp)
        g->SetFontSize(kept);
}

}  // namespace game::windows::recipe
