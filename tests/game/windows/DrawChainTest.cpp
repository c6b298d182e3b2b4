// The draw chain on the headless host: where windows are placed, which
// windows behind the top one are drawn, the touch block after a talk comes
// up, the busy overlay, the guard around a case that throws, the frames,
// and the primitives as pixels.

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "game/boot/FormManager.h"
#include "game/boot/HttpForm.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using game::state::Paint;

// What the probe cases saw: kind, origin x, origin y.
std::vector<std::array<int32_t, 3>> seen;
void Probe(SubForm& w, Graphics* g) {
    seen.push_back({w.type_, g->GetOriginX(), g->GetOriginY()});
}
void Throwing(SubForm& w, Graphics* g) {
    Probe(w, g);
    throw core::InvalidOperationException(core::String(u"case failed"));
}

class DrawChainTest : public DrawRig {
  protected:
    DrawChainTest() {
        seen.clear();
        game::boot::ConnectForm::ForgetProcess();
    }
    ~DrawChainTest() override { game::boot::ConnectForm::ForgetProcess(); }
    // The busy overlay is made the first time it is drawn.
    static bool OverlayShown() {
        return game::boot::ConnectForm::MadeCount() > 0 && game::boot::ConnectForm::Shared();
    }
    // The kind's case replaced by the probe, at its link.
    static void ProbeKind(int32_t kind, void (*probe)(SubForm&, Graphics*) = Probe) {
        KindRegistry& r = KindRegistry::Get();
        r.Draw(r.Of(kind).drawLink, probe, {kind});
    }
    int32_t Seen(int32_t kind) const {
        int32_t n = 0;
        for (const auto& s : seen)
            n += s[0] == kind;
        return n;
    }
    int32_t DialogAreas() {
        int32_t n = 0;
        for (int32_t i = 0; i < keeping.GetComponentLength(); ++i)
            n += keeping.GetComponent(i)->id == GameView::ID_DLGCMD;
        return n;
    }
    // The medal counters ask the gauge to show for a frame.
    static bool CountersShown() { return game::state::WorldState::Get().showMakePoint_ > 0; }
    static void HideCounters() { game::state::WorldState::Get().showMakePoint_ = 0; }
};

TEST_F(DrawChainTest, PlacementOnA240By300View) {
    const struct {
        const char* name;
        int32_t screen, kind, y, ox, oy;
    } cases[] = {
        {"dialog over the title", AppData::FORMID_TITLE, 1, 0, 0, 18},
        {"settings at 0", AppData::FORMID_TITLE, 5, 0, 0, 30},
        {"settings at 40, kept on the screen", AppData::FORMID_TITLE, 5, 40, 0, 30},
        {"dialog over the shop, 13 lower", AppData::FORMID_GAME, 1, 0, 0, 13 + 18},
        {"main menu over the shop, pulled up", AppData::FORMID_GAME, 3, 20, 0, 20 + 13 - 9},
    };
    for (const auto& c : cases) {
        ViewForm* screen = Screen(c.screen);
        app->frmGame_ = c.screen == AppData::FORMID_GAME
                            ? core::Ref<tovel::vanta::form::FormBase>(screen)
                            : nullptr;
        seen.clear();
        ProbeKind(c.kind);
        Open(c.kind, 0, c.y);
        ASSERT_FALSE(seen.empty()) << c.name;
        EXPECT_EQ(seen.back()[1], c.ox) << c.name;
        EXPECT_EQ(seen.back()[2], c.oy) << c.name;
    }
    app->frmGame_ = nullptr;
}

TEST_F(DrawChainTest, WindowsBehindTheTopOneAndHiddenOnes) {
    Screen(AppData::FORMID_TITLE);
    ProbeKind(SubForm::TYPE_DIALOG);
    Open(SubForm::MakeDialog(core::String(u"下")));
    Open(SubForm::MakeDialog(core::String(u"上")));
    seen.clear();
    Run(1);
    EXPECT_EQ(Seen(SubForm::TYPE_DIALOG), 2) << "a dialog under a dialog stays visible";

    Open(SubForm::MakeTalkForm(core::String(u"話")));
    seen.clear();
    Run(1);
    EXPECT_EQ(Seen(SubForm::TYPE_DIALOG), 0) << "nothing under a talk";

    Screen(AppData::FORMID_TITLE);
    SubForm* w = Open(SubForm::MakeDialog(core::String(u"待つ")));
    w->wait_ = 3;
    seen.clear();
    HideCounters();
    Run(1);
    EXPECT_EQ(Seen(SubForm::TYPE_DIALOG), 0);
    EXPECT_FALSE(CountersShown()) << "no medal counters either";
    w->wait_ = 0;
    Run(1);
    EXPECT_EQ(Seen(SubForm::TYPE_DIALOG), 1);
    EXPECT_TRUE(CountersShown());
}

