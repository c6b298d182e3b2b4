// Touch on the shop view: what a press, release or drag on the camera area
// means by where it lands and what the screen is doing (the night's fast
// forward, a person, a shelf, a tab of the menu bar, a business command),
// the pick of the person under a point, and the form's touch values.

#include <algorithm>
#include <cmath>

#include "framework/core/Config.h"
#include "framework/core/TovelMath.h"
#include "framework/input/Touch.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "game/boot/GameView.h"
#include "game/boot/TouchEffect.h"
#include "game/making/OwnedItems.h"
#include "game/screen/GameForm.h"
#include "game/screen/ShopTouchFloor.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"
#include "game/windows/manage/StaffWindows.h"

namespace game::screen {

namespace {

using core::String;
using tovel::vanta::math::TovelMath;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::TouchEvent;
using Person = ShopTouchFloor::Person;

// Seconds since midnight, like the opening hours below: 6 * 3600 is 21600. TouchDown compares it
// with GetTime, whereas kNightJumpRaw is compared with and written to the saved raw clock, so the
// two scales must not be mixed.
constexpr int32_t kNightUntil = 21600;    // 06:00
constexpr int32_t kNightJumpRaw = 60290;  // the raw clock of 04:11:12
constexpr int32_t kOpenFrom = 28800;      // 08:00
constexpr int32_t kOpenUntil = 79200;     // 22:00
constexpr int32_t kCommandWindowH = 78;
constexpr int32_t kItemFullMenuBar = 67;  // the bar's middle tab
constexpr int32_t kPickTicks = 12;
// The shop front the shutter slides over starts here (its drawing's clip).
constexpr int32_t kShutterClipX = 18, kShutterClipY = 47;

// Both ends belong to the zone, so shelf 0 ends at x 60 and shelf 1 starts at 61 with no gap. The
// coordinates are floor ones, so a view y has to pass through FloorY first.
struct Zone {
    int32_t shelf, x0, x1, y0, y1;  // inclusive
};
// The front row first: it wins where the rows overlap.
constexpr Zone kShelfZones[] = {
    {0, 20, 60, 147, 185}, {1, 61, 100, 147, 185}, {2, 140, 180, 147, 185}, {3, 181, 220, 147, 185},
    {4, 20, 60, 111, 149}, {5, 61, 100, 111, 149}, {6, 101, 140, 111, 149}};

// The first match wins, so the table order matters: x 30, y 148 lies in the zones of shelves 0 and
// 4 and gives 0. The front row has nothing between x 101 and 139, so x 120, y 148 gives 6 and x
// 120, y 160 gives -1.
int32_t ShelfAt(int32_t x, int32_t y) {
    for (const Zone& z : kShelfZones)
        if (x >= z.x0 && x <= z.x1 && y >= z.y0 && y <= z.y1)
            return z.shelf;
    return -1;
}

int32_t GameH() {
    return GameForm::SurfaceH();
}

// The floor y of a view y.
int32_t FloorY(int32_t y) {
    // Half the height beyond 354 lies above the floor, and the halving drops a remainder. With a
    // height of 400 and no adjustment, the offset is 23 + 6, so view y 129 is floor y 100.
    return y - (GameH() - 354) / 2 - 6 - state::WorldState::Get().ANDROID_Y_ADJUST;
}

bool InMenuBar(int32_t y) {
    const int32_t h = GameH();
    return y >= h - GameForm::BOTTOM_DATA_HEIGHT && y < h;
}

bool InCommandWindow(int32_t y) {
    const int32_t h = GameH();
    return y >= h - kCommandWindowH && y < h;
}

bool OwnsFullMenuBar() {
    return making::CheckHaveItem(kItemFullMenuBar);
}

// A press picks the bar's tab in 48-pixel columns; the middle one is there
// only with the item.
int32_t PressTab(int32_t x, bool full) {
    // This check must come before the division, which rounds toward zero: x -10 would otherwise
    // give column 0 and pick the first tab.
    if (x < 0 || x >= 240)
        return -1;
    const int32_t k = x / 48;
    // x 100 falls in column 2, which gives -1 without the item. The other columns keep their
    // numbers, so tab 3 is 3 whether or not the middle one exists.
    return k == 2 && !full ? -1 : k;
}

// A release or a drag: the press's columns with the item, else four
// 60-pixel columns without the middle tab.
int32_t ReleaseTab(int32_t x, bool full) {
    if (full)
        return PressTab(x, true);
    if (x < 0 || x >= 240)
        return -1;
    // Skips number 2 so that the result can be compared with what PressTab stored: x 130 is column
    // 2 and gives tab 3. The range check above also keeps the index within these four entries.
    constexpr int32_t kTabs[] = {0, 1, 3, 4};
    return kTabs[x / 60];
}

int32_t CommandAt(int32_t x) {
    return x < 0 || x >= 240 ? -1 : x / 60;
}

// The command window takes touches while the shop is open and shows it.
bool CommandWindowTakes(const GameForm& form, int32_t y) {
    const state::WorldState& w = state::WorldState::Get();
    const int32_t t = state::AppData::GetInstance()->GetTime();
    return form.GetState() == GameForm::STATE_MAIN && !w.selectChelfFlag_ && t >= kOpenFrom &&
           t < kOpenUntil && w.nowBottomInfoMode == state::WorldState::BOTTOM_DATA_MODE_EIGYOU &&
           InCommandWindow(y);
}

bool MenuBarTakes(int32_t y) {
    const state::WorldState& w = state::WorldState::Get();
    return w.nowBottomInfoMode == state::WorldState::BOTTOM_DATA_MODE_MENU && !w.selectChelfFlag_ &&
           InMenuBar(y);
}

int32_t Trunc(float v) {
    // Rounds toward zero, so -0.5 becomes 0 and not -1.
    return int32_t(std::trunc(v));
}

// The shutter hides what stands in its rectangle where it covers the shop
// front; a raised shutter hides nobody.
bool BehindShutter(const Person& p) {
    const state::WorldState& w = state::WorldState::Get();
    // A frame below 1 counts as raised, so the shutter's position is not looked at in that case.
    if (state::AppData::GetInstance()->GetSaveInt(state::AppData::SAVEI_DRAW_SHUTTER_FRAME) < 1)
        return false;
    const int32_t x = Trunc(p.x), y = Trunc(p.y);
    // Just the left and top edges are held to the shop front; the right and bottom ones follow the
    // shutter. With shutter_y at -50 the hidden rows run from 47 to 109.
    const int32_t left = std::max(w.shutter_x, kShutterClipX);
    const int32_t top = std::max(w.shutter_y, kShutterClipY);
    return x >= left && x < w.shutter_x + 205 && y >= top && y < w.shutter_y + 160;
}

int64_t Square(int32_t v) {
    // Widened before multiplying: 50000 squared is 2500000000, more than an int32_t holds.
    return int64_t(v) * v;
}

}  // namespace

// ---- the form's slots

bool GameForm::OnTouchEvent(TouchEvent& e) {
    // Just the camera component's touches are handled here, and they return false; an event
    // without a component returns true untouched.
    if (!e.component || e.component->id != boot::GameView::ID_CAMERA)
        return true;
    OnTouchCamera(e.type, 0, e);
    return false;
}

int32_t GameForm::GetTouchValue(int32_t type, int32_t index) {
    const state::WorldState& w = state::WorldState::Get();
    // The upper 16 bits name the slot, so 0x00030005 is looked up as 0x00030000. The lower bits
    // and the index play no part in the three slots here, but the base class gets both unchanged.
    switch (int32_t(uint32_t(type) & 0xFFFF0000u)) {
        case boot::GameView::VALUE_SELECT_INTERIOR:
            return w.reformSelect_;
        case boot::GameView::VALUE_GAME_MAIN_MENU_SELECT:
            return w.mainMenuSelect_;
        case boot::GameView::VALUE_GAME_SUB_MENU_SELECT:
            return w.subMenuSelect_;
        default:
            return boot::MyFormBase::GetTouchValue(type, index);
    }
}

void GameForm::SetTouchValue(int32_t type, int32_t value) {
    state::WorldState& w = state::WorldState::Get();
    switch (int32_t(uint32_t(type) & 0xFFFF0000u)) {
        case boot::GameView::VALUE_SELECT_INTERIOR:
            w.reformSelect_ = value;
            break;
        case boot::GameView::VALUE_GAME_MAIN_MENU_SELECT:
            w.mainMenuSelect_ = value;
            break;
        case boot::GameView::VALUE_GAME_SUB_MENU_SELECT:
            w.subMenuSelect_ = value;
            break;
        default:
            boot::MyFormBase::SetTouchValue(type, value);
            break;
    }
}

// ---- the pick

int32_t GameForm::GetHuman(int32_t x, int32_t y) {
    // These margins make a box 28 wide and 40 high around each person.
    return GetHuman(x, y, 12, 12);
}

int32_t GameForm::GetHuman(int32_t x, int32_t y, int32_t px, int32_t py) {
    // The box hangs mostly above the feet: with margins of 12, a person at (100, 150) gets left
    // 100 - 14 - 2 = 84 and top 150 - 12 - 22 = 116.
    const int32_t w = px + 16, h = py + 28;
    int32_t best = -1;
    int64_t bestDistance = 0;
    auto test = [&](const Person& p, int32_t pick) {
        // The rectangle's top is offset by px, as the game has always done.
        const int32_t left = Trunc(p.x) - w / 2 - 2, top = Trunc(p.y - float(px)) - 22;
        // Written for every person tested, hit or not, so DrawGetHumanTouch shows the last box
        // tested, which need not be that of the person picked.
        testTouchX = x, testTouchY = y;
        testHumanX = left, testHumanY = top, testHumanW = w, testHumanH = h;
        if (!TovelMath::CheckHitPointRect(x, y, left, top, w, h))
            return;
        const int64_t d = Square(Trunc(p.x - float(x))) + Square(Trunc(p.y - float(y)));
        // Where boxes overlap, the person whose feet are nearest to the point wins. The comparison
        // is strict, so on a tie the one tested earlier stays, and the pool is tested before the
        // clerks.
        if (best < 0 || d < bestDistance) {
            best = pick;
            bestDistance = d;
        }
    };
    Person p;
    for (int32_t i = 0, n = ShopTouchFloor::PoolCount(); i < n; ++i)
        if (ShopTouchFloor::PoolPerson(i, p))
            test(p, i);
    // Clerk entry 2 becomes pick 102. ShopTouchFloor::Pick has to tell both kinds apart by this
    // number alone, so a pool index must stay below kClerkPick.
    for (int32_t i = 0, n = ShopTouchFloor::ClerkCount(); i < n; ++i)
        if (ShopTouchFloor::ClerkPerson(i, p))
            test(p, ShopTouchFloor::kClerkPick + i);
    return best;
}

void GameForm::DrawGetHumanTouch(Graphics* g) const {
    if (!g || !tovel::common::cfg::Config::DEBUG)
        return;
    g->SetColor(255, 0, 0);
    g->DrawRect(float(testTouchX), float(testTouchY), 2, 2);
    g->SetColor(0, 0, 255);
    g->DrawRect(float(testHumanX), float(testHumanY), float(testHumanW), float(testHumanH));
}

// ---- the handler

void GameForm::OnTouchCamera(int32_t type, int32_t /*v*/, TouchEvent& e) {
    state::WorldState& w = state::WorldState::Get();
    switch (type) {
        case TouchEvent::TYPE_DOWN:
            TouchDown(e);
            break;
        case TouchEvent::TYPE_UP:
            TouchUp(e);
            break;
        case TouchEvent::TYPE_GRID_DRAG:
            TouchDrag(e);
            break;
        case TouchEvent::TYPE_LEAVE:
        case TouchEvent::TYPE_LOST:
            // Forgetting the pressed tab keeps a later release from closing the menu on the
            // strength of a touch that has left.
            w.nowMainMenuTouchIn_ = -1;
            break;
        case TouchEvent::TYPE_CANCEL:
            w.nowMainMenuTouchIn_ = -1;
            w.thisCommandIgnore = false;
            break;
        default:
            break;
    }
    // Has to stay after the handlers: CheckTouchShelf reads it as the flag's value at the end of
    // the previous event. That is how it knows a selection that was already on from one that this
    // very press has started.
    w.beforeSelectChelfFlag_ = w.selectChelfFlag_;
}

void GameForm::TouchDown(TouchEvent& e) {
    state::WorldState& w = state::WorldState::Get();
    state::AppData& app = *state::AppData::GetInstance();
    // Persons and shelves are tested with the floor y, the menu bar and the command window with
    // the view y.
    const int32_t x = e.x, y = e.y, floorY = FloorY(y);

    // A tap in the small hours brings the morning nearer.
    if (app.GetTime() < kNightUntil && !w.sugorokuNow_ &&
        app.GetSaveInt(state::AppData::SAVEI_TIME) < kNightJumpRaw)
        app.SetSaveInt(state::AppData::SAVEI_TIME, kNightJumpRaw);

    const bool onView = y >= 0 && y <= GameH() - BOTTOM_DATA_HEIGHT;
    if (onView) {
        w.touchHuman_ = GetHuman(x, floorY);
        Person p;
        if (w.touchHuman_ >= 0 && ShopTouchFloor::Pick(w.touchHuman_, p) && BehindShutter(p))
            w.touchHuman_ = -1;
    }
    // With a shelf selected, a press at x 50, floor y 160 goes to the shelf even if a person is
    // there, while x 120, floor y 160 lies between the front shelves and keeps the person.
    if (w.touchHuman_ >= 0) {
        // Over a selected shelf's zone the shelf wins.
        const bool stands = !w.selectChelfFlag_ || floorY >= 181 ||
                            (x >= 100 && x <= 140 && floorY >= 145) ||
                            (x >= 141 && floorY <= 143) || floorY <= 113;
        if (stands) {
            if (boot::GameView* view = boot::GameView::GetInstance())
                if (boot::TouchEffect* fx =
                        view->AddEffect(boot::TouchEffect::ID_HUMAN, 0, 0, -1, nullptr))
                    fx->SetPerson(ShopTouchFloor::EffectPerson(w.touchHuman_));
            w.touchHumanTime = kPickTicks;
            // -2 matches no shelf and, unlike -1, is not replaced by CheckTouchShelf during a
            // drag, so the release over a shelf cannot set off its action.
            w.nowTouchSelectIn_ = -2;
            GameForm::SetNotTouchShowMainMenu(true);
            // A picked person uses up the press: shelves, menu tabs and commands do not see it.
            return;
        }
        // Without this the release would still open the person's window.
        w.touchHuman_ = -1;
    } else if (onView && !w.selectChelfFlag_) {
        // A press on the view that meets nobody starts shelf selection. CheckTouchShelf below
        // needs the flag, so this same press can already choose a shelf.
        SetSelectChelfFlag(true);
        if (!w.selectChelfRealTime_)
            ChangeState(STATE_SELECT_SHELF);
        CheckAndChangeSoftShelf(w.selectShelf_);
        SetFlashShopArea();
    }

    CheckTouchShelf(x, floorY, TouchEvent::TYPE_DOWN, 0, y);

    if (MenuBarTakes(y)) {
        const int32_t k = PressTab(x, OwnsFullMenuBar());
        if (k >= 0) {
            // The first press on a tab chooses it and drops the sub menu choice. A press on the
            // tab already chosen notes it in nowMainMenuTouchIn_, which TouchUp needs in order to
            // close the menu.
            if (w.nowAndroidMenuSelect_ != k)
                w.subMenuSelect_ = -1;
            else
                w.nowMainMenuTouchIn_ = k;
            w.nowAndroidMenuSelect_ = k;
            w.mainMenuOn_ = true;
        }
    }

    if (CommandWindowTakes(*this, y)) {
        const int32_t c = CommandAt(x);
        if (c < 0)
            return;
        // A press that changes the command merely selects it: the flag makes TouchUp disarm it.
        // With command 0 selected, the first tap on 2 selects 2, and the second finds it selected
        // and runs it.
        bool ignore = false;
        if (c == COMMAND_RARE_MOCHI) {
            ignore = w.command_select != c;
            w.command_select = c;
        } else if (c != w.command_select) {
            w.command_select = c;
            ignore = true;
        }
        // A press on the selected command arms it for the release.
        w.beforeSelectCommand_ = w.command_select;
        w.thisCommandIgnore = ignore;
    }
}

void GameForm::TouchUp(TouchEvent& e) {
    state::WorldState& w = state::WorldState::Get();
    state::AppData& app = *state::AppData::GetInstance();
    const int32_t x = e.x, y = e.y, floorY = FloorY(y);
    GameForm::SetNotTouchShowMainMenu(false);

    Person p;
    // Looked up afresh, because the person may have left the floor between press and release.
    if (w.touchHuman_ >= 0 && ShopTouchFloor::Pick(w.touchHuman_, p)) {
        if (p.clerk) {
            // Tested again here, since the shutter may have moved since the press.
            if (!BehindShutter(p))
                OpenWindow(windows::manage::MakeClerkFormFromFloor(p.id),
                           windows::WindowKinds::TYPE_CLERK, String());
            w.touchHuman_ = -1;
        } else {
            // The customer's pick runs out with its ticks.
            const auto kind = windows::WindowKinds::TYPE_CUSTOMER_DATA;
            auto window = windows::SubForm::MakeOwnedWindow(kind, String());
            windows::SubForm::Shared().core.humanId_ = p.id;
            OpenWindow(window, kind, String());
        }
    }

    CheckTouchShelf(x, floorY, TouchEvent::TYPE_UP, 0, y);

    if (CommandWindowTakes(*this, y)) {
        const int32_t c = CommandAt(x);
        // Outside the columns the value must not be -1: that is what a disarmed
        // beforeSelectCommand_ holds, and the comparison below would take the two for a match.
        const int32_t s = c < 0 ? 100 : c;
        if (w.thisCommandIgnore) {
            w.thisCommandIgnore = false;
            w.beforeSelectCommand_ = -1;
        }
        if (s == w.beforeSelectCommand_) {
            if (app.GetMedal() >= CommandMedalPrice(s)) {
                ActMedalActAllShelf(s);
                // The weekday of the second run gives it once more for free.
                if (s != COMMAND_CHARGE && state::AppData::WeeklyBonusNow(3))
                    ActMedalActAllShelf(s, true);
            }
            // Disarmed even when the medals did not suffice, so another try needs a new press.
            w.beforeSelectCommand_ = -1;
            // The effect starts at the left edge of the command's column, x 120 for command 2. The
            // flag is lowered even when there is no view, so the effect is not left over for a
            // later release.
            if (w.showCommandEffect_) {
                if (boot::GameView* view = boot::GameView::GetInstance())
                    view->AddEffectCommand(boot::TouchEffect::ID_EIGYOU_COMMAND, 60 * s,
                                           GameH() - 51, e.component ? e.component->paintFrame : -1,
                                           e.component);
                w.showCommandEffect_ = false;
            }
        }
    }

    if (MenuBarTakes(y)) {
        const int32_t k = ReleaseTab(x, OwnsFullMenuBar());
        // The second tap of an open tab closes it.
        if (k >= 0 && w.nowAndroidMenuSelect_ == k && w.nowMainMenuTouchIn_ == k)
            CloseMainAndSubMenu();
    }
    GameForm::SetNotTouchShowMainMenu(false);
}

void GameForm::TouchDrag(TouchEvent& e) {
    state::WorldState& w = state::WorldState::Get();
    const int32_t x = e.x, y = e.y;
    // While the pick's ticks run, a drag of more than 5 drops the person, and the release then
    // opens no window. A dx of 3 with a dy of 4 is exactly 5 and keeps the pick.
    if (TovelMath::Sqrt(Square(e.dx) + Square(e.dy)) > 5 && w.touchHumanTime > 0)
        w.touchHuman_ = -1;

    if (MenuBarTakes(y)) {
        const int32_t k = ReleaseTab(x, OwnsFullMenuBar());
        if (k >= 0) {
            // Sliding onto another tab chooses it and clears the pressed tab, so the release there
            // leaves the menu open.
            if (w.nowAndroidMenuSelect_ != k) {
                w.nowMainMenuTouchIn_ = -1;
                w.subMenuSelect_ = -1;
            }
            w.nowAndroidMenuSelect_ = k;
        }
    }

    if (CommandWindowTakes(*this, y)) {
        const int32_t c = CommandAt(x);
        if (c >= 0) {
            // Sliding onto another command selects it but disarms it, so the release does not
            // spend medals.
            if (c != w.command_select) {
                w.beforeSelectCommand_ = -1;
                w.thisCommandIgnore = true;
            }
            w.command_select = c;
        }
    }

    CheckTouchShelf(x, FloorY(y), TouchEvent::TYPE_GRID_DRAG, 0, y);
}

void GameForm::CheckTouchShelf(int32_t touch_abs_x, int32_t touch_abs_y, int32_t touchType,
                               int32_t /*touch_screen_x*/, int32_t touch_screen_y) {
    state::WorldState& w = state::WorldState::Get();
    if (!w.selectChelfFlag_ || touch_screen_y >= GameH() - BOTTOM_DATA_HEIGHT)
        return;
    const int32_t under = touch_abs_x < 20 ? -1 : ShelfAt(touch_abs_x, touch_abs_y);

    if (touchType == TouchEvent::TYPE_UP) {
        w.nowTouchSelectOut_ = under;
        // Pressed and released on the selected shelf: its action.
        if (w.nowTouchSelectIn_ == under && under >= 0) {
            // Passes the action on as a press of the select key, through the form's own canvas if
            // it has one and the shared one if not.
            if (Canvas* c = canvas_ ? canvas_ : Canvas::GetInstance())
                c->KeyClick(Canvas::KEY_SELECT);
        }
        // Back to -1, which lets the next press note its shelf again.
        w.nowTouchSelectIn_ = w.nowTouchSelectOut_ = -1;
        return;
    }

    if (under < 0) {
        // A press beside the shelves ends the selection, but a drag across a gap does not. The
        // press that has just started the selection does not end it either, as the earlier flag is
        // still false then.
        if (touchType != TouchEvent::TYPE_GRID_DRAG && w.beforeSelectChelfFlag_) {
            SetSelectChelfFlag(false);
            ChangeState(STATE_MAIN);
        }
    } else if (under != w.selectShelf_) {
        w.selectShelf_ = under;
        CheckAndChangeSoftShelf(under);
    }
    // Only -1 is filled in; a -2 lasts until the release, so dragging back onto the first shelf
    // does not bring its action back.
    if (w.nowTouchSelectIn_ == -1)
        w.nowTouchSelectIn_ = w.selectShelf_;
    // With shelf 1 selected, a press on 4 selects it, finds 1 before and 4 now, and sets -2, so
    // its release does nothing. The next press on 4 finds 4 both times, keeps 4 as the pressed
    // shelf, and its release there sends the key.
    w.beforeSelectShelf = w.nowSelectShelf;
    w.nowSelectShelf = w.selectShelf_;
    // Passing over another shelf cancels the press's action.
    if (w.beforeSelectShelf != w.nowSelectShelf)
        w.nowTouchSelectIn_ = -2;
}

}  // namespace game::screen
