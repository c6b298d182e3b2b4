// Balloon geometry, fitting, masks and shadows, with a frame animation the
// test writes and a font whose widths the test sets per pixel size.

#include "framework/text/Balloon.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "framework/render/Image.h"
#include "tests/framework/text/SebFixture.h"
#include "tests/framework/text/TextFixture.h"

namespace texttest {
namespace {

using tovel::vanta::ui::Balloon;
using tovel::vanta::ui::Image;

// Every text measures the width set for its pixel size.
class TableEngine : public testing_text::FakeTextEngine {
  public:
    std::map<int, float> widthAt;
    float MeasureWidth(const host::Font* f, int px, host::FontStyle s,
                       std::string_view utf8) override {
        FakeTextEngine::MeasureWidth(f, px, s, utf8);
        auto it = widthAt.find(px);
        return it == widthAt.end() ? 0 : it->second;
    }
};

// Corners 8 wide and 6 high, edges 4, the tail 10 x 6.
constexpr const char* kFrame =
    "frames 10\nlayer\n"
    "key 0 tex=0 w=8 h=6\nkey 1 tex=0 w=4 h=6\nkey 2 tex=0 w=8 h=6\n"
    "key 3 tex=0 w=8 h=4\nkey 4 tex=0 w=4 h=4\nkey 5 tex=0 w=8 h=4\n"
    "key 6 tex=0 w=8 h=6\nkey 7 tex=0 w=4 h=6\nkey 8 tex=0 w=8 h=6\n"
    "key 9 tex=0 w=10 h=6\n";

class BalloonTest : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        Font::GetServices().engine = [this] { return &table; };
        Balloon::ResetForTest();
        seb = sebtest::Load(kFrame);
        seb->Resource = &owner;
        Record();
    }
    void TearDown() override {
        Balloon::ResetForTest();
        TextTest::TearDown();
    }
    Balloon::Geometry DrawAt(Balloon& b, float x = 120, float y = 100) {
        drawn.clear();
        Paint([&](Graphics& g) { b.Draw(g, x, y); });
        return b.LastGeometry();
    }
    TableEngine table;
    sebtest::FakeOwner owner{1};
    core::Ref<tovel::vanta::ui::Seb> seb;
};

TEST_F(BalloonTest, BoxAroundTheTextAboveTheTail) {
    table.widthAt[9] = 40;
    Balloon b(S(u"text"), Balloon::COLOR_BLUE);
    b.Seb_ = seb;
    const auto geo = DrawAt(b);
    EXPECT_EQ(geo.bodyWidth, 36);
    // Drawn about the tail point (the balloon's own scale is pushed).
    EXPECT_FLOAT_EQ(geo.left, -27);
    EXPECT_FLOAT_EQ(geo.right, 25);
    EXPECT_FLOAT_EQ(geo.bottom, -2);  // 2 above the tail point
    EXPECT_FLOAT_EQ(geo.top, -14);
    EXPECT_EQ(b.Frame, 1);
    // Two shadow copies, then the text in its colour.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, Balloon::COLOR_SHADOW);
    EXPECT_FLOAT_EQ(drawn[0].y - drawn[2].y, 0.5f);
    EXPECT_FLOAT_EQ(drawn[1].y - drawn[2].y, 0.25f);
    EXPECT_EQ(drawn[2].color, Balloon::COLOR_BLUE);
    EXPECT_FLOAT_EQ(drawn[2].x, geo.left + 8 - 2);  // inset (40 − 36) / 2

    Balloon::GetServices().weakDrawDevice = [] { return true; };
    DrawAt(b);
    EXPECT_EQ(drawn.size(), 2u);  // one shadow copy on a weak device
}

TEST_F(BalloonTest, FittingAndBodyWidths) {
    struct Case {
        std::map<int, float> widths;
        int32_t widthMax;
        int32_t size, body;
    } cases[] = {
        {{{9, 45}, {8, 33}, {7, 28}}, 30, 7, 24},
        {{{9, 45}, {8, 45}, {7, 45}, {6, 45}, {5, 1}}, 30, 5, 0},
        {{{9, 4}}, 0, 9, 0},
        {{{9, 5}}, 0, 9, 2},
        {{{9, 10}}, 0, 9, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size * 100 + c.body);
        table.widthAt = c.widths;
        Balloon b(S(u"text"), Balloon::COLOR_BLUE);
        b.WidthMax = c.widthMax;
        table.measures.clear();
        const auto geo = DrawAt(b);
        EXPECT_EQ(geo.size, c.size);
        EXPECT_EQ(geo.bodyWidth, c.body);
        if (c.size == 7) {
            EXPECT_FLOAT_EQ(drawn.back().y - (geo.top + 4), 1);  // 1 lower than at 9
        }
        if (c.size == 5) {
            int at5 = 0;
            for (const auto& m : table.measures)
                at5 += m.pixelSize == 5;
            EXPECT_EQ(at5, 1);  // the body width only: fitting stops unmeasured
        }
    }
}

