// The house-ad carousel over a snapshot of its own: the timing of its four
// states at two frame rates, the keys, the views it hides on or shrinks for,
// and the touch areas of both hosts, recorded by the game view.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Config.h"
#include "framework/render/Canvas.h"
#include "framework/render/Graphics.h"
#include "framework/render/Image.h"
#include "game/boot/GameView.h"
#include "game/online/NewsForm.h"
#include "game/promotion/NewsBanner.h"
#include "tests/framework/render/RenderRig.h"

namespace sweetshop::test {
namespace {

using game::boot::GameView;
using game::online::NewsSnapshot;
using game::promotion::NewsBanner;
using tovel::vanta::ui::Canvas;
using tovel::vanta::ui::Graphics;
using tovel::vanta::ui::Image;
using tovel::vanta::ui::TouchComponent;
using tovel::vanta::ui::TouchOption;

// Runs the house-ad carousel one frame at a time against a recording game view. The fixture
// installs View and a fixed frame rate before a case builds a banner with Make, and takes both
// away afterwards. Step feeds one frame of keys and updates, Until repeats that until the state
// changes, and Areas paints once and returns the touch areas View wrote down as strings. A case
// that needs another screen size changes View before calling Make.
class View : public GameView {
  public:
    int32_t GetGameWidth() override { return width; }
    int32_t GetGameHeight() override { return height; }
    TouchComponent* _addTouch(Graphics*, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                              int32_t value, TouchOption* o) override {
        // Each area becomes "id value flag x,y,w,h", with flag -1 when no option is passed, so a
        // case can compare whole lists of strings.
        areas.push_back(std::to_string(id) + " " + std::to_string(value) + " " +
                        std::to_string(o ? o->flag : -1) + " " + std::to_string(x) + "," +
                        std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h));
        return nullptr;
    }
    int32_t width = 240, height = 400;
    std::vector<std::string> areas;
};

// Entries 0..banners-1, then the frame.
std::shared_ptr<NewsSnapshot> News(int banners) {
    auto n = std::make_shared<NewsSnapshot>();
    // The bound is inclusive: News(2) puts three entries in each of the four lists, and News(0)
    // still leaves one, the frame.
    for (int i = 0; i <= banners; ++i) {
        n->images.push_back(
            Image::CreateImage(436, 140, Image::Format::Default, Image::Filter::Default));
        n->intros.push_back(core::String::FromUtf8("intro " + std::to_string(i)));
        n->bnrIntros.push_back(core::String::FromUtf8("caption " + std::to_string(i)));
        n->urls.push_back(core::String::FromUtf8("https://example.test/" + std::to_string(i)));
    }
    return n;
}

class NewsBannerTest : public ::testing::Test {
  protected:
    NewsBannerTest() {
        // The members exist before this body runs, so the view can be installed here, ahead of any
        // banner a case makes.
        GameView::SetInstance(&view);
        NewsBanner::SetFpsForTest(20);
    }
    ~NewsBannerTest() override {
        NewsBanner::SetFpsForTest(0);
        // The instance points at a member of this fixture, so it is withdrawn while that member is
        // still alive.
        GameView::SetInstance(nullptr);
        tovel::common::cfg::Config::ADMOB_ENABLE = ads_;
    }
    // A negative count passes a null snapshot, which is a different input from 0, a snapshot
    // holding only the frame.
    std::unique_ptr<NewsBanner> Make(int banners, int scale = 80,
                                     NewsBanner::OptionFlags flags = NewsBanner::None) {
        return std::make_unique<NewsBanner>(NewsBanner::KeyConfig::Default, scale, flags,
                                            banners < 0 ? nullptr : News(banners));
    }
    // One frame's key state, then the step.
    void Step(NewsBanner& b, int32_t key = 0) {
        Canvas* c = Canvas::GetInstance();
        if (key)
            c->KeyDown(key, true);
        // The key goes down before the key state is decided and comes up only after the update, so
        // the banner sees it for this frame and the next Step can press it afresh.
        c->DecideKeyState();
        b.Update();
        if (key)
            c->KeyUp(key);
    }
    // Steps until the state changes; the number of steps it took.
    int Until(NewsBanner& b) {
        const auto from = b.GetState();
        int n = 0;
        // The cap turns a banner that never changes state into a count of 1000, which fails the
        // comparison instead of hanging. The step that makes the change is counted.
        while (b.GetState() == from && n < 1000) {
            Step(b);
            ++n;
        }
        return n;
    }
    std::vector<std::string> Areas(NewsBanner& b, int32_t x, int32_t y, int32_t anchor) {
        // Cleared first, so the result holds the areas of this one paint and not those of an
        // earlier one.
        view.areas.clear();
        Graphics* g = Canvas::GetInstance()->BeginPaint();
        b.Draw(g, x, y, anchor, true);
        Canvas::GetInstance()->EndPaint();
        return view.areas;
    }

