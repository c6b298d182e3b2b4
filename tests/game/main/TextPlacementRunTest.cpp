// Text placed by its anchor in the running game: the real start-up on the
// headless host, whose own engine measures and draws the text. A form over
// the title draws the status bar's money, a caption at each anchor and a
// talk laid out in its box; the drawn pixels are checked against the anchor
// points and the talk's first characters against the glyphs themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/render/Graphics.h"
#include "framework/text/TextLayout.h"
#include "game/boot/MyFormBase.h"
#include "tests/game/main/GameRun.h"

namespace sweetshop::test {
namespace {

using core::String;
using tovel::vanta::ui::Graphics;
using G = Graphics;

constexpr int32_t kProbeForm = 90;
constexpr int32_t kWhite = int32_t(0xFFFFFFFFu);
constexpr int32_t kInk = int32_t(0xFF000000u);

// The talk as the shop's first customer says it, one line longer than its
// box so that it wraps.
constexpr char16_t kTalk[] = u"いらっしゃいませ!!<br>ご注文は何ですか？ご注文は何ですか？";
constexpr int kTalkX = 36, kTalkY = 190, kTalkW = 146, kTalkH = 60;

struct Caption {
    const char* name;
    int32_t anchor;
    int x, y;  // the anchor point, 25 pixels from the next caption's
};
const std::vector<Caption> kCaptions = {
    {"left top", G::ANCHOR_LEFT | G::ANCHOR_TOP, 20, 30},
    {"centre top", G::ANCHOR_CENTER | G::ANCHOR_TOP, 120, 55},
    {"right top", G::ANCHOR_RIGHT | G::ANCHOR_TOP, 220, 80},
    {"centre middle", G::ANCHOR_CENTER | G::ANCHOR_MIDDLE, 120, 112},
    {"right bottom", G::ANCHOR_RIGHT | G::ANCHOR_BOTTOM, 200, 145},
    {"left bottom", G::ANCHOR_LEFT | G::ANCHOR_BOTTOM, 30, 170},
};
constexpr char16_t kCaption[] = u"ゲームスタート";
// A line of mark-up in two colours, at the top left.
constexpr char16_t kColoured[] = u"あいう<co=cc0000>えお</co>かき";
constexpr int kColouredX = 4, kColouredY = 4;

class TextProbe final : public game::boot::MyFormBase {
  public:
    TextProbe() : MyFormBase(kProbeForm) {
        talk_.SetSize(kTalkW, kTalkH);
        talk_.SetLineSpace(6);
        talk_.SetColor(kInk);
        talk_.SetText(String(kTalk));
        talk_.Flush();
        coloured_.SetSize(150, 20);
        coloured_.SetColor(kInk);
        coloured_.SetText(String(kColoured));
        coloured_.Flush();
    }
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->SetOrigin(0, 0);
        g->FillRect(0, 0, 240, 300, kWhite);
        AppData::GetInstance()->DrawMoney(g);
        for (const Caption& c : kCaptions)
            g->DrawString(String(kCaption), float(c.x), float(c.y), c.anchor, kInk);
        talk_.Draw(*g, kTalkX, kTalkY);
        coloured_.Draw(*g, kColouredX, kColouredY);
    }