std::atomic<int64_t> fakeNow{0};

TEST_F(DrawChainTest, TapsWithin499MsOfTheStampAreNotReceived) {
    Screen(AppData::FORMID_TITLE);
    SubForm* talk = Open(SubForm::MakeTalkForm(core::String(u"一\t二")));
    talk->touchInvalidTime_ = 100000;
    // The block reads the framework's clock, as the form manager's stamp does
    // (set past the application's start, which points it at the host's).
    java::lang::JSystem::SetClockSource([] { return fakeNow.load() * 1000000; });
    struct DeviceClockAfter {
        ~DeviceClockAfter() { java::lang::JSystem::SetClockSource(nullptr); }
    } deviceClockAfter;
    for (const auto& [now, received] : {std::pair{100000, false}, std::pair{100499, false},
                                        std::pair{100500, true}, std::pair{101000, true}}) {
        fakeNow = now;
        Run(1);
        EXPECT_EQ(DialogAreas() > 0, received) << now;
        Keys();
        Tap(120, 150);
        EXPECT_EQ(!Keys().empty(), received) << now;
    }
}

TEST_F(DrawChainTest, ServerTimeShowsTheCommonPartAndTheOverlayWhileItsThreadRuns) {
    // No worker started and the update held still: the case writes the
    // thread state.
    KindRegistry& r = KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_CORE, HeldStill, {SubForm::TYPE_GET_SERVER_TIME});
    r.Update(7, HeldStill, {SubForm::TYPE_GET_SERVER_TIME});
    Screen(AppData::FORMID_TITLE);
    SubForm* w = Open(SubForm::TYPE_GET_SERVER_TIME);
    HideCounters();
    Run(1);
    EXPECT_TRUE(CountersShown());
    EXPECT_FALSE(OverlayShown());
    w->threadState_ = SubForm::THSTATE_RUN;
    Run(1);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(DrawChainTest, ACaseThatThrowsLeavesTheOriginAtZeroAndPassesItOn) {
    ProbeKind(SubForm::TYPE_SUCRET_MENU, Throwing);
    auto w = core::New<SubForm>(SubForm::TYPE_SUCRET_MENU, 50, 60);
    w->untilActiveHide_ = false;
    std::array<int32_t, 2> after{-1, -1};
    bool threw = false;
    auto form = core::New<ViewForm>(AppData::FORMID_TITLE);
    form->draw = [&](Graphics* g) {
        g->SetOrigin(7, 9);
        try {
            w->Draw(g);
        } catch (const core::Exception&) {
            threw = true;
        }
        after = {g->GetOriginX(), g->GetOriginY()};
    };
    Start(form);
    EXPECT_TRUE(threw);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back()[1], 50);
    EXPECT_EQ(after, (std::array<int32_t, 2>{0, 0}));

    // On the stack the form manager takes it, and the frames go on.
    seen.clear();
    Open(w);
    Run(2);
    EXPECT_GT(Seen(SubForm::TYPE_SUCRET_MENU), 0);
}

// ---- frames

TEST_F(DrawChainTest, TitledFrameLayoutAndFooter) {
    auto w = core::New<SubForm>(SubForm::TYPE_CONFIG);
    SubForm::WindowRect r{}, paged{};
    auto form = core::New<ViewForm>(AppData::FORMID_TITLE);
    form->draw = [&](Graphics* g) {
        r = w->DrawWindow(g, 210, 180, core::String(u"設定"), 4, 4, 39, 80, SubForm::WNDFLAG_BOX);
        paged = w->DrawWindow(g, 100, 100, core::String(u"x"), 1, 1, 1, 0, 0, 3);
    };
    Start(form);
    const std::array<int32_t, 8> expect = {46, 225, 210, 15, 50, 221, 171, 19};
    for (int32_t i = 0; i < SubForm::WNDRET_BOX_END; ++i) {
        EXPECT_EQ(r[size_t(i)], expect[size_t(i)]) << i;
        EXPECT_EQ(w->drawWindow_tmp[i], expect[size_t(i)]) << i;
        EXPECT_EQ(paged[size_t(i)], expect[size_t(i)]) << "the paged form hands back the same";
    }
    EXPECT_EQ(SubForm::GetBoxFooterY(r[SubForm::WNDRET_BOX_BOTTOM]), 175);
}

void ArrowFrame(SubForm& w, Graphics* g) {
    w.DrawWindow(g, 210, 180, core::String(u"設定"), 4, 4, 39, 80,
                 SubForm::WNDFLAG_LEFT_ARW | SubForm::WNDFLAG_RIGHT_ARW);
}

