// Sprite queries: keyframe lookup and interpolation, mirroring, the sprite
// cache, the work buffers a Sprite views, and the rectangle queries.

#include <gtest/gtest.h>

#include <string>

#include "framework/text/Sprite.h"
#include "tests/framework/text/SebFixture.h"

namespace sebtest {
namespace {

using tovel::vanta::type::Rect;
using tovel::vanta::ui::Sprite;

class SebQuery : public SebTest {};

TEST_F(SebQuery, InterpolatesInTwelveBitFixedPoint) {
    struct Case {
        const char* keys;
        int frame;
        int entry;
        int want;  // INT32_MIN: no sprite
    } cases[] = {
        {"key 0 tex=0 x=0\nkey 10 tex=0 x=100", 5, Seb::SP_TRANS_X, 50},
        {"key 0 tex=0 x=0\nkey 10 tex=0 x=100", 3, Seb::SP_TRANS_X, 30},
        {"key 0 tex=0 x=0\nkey 10 tex=0 x=100", 10, Seb::SP_TRANS_X, 100},
        {"key 0 tex=0 x=0\nkey 10 tex=0 x=100", 11, Seb::SP_TRANS_X, INT32_MIN},
        {"key 0 tex=0 x=0\nkey 3 tex=0 x=10", 1, Seb::SP_TRANS_X, 3},  // 13653 x 1 / 4096
        {"key 0 tex=0 x=0\nkey 3 tex=0 x=10", 2, Seb::SP_TRANS_X, 6},
        {"key 0 tex=0 x=0\nkey 3 tex=0 x=-10", 2, Seb::SP_TRANS_X, -6},  // truncates toward 0
        {"key 1 tex=-2 w=10\nkey 5 tex=-2 w=20", 3, Seb::SP_W, 15},
        {"key 1 tex=4 w=10\nkey 5 tex=4 w=20", 3, Seb::SP_W, 10},  // textured keeps its source
        {"key 1 tex=4 w=10\nkey 5 tex=4 w=20", 0, Seb::SP_W, INT32_MIN},
        // Bisection over many keys lands on the right pair.
        {"key 0 tex=0\nkey 2 tex=0 x=2\nkey 4 tex=0 x=4\nkey 6 tex=0 x=6\nkey 8 tex=0 x=8\n"
         "key 12 tex=0 x=20",
         10, Seb::SP_TRANS_X, 14},
        {"key 0 tex=0\nkey 2 tex=0 x=2\nkey 4 tex=0 x=4\nkey 6 tex=0 x=6\nkey 8 tex=0 x=8\n"
         "key 12 tex=0 x=20",
         6, Seb::SP_TRANS_X, 6},
    };
    for (const Case& c : cases) {
        auto seb = Load(std::string("frames 20\nlayer\n") + c.keys);
        const int32_t* sp = seb->GetSprite(c.frame, 0);
        SCOPED_TRACE(std::string(c.keys) + " @" + std::to_string(c.frame));
        if (c.want == INT32_MIN) {
            EXPECT_EQ(sp, nullptr);
            continue;
        }
        ASSERT_NE(sp, nullptr);
        EXPECT_EQ(sp[c.entry], c.want);
        EXPECT_EQ(sp[Seb::SP_FRAME_NO], c.frame);
        // The thread's own buffers give the same answer.
        EXPECT_EQ(seb->GetSpriteLocal(c.frame, 0)[c.entry], c.want);
    }
}

TEST_F(SebQuery, FramesFromTenThousandAreMirrored) {
    auto seb = Load(
        "frames 6\nlayer\nkey 5 tex=0 x=4 w=6 h=2 ru=0\n"
        "layer\nkey 5 tex=0 x=4 w=7 h=2\nlayer\nkey 5 tex=-8 x=4 u=3 w=-2\n");
    struct Case {
        int frame;
        int layer;
        const char* want;
    } mirrored[] = {
        {10005, 0, "tex=0 u=0 v=0 w=6 h=2 x=-10 y=0 ru=1 rv=0 blend=0 color=ffffffff"},
        {10005, 1, "tex=0 u=0 v=0 w=7 h=2 x=-10 y=0 ru=1 rv=0 blend=0 color=ffffffff"},
        {10005, 2, "tex=-8 u=-3 v=0 w=2 h=0 x=-4 y=0 ru=1 rv=0 blend=0 color=ffffffff"},
        {5, 0, "tex=0 u=0 v=0 w=6 h=2 x=4 y=0 ru=0 rv=0 blend=0 color=ffffffff"},
    };
    for (const Case& c : mirrored)
        EXPECT_EQ(Show(seb->GetSprite(c.frame, c.layer)), c.want) << c.frame << "/" << c.layer;

    // Mirroring the whole animation undoes the frame's mirror and mirrors the rest.
    seb->Reverse(true, false);
    EXPECT_EQ(seb->GetSprite(10005, 0)[Seb::SP_TRANS_X], 4);
    EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_TRANS_X], -10);
    seb->Reverse(false, true);
    EXPECT_EQ(Show(seb->GetSprite(5, 0)),
              "tex=0 u=0 v=0 w=6 h=2 x=4 y=-2 ru=0 rv=1 blend=0 color=ffffffff");
    EXPECT_TRUE(seb->IsFlipVertical());
    EXPECT_FALSE(seb->IsFlipHorizontal());