TEST_F(BalloonTest, MasksPullInCutOrHide) {
    table.widthAt[9] = 40;
    // The balloon spans x 93..145, y 86..100 with its tail; masks are given
    // on the screen and brought to the tail point's frame.
    struct Case {
        const char* name;
        int32_t x, y, w, h;
        bool hidden;
        int side;  // limit edge changed: 0 left, 1 top, -1 none
        float value;
    } cases[] = {
        {"left of it", 60, 90, 10, 5, false, 0, 70 - 120},
        {"below and left", 60, 120, 10, 5, false, -1, 0},
        {"over it all", 0, 0, 240, 300, true, -1, 0},
        {"full width, upper half", 80, 80, 80, 13, false, 1, 93 - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Balloon b(S(u"text"), Balloon::COLOR_BLUE);
        b.Seb_ = seb;
        const auto open = DrawAt(b);
        b.AddMask(c.x, c.y, c.w, c.h);
        const auto geo = DrawAt(b);
        EXPECT_EQ(geo.hidden, c.hidden);
        EXPECT_EQ(drawn.empty(), c.hidden);
        if (c.side == -1 && !c.hidden) {
            for (int i = 0; i < 4; ++i)
                EXPECT_FLOAT_EQ(geo.limit[i], open.limit[i]);
        }
        if (c.side >= 0) {
            EXPECT_FLOAT_EQ(geo.limit[c.side], c.value);
        }
    }
}

TEST_F(BalloonTest, ImageTargetQueuesACopyKeepingItsWidthMax) {
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    Balloon b(S(u"text"), Balloon::COLOR_BLUE);
    b.WidthMax = 30;
    b.Draw(g, 10, 20);
    ASSERT_EQ(image->BalloonRenderTaskCount(), 1);
    const auto& task = image->BalloonRenderTasks()[0];
    auto* copy = dynamic_cast<Balloon*>(task.Balloon.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &b);
    EXPECT_EQ(copy->WidthMax, 30);
    EXPECT_FLOAT_EQ(task.X, 10);
    EXPECT_EQ(b.Frame, 1);
}

// Frames that queue into an image as an offscreen does (its tasks reset each
// frame, the slots kept): the copies come back once the image has let them go,
// each frame's copies are distinct and hold what the balloon was when drawn,
// and a copy someone still holds is never overwritten.
TEST_F(BalloonTest, ImageTargetReusesTheCopiesTheImageHasLetGo) {
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    Balloon b(S(u"text"), Balloon::COLOR_BLUE);
    auto frame = [&](int widthMax) {
        image->ResetRenderTasks();
        b.WidthMax = widthMax;
        b.Draw(g, 10, 20);
        b.WidthMax = widthMax + 1;
        b.Draw(g, 30, 40);
        std::vector<Balloon*> copies;
        for (int32_t i = 0; i < image->BalloonRenderTaskCount(); ++i)
            copies.push_back(
                dynamic_cast<Balloon*>(image->BalloonRenderTasks()[size_t(i)].Balloon.get()));
        return copies;
    };
    std::vector<std::vector<Balloon*>> frames;
    size_t kept = 0;
    for (int f = 0; f < 6; ++f) {
        frames.push_back(frame(10 * f));
        if (f == 1)
            kept = Balloon::KeptCopyCount();
    }
    for (int f = 0; f < 6; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(frames[size_t(f)].size(), 2u);
        EXPECT_NE(frames[size_t(f)][0], frames[size_t(f)][1]);
    }
    // The last frame's copies hold that frame's values.
    EXPECT_EQ(frames[5][0]->WidthMax, 50);
    EXPECT_EQ(frames[5][1]->WidthMax, 51);
    // After the first frames no new copy is made.
    EXPECT_EQ(Balloon::KeptCopyCount(), kept);

    // A held copy keeps its values while later frames queue.
    core::Ref<core::Object> held = image->BalloonRenderTasks()[0].Balloon;
    for (int f = 0; f < 4; ++f)
        frame(100 + f);
    EXPECT_EQ(dynamic_cast<Balloon*>(held.get())->WidthMax, 50);
    for (int32_t i = 0; i < image->BalloonRenderTaskCount(); ++i)
        EXPECT_NE(image->BalloonRenderTasks()[size_t(i)].Balloon.get(), held.get());
}

// The kept copies serve every balloon: a balloon new to an image queues the
// copies another balloon's frames let go, and they hold its values alone.
TEST_F(BalloonTest, ANewBalloonQueuesTheCopiesAnotherLetGo) {
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    auto queued = [&] {
        std::vector<Balloon*> copies;
        for (int32_t i = 0; i < image->BalloonRenderTaskCount(); ++i)
            copies.push_back(
                dynamic_cast<Balloon*>(image->BalloonRenderTasks()[size_t(i)].Balloon.get()));
        return copies;
    };
    {
        Balloon first(S(u"first"), Balloon::COLOR_BLUE);
        first.WidthMax = 30;
        first.SetShadow(false, Balloon::COLOR_RED);
        first.AddMask(-1000, -1000, 3000, 3000);
        for (int f = 0; f < 3; ++f) {
            image->ResetRenderTasks();
            first.Draw(g, 10, 20);
            first.Draw(g, 30, 40);
        }
        Balloon* own = queued()[0];
        Paint([&](Graphics& pg) { own->Draw(pg, 120, 100); });
        ASSERT_TRUE(own->LastGeometry().hidden);  // the mask hides it all
    }
    image->ResetRenderTasks();
    image->ResetRenderTasks();
    const size_t kept = Balloon::KeptCopyCount();
    Balloon second(S(u"second"), Balloon::COLOR_RED);
    second.WidthMax = 12;
    for (int f = 0; f < 3; ++f) {
        image->ResetRenderTasks();
        second.Draw(g, 10, 20);
        second.Draw(g, 30, 40);
    }
    EXPECT_EQ(Balloon::KeptCopyCount(), kept);
    const auto copies = queued();
    ASSERT_EQ(copies.size(), 2u);
    for (Balloon* c : copies) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetText().view(), u"second");
        EXPECT_EQ(c->TextColor, Balloon::COLOR_RED);
        EXPECT_EQ(c->WidthMax, 12);
        // Drawn, the copy shows: it has none of the first balloon's mask.
        drawn.clear();
        Paint([&](Graphics& pg) { c->Draw(pg, 120, 100); });
        EXPECT_FALSE(c->LastGeometry().hidden);
    }
}