  private:
    tovel::vanta::ui::TextLayout talk_, coloured_;
};

// The drawn screen as ink (dark pixels), y downward.
class Ink {
  public:
    enum class Kind { Dark, Red, Black };
    // Dark pixels; the red ones; the dark ones that are not red.
    explicit Ink(const host::soft::Surface& s, Kind kind = Kind::Dark) : w_(s.width), h_(s.height) {
        ink_.resize(size_t(w_) * size_t(h_));
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const uint32_t p = s.pixels[size_t(h_ - 1 - y) * size_t(w_) + size_t(x)];
                const int r = int(p & 0xFF), g = int(p >> 8 & 0xFF), b = int(p >> 16 & 0xFF);
                const bool red = r > 140 && g < 110 && b < 110 && r - g > 60;
                const bool dark = (r + g + b) / 3 < 140;
                ink_[size_t(y) * size_t(w_) + size_t(x)] = kind == Kind::Red ? red
                                                           : kind == Kind::Black
                                                               ? dark && r - g < 40
                                                               : dark;
            }
    }
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_ && ink_[size_t(y) * size_t(w_) + size_t(x)];
    }
    struct Box {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // inclusive
        bool Empty() const { return x1 < 0; }
    };
    Box Extent(int x, int y, int w, int h) const {
        Box b;
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (At(xx, yy)) {
                    b.x0 = std::min(b.x0, xx);
                    b.y0 = std::min(b.y0, yy);
                    b.x1 = std::max(b.x1, xx);
                    b.y1 = std::max(b.y1, yy);
                }
        return b;
    }
    // Rows of ink in the box, as runs [first, last].
    std::vector<std::pair<int, int>> Lines(int x, int y, int w, int h) const {
        std::vector<std::pair<int, int>> lines;
        bool in = false;
        for (int yy = y; yy < y + h; ++yy) {
            const bool row = !Extent(x, yy, w, 1).Empty();
            if (row && !in)
                lines.push_back({yy, yy});
            if (row)
                lines.back().second = yy;
            in = row;
        }
        return lines;
    }

  private:
    int w_, h_;
    std::vector<bool> ink_;
};

// How well one glyph, as the engine draws it alone, covers the ink whose
// top-left is near (x, y): the best overlap over small shifts, 0 to 1.
double GlyphMatch(host::soft::FreeTypeText& engine, const Ink& ink, const char* utf8, int x,
                  int y) {
    const host::Image glyph =
        engine.RenderText(nullptr, 12, host::FontStyle::Normal, utf8, 0xFF000000u);
    std::vector<std::pair<int, int>> on;
    int gx0 = glyph.width, gy0 = glyph.height;
    for (int r = 0; r < glyph.height; ++r)
        for (int c = 0; c < glyph.width; ++c)
            if ((glyph.at(c, glyph.height - 1 - r) >> 24) > 115) {
                on.push_back({c, r});
                gx0 = std::min(gx0, c);
                gy0 = std::min(gy0, r);
            }
    if (on.empty())
        return 0;
    double best = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            int both = 0;
            for (const auto& [c, r] : on)
                both += ink.At(x + dx + c - gx0, y + dy + r - gy0);
            // Ink in the glyph's cell that the glyph does not have counts against it.
            int cell = 0;
            for (int r = 0; r < 12; ++r)
                for (int c = 0; c < 12; ++c)
                    cell += ink.At(x + dx + c, y + dy + r);
            best = std::max(best, double(both) / double(on.size() + cell - both));
        }
    return best;
}

class TextPlacementRun : public ::testing::Test {
  protected:
    void SetUp() override {
        run_ = std::make_unique<GameRun>(assets_);
        ASSERT_TRUE(run_->RunUntil([&] { return run_->TopId() == AppData::FORMID_TITLE; }));
        game::boot::FormManager::GetInstance()->Push(core::New<TextProbe>());
        ASSERT_TRUE(run_->RunUntil([&] { return run_->TopId() == kProbeForm; }));
        run_->host->Run(3);
        run_->SavePng("text_placement.png");
        ink_ = std::make_unique<Ink>(run_->host->Renderer().Screen().surface());
        red_ = std::make_unique<Ink>(run_->host->Renderer().Screen().surface(), Ink::Kind::Red);
        black_ = std::make_unique<Ink>(run_->host->Renderer().Screen().surface(), Ink::Kind::Black);
    }
    void TearDown() override {
        ink_.reset();
        red_.reset();
        black_.reset();
        run_.reset();
    }

    Assets assets_;
    std::unique_ptr<GameRun> run_;
    std::unique_ptr<Ink> ink_, red_, black_;
};

TEST_F(TextPlacementRun, TheMoneyEndsAtItsRightAnchor) {
    const Ink::Box money = ink_->Extent(120, 0, 120, 24);
    ASSERT_FALSE(money.Empty());
    EXPECT_LE(money.x1, 234);
    EXPECT_GE(money.x1, 231);
    // "50,000Ｇ", all of it on the screen: several glyphs wide.
    EXPECT_LT(money.x0, 234 - 40);
}