    EXPECT_EQ(Seb::GetRemoveFlipFrame(-3), -3);
    EXPECT_EQ(Seb::GetRemoveFlipFrame(10005), 5);
    EXPECT_TRUE(Seb::IsFlipFrame(10000));
    EXPECT_FALSE(Seb::IsFlipFrame(9999));
    EXPECT_EQ(Seb::GetFlipFrame(10005, false), 5);
    EXPECT_EQ(Seb::GetFlipFrame(7, true), 10007);
}

// A loaded animation answers from a table made at load; one mirrored as a
// whole searches the keyframes each time, and its mirrored frames are the
// plain frames of the other, so the two must agree record for record.
TEST_F(SebQuery, TheLoadTimeTableAnswersAsTheKeyframeSearch) {
    const std::string mixed =
        "frames 12\n"
        "layer\nkey 0 tex=1 x=3 y=-2 u=4 v=5 w=7 h=3\nkey 4 tex=1 x=13 y=6 w=7 h=3\n"
        "key 9 tex=2 x=-5 w=6 h=6 ru=1\n"
        "layer\nkey 2 tex=-2 x=1 w=10 h=4 color=80ff0000 blend=1\nkey 6 tex=-2 x=9 w=2 h=8\n"
        "layer\nkey 3 tex=-8 x=4 u=3 w=-2\nkey 7 tex=-4 x=-3 y=2 w=5 h=-5\n"
        "layer\n"
        "layer\nkey 5 tex=0 x=2 w=3 h=3 rv=1\nkey 1 tex=0 x=8 w=3 h=3\nkey 8 tex=0 w=3 h=3\n";
    const std::string one = "frames 3\nlayer\nkey 1 tex=3 x=1 w=5 h=2\n";
    auto longOf = [](int frames) {
        return "frames " + std::to_string(frames) + "\nlayer\nkey 0 tex=0 w=4 h=4\nkey " +
               std::to_string(frames - 1) + " tex=0 x=" + std::to_string(frames) + " w=4 h=4\n";
    };
    struct Case {
        const char* name;
        std::string description;
        std::string reloaded;  // loaded again into the same animation, or empty
    } cases[] = {
        {"keys, gaps, interpolation, lines, out of order", mixed, ""},
        {"reloaded with another animation", mixed, one},
        {"as many records as the table holds", longOf(1024), ""},
        {"one frame more than the table holds", longOf(1025), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plain = Load(c.description);
        if (!c.reloaded.empty())
            plain->_load(Build(c.reloaded));
        Seb whole(*plain), shared(*plain);
        whole.Reverse(true, false);
        FakeOwner owner(4);
        const int32_t frames = plain->GetMaxFrame();
        for (int32_t f = 0; f < frames + 2; ++f) {
            // The row read in place holds what the copies hold, in the loaded
            // animation and in one sharing its content.
            const bool tabled = f < frames && int64_t(frames) * 2 * plain->GetLayersNum() <= 2048;
            for (Seb* s : {plain.get(), &shared}) {
                const auto row = s->TableFrame(f);
                ASSERT_EQ(row.size(), tabled ? size_t(s->GetLayersNum()) : 0u) << f;
                const auto copies = s->GetSprites(f);
                for (size_t i = 0; i < row.size(); ++i)
                    EXPECT_EQ(row[i][Seb::SP_FRAME_NO] >= 0 ? Show(row[i].data()) : "none",
                              Show(copies[i]))
                        << f << "/" << i;
            }
            for (int32_t layer = 0; layer <= plain->GetLayersNum(); ++layer) {
                SCOPED_TRACE(std::to_string(f) + "/" + std::to_string(layer));
                EXPECT_EQ(Show(plain->GetSprite(f, layer)),
                          Show(whole.GetSprite(f + 10000, layer)));
                EXPECT_EQ(Show(plain->GetSpriteLocal(f + 10000, layer)),
                          Show(whole.GetSpriteLocal(f, layer)));
            }
            // A frame drawn whole reads its row of the table.
            RecordingCanvas a, b;
            plain->DrawFrame(a, 10, 20, owner.GetImages(), f, -1);
            whole.DrawFrame(b, 10, 20, owner.GetImages(), f + 10000, -1);
            EXPECT_EQ(a.Joined(), b.Joined()) << f;
            RecordingCanvas am, bm;
            plain->DrawFrame(am, 10, 20, owner.GetImages(), f + 10000, -1);
            whole.DrawFrame(bm, 10, 20, owner.GetImages(), f, -1);
            EXPECT_EQ(am.Joined(), bm.Joined()) << f;
        }
    }
}

TEST_F(SebQuery, CacheKeepsTheMostRecentlyUsedRecords) {
    auto seb = Load("frames 20\nlayer\nkey 0 tex=0 x=0\nkey 10 tex=0 x=100\n");
    seb->SetCacheSize(2);
    int32_t* five = seb->GetSprite(5, 0);
    int32_t* seven = seb->GetSprite(7, 0);
    EXPECT_NE(five, seven);
    EXPECT_EQ(seb->GetSprite(5, 0), five);  // a hit: the same record
    // 9 takes the least recently used record, 7's.
    EXPECT_EQ(seb->GetSprite(9, 0), seven);
    EXPECT_EQ(seven[Seb::SP_TRANS_X], 90);
    EXPECT_EQ(seb->GetSprite(5, 0), five);
    EXPECT_EQ(five[Seb::SP_TRANS_X], 50);
    // Mirrored and plain frames are cached apart.
    int32_t* mirrored = seb->GetSprite(10005, 0);
    EXPECT_NE(mirrored, five);
    EXPECT_EQ(mirrored[Seb::SP_TRANS_X], -50);
    EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_TRANS_X], 50);
    // A frame without a sprite is remembered as none.
    EXPECT_EQ(seb->GetSprite(15, 0), nullptr);
    EXPECT_EQ(seb->GetSprite(15, 0), nullptr);
    // Reverse empties the cache, so mirroring shows at once.
    seb->Reverse(true, false);
    EXPECT_EQ(seb->GetSprite(5, 0)[Seb::SP_TRANS_X], -50);
}