    rendertest::Rig rig{240, 400};
    View view;
    // Read while the fixture is built, before a case can change the flag; the destructor writes it
    // back.
    bool ads_ = tovel::common::cfg::Config::ADMOB_ENABLE;
};

// The expected dwell is four and a half seconds of updates plus one: 4.5 * 20 + 1 = 91 and 4.5 *
// 30 + 1 = 136. A slide takes one second, 20 or 30 updates.
TEST_F(NewsBannerTest, DwellIntroAndSlideLastAsTheFrameRateSays) {
    // fps, dwell updates, slide updates
    for (auto [fps, dwell, slide] : {std::tuple{20, 91, 20}, std::tuple{30, 136, 30}}) {
        SCOPED_TRACE(fps);
        NewsBanner::SetFpsForTest(fps);
        auto b = Make(3);
        EXPECT_EQ(Until(*b), dwell);
        EXPECT_EQ(b->GetState(), NewsBanner::ScrollingInIntro);
        EXPECT_EQ(Until(*b), slide);
        EXPECT_EQ(b->GetState(), NewsBanner::ShowingIntro);
        EXPECT_EQ(Until(*b), dwell);
        EXPECT_EQ(b->GetState(), NewsBanner::ScrollingInBanner);
        // The index still names the old banner while the new one slides in, and reads 1 once the
        // slide has ended.
        EXPECT_EQ(b->Current(), 0);
        EXPECT_EQ(Until(*b), slide);
        EXPECT_EQ(b->GetState(), NewsBanner::ShowingBanner);
        EXPECT_EQ(b->Current(), 1);
    }
}

TEST_F(NewsBannerTest, TheScrollKeysWrapAndAreNotReadDuringASlide) {
    auto b = Make(3);
    const int32_t next = NewsBanner::KeyConfig::Default.ScrollNext.KeyCode();
    const int32_t prev = NewsBanner::KeyConfig::Default.ScrollPrev.KeyCode();
    EXPECT_EQ(next, Canvas::KEY_USER4);
    // A scroll key goes straight to the banner slide; the intro that a dwell would lead to is
    // skipped.
    Step(*b, prev);
    EXPECT_EQ(b->GetState(), NewsBanner::ScrollingInBanner);
    // Mid-slide the other key changes nothing.
    Step(*b, next);
    // Had the key pressed during the slide been kept, the index would not settle on 2 here.
    Until(*b);
    EXPECT_EQ(b->Current(), 2);  // previous from banner 0
    Step(*b, next);
    Until(*b);
    EXPECT_EQ(b->Current(), 0);  // next from banner 2
}

TEST_F(NewsBannerTest, ViewsItShrinksOnOrHidesOn) {
    // width, height, scale, visible
    for (auto [w, h, scale, visible] :
         {std::tuple{240, 400, 80, true}, std::tuple{240, 320, 64, true},
          std::tuple{240, 300, 64, true}, std::tuple{240, 240, 64, false},
          std::tuple{400, 240, 64, false}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        view.width = w;
        view.height = h;
        // Make asks for scale 80 in each case. Only 240x400 keeps it; the others come out at 64,
        // four fifths of it.
        auto b = Make(2);
        EXPECT_EQ(b->GetScale(), scale);
        EXPECT_EQ(b->Visible(), visible);
        // Integer division drops the fraction: 80 gives 57 and 64 gives 46.
        EXPECT_EQ(b->GetHeight(true), scale * 72 / 100);
        // On a hidden banner the key must start nothing, so the state is compared with visibility.
        Step(*b, NewsBanner::KeyConfig::Default.ScrollNext.KeyCode());
        EXPECT_EQ(b->GetState() == NewsBanner::ScrollingInBanner, visible);
    }
}

TEST_F(NewsBannerTest, HiddenWithAdsOffOrEmptyItDoesNothing) {
    tovel::common::cfg::Config::ADMOB_ENABLE = false;
    auto hidden = Make(2, 80, NewsBanner::HideIfAdOff);
    EXPECT_FALSE(hidden->Visible());
    // At 20 fps a running banner leaves the first state after 91 steps and shows its intro from
    // step 111 to 201, so 200 steps would expose one that still ran.
    for (int i = 0; i < 200; ++i)
        Step(*hidden);
    EXPECT_EQ(hidden->GetState(), NewsBanner::ShowingBanner);
    EXPECT_TRUE(
        Areas(*hidden, 120, 400, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM).empty());
    // The frame alone, or no news at all: no banner.
    for (int banners : {0, -1}) {
        auto empty = Make(banners);
        // The frame is not counted: one entry in the snapshot still gives 0 banners.
        EXPECT_EQ(empty->Count(), 0);
        // Ads are still off here, but without HideIfAdOff that does not hide the banner; it is
        // visible with nothing to show.
        EXPECT_TRUE(empty->Visible());
        for (int i = 0; i < 200; ++i)
            Step(*empty);
        EXPECT_EQ(empty->GetState(), NewsBanner::ShowingBanner);
        EXPECT_TRUE(
            Areas(*empty, 120, 400, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM).empty());
    }
}

TEST_F(NewsBannerTest, TouchAreasOfBothHostsAndNoneDuringASlide) {
    const int32_t top = TouchOption::FLAG_TOP_PRIORITY, min = TouchOption::FLAG_MIN_PRIORITY,
                  max = TouchOption::FLAG_MAX_PRIORITY;
    // Builds the three expected strings in the order the banner registers them: the whole panel,
    // then the two arrows. The panel and the arrows take separate priority flags.
    const auto areas = [](int32_t left, int32_t t, int32_t click, int32_t arrow) {
        const std::string k = std::to_string(GameView::ID_KEYCLICK) + " 30 ",
                          p = std::to_string(GameView::ID_KEYPRESS) + " ";
        const auto at = [](int32_t x, int32_t y, int32_t w, int32_t h) {
            return " " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) +
                   "," + std::to_string(h);
        };
        // The 30 by 30 arrows sit inside the 218 by 70 panel, centred in height (20 above and 20
        // below) and flush with its sides, since 188 + 30 = 218.
        return std::vector<std::string>{
            k + std::to_string(click) + at(left, t, 218, 70),
            p + "29 " + std::to_string(arrow) + at(left, t + 20, 30, 30),
            p + "28 " + std::to_string(arrow) + at(left + 188, t + 20, 30, 30)};
    };
    // The system window: scale 80, centred on the bottom edge (y 400).
    auto window = Make(2);
    // Areas are in the banner's own units, the screen position divided by the scale: 120 / 0.8 =
    // 150 and 400 / 0.8 = 500. Half the width, 109, comes off the first and the height, 70, off
    // the second.
    EXPECT_EQ(Areas(*window, 120, 400, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM),
              areas(150 - 109, 2 + 500 - 70, min, max));
    // The making screen: scale 50 with top priority, centred on the top edge.
    auto making = Make(2, 50, NewsBanner::TouchTopPriority);
    // At scale 50 the centre 120 becomes 240. The option raises the panel and the arrows alike to
    // top priority.
    EXPECT_EQ(Areas(*making, 120, 0, Graphics::ANCHOR_CENTER), areas(240 - 109, 4, top, top));
    // While a slide runs nothing is registered; the intro panel has them again.
    Step(*window, NewsBanner::KeyConfig::Default.ScrollNext.KeyCode());
    EXPECT_TRUE(
        Areas(*window, 120, 400, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM).empty());
}

}  // namespace
}  // namespace sweetshop::test
