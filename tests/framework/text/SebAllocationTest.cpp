// First uses that take no heap memory, in whatever frame they fall: an
// animation's first query (its work buffers come with its data) and a text's
// first layout (made in the room of one the layout cache let go).

#include "tests/CountingNew.h"

#include <gtest/gtest.h>

#include "tests/framework/text/SebFixture.h"
#include "tests/framework/text/TextFixture.h"

namespace sebtest {
namespace {

class SebAllocation : public SebTest {};

TEST_F(SebAllocation, FirstQueriesOfALoadedAnimationAndItsCopyAllocateNothing) {
    auto seb = Load(
        "frames 10\nlayer\nkey 0 tex=0 x=0\nkey 8 tex=0 x=80\nlayer\nkey 0 tex=1 y=4\n"
        "layer\nkey 2 tex=2 w=6");
    auto copy = core::New<Seb>(*seb);
    const int64_t before = allocations.load();
    const auto sprites = seb->GetSprites(4);
    const int32_t x4 = sprites[0][Seb::SP_TRANS_X];
    const int32_t x8 = copy->GetSprites(8)[0][Seb::SP_TRANS_X];
    const int32_t w2 = copy->Get(2)[2][Seb::SP_W];
    const int32_t* layer2 = seb->GetSprite(2, 2);
    EXPECT_EQ(allocations.load() - before, 0);

    // Each animation answers from buffers of its own: the copy's queries
    // leave the first one's records as they were.
    EXPECT_EQ(x4, 40);
    EXPECT_EQ(x8, 80);
    EXPECT_EQ(w2, 6);
    ASSERT_NE(layer2, nullptr);
    EXPECT_EQ(layer2[Seb::SP_W], 6);
    EXPECT_EQ(sprites[0][Seb::SP_TRANS_X], 40);
}

// A layer drawn on its own takes the thread's block for its animation's
// layer count, made when the animation is loaded: an animation of a count
// no other has is drawn so for the first time without the heap.
TEST_F(SebAllocation, ALayerOfANewLayerCountDrawnAloneTakesABlockMadeAtTheLoad) {
    std::string many = "frames 4\n";
    for (int i = 0; i < 23; ++i)
        many += "layer\nkey 0 tex=0 x=" + std::to_string(i) + "\n";
    auto seb = Load(many);
    const int64_t before = allocations.load();
    const int32_t* layer = seb->GetSpriteLocal(0, 22);
    EXPECT_EQ(allocations.load() - before, 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer[Seb::SP_TRANS_X], 22);
}

// A thread's drawing blocks by layer count: an animation of more layers
// met later leaves the block of a smaller one for its next draw.
TEST_F(SebAllocation, ALargerAnimationMetLaterKeepsTheBlocksOfSmallerOnes) {
    auto two = Load("frames 4\nlayer\nkey 0 tex=0 x=3\nlayer\nkey 0 tex=1 y=5");
    std::string many = "frames 4\n";
    for (int i = 0; i < 40; ++i)
        many += "layer\nkey 0 tex=0 x=" + std::to_string(i) + "\n";
    auto forty = Load(many);
    (void)two->GetSpritesLocal(0);
    (void)forty->GetSpritesLocal(0);
    const int64_t before = allocations.load();
    const auto sprites = two->GetSpritesLocal(0);
    EXPECT_EQ(allocations.load() - before, 0);
    ASSERT_EQ(sprites.size(), 2u);
    ASSERT_NE(sprites[0], nullptr);
    ASSERT_NE(sprites[1], nullptr);
    EXPECT_EQ(sprites[0][Seb::SP_TRANS_X], 3);
    EXPECT_EQ(sprites[1][Seb::SP_TRANS_Y], 5);
    const auto many40 = forty->GetSpritesLocal(0);
    ASSERT_NE(many40[39], nullptr);
    EXPECT_EQ(many40[39][Seb::SP_TRANS_X], 39);
}

}  // namespace
}  // namespace sebtest

namespace texttest {
namespace {

class TextLayoutAllocation : public TextTest {
  protected:
    // What the cache's width look-up lays out, made by hand in a new layout.
    static std::unique_ptr<TextLayout> Fresh(Font& font, const String& text) {
        auto l = std::make_unique<TextLayout>(true, true);
        l->SetGraphicsScale(100);
        l->SetSize(1000, float(font.GetHeight()));
        l->SetLineSpace(0);
        l->SetAnchor(17);
        l->SetColor(int32_t(0xFF000000));
        l->SetMultiLine(false);
        l->SetFontSize(font.GetSize());
        l->SetText(text);
        l->Flush();
        return l;
    }
};

TEST_F(TextLayoutAllocation, ATextFirstLaidOutInAQuietFrameTakesNoHeap) {
    Font font;
    engine.measures.reserve(64);                          // the fake's own record
    (void)TextLayout::StringWidthF(font, S(u"詳細OFF"));  // the process's first layout
    const String label = S(u"詳細ON");
    const int64_t before = allocations.load();
    const float w = TextLayout::StringWidthF(font, label);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_FLOAT_EQ(w, Fresh(font, label)->GetTextWidthF());
}

// With room for one entry every text lets the last one go, so from the
// second round on each is laid out in the room of another, longer or shorter
// one: each must read as a new layout's.
TEST_F(TextLayoutAllocation, ALayoutMadeInAnotherOnesRoomIsANewOnes) {
    TextLayout::SetCacheSize(1);
    Font font;
    const char16_t* texts[] = {u"<co=ff0000>ab</co>cd", u"あいうえお",
                               u"<co=00ff00>x</co>y<co=0000ff>z</co>w", u"ab", u"<bo=1>q</bo>r"};
    for (int round = 0; round < 2; ++round)
        for (const char16_t* t : texts) {
            SCOPED_TRACE(std::string(round ? "again " : "first ") +
                         String(std::u16string_view(t)).ToUtf8());
            frame += 2;
            const String text = S(t);
            const float w = TextLayout::StringWidthF(font, text);
            const auto want = Fresh(font, text);
            EXPECT_FLOAT_EQ(w, want->GetTextWidthF());
            ASSERT_EQ(TextLayout::GetCache().size(), 1u);
            const TextLayout& got = *TextLayout::GetCache()[0].Layout;
            EXPECT_EQ(got.GetLength(), want->GetLength());
            EXPECT_EQ(got.GetPos(), want->GetPos());
            EXPECT_EQ(got.IsOverArea(), want->IsOverArea());
            ASSERT_EQ(got.GetBlocks().size(), want->GetBlocks().size());
            for (size_t i = 0; i < got.GetBlocks().size(); ++i) {
                const auto &a = got.GetBlocks()[i], &b = want->GetBlocks()[i];
                EXPECT_EQ(std::u16string(a.text_.view()), std::u16string(b.text_.view()));
                EXPECT_FLOAT_EQ(a.x_, b.x_);
                EXPECT_FLOAT_EQ(a.width_, b.width_);
                EXPECT_EQ(a.color_, b.color_);
                EXPECT_EQ(a.isBold_, b.isBold_);
            }
        }
}

}  // namespace
}  // namespace texttest
