// The shop screen's main menu: the open page's buttons over the bottom bar,
// the lists of entries by the game's progress, their labels and badges, the
// plan progress and the weekday strip.

#include <span>
#include <string_view>

#include "framework/app/MyConfig.h"
#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextFormat.h"
#include "game/boot/GameView.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/screen/MonthlyReport.h"
#include "game/state/DrawingSets.h"
#include "game/state/FormattedText.h"
#include "game/state/StateTables.h"
#include "game/trip/TripState.h"

namespace game::screen {

namespace {

using core::String;
using tovel::vanta::ui::TouchOption;

constexpr int32_t RESCOM_SEB_MENU = 9;
constexpr int32_t RESCOM_SEB_NEW_ICON = 148;
constexpr int32_t RESCOM_SEB_WEEK_BONUS_FRAME = 359;
// Height left free for the bottom bar: the menu is placed above it, and the touch area behind the
// buttons ends there.
constexpr int32_t kBottomBarH = 53;

// The entries of each page, in list order; the label is the entry.
constexpr std::u16string_view kMenu[5][5] = {
    {u"菓子創作", u"食材情報", u"コンクール", u"殿堂ﾁｬﾚﾝｼﾞ", u"当店のｵｽｽﾒ"},
    {u"店員教育", u"経営計画", u"産地変更", u"レシピラボ"},
    {u"行商に出発", u"現在行商中", u"過去の結果"},
    {u"食材強化", u"店員に使う", u"ｱｲﾃﾑ合成", u"現在準備中"},
    {u"ﾀｰﾛｳ商会", u"ﾊﾟﾃｨくじ", u"無料ﾁｹｯﾄ"},
};
// Number of filled entries in each kMenu row; the rest are empty views. These must equal the span
// lengths returned by GetNowMenuList, since both tables are read with the same index.
constexpr int32_t kMenuSize[5] = {5, 4, 3, 4, 3};

// The views passed in point at literals, which last for the whole run. Keep it so, as
// String::Static gets a bare pointer and a length.
String Lit(std::u16string_view s) {
    return String::Static(s.data(), int32_t(s.size()));
}

}  // namespace

// Tells which entries of a page are shown, index for index with kMenu. The span points into a
// member array that the next call for the same page overwrites, so use it at once. The arrays have
// five slots, and the unused tail stays outside the span. An unknown page gives an empty span.
std::span<const bool> GameForm::GetNowMenuList(int32_t page) {
    const state::WorldState& w = state::WorldState::Get();
    state::AppData& app = *state::AppData::GetInstance();
    switch (page) {
        case 0:
            nowMenu1_List = {true, true, w.GetFlag(state::Flag::FLAG_CONCOUR_AVAILABLE),
                             w.GetFlag(state::Flag::FLAG_DENDOU_APPEAR), making::CheckHaveItem(40)};
            return {nowMenu1_List.data(), 5};
        case 1:
            nowMenu2_List = {true, true, true, w.GetFlag(state::Flag::FLAG_LABO_AVAILABLE), false};
            return {nowMenu2_List.data(), 4};
        case 2: {
            const bool avail = trip::Trip::CheckMoveSaleAvail();
            // The first two entries exclude each other, so one of them is visible at a time. Page
            // 3 does the same with its last entry, which stands in while the item flag is off.
            nowMenu3_List = {avail, !avail, true};
            return {nowMenu3_List.data(), 3};
        }
        case 3: {
            const bool items = w.GetFlag(state::Flag::FLAG_USE_ITEM_AVAILABLE);
            nowMenu4_List = {items, items, w.GetFlag(state::Flag::FLAG_ITEM_COMPOSITION_AVAILABLE),
                             !items};
            return {nowMenu4_List.data(), 4};
        }
        case 4:
            nowMenu5_List = {app.GetSaveInt(state::AppData::SAVEI_TARROW_COME) == 1,
                             w.GetFlag(state::Flag::FLAG_GATYA_AVAILABLE),
                             ::cfg::MyConfig::TAPJOY_ENABLE, false};
            return {nowMenu5_List.data(), 3};
        default:
            return {};
    }
}

String GameForm::GetMenuText(int32_t page, int32_t id) {
    if (page < 0 || page >= 5 || id < 0 || id >= kMenuSize[page])
        return String();
    return Lit(kMenu[page][id]);
}

// Entries are recognised by their label text, not by page and index. A label changed in kMenu but
// not here loses its badge without any error.
bool GameForm::CheckDrawNewIcon(const String& checkStr) {
    const state::WorldState& w = state::WorldState::Get();
    const auto is = [&](std::u16string_view label) { return checkStr == Lit(label); };
    if (is(u"経営計画"))
        return w.CheckNewInvestExist();
    if (is(u"ﾀｰﾛｳ商会"))
        return w.CheckNewShopExist() || w.CheckNewInteriorExist();
    if (is(u"コンクール"))
        return w.CheckNewConcourExist();
    if (is(u"食材情報"))
        return w.CheckNewMaterialExist();
    if (is(u"産地変更"))
        return w.CheckNewProductionExist();
    if (is(u"ﾊﾟﾃｨくじ"))
        return w.CheckNewGatyaExist();
    if (is(u"店員教育"))
        return w.CheckNewClerkExist();
    return false;
}

void GameForm::InitAndroidMenuSelect() {
    // -1 means that no page is open; DrawMainMenu then draws neither buttons nor weekday strip.
    state::WorldState::Get().nowAndroidMenuSelect_ = -1;
}

void GameForm::SetNotTouchShowMainMenu(bool set) {
    state::WorldState::Get().notTouchShowMainMenu_ = set;
}

void GameForm::DrawMainMenu(const state::Paint& g) {
    state::WorldState& w = state::WorldState::Get();
    if (w.nowReformMode_)
        return;
    const bool jp = tovel::vanta::util::Language::Japanese();
    // Must come before the page is drawn, because the x position, label centre and touch areas are
    // computed from menu_w.
    if (!jp)
        menu_w = 92;
    const int32_t gameH = GameForm::SurfaceH();
    g->PushOrigin(0, float(gameH - menu_h - kBottomBarH));
    const int32_t page = w.nowAndroidMenuSelect_;
    if (page >= 0 && page < 5) {
        DrawMainMenuPage(g, page);
        if (auto* gr = g->GetGraphics())
            DrawInvestProgress(gr);
        g->PushOrigin(0, 0);
        const int32_t d = state::AppData::GetNowYoubi();
        state::drawing::DrawFrame(*g, state::drawing::Common(), jp ? 71.f : 50.f, 49.f,
                                  RESCOM_SEB_WEEK_BONUS_FRAME, d);
        const String caption = GetYoubiInfo(d);
        const std::u16string_view format =
            tovel::vanta::util::Language::GetLanguageCode() == String(u"en-US") ? u"9,-6,+2"
                                                                                : u"9,-20,+2";
        g->SetColor(state::tables::ColorOfRGB(184, 251, 194));
        // The caption is drawn four times in the light colour, one pixel off (183, 53) on each
        // side, and once in dark green on top, which gives it an outline. If the centre moves, all
        // five positions must move together.
        static constexpr int32_t kOutline[4][2] = {{182, 53}, {184, 53}, {183, 52}, {183, 54}};
        for (const auto& p : kOutline)
            state::DrawFormatted(*g, format, caption, p[0], p[1], Graphics::ANCHOR_CENTER);
        g->SetColor(state::tables::ColorOfRGB(10, 105, 59));
        state::DrawFormatted(*g, format, caption, 183, 53, Graphics::ANCHOR_CENTER);
        g->PopOrigin();
    }
    g->PopOrigin();
}

// Draws one page's buttons and registers their touch areas in the same pass, so what is seen and
// what can be pressed stay in step. page must be 0 to 4, which DrawMainMenu checks, since it
// indexes the array of x positions.
void GameForm::DrawMainMenuPage(const state::Paint& g, int32_t page) {
    state::WorldState& w = state::WorldState::Get();
    state::AppData& app = *apdat_;
    const bool jp = tovel::vanta::util::Language::Japanese();
    if (page == 0)
        menu_x_1 = 0;
    if (page == 4 && !jp)
        menu_x_5 = GameForm::SurfaceW() - menu_w;
    const int32_t x = std::array{menu_x_1, menu_x_2, menu_x_3, menu_x_4, menu_x_5}[size_t(page)];
    Graphics* gr = g->GetGraphics();
    const int32_t gameH = GameForm::SurfaceH();

    g->PushOrigin(0, 0);
    // A touch area behind the buttons, reaching from the top down to the bottom bar, so the bar
    // itself is left uncovered.
    boot::GameView::AddTouch(gr, boot::GameView::ID_KEYCLICK, 0, 0, 240, gameH - kBottomBarH, 22,
                             TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY));
    trip::Trip::SetTouchHealMakePoint(gr);
    g->PopOrigin();

