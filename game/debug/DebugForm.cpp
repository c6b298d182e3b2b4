/*
 * Runs the developer menu as a form with two states: a paged list of live values, and a preview of
 * a person's sprites. Each frame Update reads the keys and changes the selection or hands them to
 * the rows table, then Draw paints the current state and registers the on-screen keys as touch
 * areas. Both sides share page_, select_ and scrollValue_, and the values are formatted anew in
 * each of them. The scroll position is settled after every move, so the drawing can take it as it
 * is. Closing the menu makes the shop's top bar refresh.
 */
#include "game/debug/DebugForm.h"

#include <algorithm>

#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/GameView.h"
#include "game/screen/GameForm.h"
#include "game/state/AppData.h"
#include "game/state/GameContext.h"

namespace game::debug {

using boot::GameView;
using screen::GameForm;
using state::AppData;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;

namespace {

// Colours are 0xAARRGGBB with full alpha. They are written unsigned and cast because they do not
// fit a positive int32_t.
constexpr int32_t kWhite = int32_t(0xFFFFFFFFu), kBlack = int32_t(0xFF000000u),
                  kRed = int32_t(0xFFFF0000u), kCyan = int32_t(0xFF00FFFFu);
constexpr int32_t kCentreTop = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
constexpr int32_t kMessageFrames = 20;
constexpr int32_t kBarY = 220;

// Jumps to the opposite end instead of taking a remainder, which suits steps of one: with limits
// 20 and 74, 75 gives 20 and 19 gives 74.
int32_t Wrapped(int32_t v, int32_t lo, int32_t hi) {
    if (v < lo)
        return hi;
    if (v > hi)
        return lo;
    return v;
}

// The four white copies, each shifted by one pixel, must come before the coloured one, or they
// would cover it.
void Outlined(Graphics* g, const core::String& s, int32_t x, int32_t y, int32_t colour) {
    g->SetColor(kWhite);
    g->DrawString(s, float(x - 1), float(y));
    g->DrawString(s, float(x + 1), float(y));
    g->DrawString(s, float(x), float(y - 1));
    g->DrawString(s, float(x), float(y + 1));
    g->SetColor(colour);
    g->DrawString(s, float(x), float(y));
}

}  // namespace

DebugForm::DebugForm()
    : boot::MyFormBase(AppData::FORMID_DEBUG),
      debugHuman(core::New<persons::Human>()),
      otherHuman_(core::New<persons::Human>()) {
    rows::MakeLabels(pages_);
}

bool DebugForm::Init() {
    boot::MyFormBase::Init();
    SetSoftLabel(GameForm::SoftLabelText(0), GameForm::SoftLabelText(3), String(), String());
    // The selection is not reset with the page. It still fits, because page 0 has the most rows
    // (56) of all the pages.
    page_ = 0;
    return true;
}

bool DebugForm::Resume() {
    boot::MyFormBase::Resume();
    return true;
}

bool DebugForm::Finish() {
    boot::MyFormBase::Finish();
    // The shop's top bar shows every figure again at once.
    if (auto* shop = dynamic_cast<GameForm*>(apdat_ ? apdat_->frmGame_.get() : nullptr)) {
        // Reached only when a game form exists and really is a GameForm; the cast gives null
        // otherwise, and closing then skips the refresh.
        shop->updateTopBar_ = true;
        shop->offSeason_ = shop->offHour_ = shop->offMinute_ = -1;
        shop->offMoney_ = -1;
        shop->offYear_ = shop->offMonth_ = -1;
    }
    return true;
}

void DebugForm::ShowText(const String& str) {
    text_ = str;
    // Counted down in DrawMain, one per drawing, so the message does not run out while the sprite
    // preview is shown.
    wait_ = kMessageFrames;
}

// Called by both UpdateMain and DrawMain. The second call is what lets a value changed by a key
// appear in the same frame's drawing.
const std::array<DebugForm::Page, DebugForm::PAGES>& DebugForm::GetText() {
    rows::FillValues(*this, pages_);
    return pages_;
}

// ---- update

bool DebugForm::Update() {
    boot::MyFormBase::Update();
    if (state_ == STATE_CHARA_IMG) {
        frame_ = (frame_ + 1) % COUNTER_MOD;
        UpdateCharaImg();
        return true;
    }
    return UpdateMain();
}

bool DebugForm::UpdateMain() {
    GetText();
    frame_ = (frame_ + 1) % COUNTER_MOD;
    Keys keys;
    keys.left = canvas_->CheckKeyRepeat(Canvas::KEY_LEFT);
    keys.right = canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT);
    // Row 0 is the page switch: left and right turn pages there, stopping at the first and last.
    // On the other rows the keys belong to the rows table, and the decide key is read only there.
    if (select_ == 0) {
        if (keys.left && page_ > 0) {
            --page_;
            select_ = 0;
        }
        if (keys.right && page_ < PAGES - 1) {
            ++page_;
            select_ = 0;
        }
    } else {
        keys.decide = canvas_->CheckKeyPulse(Canvas::KEY_SELECT);
        // True skips the rest of this frame, so the cursor movement, the scrolling and the closing
        // key are not handled.
        if (rows::Run(*this, page_, select_, keys))
            return true;
    }
    // Taken from Positions and not from kPageRows, since page 4 has 0 rows and the remainders
    // below must not divide by zero.
    const int32_t positions = Positions(page_);
    // Adding positions keeps the left side from going negative: on page 1, up from row 0 gives (0
    // - 1 + 15) % 15 = 14.
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
        select_ = (select_ - 1 + positions) % positions;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
        select_ = (select_ + 1) % positions;
    KeepSelectionShown();
    if (apdat_->IsPushSoftLabel(3))
        return Pop();
    return true;
}

