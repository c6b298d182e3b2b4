/*
 * Runs a plain home screen: a cursor moved with the direction keys over a two-coloured background,
 * an access counter, and soft keys that lead to the game form or open a menu. Init sets the state
 * and labels and builds the menu that Update later pushes. Each Update moves the cursor first and
 * reads the soft keys after it. The position lives in AppData's save slots, written through
 * SetCursor, which clamps it, and read again by Draw.
 */
#include "game/debug/HomeForm.h"

#include <algorithm>
#include <exception>

#include "framework/app/FormManagerBase.h"
#include "framework/core/Log.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/FormManager.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"
#include "game/windows/SubForm.h"
#include "game/windows/WindowKinds.h"

namespace game::debug {

using screen::GameForm;
using state::AppData;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

namespace {

constexpr int32_t kCursorSprite = 13;
constexpr int32_t kCounterDigits = AppData::RESCOM_SEB_NUMBER00_GREEN;
constexpr int32_t kBgm = 1;

}  // namespace

HomeForm::HomeForm() : boot::MyFormBase(AppData::FORMID_HOME) {}

HomeForm::~HomeForm() = default;

HomeForm& HomeForm::GetInstance() {
    // Made on the first call; the static reference keeps the one form alive until the program
    // ends.
    static const core::Ref<HomeForm> instance = core::New<HomeForm>();
    return *instance;
}

bool HomeForm::Init() {
    boot::MyFormBase::Init();
    SetStateSoftLabel(STATE_MAIN);
    frame_ = 0;
    dialog_ = nullptr;
    state_ = STATE_MAIN;
    first_init = true;
    menu_ = core::New<windows::SubForm>(windows::WindowKinds::TYPE_HOMEMAKE_MENU, 5, 25);
    // Drops keys pressed before the form opened, so they do not act on it.
    canvas_->ClearKeyBuffer();
    apdat_->PlayBgm(kBgm);
    return true;
}

void HomeForm::ChangeState(int32_t state) {
    SetStateSoftLabel(state);
    frame_ = 0;
    dialog_ = nullptr;
    state_ = state;
}

void HomeForm::SetStateSoftLabel(int32_t state) {
    // A state without labels keeps the ones on screen; ChangeState still switches to it.
    if (state < 0 || size_t(state) >= softLabels_.size())
        return;
    try {
        boot::MyFormBase::Finish();
        boot::MyFormBase::Resume();
        const auto& labels = softLabels_[size_t(state)];
        SetSoftLabel(GameForm::SoftLabelText(labels[0]), GameForm::SoftLabelText(labels[1]),
                     String(), String());
    } catch (const std::exception& e) {
        // A failure to set labels is logged and goes no further, so Init and ChangeState carry on.
        tovel::vanta::util::Log::Info(String(u"HomeForm.SetStateSoftLabel"), &e);
    }
}

bool HomeForm::Update() {
    frame_ = (frame_ + 1) % COUNTER_MOD;
    state::WorldState::Get().frameSkipEnable_ = true;
    MoveCursor();
    if (apdat_->IsPushSoftLabel(3)) {
        boot::MyFormBase::Update();
        boot::MyFormBase::Init();
        // Without a game form the screen stays here, although the base has been set up afresh. The
        // return below keeps the menu key from acting in the same frame.
        if (formMan_ && apdat_->frmGame_)
            formMan_->ChangeCurrentForm(apdat_->frmGame_, false);
        return true;
    }
    if (apdat_->IsPushSoftLabel(8) && menu_)
        return Push(menu_);
    return true;
}

// Returns whether the cursor really moved. The longer a direction is held, the faster it goes:
// three frames slow, eighteen at medium speed, then fast.
bool HomeForm::MoveCursor() {
    int32_t diagonal = 10, straight = 12;
    if (cursorPressCnt_ < 3) {
        diagonal = 4;
        straight = 3;
    } else if (cursorPressCnt_ <= 20) {
        diagonal = 8;
        straight = 6;
    }
    const bool up = canvas_->CheckKeyState(Canvas::KEY_UP);
    const bool down = canvas_->CheckKeyState(Canvas::KEY_DOWN);
    const bool left = canvas_->CheckKeyState(Canvas::KEY_LEFT);
    const bool right = canvas_->CheckKeyState(Canvas::KEY_RIGHT);
    // A diagonal is split over two axes, 1.4 standing in for the square root of 2. The new
    // position is cut to whole numbers: from 100, 100 the first step up and right, 2.86 on each
    // axis, gives 102, 97.
    const double d = diagonal / 1.4, s = straight;
    double dx = 0, dy = 0;
    // Diagonals are tested first, or a single key would win. Of opposite keys alone, up beats down
    // and right beats left.
    if (up && right) {
        dx = d;
        dy = -d;
    } else if (down && right) {
        dx = d;
        dy = d;
    } else if (up && left) {
        dx = -d;
        dy = -d;
    } else if (down && left) {
        dx = -d;
        dy = d;
    } else if (up) {
        dy = -s;
    } else if (down) {
        dy = s;
    } else if (right) {
        dx = s;
    } else if (left) {
        dx = -s;
    }
    const int32_t x = apdat_->GetSaveInt(AppData::SAVEI_CURSOR_X);
    const int32_t y = apdat_->GetSaveInt(AppData::SAVEI_CURSOR_Y);
    if (dx != 0 || dy != 0) {
        ++cursorPressCnt_;
        SetCursor(int32_t(x + dx), int32_t(y + dy));
    } else {
        cursorPressCnt_ = 0;
    }
    // Compared after clamping, so pushing against an edge counts as standing still and the hide
    // wait runs down.
    if (apdat_->GetSaveInt(AppData::SAVEI_CURSOR_X) != x ||
        apdat_->GetSaveInt(AppData::SAVEI_CURSOR_Y) != y) {
        cursorHideWait_ = CURSOR_HIDE_WAIT;
        return true;
    }
    if (cursorHideWait_ > 0)
        --cursorHideWait_;
    return false;
}

void HomeForm::SetCursor(int32_t x, int32_t y) {
    AppData& app = *AppData::GetInstance();
    app.SetSaveInt(AppData::SAVEI_CURSOR_X, std::clamp(x, CURSOR_MIN, CURSOR_MAX));
    app.SetSaveInt(AppData::SAVEI_CURSOR_Y, std::clamp(y, CURSOR_MIN, CURSOR_MAX));
}

void HomeForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    g->SetColor(int32_t(0xFFFFFFFFu));
    g->FillRect(0, 0, 240, 240);
    g->SetColor(int32_t(0xFFF0C8AAu));
    g->FillRect(0, 150, 240, 90);
    DrawAccessCounter(g);
    const auto& com = AppData::Context().resCom_;
    // The cursor is drawn last, above the rest, and left out while its sprite is not loaded.
    if (com && kCursorSprite < com->seb.Length() && com->seb[kCursorSprite])
        com->DrawSeb(*g, float(apdat_->GetSaveInt(AppData::SAVEI_CURSOR_X)),
                     float(apdat_->GetSaveInt(AppData::SAVEI_CURSOR_Y)), kCursorSprite);
}

void HomeForm::DrawAccessCounter(Graphics* g) {
    AppData::DrawNumImage(g, kCounterDigits, apdat_->GetAccessCounter(), 120, 140,
                          Graphics::ANCHOR_CENTER);
}

}  // namespace game::debug