    const std::span<const bool> list = GetNowMenuList(page);
    int32_t sum = 0;
    for (bool shown : list)
        sum += shown ? 1 : 0;
    const bool serverTime = app.CheckGetServerTimeIs();
    // Goes through the list backwards: the last visible entry sits at menu_y and earlier ones step
    // away from it. j counts only visible entries, so hidden ones leave no gap. With just entries
    // 0 and 1 visible, 1 is at menu_y and 0 at menu_y - menu_step.
    for (int32_t i = int32_t(list.size()) - 1, j = 0; i >= 0; --i) {
        if (!list[size_t(i)])
            continue;
        const int32_t y = menu_y - j * menu_step;
        const bool lit = i == w.subMenuSelect_;
        int32_t colour = lit ? state::tables::COLOR_TEXT_WHITE : state::tables::COLOR_TEXT_BLACK;
        state::drawing::DrawFrame(*g, state::drawing::Common(), float(x), float(y), RESCOM_SEB_MENU,
                                  lit ? 3 : 2);
        const String label = GetMenuText(page, i);
        // Without server time the whole of page 2 and this one entry of page 0 turn grey, even
        // when selected. Only the colour changes; the touch area is still registered below.
        if (!serverTime && (page == 2 || (page == 0 && label == Lit(u"殿堂ﾁｬﾚﾝｼﾞ"))))
            colour = state::tables::COLOR_TEXT_GRAY;
        g->SetColor(colour);
        state::DrawFormatted(*g, u"10", label, x + menu_w / 2, y + 7, Graphics::ANCHOR_CENTER);
        // The value carries the list index i, not the row j, so hidden entries do not shift what a
        // press means. The OR needs the low three bits of the base value to be clear. The button
        // drawn last, where j is sum - 1, gets the extra margin.
        boot::GameView::AddTouch(gr, boot::GameView::ID_DLGCMD, x, y, menu_w, menu_h,
                                 boot::GameView::VALUE_GAME_SUB_MENU_SELECT | i,
                                 TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY)
                                     ->Margin(10, 10, j == sum - 1 ? 10 : 0, 0));
        if (CheckDrawNewIcon(label))
            state::drawing::DrawFrame(*g, state::drawing::Common(), float(x + 2), float(y + 2),
                                      RESCOM_SEB_NEW_ICON, (w.frameDrawNew_ / 10) % 2);
        ++j;
    }
}

}  // namespace game::screen
