// The board game's strip at the bottom of the shop screen, its jackpot
// sparkles and its point stars.

#include <algorithm>

#include "framework/lang/Language.h"
#include "game/boot/GameView.h"
#include "game/data/ShopObjects.h"
#include "game/data/effect/Effect.h"
#include "game/screen/GameForm.h"
#include "game/screen/LabBoard.h"
#include "game/state/AppData.h"
#include "game/state/DrawingSets.h"
#include "game/state/Painter.h"
#include "game/state/StateTables.h"
#include "game/state/WorldState.h"
#include "game/trip/TripState.h"
#include "game/windows/SubForm.h"

namespace game::screen {

namespace {

using core::String;

// Com and DrawSetRunning look these ids up in the common drawing set, while the digit and dice ids
// go to DrawNumImage as the set of digits to draw with.
constexpr int32_t SEB_DIGITS_BIG = 58, SEB_DIGITS_NORM = 120, SEB_DIGITS_LAP = 168;
constexpr int32_t SEB_DICE = 302, SEB_SQUARE = 303, SEB_BACK = 304, SEB_STAND = 305, SEB_JUMP = 306,
                  SEB_DASH = 307, SEB_SAD = 308, SEB_SIT = 310;
constexpr int32_t SEB_ENERGY = 326, SEB_TRAY = 327, SEB_JP_GAUGE = 328, SEB_SPARKLE = 329;
constexpr int32_t SEB_DIGITS_MINUS = 330, SEB_DIGITS_PLUS = 331, SEB_PLATE = 332,
                  SEB_PLUS_PLATE = 333, SEB_ICON = 334, SEB_DICE_JP = 335, SEB_JP_REST = 336,
                  SEB_JP_BANNER = 338, SEB_LAP = 346, SEB_WEEKDAY = 358;
// This id belongs to resEffect_, not to the common set, so DrawEffectJPUp calls DrawFrame itself
// instead of going through Com.
constexpr int32_t SEB_EFFECT_JP_UP = 10;
// Frame numbers inside the SEB_ICON run, passed to Icon. They do not follow the order of the
// square kinds: the three JP plus icons sit at 0, 6 and 7, so a frame cannot be computed from a
// kind.
constexpr int32_t MASU_ALL_JP_PLUS_1 = 0, MASU_ALL_MAG_15 = 1, MASU_ALL_MAG_2 = 2,
                  MASU_ALL_DIV_HALF = 3, MASU_ALL_START = 4, MASU_ALL_HATENA = 5,
                  MASU_ALL_JP_PLUS_2 = 6, MASU_ALL_JP_PLUS_3 = 7;

state::WorldState& W() {
    return state::WorldState::Get();
}

void Com(const state::Paint& g, int32_t seb, int32_t frame, int32_t x, int32_t y) {
    state::drawing::DrawFrame(*g, state::drawing::Common(), float(x), float(y), seb, frame);
}

void Fill(const state::Paint& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r, int32_t gr,
          int32_t b) {
    // Packs an opaque colour, with alpha fixed at FF. Each channel must be 0 to 255, or its bits
    // spill into the neighbouring one; 160, 243, 255 becomes FFA0F3FF. The work is done unsigned
    // because the top bit is set.
    g->SetColor(int32_t(0xFF000000u | uint32_t(r << 16) | uint32_t(gr << 8) | uint32_t(b)));
    g->FillRect(float(x), float(y), float(w), float(h));
}

bool Jp() {
    return boot::MyFormBase::Jp();
}

// The colour a square not landed on shows for its live kind.
int32_t ColorOf(int32_t kind) {
    const state::WorldState& w = W();
    switch (kind) {
        case 0:
        case 11:
            return MASU_WHITE;
        case 1:
        case 2:
        case 3:
            return MASU_YELLOW;
        case 4:
        case 5:
        case 6:
        case 14:
        case 15:
            return MASU_BLUE;
        case 7:
        case 8:
        case 9:
        case 16:
        case 17:
            return MASU_RED_1;
        case 12:
        case 13:
            // Changes colour every 4 frames: frames 0 to 3 give MASU_RED_2, 4 to 7 give
            // MASU_RED_1. DrawSugorokuMasu replaces the result with the stored stop colour once
            // the square is landed on, which ends the blinking.
            return (w.sugorokuFrame_ / 4) % 2 == 1 ? MASU_RED_1 : MASU_RED_2;
        case 19:
        case 20:
            return (w.sugorokuFrame_ / 12) % 2 == 0 ? MASU_BLUE : MASU_RED_1;
        case 21:
        case 22:
        case 30:
            return MASU_JP;
        default:
            // Catches the kinds that have an icon but no colour of their own here, such as 10, 18
            // and 23, as well as unknown kinds.
            return MASU_PURPLE;
    }
}

void Plate(const state::Paint& g, int32_t amount, int32_t x, int32_t y) {
    Com(g, SEB_PLATE, 0, x - 14, y + 1);
    // Zero counts as a gain and uses the plus digits. A loss is passed on with its sign, so
    // DrawNumImage receives a negative number along with the minus set.
    if (amount >= 0)
        state::AppData::DrawNumImage(g, SEB_DIGITS_PLUS, amount, x + 7, y, 2);
    else
        state::AppData::DrawNumImage(g, SEB_DIGITS_MINUS, amount, x + 7, y, 2);
}

void Icon(const state::Paint& g, int32_t frame, int32_t x, int32_t y) {
    Com(g, SEB_ICON, frame, x - 11, y);
}

void DrawJpEffect(const state::Paint& g) {
    const state::WorldState& w = W();
    for (int32_t i = 0; i < JPEFFECT_LIMIT; ++i) {
        const int32_t life = w.jpEffect_[size_t(i)];
        if (life <= 0)
            continue;
        // The remaining life picks the frame: 15 and up gives 0, 10 to 14 gives 1, 5 to 9 gives 2,
        // and 1 to 4 gives 3. UpdateJpEffect lowers the life, so a sparkle runs through the frames
        // in rising order.
        const int32_t frame = life >= 15 ? 0 : life >= 10 ? 1 : life >= 5 ? 2 : 3;
        Com(g, SEB_SPARKLE, frame, int32_t(w.jpEffectX_[size_t(i)]),
            int32_t(w.jpEffectY_[size_t(i)]));
    }
}

void DrawChick(const state::Paint& g) {
    const state::WorldState& w = W();
    const int32_t f = w.tiyokoFrame_;
    // The divisor is how many ticks a frame stays and the modulus is how many frames there are.
    // The dash loops in 16 ticks (8 frames of 2), the sitting pose in 180 (60 frames of 3). The
    // sad pose is a still, and an unknown state draws no chick.
    switch (w.tiyokoState_) {
        case TIYOKO_STATE_STAND:
            Com(g, SEB_STAND, (f / 10) % 2, 67, 19);
            break;
        case TIYOKO_STATE_DASH:
            Com(g, SEB_DASH, (f / 2) % 8, 67, 19);
            break;
        case TIYOKO_STATE_JUMP:
            Com(g, SEB_JUMP, f % 8, 67, 19);
            break;
        case TIYOKO_STATE_SAD:
            Com(g, SEB_SAD, 1, 67, 19);
            break;
        case TIYOKO_STATE_SIT:
            Com(g, SEB_SIT, (f / 3) % 60, 67, 19);
            break;
        default:
            break;
    }
}

void DrawJPRest(const state::Paint& g) {
    state::WorldState& w = W();
    Com(g, SEB_JP_REST, 0, 110, 34);
    state::AppData::DrawNumImage(g, SEB_DIGITS_BIG, w.JPDiceRest_, 129, 36, Jp() ? 1 : 4);
}

void DrawWaitDice(const state::Paint& g) {
    const state::WorldState& w = W();
    Com(g, SEB_TRAY, 0, 0, 35);
    const int32_t set = CheckJpModeNowIs() ? SEB_DICE_JP : SEB_DICE;
    for (int32_t k = 0; k < 6; ++k) {
        // Faces are stored from 1 and digit images count from 0, hence the minus one; 0 or less is
        // an empty slot. Slots keep their place, so a face in slot 2 is drawn at 158 + 26 = 184
        // even when slots 0 and 1 are empty.
        const int32_t face = w.diceStock_[size_t(k)];
        if (face > 0)
            state::AppData::DrawNumImage(g, set, face - 1, 158 + 13 * k, 35, 1);
    }
}

void DrawSugorokuJpGauge(const state::Paint& g) {
    Com(g, SEB_JP_GAUGE, 0, 53, 47);
    // Stacks one segment per point upwards, 3 pixels apart: the first at y 60, the fifth at 48.
    // There is no upper limit here, so the height depends on sugorokuJpPoint_ staying within the
    // gauge.
    for (int32_t i = 0; i < W().sugorokuJpPoint_; ++i)
        Com(g, SEB_JP_GAUGE, 1, 54, 60 - 3 * i);
}

void DrawEffectJPUp(const state::Paint& g) {
    const int32_t v = Timers().drawUpJPEffect;
    if (v < 1 || v > 9)
        return;
    // The timer value chooses one of three frames: 1 to 3 gives 4, 4 to 6 gives 2, and 7 to 9
    // gives 0. Outside 1 to 9 nothing is drawn.
    const int32_t frame = v <= 3 ? 4 : v <= 6 ? 2 : 0;
    state::drawing::DrawFrame(*g, state::GameContext::Current().resEffect_.get(), 58, 50,
                              SEB_EFFECT_JP_UP, frame);
}

void DrawTrendPointEffect(const state::Paint& g) {
    for (const auto& star : W().Part<data::ShopObjects>().effectTrendPoint_)
        star.DrawTrendPointEffect(g->GetGraphics());
}

// The first jackpot is announced once, from the drawing, as the windows
// whose pre-draw steps push do.
void AnnounceJackpot() {
    state::WorldState& w = W();
    if (w.GetFlag(state::Flag::FLAG_FIRST_BECOME_JP))
        return;
    // Set before Talk, because DrawStripAt comes here on each frame it draws in JP mode; without
    // the flag the same talk would be opened again and again.
    w.SetFlag(state::Flag::FLAG_FIRST_BECOME_JP);
    state::AppData* app = state::AppData::GetInstance();
    if (auto* shop = app ? dynamic_cast<GameForm*>(app->frmGame_.get()) : nullptr)
        shop->Talk(boot::MyFormBase::LT(
            String(u"JPゲージが満タンになりましたよ!!ご覧のようにすごい勢いでレアメタルが湧き出てま"
                   u"いりました。\t目標数の達成も間もなく、と言っても過言ではありませんな。")));
}

}  // namespace

// Turns the elapsed time into the energy bar's width in pixels. The time left is first cut down to
// steps of 10, one per 2400 units, then scaled. With 100000 left, m is 6 * 60 + 5 * 10 = 410 and
// the width is 1353000 / 144000 = 9.
int32_t EnergyWidth(int64_t timeEla) {
    const int64_t rest = SUGOROKU_MONTH - timeEla;
    const int64_t m = (rest / 14400) * 60 + ((rest % 14400) / 2400) * 10;
    int64_t w = m * 3300 / 144000;
    // Keeps one pixel while at least one step of 10 remains: 2400 left gives m = 10, which scales
    // to 0 and is raised to 1. Below 2400 the bar is empty, and time past the month's end is
    // clamped to 0.
    if (w == 0 && m >= 1)
        w = 1;
    return int32_t(std::max<int64_t>(w, 0));
}

// Draws the amount plate or icon on a square. A drawMasuFrame of -1 means the square is still live
// and follows sugorokuFrame_; another value is the frame at which it was stopped, so a changing
// square keeps showing what it showed then. Kinds without a case, such as 0 and 3, get no plate or
// icon.
void DrawMasuInfo(const state::Paint& g, int32_t kind, int32_t x, int32_t y,
                  int32_t drawMasuFrame) {
    const int32_t f = drawMasuFrame != -1 ? drawMasuFrame : W().sugorokuFrame_;
    // r steps through three choices and p through two, each held for SUGOROKU_RANDOM_CHANGE_FRAME
    // frames. After five such periods r is 5 % 3 = 2 and p is 5 % 2 = 1, so kind 15 shows the
    // third amount and kind 19 the negative one.
    const int32_t r = (f / SUGOROKU_RANDOM_CHANGE_FRAME) % 3;
    const int32_t p = (f / SUGOROKU_RANDOM_CHANGE_FRAME) % 2;
    const int32_t amounts[3] = {GetSugorokuPlusAmount1(), GetSugorokuPlusAmount2(),
                                GetSugorokuPlusAmount3()};
    switch (kind) {
        case 4:
        case 5:
        case 6:
            return Plate(g, amounts[kind - 4], x, y);
        case 7:
        case 8:
        case 9:
            return Plate(g, -amounts[kind - 7], x, y);
        case 15:
            return Plate(g, amounts[r], x, y);
        case 17:
            return Plate(g, -amounts[r], x, y);
        case 19:
            return Plate(g, p == 0 ? amounts[1] : -amounts[1], x, y);
        case 20:
            return Plate(g, p == 0 ? amounts[2] : -amounts[2], x, y);
        case 1:
            return Icon(g, MASU_ALL_MAG_15, x, y);
        case 2:
            return Icon(g, MASU_ALL_MAG_2, x, y);
        case 10:
            return Icon(g, MASU_ALL_HATENA, x, y);
        case 11:
            return Icon(g, MASU_ALL_START, x, y);
        case 12:
            return Icon(g, MASU_ALL_DIV_HALF, x, y);
        case 18:
            return Icon(g, p == 0 ? MASU_ALL_MAG_2 : MASU_ALL_DIV_HALF, x, y);
        case 21:
            return Icon(g, MASU_ALL_JP_PLUS_1, x, y);
        case 22:
            return Icon(g, MASU_ALL_JP_PLUS_2, x, y);
        case 23:
            return Icon(g, MASU_ALL_JP_PLUS_3, x, y);
        case 30: {
            constexpr int32_t frames[3] = {MASU_ALL_JP_PLUS_1, MASU_ALL_JP_PLUS_2,
                                           MASU_ALL_JP_PLUS_3};
            return Icon(g, frames[r], x, y);
        }
        default:
            return;
    }
}

void DrawMasuJPInfo(const state::Paint& g, int32_t x, int32_t y) {
    // Counts above 5 show the value for 5, which keeps the index within the table; kJpValues must
    // therefore have at least six entries.
    const int32_t n = std::min(GetSugorokuJPAchieveAmount(), 5);
    Com(g, SEB_PLATE, 0, x - 14, y + 1);
    state::AppData::DrawNumImage(g, SEB_DIGITS_PLUS, kJpValues[size_t(n)], x + 7, y, 2);
}

void DrawSugorokuMasu(const state::Paint& g, int32_t x, int32_t y, int32_t masutemp,
                      int32_t frame) {
    const state::WorldState& w = W();
    // masutemp can lie outside the board, since DrawStripAt starts one square before the scroll
    // position and asks for -1 at scroll 0. It has to be wrapped before it can index the map, and
    // again with JP_SQUARES below because the JP board has its own length.
    const int32_t i = Wrap(masutemp, BOARD_SQUARES);
    const int32_t live = LiveKind(w.sugorokuMap_[size_t(i)]);
    const bool landed = w.sugorokuMapRandomStopFrame_[size_t(i)] != -1;
    int32_t shown = live;
    int32_t color = ColorOf(live);
    if (landed) {
        color = w.sugorokuMapRandomStopColor_[size_t(i)];
        // A stored kind of -1 means that the landing fixed only the frame and colour, so the live
        // kind stays on show.
        if (w.sugorokuMapRandomStopKind_[size_t(i)] != -1)
            shown = w.sugorokuMapRandomStopKind_[size_t(i)];
    }
    if (!CheckJpModeNowIs()) {
        Com(g, SEB_SQUARE, color, x, y);
        DrawMasuInfo(g, shown, x + 19, y + 2,
                     landed ? w.sugorokuMapRandomStopFrame_[size_t(i)] : -1);
        return;
    }
    const int32_t j = Wrap(masutemp, JP_SQUARES);
    if (!w.sugorokuJPMapSafe_[size_t(j)]) {
        Com(g, SEB_SQUARE, 7, x, y);
        return;
    }
    // Frames 8 to 11 cycle, 4 ticks each, and once every 128 ticks a short run interrupts them:
    // ticks 124, 125 and 126 give 12, 13 and 14, then 127 and the following 0 both give 15.
    const int32_t t = frame % 128;
    int32_t f = 8 + (frame / 4) % 4;
    if (t == 0 || t == 127)
        f = 15;
    else if (t >= 124)
        f = t - 112;
    Com(g, SEB_SQUARE, f, x, y);
    DrawMasuJPInfo(g, x + 19, y + 2);
}

void DrawSugorokuHpAndPoint(const state::Paint& g, int32_t frame) {
    const state::WorldState& w = W();
    // A negative elapsed time is treated as 0, which draws a full bar instead of one longer than
    // the month.
    const int32_t bar = EnergyWidth(w.sugorokuTimeEla_ < 0 ? 0 : w.sugorokuTimeEla_);
    // Above 15 pixels the gauge uses frame 0, from 5 to 15 frame 1, and below that it alternates
    // between 2 and 3 every 8 ticks. Both blinking frames share the third colour row, hence the
    // min with 2 below.
    const int32_t f = bar > 15 ? 0 : bar > 4 ? 1 : 2 + (frame / 8) % 2;
    Com(g, SEB_ENERGY, f, 1, 28);
    state::AppData::DrawNumImage(g, SEB_DIGITS_NORM, w.tiyokoPointNorma_, 47, 40, 4);
    state::AppData::DrawNumImage(g, SEB_DIGITS_BIG, w.tempRestMedalDraw_, 47, 51, 4);
    // The numbers are already drawn at this point; only the coloured fill is left out when the bar
    // is empty.
    if (bar < 1)
        return;
    static constexpr int32_t kColors[3][3][3] = {
        {{160, 243, 255}, {125, 223, 255}, {114, 198, 255}},
        {{255, 247, 152}, {255, 224, 115}, {255, 195, 68}},
        {{255, 182, 170}, {255, 138, 127}, {255, 74, 50}}};
    const auto& c = kColors[std::min(f, 2)];
    for (int32_t line = 0; line < 3; ++line)
        Fill(g, 17, 30 + line, bar, 1, c[line][0], c[line][1], c[line][2]);
}

// Draws the strip from back to front, so the order of calls decides what covers what: background,
// sparkles, squares, chick, then numbers, effects and the banner. Coordinates are relative to the
// origin pushed by DrawSugorokuMap.
void DrawStripAt(const state::Paint& g, int32_t frame) {
    state::WorldState& w = W();
    const bool jp = CheckJpModeNowIs();
    Com(g, SEB_BACK, jp ? 1 + (frame / 8) % 2 : 0, 0, 18);
    DrawJpEffect(g);
    // The two boards scroll separately. The quotient by MASU_W gives the square and the remainder
    // the pixel shift. Starting one square early fills the left edge while a square slides out.
    const int32_t s = jp ? w.zureJPMasuScrollAll_ : w.zureMasuScrollAll_;
    const int32_t e = s / MASU_W;
    for (int32_t k = 0; k < 9; ++k)
        DrawSugorokuMasu(g, -(s % MASU_W) - 23 + MASU_W * k, 52, e - 1 + k, frame);
    DrawChick(g);
    if (jp) {
        AnnounceJackpot();
        DrawJPRest(g);
    }
    if (w.plusAmount != 0) {
        // Amounts of four digits or more, gains or losses, take the wide plate, and the number
        // moves from x 119 to 116. 999 still uses the small one.
        const bool big = std::abs(w.plusAmount) > 999;
        Com(g, SEB_PLUS_PLATE, big ? 1 : 0, 94, 33);
        state::AppData::DrawNumImage(g, w.plusAmount > 0 ? SEB_DIGITS_PLUS : SEB_DIGITS_MINUS,
                                     w.plusAmount, big ? 116 : 119, 36, 2);
    }
    if (w.thisTurnSaikoro_ > 0)
        state::AppData::DrawNumImage(g, jp ? SEB_DICE_JP : SEB_DICE, w.thisTurnSaikoro_ - 1, 100,
                                     35, 2);
    if (Timers().sugorokuLoopExtendEffect > 0) {
        // nowSugorokuLoop_ counts from 0 while the lap shown counts from 1: a stored 9 is drawn as
        // 10 and moves the label from x 73 to 78. The weekday mark below tests the stored value,
        // so 2 there is the lap shown as 3.
        const int32_t lap = w.nowSugorokuLoop_ + 1;
        const int32_t hx = lap < 10 ? 73 : lap < 100 ? 78 : 83;
        state::drawing::DrawSetRunning(*g, state::drawing::Common(), float(hx), 18, SEB_LAP);
        state::AppData::DrawNumImage(g, SEB_DIGITS_LAP, lap, hx, 18, 4);
        if (state::AppData::WeeklyBonusNow(2) && w.nowSugorokuLoop_ == 2)
            Com(g, SEB_WEEKDAY, 3, hx - 18, 6);
    }
    DrawTrendPointEffect(g);
    DrawWaitDice(g);
    DrawSugorokuHpAndPoint(g, frame);
    DrawSugorokuJpGauge(g);
    DrawEffectJPUp(g);
    if (Timers().showBeJPMode > 0)
        Com(g, SEB_JP_BANNER, (Timers().showBeJPMode / 2) % 4, 91, 35);
}

// Entry point for drawing the strip. It stays hidden outside the board game, under the main menu,
// in reform mode, while a shelf is being chosen (unless that runs in real time), and whenever the
// shop is not the top form. AnnounceJackpot is reached from here, so its talk also waits for these
// conditions.
void DrawSugorokuMap(const state::Paint& g) {
    state::WorldState& w = W();
    if (!CheckNowSugorokuIs() || w.mainMenuOn_ || w.nowReformMode_)
        return;
    if (w.selectChelfFlag_ && !w.selectChelfRealTime_)
        return;
    state::AppData* app = state::AppData::GetInstance();
    auto* shop = app ? dynamic_cast<GameForm*>(app->frmGame_.get()) : nullptr;
    if (!shop || !shop->IsTopForm())
        return;
    boot::GameView* view = boot::GameView::GetInstance();
    const int32_t h = view ? view->GetGameHeight() : 300;
    const int32_t offset = trip::Trip::PopupOffset();
    // Places the strip 119 pixels above the bottom of the game area, moved by the popup offset.
    // Without a view the height is taken as 300, giving 181 plus the offset. The matching
    // PopOrigin must follow on each path after this point.
    g->PushOrigin(float(g->GetOriginX()), float(h - 119 + offset + g->GetOriginY()));
    DrawStripAt(g, w.frame_);
    g->PopOrigin();
}

// ---- sparkles

void InitJpEffect(int32_t id) {
    state::WorldState& w = W();
    const size_t i = size_t(id);
    // A life of 0 or less marks a free slot: drawing and updating skip it and SetJpEffect may take
    // it.
    w.jpEffect_[i] = -1;
    w.jpEffectX_[i] = w.jpEffectY_[i] = -9999;
    w.jpEffectDir_[i] = -1;
}

void InitJpEffectAll() {
    for (int32_t i = 0; i < JPEFFECT_LIMIT; ++i)
        InitJpEffect(i);
}

// Takes the first free slot. When all JPEFFECT_LIMIT slots are alive the new sparkle is silently
// dropped, so a running one is not cut short.
void SetJpEffect(int32_t x, int32_t y) {
    state::WorldState& w = W();
    for (size_t i = 0; i < size_t(JPEFFECT_LIMIT); ++i) {
        if (w.jpEffect_[i] > 0)
            continue;
        w.jpEffect_[i] = JPEFFECT_LIFE;
        w.jpEffectX_[i] = x;
        w.jpEffectY_[i] = y;
        w.jpEffectDir_[i] = state::AppData::Random(2) == 1 ? JPEFFECT_DIR_LEFT : JPEFFECT_DIR_RIGHT;
        return;
    }
}

// Ages and moves the living sparkles, then perhaps adds new ones. Sparkles already in flight
// finish their life after JP mode ends; only new ones need the board game and JP mode to be on.
void UpdateJpEffect() {
    state::WorldState& w = W();
    for (size_t i = 0; i < size_t(JPEFFECT_LIMIT); ++i) {
        if (w.jpEffect_[i] <= 0)
            continue;
        --w.jpEffect_[i];
        const int32_t side = state::AppData::Random(3);
        const double dx = side == 2 ? 0.1 : side == 1 ? 0.2 : 0.3;
        const int32_t dir = w.jpEffectDir_[i];
        // Positions gather fractions of a pixel and DrawJpEffect cuts them to whole ones, so a
        // drift of 0.1 to 0.3 a step shows as an occasional move of one pixel.
        w.jpEffectX_[i] +=
            dir == JPEFFECT_DIR_RIGHT || dir == JPEFFECT_DIR_RIGHT_CHANGED ? dx : -dx;
        double dy = 0.3;
        // The second draw happens only when the first one fails, so the 0.5 step is rarer than one
        // in four. Most steps rise by 0.3.
        if (state::AppData::Random(6) == 1)
            dy = 1.0;
        else if (state::AppData::Random(4) == 1)
            dy = 0.5;
        w.jpEffectY_[i] -= dy;
        if (w.jpEffect_[i] < 1)
            InitJpEffect(int32_t(i));
    }
    if (!CheckNowSugorokuIs() || !CheckJpModeNowIs())
        return;
    // Two independent chances per step, so zero, one or two sparkles can be born, over two ranges
    // of x that overlap.
    if (state::AppData::Random(10) == 1)
        SetJpEffect(60 + state::AppData::Random(120), 40);
    if (state::AppData::Random(10) == 1)
        SetJpEffect(40 + state::AppData::Random(80), 40);
}

// ---- stars

namespace {

void AddStar(int32_t size) {
    auto& stars = W().Part<data::ShopObjects>().effectTrendPoint_;
    // Shifts the random number by 11 so that stars fly to either side, from -11 to 11.
    const float vx = float(state::AppData::Random(23) - 11);
    stars.emplace_back(data::effect::Effect::ID_MEDAL, size, 82, 30, 60, true, true, vx);
}

}  // namespace

// Splits the amount into stars like coins: size 3 for each 10, size 2 for a remaining 5, size 1
// for each 1 left. 27 gives two, one and two stars. Zero or a negative amount gives none, and
// there is no upper limit.
void BurstTrendPointEffect(int32_t amount) {
    for (int32_t i = 0; i < amount / 10; ++i)
        AddStar(3);
    for (int32_t i = 0; i < (amount % 10) / 5; ++i)
        AddStar(2);
    for (int32_t i = 0; i < amount % 5; ++i)
        AddStar(1);
}

// One size 4 star per full 100, at most 10: 250 gives two, 99 gives none, 5000 gives ten.
void BurstTrendPointEffectJPMode(int32_t amount) {
    for (int32_t i = 0; i < std::min(amount / 100, 10); ++i)
        AddStar(4);
}

// Steps the stars before removing the old ones; a star whose frame equals STAR_LIFE is kept for
// one more update.
void UpdateTrendPointEffect() {
    auto& stars = W().Part<data::ShopObjects>().effectTrendPoint_;
    for (auto& star : stars)
        star.UpdateTrendPoint();
    // A star past its drawing life can no longer be seen.
    std::erase_if(stars, [](const data::effect::Effect& e) { return e.frame_ > STAR_LIFE; });
}

}  // namespace game::screen