TEST_F(DrawChainTest, ServerTimeNoticeInBlackWithAWhiteOutlineAtTheBottomRight) {
    KindRegistry& r = KindRegistry::Get();
    r.Setup(WindowKinds::OWNER_CORE, HeldStill, {SubForm::TYPE_GET_SERVER_TIME});
    r.Update(7, HeldStill, {SubForm::TYPE_GET_SERVER_TIME});
    r.Draw(1,
           [](SubForm& w, Graphics* g) {
               seen.push_back({w.type_, g->GetOriginX(), g->GetOriginY()});
               w.DrawGetServerTime(g);
           },
           {SubForm::TYPE_GET_SERVER_TIME});
    Screen(AppData::FORMID_TITLE);
    Open(SubForm::TYPE_GET_SERVER_TIME);
    Run(1);
    ASSERT_FALSE(seen.empty());
    const int ox = seen.back()[1], oy = seen.back()[2];
    // Anchored right and bottom at (232, 239 + (300 - 240) / 8), outlined
    // one pixel: no ink right of 233 or below 247.
    const int right = ox + 234, bottom = oy + 248;
    EXPECT_GT(Count(ox + 100, oy + 220, 134, 28, 0xFFFFFF), 0);
    EXPECT_EQ(Count(right, 0, 240 - right, 300, 0xFFFFFF), 0);
    EXPECT_EQ(Count(0, bottom, 240, 300 - bottom, 0xFFFFFF), 0);
}

TEST_F(DrawChainTest, PageArrowsOnlyOnTheTopForm) {
    Screen(AppData::FORMID_TITLE);
    ProbeKind(SubForm::TYPE_CONFIG, ArrowFrame);
    Open(SubForm::TYPE_CONFIG);
    // The left arrow (sprite 4, frame 3) left of the title, origin (0, 30).
    const int32_t y = 30 + (240 - 180) / 2 + 7;
    const int before = Count(25, y, 24, 14, 0xFF9800);
    EXPECT_GT(before, 0);
    Open(SubForm::TYPE_CONFIG, 100, 0);  // the same kind on top keeps it drawn
    EXPECT_EQ(Count(25, y, 24, 14, 0xFF9800), 0);
}