// Moves the 15-row window just far enough to hold the selection. Wrapping up from row 0 to row 55
// on page 0 gives 55 - 14 = 41, so rows 41 to 55 show; wrapping down again brings the window back
// to 0.
void DebugForm::KeepSelectionShown() {
    const int32_t rows = kPageRows[size_t(page_)];
    if (select_ >= scrollValue_ + WINDOW_ROWS - 1)
        scrollValue_ = select_ - (WINDOW_ROWS - 1);
    else if (select_ < scrollValue_)
        scrollValue_ = select_;
    // Pulls the window back while it reaches past the last row. A page of 15 rows or fewer ends at
    // 0.
    while (scrollValue_ > 0 && rows < scrollValue_ + WINDOW_ROWS)
        --scrollValue_;
}

void DebugForm::UpdateCharaImg() {
    if (canvas_->CheckKeyRepeat(Canvas::KEY_UP))
        --selectHumanMenu_;
    if (canvas_->CheckKeyRepeat(Canvas::KEY_DOWN))
        ++selectHumanMenu_;
    // Right counts +1 and left -1, so holding both gives 0 and changes nothing.
    const int32_t step = int32_t(canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) -
                         int32_t(canvas_->CheckKeyRepeat(Canvas::KEY_LEFT));
    if (step != 0) {
        switch (selectHumanMenu_) {
            case 0:
                charaSelect_ = Wrapped(charaSelect_ + step, CHARA_FIRST, CHARA_LAST);
                break;
            case 1:
                // This is an index into stateList, not the state itself: 0, 1 and 2 stand for
                // states 1, 14 and 15.
                selectState_ = Wrapped(selectState_ + step, 0, int32_t(stateList.size()) - 1);
                break;
            case 2:
                selectDir_ = Wrapped(selectDir_ + step, 0, 3);
                break;
            default:
                break;
        }
    }
    if (apdat_->IsPushSoftLabel(3)) {
        // Back to the list with the cursor and window at the top; page_ is kept.
        state_ = STATE_MAIN;
        select_ = 0;
        scrollValue_ = 0;
    }
}

// ---- drawing

void DebugForm::Draw(Graphics* g) {
    boot::MyFormBase::Draw(g);
    if (!g)
        return;
    g->SetColor(kBlack);
    g->FillRect(0, 0, float(canvas_->GetWidth()), float(canvas_->GetHeight()));
    if (state_ == STATE_MAIN)
        DrawMain(g);
    else
        DrawCharaImg(g);
    DrawKeyBar(g);
    // Page 4 has no rows to list, so its sprites are painted in place of the list, after
    // everything else.
    if (state_ == STATE_MAIN && page_ == PAGES - 1)
        DrawPage4(g);
}

void DebugForm::DrawMain(Graphics* g) {
    const Page& page = GetText()[size_t(page_)];
    const int32_t rows = int32_t(page.size());
    // An empty page has no bar, which also keeps rows - 1 from being negative.
    if (rows > 0)
        apdat_->DrawVerticalScroll(g, 232, 1, 3, 238, scrollValue_, rows - 1, WINDOW_ROWS);
    g->SetColor(kWhite);
    for (int32_t k = 0; k < WINDOW_ROWS; ++k) {
        // k is the line in the window and i the row in the page. The last line, k = 14, lies at y
        // = 206, just above the key bar at 220.
        const int32_t i = scrollValue_ + k;
        if (i >= rows)
            break;
        const float y = float(10 + 14 * k);
        g->DrawString(page[size_t(i)].first, 20, y);
        g->DrawString(page[size_t(i)].second, 120, y);
        if (i == select_)
            g->DrawString(String(u"○"), 5, y);
    }
    if (wait_ > 0) {
        --wait_;
        g->SetColor(kCyan);
        g->DrawString(text_, 2, float(canvas_->GetHeight() - 14));
    }
}

