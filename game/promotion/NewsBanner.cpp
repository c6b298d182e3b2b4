/*
 * Runs a carousel that rests on a banner, slides an intro panel over it, then slides on to the
 * next banner and starts again. Take fills the entries once, at construction; Update moves state_
 * on by one step per call, and Draw only reads that state, so the picture stands still without
 * Update. Draw also registers the touch areas for the keys that Update tests. recommendFrame_
 * counts the steps of both slides and is back at 0 when either ends. With no entries Update does
 * nothing and Draw paints at most the backdrop.
 */
#include "game/promotion/NewsBanner.h"

#include <atomic>

#include "framework/app/FormManagerBase.h"
#include "framework/app/Graph.h"
#include "framework/core/Config.h"
#include "framework/core/Finally.h"
#include "framework/core/Log.h"
#include "framework/input/Touch.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "framework/render/Font.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/boot/GameView.h"
#include "game/online/NewsForm.h"
#include "game/state/AppData.h"

namespace game::promotion {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::graph::Graph;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::TextLayout;
using tovel::vanta::ui::TouchOption;
using tovel::vanta::util::Log;
using GameView = game::boot::GameView;

const NewsBanner::KeyConfig NewsBanner::KeyConfig::Default{};

namespace {

constexpr int32_t W = NewsBanner::Banner::Width, H = NewsBanner::Banner::Height;

std::shared_ptr<const online::NewsSnapshot> Published() {
    return online::NewsForm::GetInstance()->Snapshot();
}

}  // namespace

NewsBanner::NewsBanner() : NewsBanner(KeyConfig::Default, 80, None) {}

NewsBanner::NewsBanner(int32_t drawingScale) : NewsBanner(KeyConfig::Default, drawingScale, None) {}

NewsBanner::NewsBanner(KeyConfig keyConfig, int32_t drawingScale, OptionFlags flag)
    : NewsBanner(keyConfig, drawingScale, flag, Published()) {}

NewsBanner::NewsBanner(KeyConfig keyConfig, int32_t drawingScale, OptionFlags flag,
                       const std::shared_ptr<const online::NewsSnapshot>& news)
    : apdat_(state::AppData::GetInstance()),
      canvas_(Canvas::GetInstance()),
      view_(GameView::GetInstance()),
      keyConfig_(keyConfig),
      drawingScale_(drawingScale),
      flag_(flag) {
    textlayout_ = std::make_unique<TextLayout>(true, false);
    textlayout_->SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    textlayout_->SetLineSpace(2);
    textlayout_->SetColor(Graphics::GetColorOfRGB(30, 30, 30));
    // Drawn 24 units into the 218-wide panel, the text box ends at 192 and leaves 26 units on the
    // right.
    textlayout_->SetSize(168, 49);
    textlayout_->SetFontSize(tovel::vanta::util::Language::Japanese() ? 9 : 10);
    Take(news);
}

// The four lists are read by one index, so unequal lengths reject the whole snapshot rather than
// pair a banner with another one's link. Three images give two banners and the panel frame; a
// single image gives the frame and no banner.
void NewsBanner::Take(const std::shared_ptr<const online::NewsSnapshot>& news) {
    if (!news || news->images.empty())
        return;
    const size_t n = news->images.size();
    if (news->bnrIntros.size() != n || news->intros.size() != n || news->urls.size() != n)
        return;
    // The last entry is the frame under the intro panel, never a banner.
    sozaiImg_ = news->images.back();
    for (size_t i = 0; i + 1 < n; ++i) {
        // An entry without an image is left out, so an index into recommendList_ need not match
        // the snapshot's.
        if (news->images[i])
            recommendList_.push_back(
                {news->images[i], news->bnrIntros[i], news->intros[i], news->urls[i]});
    }
}

namespace {
std::atomic<int32_t> gFpsForTest{0};
}  // namespace

void NewsBanner::SetFpsForTest(int32_t fps) {
    gFpsForTest = fps;
}

// The result is at least 1 because it is the length of a slide in updates and the total handed to
// the easing. At 1 a slide ends on its first update.
int32_t NewsBanner::Fps() const {
    if (const int32_t fixed = gFpsForTest.load(); fixed > 0)
        return fixed;
    const auto* m = tovel::vanta::form::FormManagerBase::GetInstance();
    const int32_t fps = m ? m->GetFps() : 1;
    return fps < 1 ? 1 : fps;
}

// Only a screen taller than it is wide shows the carousel; a square one does not. Update tests
// this too, so a hidden carousel keeps its state and goes on from there when it is visible again.
bool NewsBanner::Visible() const {
    if (!view_ || view_->GetGameWidth() >= view_->GetGameHeight())
        return false;
    return !(HasFlag(HideIfAdOff) && !Config::ADMOB_ENABLE);
}

// A portrait screen at 3:4 or wider gets four fifths of the scale: 768 x 1024 is 0.75, so a
// drawing scale of 80 becomes 64. The height is tested first to keep the division off zero.
int32_t NewsBanner::GetScale() const {
    if (view_ && view_->GetGameHeight() > 0 &&
        double(view_->GetGameWidth()) / double(view_->GetGameHeight()) >= 0.75)
        return drawingScale_ * 80 / 100;
    return drawingScale_;
}

// The scale is a percentage of the 70-unit banner, with 2 more units for the backdrop: scale 80
// gives 56 without it and 57 with it, rounded down.
int32_t NewsBanner::GetHeight(bool containsBg) const {
    return GetScale() * (containsBg ? 72 : 70) / 100;
}

// Call it only from a resting state and after canvas_ was tested, as Update does. It leaves
// recommendFrame_ alone, relying on the previous slide to have put it back to 0.
void NewsBanner::StartSlide(int32_t type) {
    recommendType_ = type;
    state_ = ScrollingInBanner;
    canvas_->ClearKeyBuffer();
}

void NewsBanner::Update() {
    if (recommendList_.empty() || !Visible() || !canvas_)
        return;
    const int32_t count = int32_t(recommendList_.size());
    switch (state_) {
        case ShowingBanner:
        case ShowingIntro: {
            // A key cuts the dwell short, and next wins over previous, previous over open. From
            // the intro state the panel vanishes at once, since DrawBody paints it only in the two
            // intro states.
            if (canvas_->CheckKeyRepeat(keyConfig_.ScrollNext.KeyCode())) {
                StartSlide(RECOMMEND_TYPE_NEXT);
            } else if (canvas_->CheckKeyRepeat(keyConfig_.ScrollPrev.KeyCode())) {
                StartSlide(RECOMMEND_TYPE_PREV);
            } else if (canvas_->CheckKeyPulse(keyConfig_.OpenBrowser.KeyCode())) {
                if (online::NewsForm::GetInstance()->isNewsActive())
                    Canvas::OpenBrowser(recommendList_[size_t(recommend_)].Url);
            } else if (++autoBannerScroll_ > Fps() * 100 / 20 * 90 / 100) {
                // The dwell is 4.5 seconds of updates: at 20 frames a second 20 * 100 / 20 * 90 /
                // 100 is 90, so the 91st update gets here. The banner and its intro panel each
                // have a dwell of their own.
                autoBannerScroll_ = 0;
                if (state_ == ShowingBanner) {
                    state_ = ScrollingInIntro;
                    recommendType_ = RECOMMEND_TYPE_NEXT;
                    introScrollX_ = W;
                    introScrolling_ = true;
                    try {
                        // state_ has already changed, so the panel slides in even when its text
                        // fails.
                        textlayout_->SetText(recommendList_[size_t(recommend_)].Intro);
                        textlayout_->Flush();
                    } catch (const std::exception& e) {
                        // The service writes the mark-up: a broken text costs
                        // only its own panel.
                        Log::Error(String(u"[NewsBanner] intro"), &e);
                        textlayout_->SetText(String(u""));
                    }
                } else {
                    StartSlide(RECOMMEND_TYPE_NEXT);
                }
            }
            break;
        }
        case ScrollingInIntro: {
            const int32_t fps = Fps();
            ++recommendFrame_;
            // The panel moves from one banner width to the right (218) to its resting place at 0,
            // in as many steps as Fps gives.
            introScrollX_ = Graph::Easing(W, 0, fps, recommendFrame_, 80);
            if (recommendFrame_ >= fps) {
                recommendFrame_ = 0;
                introScrolling_ = false;
                state_ = ShowingIntro;
            }
            break;
        }
        case ScrollingInBanner: {
            const int32_t fps = Fps();
            ++recommendFrame_;
            const int32_t t = recommendType_ == RECOMMEND_TYPE_NEXT ? -W : W;
            // Both offsets run to the same end with different easing values, so the two banners
            // move at different paces.
            recommendScrollX_ = Graph::Easing(0, t, fps, recommendFrame_, 50);
            recommendScrollX2_ = Graph::Easing(0, t, fps, recommendFrame_, -100);
            if (recommendFrame_ >= fps) {
                // recommend_ changes only when the slide ends; until then it names the outgoing
                // banner and DrawBody works out the incoming one with the same formula. Adding
                // count before subtracting keeps the remainder from going negative: with 3
                // banners, previous of 0 is (0 + 3 - 1) % 3 = 2.
                recommend_ = recommendType_ == RECOMMEND_TYPE_NEXT
                                 ? (recommend_ + 1) % count
                                 : (recommend_ + count - 1) % count;
                recommendFrame_ = 0;
                recommendScrollX_ = recommendScrollX2_ = 0;
                // A slide started by a key can leave part of a dwell counted, so the new banner
                // starts from 0.
                autoBannerScroll_ = 0;
                state_ = ShowingBanner;
            }
            break;
        }
    }
}

void NewsBanner::Draw(Graphics* g, int32_t x, int32_t y, int32_t anchor, bool drawBg) {
    if (!g)
        return;
    g->PushOrigin(0, 0, false);
    // Declared outside the try, so the origin is popped after DrawBody's own clean-up, on a normal
    // return and after an exception alike.
    core::Finally restore{[g] { g->PopOrigin(); }};
    try {
        DrawBody(*g, x, y, anchor, drawBg);
    } catch (const std::exception& e) {
        Log::Error(String(u"[NewsBanner] draw"), &e);
    }
}

void NewsBanner::DrawBanner(Graphics& g, const Banner& b, int32_t x, int32_t top, int32_t h,
                            int32_t sw, int32_t sh, bool caption) {
    // The source rectangle is the whole image, squeezed into the given height and the fixed 218
    // width.
    g.DrawScaledImage(b.Image.get(), float(x), float(top), float(W), float(h), 0, 0, sw, sh);
    if (caption && !String::IsNullOrEmpty(b.BnrIntro))
        g.DrawString(b.BnrIntro, float(x + W / 2), float(top + h - 8),
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, int32_t(0xFFFFFFFF));
}

void NewsBanner::DrawBody(Graphics& g, int32_t x, int32_t y, int32_t anchor, bool drawBg) {
    if (!Visible())
        return;
    // The positions below are divided by the scale, so zero or less must leave here.
    const int32_t s = GetScale();
    if (s <= 0)
        return;
    // The backdrop is drawn before the scale changes, so it works in game units over the full game
    // width and needs the banner's height worked out by hand. For scale 80 and a middle anchor it
    // starts 28 above y and is 58 high.
    if (drawBg) {
        int32_t top = y;
        if (anchor & Graphics::ANCHOR_MIDDLE)
            top = y - s * 70 / 200;
        else if (anchor & Graphics::ANCHOR_BOTTOM)
            top = y - s * 70 / 100;
        g.FillRect(0, float(top), float(view_->GetGameWidth()), float(s * 70 / 100 + 2),
                   int32_t(0x80000000u));
    }
    if (recommendList_.empty())
        return;

    const float scale = g.GetScale();
    tovel::vanta::ui::Font font;
    g.GetFont(font);
    const int32_t fontSize = font.GetSize();
    const bool preset = font.IsPreset();
    // Puts back the caller's font and scale on each way out, including an exception. The clip
    // guard below is made later and so is undone first.
    core::Finally restore{[&] {
        font.SetSize(fontSize, preset);
        g.SetFont(font);
        g.Scale(scale);
    }};
    g.Scale(float(s * int32_t(view_->GetScaleRatio()) / 100));

    // Turns the game position into banner units and adds a small gap of 200 / s. At scale 80, x =
    // 180 becomes 225 and a centre anchor moves left to 116; y = 100 becomes 2 + 125 = 127.
    int32_t left = x * 100 / s, top = 200 / s + y * 100 / s;
    if (anchor & Graphics::ANCHOR_CENTER)
        left -= W / 2;
    else if (anchor & Graphics::ANCHOR_RIGHT)
        left -= W;
    if (anchor & Graphics::ANCHOR_MIDDLE)
        top -= H / 2;
    else if (anchor & Graphics::ANCHOR_BOTTOM)
        top -= H;
    // Cuts the sliding banners and the panel off at the banner's own rectangle.
    g.PushClip(float(left), float(top), float(W), float(H));
    core::Finally unclip{[&] { g.PopClip(); }};
    {
        tovel::vanta::ui::Font small = font;
        small.SetSize(8, false);
        g.SetFont(small);
    }

    const Banner& shown = recommendList_[size_t(recommend_)];
    if (shown.Image) {
        const int32_t sw = shown.Image->GetWidth(), sh = shown.Image->GetHeight();
        const int32_t h = sh / 2;
        const int32_t bx = left - recommendScrollX2_;
        // The outgoing banner loses its caption during a slide; only the incoming one shows it.
        DrawBanner(g, shown, bx, top, h, sw, sh, state_ != ScrollingInBanner);
        if ((state_ == ScrollingInIntro || state_ == ShowingIntro) && sozaiImg_) {
            // The panel frame is read with the banner image's source size, so the two images are
            // expected to share it.
            g.DrawScaledImage(sozaiImg_.get(), float(left + introScrollX_), float(top), float(W),
                              float(h), 0, 0, sw, sh);
            textlayout_->Draw(g, float(left + introScrollX_ + 24), float(top + 3));
        }
        if (state_ == ScrollingInBanner) {
            const int32_t count = int32_t(recommendList_.size());
            const bool next = recommendType_ == RECOMMEND_TYPE_NEXT;
            // With a single entry this is the same banner again, and it slides in over itself.
            const Banner& other = recommendList_[size_t(next ? (recommend_ + 1) % count
                                                             : (recommend_ + count - 1) % count)];
            if (other.Image)
                DrawBanner(g, other, left + recommendScrollX_ + (next ? W : -W), top, h, sw, sh,
                           true);
        }
    }
    if (state_ != ScrollingInBanner) {
        g.FillRect(float(left + 2), float(top), 16, 8, int32_t(0xFF000000u));
        tovel::vanta::ui::Font mark = font;
        mark.SetSize(5, false);
        g.SetFont(mark);
        g.DrawString(String(u"Ad"), float(left + 10), float(top + 4),
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE,
                     Graphics::GetColorOfRGB(255, 214, 133));
    }
    // No touch area is registered during a slide, matching Update, which tests keys only in these
    // two states.
    if (state_ == ShowingBanner || state_ == ShowingIntro) {
        const bool top1 = HasFlag(TouchTopPriority);
        // The arrows lie inside the open-link area. By default they get the highest priority and
        // the link the lowest; with TouchTopPriority all three get the same top flag.
        const int32_t clickFlag =
            top1 ? TouchOption::FLAG_TOP_PRIORITY : TouchOption::FLAG_MIN_PRIORITY;
        const int32_t arrowFlag =
            top1 ? TouchOption::FLAG_TOP_PRIORITY : TouchOption::FLAG_MAX_PRIORITY;
        // A touch area takes the plain key number, such as 30, while Update asks the canvas for
        // the bit 1 << 30 made by KeyCode.
        GameView::AddTouch(&g, GameView::ID_KEYCLICK, left, top, W, H, keyConfig_.OpenBrowser.Value,
                           TouchOption::Create(clickFlag)->Margin(0, 0, 0, 0));
        GameView::AddTouch(&g, GameView::ID_KEYPRESS, left, top + 20, 30, 30,
                           keyConfig_.ScrollPrev.Value,
                           TouchOption::Create(arrowFlag)->Margin(0, 0, 0, 0));
        GameView::AddTouch(&g, GameView::ID_KEYPRESS, left + 188, top + 20, 30, 30,
                           keyConfig_.ScrollNext.Value,
                           TouchOption::Create(arrowFlag)->Margin(0, 0, 0, 0));
    }
}

}  // namespace game::promotion
