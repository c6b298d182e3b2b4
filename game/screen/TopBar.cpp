// The shop screen's fixed top bar (month, clock, money, season), the
// business-command window's texts and its whole form, the weekday banner
// several windows share, and the uncalled cost summary.

#include <string_view>

#include "framework/lang/Language.h"
#include "framework/render/Graphics.h"
#include "framework/text/TextFormat.h"
#include "game/making/MaterialLists.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/FormattedText.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"

namespace game::screen {

namespace {

using tovel::vanta::ui::Graphics;

constexpr int32_t RESCOM_SEB_TOP_BAR = 14;
constexpr int32_t RESCOM_SEB_CLOCK_NUMBER = 39;
constexpr int32_t RESCOM_SEB_DATE_NUMBER = 40;
constexpr int32_t RESCOM_SEB_NUMBER2 = 93;
constexpr int32_t RESCOM_SEB_ANDROID_EIGYOU_COMMAND = 249;
constexpr int32_t RESCOM_SEB_YOUBI_INFO = 358;
// In the digit sets frames 0 to 9 are the digits, so the signs follow at 10 and 11. In the command
// set frame 0 is the base, 1 to 4 the selected buttons and 5 the cover.
constexpr int32_t kColonFrame = 10, kMonthSignFrame = 11, kNightCoverFrame = 5;
constexpr int32_t kOpenFrom = 28800, kOpenUntil = 79200;  // 08:00 to 22:00

constexpr int32_t kWhite = state::tables::ColorOfRGB(255, 255, 255);
constexpr int32_t kGrey = state::tables::ColorOfRGB(180, 180, 180);

// label stands on the button, description shows while the command is selected, and done replaces
// it while that command's push counter is at least 1.
struct Command {
    std::u16string_view label, description, done;
};
// Rows are indexed by command_select and by the COMMAND_ constants, so their order must match
// those values; a new row also needs an entry in kLabelX and in the label loop.
constexpr Command kCommands[] = {
    {u"生産", u"すごい生地を生産", u"生地を作りました"},
    {u"呼込", u"通行人を呼び込む", u"呼び込みました"},
    {u"補充", u"全棚にすぐ１個補充", u"補充しました"},
    {u"ｻｰﾋﾞｽ", u"ｺｰﾋｰの一杯ｻｰﾋﾞｽで満足UP", u"ｺｰﾋｰを入れました"},
};
// Label centres, 60 pixels apart like the button sprites: button i starts at 60 * i and its label
// is centred at 60 * i + 39.
constexpr int32_t kLabelX[] = {39, 99, 159, 219};

// The bar draws every frame: its fixed texts are never copied.
core::String Lit(std::u16string_view text) {
    // The string refers to the characters in place, so text must view a literal or other storage
    // that outlives every use of the result.
    return core::String::Static(text.data(), int32_t(text.size()));
}

bool HaveItem(int32_t id) {
    return making::CheckHaveItem(id);
}

void Sprite(const state::Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    state::drawing::DrawFrame(*g, state::drawing::Common(), float(x), float(y), seb, frame);
}

// The immediate-render bracket of the bar; a recorder has no Graphics.
class GLRender {
  public:
    explicit GLRender(const state::Paint& g) : g_(g->GetGraphics()) {
        if (g_)
            g_->BeginGLRender(true);
    }
    // Runs on every way out of the drawing routine, so a bracket that was opened is closed even
    // when a draw throws.
    ~GLRender() {
        if (g_)
            g_->EndGLRender(false);
    }
    // A copy would hold the same Graphics and end the bracket a second time.
    GLRender(const GLRender&) = delete;
    GLRender& operator=(const GLRender&) = delete;