TEST_F(SebQuery, SpriteViewsTheBufferItCameFrom) {
    auto seb = Load("frames 11\nlayer\nkey 0 tex=0 x=0\nkey 10 tex=0 x=100\nlayer\n");
    Sprite s = seb->Get(3, 0);
    EXPECT_EQ(s.TransX(), 30);
    seb->GetSprite(5, 0);
    EXPECT_EQ(s.TransX(), 50);  // the next query of the same layer shows through
    EXPECT_EQ(s, Sprite(seb->GetSprite(5, 0)));
    s[Seb::SP_TRANS_Y] = 7;  // writes into the animation's own record
    EXPECT_EQ(seb->GetWorkValue().works_[0][Seb::SP_TRANS_Y], 7);

    auto all = seb->Get(4);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].X(), 40);
    EXPECT_TRUE(all[1].IsEmpty());
    EXPECT_TRUE(all[1] == nullptr);
    EXPECT_FALSE(bool(all[1]));

    int32_t a[Seb::SP_END] = {}, b[Seb::SP_END] = {};
    EXPECT_FALSE(Sprite(a) == Sprite(b));  // equal entries, different records
    EXPECT_TRUE(Sprite(a) == Sprite(a));

    // The thread's records are shared by animations of one layer count.
    auto other = Load("frames 11\nlayer\nkey 0 tex=1\nlayer\n");
    EXPECT_EQ(seb->GetSpriteLocal(0, 0), other->GetSpriteLocal(0, 0));
    EXPECT_NE(seb->GetSprite(0, 0), other->GetSprite(0, 0));
}

