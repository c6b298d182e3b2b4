// The window class's own kinds drawn on the headless host: dialog buttons,
// the save window, speakers and their names, the settings' highlight, the
// event window's uncovering text and hopping figures, the offer-wall dots
// and the share window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/JThread.h"
#include "game/data/Character.h"
#include "tests/game/promotion/OfferWallDouble.h"
#include "tests/game/windows/DrawRig.h"

namespace sweetshop::test {
namespace {

using Area = KeepingView::Area;

class DrawKindsTest : public DrawRig {
  protected:
    DrawKindsTest() { Screen(AppData::FORMID_TITLE); }
    // Dark ink (texts) in a box.
    int Ink(int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const uint32_t c = Rgb(i, j);
                n += (c >> 16 & 0xFF) < 100 && (c >> 8 & 0xFF) < 100 && (c & 0xFF) < 120;
            }
        return n;
    }
    // The middle of the ink's columns in a box, -1 without ink.
    int InkCentre(int x, int y, int w, int h) {
        int lo = 999, hi = -1;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const uint32_t c = Rgb(i, j);
                if ((c >> 16 & 0xFF) < 100 && (c >> 8 & 0xFF) < 100 && (c & 0xFF) < 120)
                    lo = std::min(lo, i), hi = std::max(hi, i);
            }
        return hi < 0 ? -1 : (lo + hi) / 2;
    }
    // A button's centre from its fill rectangle (c - (t + 2) / 2, width t + 12).
    static int32_t Centre(const Area& a) { return a[1] + (a[3] - 10) / 2; }
};

TEST_F(DrawKindsTest, DialogButtonsAndTheirSpacing) {
    const struct {
        const char16_t* buttons;
        std::vector<int32_t> centres;
    } rows[] = {
        {u"はい\tいいえ", {83, 148}},
        {u"一つ目\t二つ目\t三つ目", {35, 115, 195}},
        {u"いいえ\tはい", {75, 155}},  // not the yes/no pair: spacing 80
    };
    for (const auto& r : rows) {
        Screen(AppData::FORMID_TITLE);
        Open(SubForm::MakeDialog(core::String(u"質問"),
                                 core::String(std::u16string_view(r.buttons))));
        const auto areas = keeping.Of(GameView::ID_DLGCMD);
        ASSERT_EQ(areas.size(), r.centres.size());
        for (size_t j = 0; j < areas.size(); ++j) {
            EXPECT_EQ(Centre(areas[j]), r.centres[j]) << j;
            EXPECT_EQ(areas[j][5], SubForm::VALUE_SELECT + int32_t(j));
        }
    }
    // The yes/no labels sit 5 right of their centres, at 88 and 153.
    Screen(AppData::FORMID_TITLE);
    SubForm* w = Open(SubForm::MakeDialog(core::String(u"質問"), core::String(u"はい\tいいえ")));
    w->select_ = -1;
    Run(1);
    SavePng("dialog_yes_no.png");
    EXPECT_NEAR(InkCentre(60, 18 + 155, 55, 13), 88, 1);
    EXPECT_NEAR(InkCentre(122, 18 + 155, 60, 13), 153, 1);
}

TEST_F(DrawKindsTest, OneButtonIsTheWholeScreenAndTheSaveWindowWaitsForItsStep) {
    SubForm* w = Open(SubForm::MakeDialog(core::String(u"了解だけ")));
    w->select_ = 3;
    Run(1);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD),
              (std::vector<Area>{{GameView::ID_DLGCMD, 0, 0, 240, 300, 0}}));

    Screen(AppData::FORMID_TITLE);
    // The update held still, so each frame draws the step the case set.
    KindRegistry::Get().Update(1, HeldStill, {SubForm::TYPE_SAVE});
    SubForm* save = Open(SubForm::TYPE_SAVE);
    for (int32_t step : {0, 1}) {
        save->saveState_ = step;
        Run(1);
        EXPECT_TRUE(keeping.Of(GameView::ID_DLGCMD).empty()) << step;
    }
    save->saveState_ = 2;
    Run(1);
    EXPECT_EQ(keeping.Of(GameView::ID_DLGCMD).size(), 1u);
}

TEST_F(DrawKindsTest, SpeakersAndTheirNames) {
    auto& pool = game::data::CharacterPool::Get().charas_;
    pool.clear();
    game::data::Character::InitCharacter();
    const core::String name80 = pool[80].name_.IsNull() ? core::String(u"") : pool[80].name_;

    SubForm* w = Open(SubForm::MakeTalkForm(80, core::String(u"こんにちは")));
    EXPECT_EQ(w->drawTitle_.ToUtf8(), name80.ToUtf8() + "さん");
    Screen(AppData::FORMID_TITLE);
    w = Open(SubForm::MakeTalkForm(80, core::String(u"こんにちは"), core::String(),
                                   core::String(u"代わりの名")));
    EXPECT_EQ(w->drawTitle_.ToUtf8(), "代わりの名");
    Screen(AppData::FORMID_TITLE);
    w = Open(SubForm::MakeTalkForm(12, core::String(u"こんにちは")));
    EXPECT_EQ(w->drawTitle_.ToUtf8(), pool[12].name_.ToUtf8()) << "no suffix outside friends";

    // Persons 19 and 20 marked as clerks are the hired clerks, not the rivals:
    // with none hired, no rival sprite stands in.
    auto figure = [&](int32_t id, bool clerk) {
        Screen(AppData::FORMID_TITLE);
        Open(SubForm::MakeTalkForm(id, clerk, core::String(u"店員です")));
        return Region(170, 140, 50, 45);
    };
    for (int32_t id : {19, 20}) {
        SCOPED_TRACE(id);
        const std::string rival = figure(id, false);
        EXPECT_NE(figure(id, true), rival);
        EXPECT_EQ(figure(id, true), figure(125 + 200, false)) << "nobody drawn";
    }
    Screen(AppData::FORMID_TITLE);
    Open(SubForm::MakeTalkForm(19, false, core::String(u"元ライバル")));
    SavePng("talk_former_rival.png");
    pool.clear();
}