  private:
    Graphics* g_;
};

// The range is half open: 28800 counts as open, 79200 already as closed.
bool ShopOpenForCommands(int32_t t) {
    return t >= kOpenFrom && t < kOpenUntil;
}

}  // namespace

void GameForm::DrawTopBar(const state::Paint& g) {
    GLRender bracket(g);
    state::AppData& app = *state::AppData::GetInstance();
    updateTopBar_ = false;
    Sprite(g, RESCOM_SEB_TOP_BAR, 0, 0, 0);

    // Keeps the month this draw showed. The stored month counts from 0, so 0 is drawn as 1.
    offMonth_ = app.GetSaveInt(state::AppData::SAVEI_MONTH);
    state::AppData::DrawNumImage(g, RESCOM_SEB_DATE_NUMBER, offMonth_ + 1, 46, 5,
                                 Graphics::ANCHOR_CENTER);
    Sprite(g, RESCOM_SEB_DATE_NUMBER, kMonthSignFrame, 59, 6);

    // Ten-minute steps, always two minute digits.
    const int32_t t = app.GetTime();
    g->SetColor(state::tables::ColorOfRGB(103, 134, 51));
    // Paints the clock's background first; the digits and the colon then go on top of it.
    g->FillRect(78, 6, 46, 12);
    // GetTime spreads four weeks over one day of 86400 seconds, six hours to a week. Week 1 with a
    // stored time of 28800 gives 21600 + 7200 = 28800, so the hour drawn is 8.
    state::AppData::DrawNumImage(g, RESCOM_SEB_CLOCK_NUMBER, t / 3600, 98, 8,
                                 Graphics::ANCHOR_RIGHT);
    Sprite(g, RESCOM_SEB_CLOCK_NUMBER, kColonFrame, 99, 8);
    // For t = 30900 this is 515 minutes, 35 within the hour, cut down to 30: the clock shows 8:30.
    const int32_t m = t / 60 % 60 / 10 * 10;
    // The number 0 has only one digit, so the full hour draws two separate zeros, nine pixels
    // apart.
    if (m == 0) {
        state::AppData::DrawNumImage(g, RESCOM_SEB_CLOCK_NUMBER, 0, 112, 8, Graphics::ANCHOR_RIGHT);
        state::AppData::DrawNumImage(g, RESCOM_SEB_CLOCK_NUMBER, 0, 121, 8, Graphics::ANCHOR_RIGHT);
    } else {
        state::AppData::DrawNumImage(g, RESCOM_SEB_CLOCK_NUMBER, m, 121, 8, Graphics::ANCHOR_RIGHT);
    }

    app.DrawMoney(g);
    app.DrawSeason(g);
}

void GameForm::DrawCommandWindowOnlyString(const state::Paint& g) {
    DrawCommandTexts(g, false);
}

void GameForm::DrawCommandWindow(const state::Paint& g) {
    DrawCommandTexts(g, true);
}

// Both public variants end here. Nothing is drawn without item 38 or outside the business-command
// mode. With sprites the window, price and cover come first, so the texts lie on top; without them
// only the texts and the weekday banner are drawn.
void GameForm::DrawCommandTexts(const state::Paint& g, bool sprites) {
    state::WorldState& w = state::WorldState::Get();
    if (!HaveItem(38) || w.nowBottomInfoMode != state::WorldState::BOTTOM_DATA_MODE_EIGYOU)
        return;
    const int32_t h = GameForm::SurfaceH();
    const int32_t command = w.command_select;
    // Guards the indexing of kCommands and the highlight's position: with no valid command
    // selected the description is empty and the price reads 0.
    const bool known = command >= COMMAND_RARE_MOCHI && command <= COMMAND_COFFEE;
    const int32_t t = state::AppData::GetInstance()->GetTime();
    const bool open = ShopOpenForCommands(t);
    const bool hidden = GameForm::HideBottomInfo();

    if (sprites) {
        Sprite(g, RESCOM_SEB_ANDROID_EIGYOU_COMMAND, 0, 0, h - BOTTOM_DATA_HEIGHT);
        if (known)
            Sprite(g, RESCOM_SEB_ANDROID_EIGYOU_COMMAND, command + 1, 60 * command,
                   h - BOTTOM_DATA_HEIGHT);
        // The cover replaces the price when the shop is closed or the bottom info is hidden. It is
        // drawn after the highlight and therefore lies over it.
        if (open && !hidden)
            state::AppData::DrawNumImage(g, RESCOM_SEB_NUMBER2,
                                         known ? CommandMedalPrice(command) : 0, 35, h - 16,
                                         Graphics::ANCHOR_CENTER);
        else
            Sprite(g, RESCOM_SEB_ANDROID_EIGYOU_COMMAND, kNightCoverFrame, 0,
                   h - BOTTOM_DATA_HEIGHT);
    }

    // Later assignments win: the selected description gives way to a done text, and that to a
    // closed notice. Among the push counters the first one running in this order decides, whatever
    // command is selected.
    std::u16string_view text = known ? kCommands[command].description : u"";
    if (pushCommand_Mochi >= 1)
        text = kCommands[COMMAND_RARE_MOCHI].done;
    else if (pushCommand_Charge >= 1)
        text = kCommands[COMMAND_CHARGE].done;
    else if (pushCommand_Coffee >= 1)
        text = kCommands[COMMAND_COFFEE].done;
    else if (pushCommand_Customer >= 1)
        text = kCommands[COMMAND_YOBIKOMI].done;
    // Only closed hours get here. 22:00 to 23:00 shows the closing-time notice (t = 80000), 6:00
    // to 8:00 the opening-soon one (t = 25000), and the rest the plain closed text (t = 3600).
    if (!open)
        text = t >= 79200 && t < 82800   ? u"閉店間際は使えません"
               : t >= 21600 && t < 28800 ? u"まもなく開店"
                                         : u"閉店中は使えません";
    g->SetColor(!open || hidden ? kGrey : kWhite);
    g->DrawString(Lit(text), 147, float(h - 16), Graphics::ANCHOR_CENTER);

    g->SetColor(state::AppData::COLOR_TEXT_BLACK);
    for (int32_t i = 0; i < 4; ++i)
        state::DrawFormatted(*g, sprites ? u"10" : u"9,,+1", Lit(kCommands[i].label), kLabelX[i],
                             h - 42, Graphics::ANCHOR_CENTER);

    // The 3 is a bonus kind (WEEKLY_BONUS_EIGYOU), the 4 selects the banner's frame and text; the
    // two numberings differ. The banner moves by one pixel every ten frames: frames 0 to 9 add 0,
    // 10 to 19 add 1.
    if (state::AppData::WeeklyBonusNow(3))
        DrawYoubiInfo2(g, 47, h - 30 + w.frame_ / 10 % 2, 4);
}

// Outside Japanese the sprite moves 8 pixels left and the text centre 6 right. For x = 47 that is
// 39 and 153 instead of 47 and 147.
void GameForm::DrawYoubiInfo2(const state::Paint& g, int32_t x, int32_t y, int32_t youbi) {
    const bool jp = tovel::vanta::util::Language::Japanese();
    state::drawing::DrawSet(*g, state::drawing::Common(), float(jp ? x : x - 8), float(y),
                            RESCOM_SEB_YOUBI_INFO, youbi);
    g->SetFontSize(10);
    const core::String text = GetYoubiInfo(youbi);
    const int32_t cx = jp ? x + 100 : x + 106, cy = y + 3;
    const std::u16string_view format = youbi == 3 ? u"8" : u"9";
    // Four offset copies make the outline, the fifth the text.
    constexpr int32_t kOffsets[5][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    for (int32_t i = 0; i < 5; ++i) {
        g->SetColor(i < 4 ? state::tables::ColorOfRGB(184, 251, 194)
                          : state::tables::ColorOfRGB(10, 105, 59));
        state::DrawFormatted(*g, format, text, cx + kOffsets[i][0], cy + kOffsets[i][1],
                             Graphics::ANCHOR_CENTER);
    }
    g->SetFontSize(0);
}

// The three costs are held and added as 64-bit values. The total shares the line of the last row,
// y = 227, in a second column.
void GameForm::DrawPrepareBottomInfo2(const state::Paint& g) {
    state::AppData& app = *state::AppData::GetInstance();
    const int64_t upkeep = CulcAllShelfUpkeepCost();
    const int64_t food = making::GetAllFoodCost();
    const int64_t wages = app.GetRunningCostHuman();
    g->SetColor(state::AppData::COLOR_TEXT_BLACK);
    const struct {
        std::u16string_view label;
        int64_t amount;
        int32_t y;
    } rows[] = {{u"維持費", upkeep, 195}, {u"食材費", food, 211}, {u"人件費", wages, 227}};
    for (const auto& r : rows) {
        g->DrawString(Lit(r.label), 10, float(r.y), 0);
        g->DrawString(state::AppData::CommaSeparate(r.amount) + state::AppData::GetCurrncy(), 80,
                      float(r.y), 0);
    }
    g->DrawString(Lit(u"合計"), 140, 227, 0);
    g->DrawString(
        state::AppData::CommaSeparate(upkeep + food + wages) + state::AppData::GetCurrncy(), 190,
        227, 0);
}

void GameForm::DrawFingerShelf(const state::Paint&) {}

}  // namespace game::screen