// Each coloured part of a line starts where the part before it ends.
TEST_F(TextPlacementRun, ColouredPartsFollowEachOther) {
    const Ink::Box red = red_->Extent(0, 0, 120, 24);
    ASSERT_FALSE(red.Empty());
    const int middle = (red.x0 + red.x1) / 2;
    const Ink::Box before = black_->Extent(0, 0, middle, 24);
    const Ink::Box after = black_->Extent(middle, 0, 120 - middle, 24);
    ASSERT_FALSE(before.Empty());
    ASSERT_FALSE(after.Empty());
    EXPECT_NEAR(before.x0, kColouredX, 2);
    // Three glyphs, two red ones, two more (about 11 pixels each), none
    // drawn over another.
    EXPECT_GT(before.x1 - before.x0, 24);
    EXPECT_GT(red.x1 - red.x0, 15);
    EXPECT_GT(after.x1 - after.x0, 15);
    EXPECT_LT(before.x1, red.x0);
    EXPECT_LT(red.x1, after.x0);
}

TEST_F(TextPlacementRun, CaptionsSitOnTheirAnchors) {
    for (const Caption& c : kCaptions) {
        SCOPED_TRACE(c.name);
        // The rows the caption may take, whichever way it is placed.
        const int top = c.anchor & G::ANCHOR_TOP      ? c.y - 3
                        : c.anchor & G::ANCHOR_MIDDLE ? c.y - 10
                                                      : c.y - 17;
        const Ink::Box b = ink_->Extent(0, top, 240, 20);
        ASSERT_FALSE(b.Empty());
        // Seven glyphs of 12 pixels, less their side bearings.
        EXPECT_GT(b.x1 - b.x0, 60);
        if (c.anchor & G::ANCHOR_CENTER)
            EXPECT_NEAR((b.x0 + b.x1 + 1) / 2.0, c.x, 1.0);
        else if (c.anchor & G::ANCHOR_RIGHT)
            EXPECT_TRUE(b.x1 < c.x && b.x1 >= c.x - 3) << b.x1;
        else
            EXPECT_TRUE(b.x0 >= c.x && b.x0 <= c.x + 3) << b.x0;
        if (c.anchor & G::ANCHOR_MIDDLE)
            EXPECT_NEAR((b.y0 + b.y1 + 1) / 2.0, c.y, 2.0);
        else if (c.anchor & G::ANCHOR_BOTTOM)
            EXPECT_TRUE(b.y1 < c.y && b.y1 >= c.y - 5) << b.y1;
        else
            EXPECT_TRUE(b.y0 >= c.y && b.y0 <= c.y + 4) << b.y0;
    }
}

TEST_F(TextPlacementRun, ATalkKeepsEachLinesFirstCharacterAndWrapsInItsBox) {
    const auto lines = ink_->Lines(0, kTalkY - 4, 240, kTalkH);
    // The line break, then the second line wrapped once.
    ASSERT_EQ(lines.size(), 3u);
    const Ink::Box all = ink_->Extent(0, kTalkY - 4, 240, kTalkH);
    EXPECT_GE(all.x0, kTalkX);
    EXPECT_LT(all.x1, kTalkX + kTalkW);
    auto& engine = run_->host->Fonts();
    struct First {
        size_t line;
        const char* drawn;
        const char* next;  // the one a lost first character leaves in its place
    };
    for (const First& f : {First{0, "い", "ら"}, First{1, "ご", "注"}}) {
        SCOPED_TRACE(f.drawn);
        const Ink::Box b = ink_->Extent(0, lines[f.line].first, 240,
                                        lines[f.line].second - lines[f.line].first + 1);
        const double drawn = GlyphMatch(engine, *ink_, f.drawn, b.x0, b.y0);
        const double next = GlyphMatch(engine, *ink_, f.next, b.x0, b.y0);
        EXPECT_GT(drawn, 0.6);
        EXPECT_GT(drawn, next + 0.2);
        EXPECT_LE(b.x0, kTalkX + 2);
    }
}

}  // namespace
}  // namespace sweetshop::test