TEST_F(DrawChainTest, NoticeBandGrowsAndSettles) {
    // The update held still, so each frame draws the frame_ the case set.
    KindRegistry::Get().Update(3, HeldStill, {SubForm::TYPE_SPECIAL_MINI_MAKE_LIMIT_UP});
    Screen(AppData::FORMID_TITLE);
    SubForm* w = Open(
        SubForm::MakeSpecialMiniMakeLimitUpForm(core::String(u"見出し"), core::String(u"本文")));
    // The band's extent, below the medal counters, over the black screen.
    auto extent = [&] {
        int left = 999, right = -1, top = 999, bottom = -1;
        for (int y = 60; y < 300; ++y)
            for (int x = 0; x < 240; ++x)
                if (Rgb(x, y) != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        return right < 0 ? std::array<int, 2>{0, 0}
                         : std::array<int, 2>{right - left + 1, bottom - top + 1};
    };
    const struct {
        int32_t f, w, bandH;
    } rows[] = {{0, 0, 0}, {1, 45, 13}, {5, 225, 65}, {6, 240, 66}, {7, 240, 66}};
    for (const auto& r : rows) {
        w->frame_ = r.f;
        Run(1);
        const auto e = extent();
        EXPECT_EQ(e[0], r.w) << r.f;
        // The band with its edges: 14 pixels above and below it.
        EXPECT_EQ(e[1], r.w ? r.bandH + 28 : 0) << r.f;
    }
}

TEST_F(DrawChainTest, WeeklyBonusNoticeNeverShowsTheFigures) {
    Screen(AppData::FORMID_TITLE);
    // Body panel at x 18 once in; with origin y 18 and centre 111 the figures
    // stand from y 130 to the clip's end at 147, 7 to 25 pixels into it.
    const int top = 18 + 130, rows = 147 - 130;
    for (int32_t kind :
         {SubForm::TYPE_SPECIAL_MINI_MAKE_LIMIT_UP, SubForm::TYPE_SPECIAL_WEEKLY_BONUS}) {
        Screen(AppData::FORMID_TITLE);
        auto made = kind == SubForm::TYPE_SPECIAL_WEEKLY_BONUS
                        ? SubForm::MakeSpecialMiniWeeklyBonusForm(core::String(u"週"),
                                                                  core::String(u"本文"))
                        : SubForm::MakeSpecialMiniMakeLimitUpForm(core::String(u"上限"),
                                                                  core::String(u"本文"));
        SubForm* w = Open(made);
        w->frame_ = 30;
        Run(1);
        // The gradient is even along a row: where a figure stands it differs.
        const bool figure = Region(18 + 7, top, 18, rows) != Region(18 + 40, top, 18, rows);
        EXPECT_EQ(figure, kind != SubForm::TYPE_SPECIAL_WEEKLY_BONUS) << kind;
    }
}

TEST_F(DrawChainTest, SystemMenuWindowHighlightsOnlyItsButtons) {
    Screen(AppData::FORMID_TITLE);
    SubForm* w = Open(SubForm::MakeSystemMenuWindowForm());
    auto look = [&](int32_t select) {
        w->select_ = select;
        Run(1);
        return Region(0, 18 + 20, 240, 180);
    };
    const std::string none = look(-1);
    EXPECT_TRUE(look(4) == none) << "no fifth button in the left column";
    EXPECT_FALSE(look(0) == none);
    EXPECT_FALSE(look(9) == none);
    // Eight buttons, each an area with its value.
    const auto areas = keeping.Of(GameView::ID_DLGCMD);
    ASSERT_EQ(areas.size(), 8u);
    EXPECT_EQ(areas[4][1], 125);
    EXPECT_EQ(areas[4][5], SubForm::VALUE_SELECT + 5);
}

// ---- primitives

TEST_F(DrawChainTest, PrimitivesAsPixels) {
    const int32_t A = int32_t(0xFFFF0000u), B = int32_t(0xFF00FF00u), C = int32_t(0xFF0000FFu);
    auto form = core::New<ViewForm>(AppData::FORMID_TITLE);
    form->draw = [&](Graphics* g) {
        g->SetColor(0, 0, 0);
        g->FillRect(0, 0, 240, 300);
        SubForm::FillRect2(g, 10, 10, 1, 1, A, B);
        SubForm::DrawDotLine(g, 30, 10, 30, 10, A);
        SubForm::DrawDotLine(g, 40, 10, 20, 10, A);
        SubForm::DrawDotLine(g, 50, 10, 51, 10, A);
        const int32_t heights[] = {5, 6, 12, 13};
        for (int32_t i = 0; i < 4; ++i)
            SubForm::DrawBonusObi(g, 60 + 10 * i, 20, 5, heights[i], A, B, C);
        SubForm::DrawGradation(g, 120, 20, 0, 0, 10, 50, 26, 0, 0, 156, 0, 0);
        SubForm::DrawGradation(g, 140, 20, 0, 0, 10, 50, 200, 0, 0, 400, 0, 0);
    };
    Start(form);
    SavePng("primitives.png");
    // A 1 x 1 framed fill: the outline alone.
    EXPECT_EQ(Rgb(10, 10), 0xFF0000u);
    EXPECT_EQ(NotColour(8, 8, 5, 5, 0), 1);
    // Dotted lines: none at all for x2 <= x1, one two-pixel dash for x1 + 1.
    EXPECT_EQ(NotColour(18, 8, 26, 5, 0), 0);
    EXPECT_EQ(NotColour(48, 8, 6, 5, 0), 2);
    EXPECT_EQ(Rgb(50, 10), 0xFF0000u);
    EXPECT_EQ(Rgb(51, 10), 0xFF0000u);
    // Bands by height, down their middle column.
    auto column = [&](int x, int h) {
        std::string s;
        for (int y = 20; y < 20 + h + 1; ++y)
            s += Rgb(x, y) == 0xFF0000u   ? 'A'
                 : Rgb(x, y) == 0x00FF00u ? 'B'
                 : Rgb(x, y) == 0x0000FFu ? 'C'
                                          : '.';
        return s;
    };
    EXPECT_EQ(column(62, 5), "......");
    EXPECT_EQ(column(72, 6), "AAAAAA.");
    EXPECT_EQ(column(82, 12), "AAAAABBAAAAA.");
    EXPECT_EQ(column(92, 13), "AAAAABCBAAAAA.");
    // Gradation of 50 rows: 13 steps of 10, twelve bands of 4, one of 2.
    auto red = [&](int x, int y) { return int(Rgb(x, y) >> 16); };
    for (int band = 0; band < 12; ++band) {
        EXPECT_EQ(red(125, 20 + 4 * band), 26 + 10 * band) << band;
        EXPECT_EQ(red(125, 20 + 4 * band + 3), 26 + 10 * band) << band;
    }
    EXPECT_EQ(red(125, 20 + 48), 26 + 120);
    EXPECT_EQ(red(125, 20 + 49), 26 + 120);
    EXPECT_EQ(Rgb(125, 20 + 50), 0u);
    // Clamped: the steps continue from 255.
    EXPECT_EQ(red(145, 20), 200);
    EXPECT_EQ(red(145, 24), 215);
    EXPECT_EQ(red(145, 36), 255);
    EXPECT_EQ(red(145, 69), 255);
}

}  // namespace
}  // namespace sweetshop::test