TEST_F(SebQuery, RectanglesAreMirroredLikeSprites) {
    auto seb =
        Load("frames 2\nlayer\nkey 0 tex=0 x=4 y=1 w=6 h=3\nkey 1 tex=0 x=-3 y=-3 w=5 h=5\n");
    EXPECT_EQ(seb->GetBRect(0), Rect(4, 1, 6, 3));
    EXPECT_EQ(seb->GetBRect(10000), Rect(-10, 1, 6, 3));
    EXPECT_EQ(seb->GetBRect(), Rect(-3, -3, 13, 7));
    EXPECT_EQ(seb->GetBRect(1, 0), Rect(-3, -3, 5, 5));
    const auto& r16 = seb->GetBoundingRect(10001);
    EXPECT_EQ((std::array<int32_t, 4>{r16[0], r16[1], r16[2], r16[3]}),
              (std::array<int32_t, 4>{-1, -3, 5, 5}));
    seb->Reverse(true, true);
    EXPECT_EQ(seb->GetBRect(), Rect(-9, -3, 13, 7));
    EXPECT_EQ(seb->GetBoundingRect(), (std::array<int32_t, 4>{-9, -3, 13, 7}));
    EXPECT_EQ(seb->GetBRect(0), Rect(-10, -3, 6, 3));
    // Kept from its first computation, also across a later Reverse.
    Rect kept = seb->GetPixelRect();
    seb->Reverse(false, false);
    EXPECT_EQ(seb->GetPixelRect(), kept);
    EXPECT_TRUE(seb->GetBRect(2).IsEmpty());
}

TEST_F(SebQuery, EmptinessPixelsAndAnchors) {
    auto seb = Load(
        "frames 4\n"
        "layer\nkey 0 tex=-1 w=5 h=5\nkey 1 tex=1 u=10 v=20 x=2 y=3 w=4 h=6\nkey 2 tex=-8 w=4 h=4\n"
        "key 3 tex=-3 w=0 h=0\n");
    EXPECT_TRUE(seb->CheckEmpty(0));
    EXPECT_FALSE(seb->CheckEmpty(1));
    EXPECT_FALSE(seb->CheckEmpty(10001));
    EXPECT_TRUE(seb->CheckEmpty(2));
    EXPECT_TRUE(seb->CheckEmpty(3));

    FakeOwner owner(2);
    seb->Resource = &owner;
    EXPECT_EQ(seb->GetPixel(1, 0, 1, 2), -1);  // an image without pixels reads white
    EXPECT_EQ(seb->GetPixel(0, 0, 1, 2), 0);   // not a textured sprite

    struct Case {
        int anchor;
        float x, y;
    } cases[] = {
        {SebCanvas::ANCHOR_LEFT | SebCanvas::ANCHOR_TOP, 98, 97},
        {SebCanvas::ANCHOR_RIGHT | SebCanvas::ANCHOR_BOTTOM, 94, 91},
        {SebCanvas::ANCHOR_CENTER | SebCanvas::ANCHOR_MIDDLE, 96, 94},
        {0, 100, 100},
    };
    for (const Case& c : cases) {
        auto p = seb->GetAnchorPosition(100, 100, 1, c.anchor);
        EXPECT_EQ(p[0], c.x) << c.anchor;
        EXPECT_EQ(p[1], c.y) << c.anchor;
    }
}

}  // namespace
}  // namespace sebtest