TEST_F(DrawKindsTest, SettingsHighlightOnlyTheirThreeRows) {
    SubForm* w = Open(SubForm::TYPE_CONFIG);
    auto look = [&](int32_t select) {
        w->select_ = select;
        w->loopCounter_ = 0;  // the arrows' step
        Run(1);
        return Region(0, 30 + 40, 240, 200);
    };
    const std::string none = look(-1);
    const std::string three = look(3);
    EXPECT_TRUE(three == none) << "no row and no explanation";
    EXPECT_FALSE(look(0) == none);
    EXPECT_FALSE(look(2) == none);
    SavePng("settings.png");
    // The volume rows' minus, plus and track bar, the quality row's cells.
    EXPECT_EQ(keeping.Of(GameView::ID_MINUS).size(), 2u);
    EXPECT_EQ(keeping.Of(GameView::ID_PLUS).size(), 2u);
    EXPECT_EQ(keeping.Of(GameView::ID_TRACKBAR).size(), 2u);
    EXPECT_EQ(keeping.Of(GameView::ID_KEYDOWN).size(), 3u + 2u);
}

TEST_F(DrawKindsTest, EventTextIsUncoveredDownward) {
    SubForm* w = Open(SubForm::MakeEventForm(core::String(u"イベントの本文です<br>二行目です")));
    const struct {
        int32_t frame;
        bool belowShown;
    } rows[] = {{0, false}, {20, true}, {40, true}};
    for (const auto& r : rows) {
        w->frame_ = r.frame;
        Run(1);
        // Window rows 152 to 189 (origin y 18): below the clip at frame 0.
        EXPECT_EQ(Ink(28, 18 + 152, 182, 38) > 0, r.belowShown) << r.frame;
    }
    EXPECT_GT(Ink(28, 18 + 105, 182, 85), Ink(28, 18 + 105, 182, 20));
    SavePng("event.png");
}

TEST_F(DrawKindsTest, HappyEventSideFiguresRestWhileTheMiddleOneRises) {
    SubForm* w = Open(SubForm::MakeEventForm(core::String(u"よいこと")));
    w->frame2_ = 1;
    for (int32_t i = 0; i < 4; ++i)
        w->eventAnim_[i] = 0;
    // The first row of each figure down its middle column, per draw.
    auto top = [&](int x) {
        const uint32_t back = Rgb(x, 18 + 80);
        for (int y = 18 + 80; y < 18 + 140; ++y)
            if (Rgb(x, y) != back)
                return y;
        return -1;
    };
    std::vector<int> side, middle;
    for (int32_t step = 0; step < 8; ++step) {
        Run(1);
        side.push_back(top(47 + 20));
        middle.push_back(top(97 + 20));
    }
    for (int32_t step = 1; step < 6; ++step)
        EXPECT_EQ(side[size_t(step)], side[0]) << step;
    EXPECT_EQ(side[6], side[0] - 1);
    EXPECT_EQ(middle[0], side[0] - 1);
    EXPECT_EQ(middle[2], side[0] - 2);
}

TEST_F(DrawKindsTest, OfferWallDotsStepEveryFourFrames) {
    // The wall stays on screen while its client has not answered; its
    // update counts one frame before each draw.
    OfferWallOnDouble wall;
    wall.Connected();
    SubForm* w = Open(SubForm::TYPE_TAP_JOY);
    auto dots = [&](int32_t frame) {
        w->frame_ = frame - 1;
        Run(1);
        return Ink(130, 18 + 118, 40, 20);
    };
    const int none = dots(0);
    EXPECT_EQ(dots(3), none);
    const int one = dots(4), two = dots(8), three = dots(12);
    EXPECT_GT(one, none);
    EXPECT_GT(two, one);
    EXPECT_GT(three, two);
    EXPECT_EQ(dots(16), none);
}

// The share's entry is withdrawn and never reads its text (the friend id and
// the link go nowhere): what shows of it is its notice in the host's log and
// its worker's wait of two seconds, taken on the host's virtual clock. In
// lockstep the worker runs at the frames' turns, so it ends within the case.
TEST_F(DrawKindsTest, ShareWindowAsksTheShareOnceAndPopsItself) {
    tovel::common::cfg::Config::PRINT = true;
    struct Lockstep {
        Lockstep() { java::lang::JThread::SetLockstep(true); }
        ~Lockstep() { java::lang::JThread::SetLockstep(false); }
    } lockstep;
    const auto notices = [&] {
        int n = 0;
        for (const std::string& line : rig.host->Phone().DebugLines())
            n += line.find("この機能は廃止中") != std::string::npos;
        return n;
    };
    const int32_t before = manager->GetFormsNum();
    host::Clock& clock = rig.host->GetClock();
    const int64_t start = clock.NowMillis();
    Open(SubForm::TYPE_SCREEN_SHOT_BONUS_GET);
    Run(8);
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(manager->GetFormsNum(), before);
    // One wait, and the frames' own fraction of a second.
    EXPECT_GE(clock.NowMillis() - start, 2000);
    EXPECT_LT(clock.NowMillis() - start, 3000);
}

}  // namespace
}  // namespace sweetshop::test