// A balloon translates its text each time it is drawn. A text that is its own
// translation is not asked again until the translator's stamp moves or
// another translator is installed; any other text is asked every time.
TEST_F(BalloonTest, TheTextIsAskedAgainOnlyWhenTheAnswerMayChange) {
    auto image = core::New<Image>(64, 64);
    Graphics g(image.get(), nullptr);
    g.ResetRender();
    std::map<std::u16string, std::u16string> table;
    int asked = 0;
    uint64_t stamp = 7;
    auto& hooks = core::Hooks::Get();
    auto translator = [&](const String& t, bool) {
        ++asked;
        auto it = table.find(std::u16string(t.view()));
        return it == table.end() ? t : String(it->second);
    };
    hooks.translateText = translator;
    hooks.translateStamp = [&] { return stamp; };
    auto draw = [&](Balloon& b) {
        image->ResetRenderTasks();
        b.Draw(g, 10, 20);
        auto* copy = dynamic_cast<Balloon*>(image->BalloonRenderTasks()[0].Balloon.get());
        EXPECT_EQ(copy->GetText().view(), b.GetText().view());
        return std::u16string(b.GetText().view());
    };

    Balloon same(S(u"hello"), Balloon::COLOR_BLUE);
    asked = 0;
    EXPECT_EQ(draw(same), u"hello");
    EXPECT_EQ(draw(same), u"hello");
    EXPECT_EQ(asked, 0);
    table[u"hello"] = u"bonjour";
    EXPECT_EQ(draw(same), u"hello");  // the stamp holds: the answer is kept
    ++stamp;
    EXPECT_EQ(draw(same), u"bonjour");
    table.clear();
    hooks.translateText = translator;  // another translator, the stamp as it was
    asked = 0;
    EXPECT_EQ(draw(same), u"bonjour");
    EXPECT_EQ(draw(same), u"bonjour");
    EXPECT_EQ(asked, 1);

    // Each draw translates the last answer, and its copy that answer again.
    table = {{u"a", u"b"}, {u"b", u"c"}, {u"c", u"d"}};
    Balloon chain(S(u"a"), Balloon::COLOR_BLUE);
    EXPECT_EQ(chain.GetText().view(), u"b");
    image->ResetRenderTasks();
    chain.Draw(g, 10, 20);
    EXPECT_EQ(chain.GetText().view(), u"c");
    auto* copy = dynamic_cast<Balloon*>(image->BalloonRenderTasks()[0].Balloon.get());
    EXPECT_EQ(copy->GetText().view(), u"d");
    EXPECT_EQ(draw(chain), u"d");
}

}  // namespace
}  // namespace texttest
