#pragma once
// The house-ad carousel of the shop's system window and the making screen:
// one news banner at a time in a 218 x 70 space of its own scale, an intro
// panel that slides in over it after a dwell, then the next banner. The
// entries are the news holder's snapshot when the carousel is made.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/text/TextLayout.h"

namespace tovel::vanta::ui {
class Canvas;
class Graphics;
class Image;
}  // namespace tovel::vanta::ui

namespace game::state {
class AppData;
}  // namespace game::state

namespace game::boot {
class GameView;
}  // namespace game::boot

namespace game::online {
struct NewsSnapshot;
}

namespace game::promotion {

class NewsBanner : public core::Object {
  public:
    using Graphics = tovel::vanta::ui::Graphics;

    struct Banner {
        core::Ref<tovel::vanta::ui::Image> Image;
        core::String BnrIntro, Intro, Url;
        static constexpr int32_t Width = 218, Height = 70;
    };

    struct KeyConfig {
        struct KeyId {
            int32_t Value = 0;
            int32_t KeyCode() const { return int32_t(1u << (uint32_t(Value) % 32u)); }
        };
        KeyId ScrollNext{28}, ScrollPrev{29}, OpenBrowser{30};
        static const KeyConfig Default;
    };

    enum OptionFlags : int32_t { None = 0, HideIfAdOff = 1, TouchTopPriority = 2 };
    enum State : int32_t {
        ShowingBanner = 0,
        ScrollingInIntro = 1,
        ShowingIntro = 2,
        ScrollingInBanner = 3
    };
    static constexpr int32_t RECOMMEND_TYPE_PREV = 1, RECOMMEND_TYPE_NEXT = 2;

    // Nothing calls these two; the making screen gives its keys and flags.
    NewsBanner();
    explicit NewsBanner(int32_t drawingScale);
    NewsBanner(KeyConfig keyConfig, int32_t drawingScale, OptionFlags flag);
    // The entries of a given snapshot (null: none), for the tests and the benchmark.
    NewsBanner(KeyConfig keyConfig, int32_t drawingScale, OptionFlags flag,
               const std::shared_ptr<const online::NewsSnapshot>& news);

    void Update();
    void Draw(Graphics* g, int32_t x, int32_t y, int32_t anchor, bool drawBg);
    int32_t GetHeight(bool containsBg) const;
    int32_t GetScale() const;
    bool Visible() const;
    bool HasFlag(OptionFlags flag) const { return (flag_ & flag) != 0; }

    // The frame rate the steps use instead of the form manager's (0: the
    // manager's again); for the tests and the benchmark.
    // Nothing calls it in the game.
    static void SetFpsForTest(int32_t fps);

    State GetState() const { return state_; }
    int32_t Current() const { return recommend_; }
    int32_t Count() const { return int32_t(recommendList_.size()); }
    const Banner& At(int32_t i) const { return recommendList_[size_t(i)]; }

  private:
    void Take(const std::shared_ptr<const online::NewsSnapshot>& news);
    void DrawBody(Graphics& g, int32_t x, int32_t y, int32_t anchor, bool drawBg);
    void DrawBanner(Graphics& g, const Banner& b, int32_t x, int32_t top, int32_t h, int32_t sw,
                    int32_t sh, bool caption);
    void StartSlide(int32_t type);
    int32_t Fps() const;

    state::AppData* apdat_ = nullptr;
    tovel::vanta::ui::Canvas* canvas_ = nullptr;
    boot::GameView* view_ = nullptr;
    KeyConfig keyConfig_;
    int32_t drawingScale_ = 80;
    OptionFlags flag_ = None;
    core::Ref<tovel::vanta::ui::Image> sozaiImg_;
    std::vector<Banner> recommendList_;
    State state_ = ShowingBanner;
    int32_t recommend_ = 0;
    int32_t recommendFrame_ = 0;
    int32_t recommendScrollX_ = 0;
    int32_t recommendScrollX2_ = 0;
    int32_t recommendType_ = RECOMMEND_TYPE_NEXT;
    int32_t introScrollX_ = 0;
    int32_t autoBannerScroll_ = 0;
    bool introScrolling_ = false;
    std::unique_ptr<tovel::vanta::ui::TextLayout> textlayout_;
};

}  // namespace game::promotion