void DebugForm::DrawCharaImg(Graphics* g) {
    persons::Human& h = *debugHuman;
    // Loaded on every drawing, so a changed character id shows at once.
    chara_.Load(charaSelect_);
    h.SetCharacter(chara_);
    h.exist_ = true;
    h.state_ = stateList[size_t(selectState_)];
    h.direction_ = selectDir_;
    h.frame_ = (h.frame_ + 1) % COUNTER_MOD;
    h.judgeFlag_ = true;
    g->SetColor(kWhite);
    g->FillRect(0, 0, 240, 240);
    static constexpr std::u16string_view kLines[] = {u"←キャラＩＤ変更→", u"←キャラ状態変更→",
                                                     u"←キャラ向き変更→"};
    // Outside 0 to 2 no caption is drawn, matching UpdateCharaImg, where left and right have no
    // effect there.
    if (selectHumanMenu_ >= 0 && selectHumanMenu_ <= 2) {
        const std::u16string_view line = kLines[size_t(selectHumanMenu_)];
        g->SetColor(kBlack);
        g->DrawString(String::Static(line.data(), int32_t(line.size())), 150, 100);
    }
    // Overwrites the person's direction for each copy drawn; the selected one is put back after
    // the last.
    auto drawFacing = [&](int32_t facing, int32_t x) {
        h.direction_ = facing;
        h.Draw(g, x, 160, frame_);
    };
    // State 14 is drawn in facings 1 and 2 only, at the same places the loop below would give
    // them: 30 + 30 * 1 = 60 and 30 + 30 * 2 = 90.
    if (h.state_ == 14) {
        drawFacing(1, 60);
        drawFacing(2, 90);
    } else {
        for (int32_t facing = 0; facing < 4; ++facing)
            drawFacing(facing, 30 + 30 * facing);
    }
    h.direction_ = selectDir_;
    Outlined(g, String::FromUtf8(std::to_string(charaSelect_)), 30, 55, kBlack);
}

void DebugForm::DrawKeyBar(Graphics* g) {
    struct Key {
        int32_t x;
        std::u16string_view label;
        int32_t keyId;
    };
    static constexpr Key kArrows[] = {{0, u"←", GameView::KEYID_LEFT},
                                      {40, u"↑", GameView::KEYID_UP},
                                      {80, u"↓", GameView::KEYID_DOWN},
                                      {120, u"→", GameView::KEYID_RIGHT}};
    for (const Key& k : kArrows) {
        g->SetColor(kRed);
        g->FillRect(float(k.x), kBarY, 30, 30);
        g->SetColor(kWhite);
        g->DrawString(String::Static(k.label.data(), int32_t(k.label.size())), float(k.x + 15), 224,
                      kCentreTop);
        // The touch area is the same rectangle as the red box, so the two must be changed
        // together.
        GameView::AddTouch(g, GameView::ID_KEYCLICK, k.x, kBarY, 30, 30, k.keyId);
    }
    // Placed from the right edge: at a width of 240 the button spans 180 to 240, clear of the
    // arrows, which end at 150.
    const int32_t w = GameForm::GetGameWidth();
    g->SetColor(kRed);
    g->FillRect(float(w - 60), kBarY, 60, 30);
    g->SetColor(kBlack);
    g->DrawString(String(u"決定"), float(w - 30), 229, kCentreTop);
    GameView::AddTouch(g, GameView::ID_KEYCLICK, w - 60, kBarY, 60, 30, GameView::KEYID_SELECT);
}

void DebugForm::DrawPage4(Graphics* g) {
    g->SetColor(kWhite);
    g->FillRect(0, 0, 240, 240);
    const auto& com = AppData::Context().resCom_;
    if (!com)
        return;
    struct Sprite {
        int32_t seb, y, frame;
    };
    // The divisor is how many frames a picture is held and the remainder the number of pictures.
    // At frame_ = 25 the first sprite shows (25 / 2) % 8 = 4 and the second 25 % 8 = 1.
    const Sprite sprites[] = {{307, 10, (frame_ / 2) % 8},
                              {306, 50, frame_ % 8},
                              {305, 90, (frame_ / 10) % 2},
                              {308, 130, (frame_ / 10) % 2},
                              {310, 170, (frame_ / 3) % 60}};
    // Sprites beyond the end of the set, or with an empty entry, are skipped one by one; the
    // others still appear.
    for (const Sprite& s : sprites)
        if (s.seb < com->seb.Length() && com->seb[s.seb])
            com->DrawSeb(*g, 67.f, float(s.y), s.seb, s.frame);
}

}  // namespace game::debug
