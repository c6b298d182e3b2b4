// A loaded set in use: drawing animations by slot, residency and disposal in
// UI-thread slices, and the per-frame cache of record archives.

#include <gtest/gtest.h>

#include "framework/app/FormHooks.h"
#include "framework/core/Exception.h"
#include "framework/core/JSystem.h"
#include "framework/resource/RecordStore.h"
#include "tests/framework/resource/ResourceFixture.h"

namespace {

using namespace restest;
using sebtest::RecordingCanvas;

class ResourceAccess : public ResourceTest {
  protected:
    // Slots: 0 Frames(5), 1 Frames(10), 2 no frames, 3 two depth groups.
    Ref<ResourceManager> Set() {
        // The list gives no indices, so each line takes the smallest free slot and the order of
        // the names is the order of the slots. depth.seb puts its two rectangles at x = 1 and x =
        // 2, so a recorded fill tells which layer was drawn.
        auto set = core::New<ResourceManager>();
        set->Load(Archive({{"seb.inf", Text("five.seb\nten.seb\nnone.seb\ndepth.seb")},
                           {"five.seb", SebFile(Frames(5))},
                           {"ten.seb", SebFile(Frames(10))},
                           {"none.seb", SebFile("frames 0\nlayer\n")},
                           {"depth.seb", SebFile("frames 1\nlayer\nkey 0 tex=-2 x=1 w=1 h=1\n"
                                                 "layer\nkey 0 tex=-2 x=2 w=1 h=1\n")}}),
                  3);
        return set;
    }
    // The x of the rectangles drawn: the frame shown.
    static std::vector<std::string> Fills(const RecordingCanvas& g) { return g.Only("FillRect"); }
};

TEST_F(ResourceAccess, ExplicitFramesWrapByThePlainRemainder) {
    auto set = Set();
    struct {
        int slot, frame;
        std::vector<std::string> fills;
    } cases[] = {
        {0, 12, {"FillRect 2 0 1 1"}},
        {1, 10005, {"FillRect 5 0 1 1"}},  // unmirrored
        {0, 3, {"FillRect 3 0 1 1"}},
        {2, 12, {}},  // no frames: the frame as given (no division by zero)
    };
    // In the five-frame animation frame 12 is 12 % 5 = 2, and in the ten-frame one 10005 is 10005
    // % 10 = 5. As each rectangle stands at x = frame number, the fill names the frame that was
    // shown, and the three ways of drawing must agree on it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // One canvas for each way of drawing, so that no fill is credited to the wrong call.
        RecordingCanvas a, b, r;
        set->DrawSeb(a, 0, 0, c.slot, c.frame);
        set->DrawSebAnchor(b, 0, 0, c.slot, c.frame, 17);
        // The third zero is the depth. The last argument picks a depth group, and with -1 the
        // frame's rectangle is still expected.
        set->RenderSeb(r, 0, 0, 0, c.slot, c.frame, -1);
        EXPECT_EQ(Fills(a), c.fills);
        // Anchored by left and top, the frame's rectangle starts at the origin.
        EXPECT_EQ(Fills(b),
                  c.fills.empty() ? c.fills : std::vector<std::string>{"FillRect 0 0 1 1"});
        EXPECT_EQ(Fills(r), c.fills);
    }
    RecordingCanvas g;
    // The set has four slots, so 9 is out of range. The next check empties a slot that is in
    // range, and the two mistakes must give different exceptions.
    EXPECT_THROW(set->DrawSeb(g, 0, 0, 9), core::IndexOutOfRangeException);
    set->seb[0] = nullptr;
    EXPECT_THROW(set->DrawSeb(g, 0, 0, 0), core::NullReferenceException);
    set->Dispose();
}

TEST_F(ResourceAccess, OnlyTheCurrentFrameVariantsRegisterForAutomaticAnimation) {
    Seb::SetAutoAnimation(true);
    auto set = Set();
    // Each call draws slot 0 and is expected to fill one rectangle. The first two name no frame
    // and must register. RenderSeb and RenderSebAnchor pass a position, a depth and a slot but no
    // frame either, and still must not register.
    struct {
        const char* name;
        std::function<void(RecordingCanvas&)> draw;
        bool registers;
    } cases[] = {
        {"DrawSeb", [&](RecordingCanvas& g) { set->DrawSeb(g, 0, 0, 0); }, true},
        {"DrawSebAnchor", [&](RecordingCanvas& g) { set->DrawSebAnchor(g, 0, 0, 0, 17); }, true},
        {"DrawSeb frame", [&](RecordingCanvas& g) { set->DrawSeb(g, 0, 0, 0, 1); }, false},
        {"DrawSeb layer", [&](RecordingCanvas& g) { set->DrawSeb(g, 0, 0, 0, 1, 0); }, false},
        {"DrawSebAnchor frame", [&](RecordingCanvas& g) { set->DrawSebAnchor(g, 0, 0, 0, 1, 17); },
         false},
        {"RenderSeb", [&](RecordingCanvas& g) { set->RenderSeb(g, 0, 0, 0, 0); }, false},
        {"RenderSebAnchor", [&](RecordingCanvas& g) { set->RenderSebAnchor(g, 0, 0, 0, 0, 17); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one Seb, so its mark has to be cleared before each draw. Otherwise the
        // registration left by the first case would make the later ones seem to register too.
        Seb::ResetThisFrameRender();
        RecordingCanvas g;
        c.draw(g);
        // Proves that the call did draw, so a missing registration can't come from a call that did
        // nothing.
        EXPECT_EQ(Fills(g).size(), 1u);
        // A second registration in the frame is refused once the first took.
        EXPECT_EQ(!set->seb[0]->PushThisFrameRender(), c.registers);
    }
    set->Dispose();
}

TEST_F(ResourceAccess, DepthGroupsAndAnchors) {
    auto set = Set();
    RecordingCanvas g;
    // Arguments are x, y, depth and slot. The x of 10 is added to the layers' own 1 and 2, which
    // gives the fills at 11 and 12 in layer order.
    set->RenderSeb(g, 10, 0, 4.5f, 3);
    const auto depths = g.Only("SetDepth");
    ASSERT_FALSE(depths.empty());
    // rfind with position 0 is a prefix test: the depth must open the recorded call, and whatever
    // the canvas writes after it is left open.
    EXPECT_EQ(depths.front().rfind("SetDepth 4.5", 0), 0u) << depths.front();
    EXPECT_EQ(Fills(g), (std::vector<std::string>{"FillRect 11 0 1 1", "FillRect 12 0 1 1"}));

    RecordingCanvas one;
    // After slot 3 come frame 0 and group 1, the second layer, so only the rectangle at x = 2 is
    // left of the two.
    set->RenderSeb(one, 0, 0, 2, 3, 0, 1);
    EXPECT_EQ(one.Joined().rfind("SetDepth 2", 0), 0u);
    EXPECT_EQ(Fills(one), (std::vector<std::string>{"FillRect 2 0 1 1"}));

    // Frame 3 of five.seb is the rectangle (3, 0, 1, 1): anchored bottom-right
    // at (10, 10), it is drawn ending there.
    const float* at = set->GetSebAnchorPosition(10, 10, 0, 3, 4 | 64);
    // The position returned is the animation's origin, not the rectangle's corner. The right edge
    // 6 + 3 + 1 and the bottom edge 9 + 0 + 1 both come to 10.
    EXPECT_FLOAT_EQ(at[0], 6);
    EXPECT_FLOAT_EQ(at[1], 9);
    RecordingCanvas anchored;
    set->DrawSebAnchor(anchored, 10, 10, 0, 3, 4 | 64);
    // The same origin plus the frame's own rectangle: 6 + 3 = 9 across and 9 + 0 = 9 down.
    EXPECT_EQ(Fills(anchored), (std::vector<std::string>{"FillRect 9 9 1 1"}));
    set->Dispose();
}

TEST_F(ResourceAccess, AFailedAnchoredDrawStillClearsTheOffset) {
    // Throws at the first rectangle, which leaves the anchored draw in the middle instead of
    // refusing it at the start.
    struct Failing : RecordingCanvas {
        void FillRect(float, float, float, float) override { throw core::IOException(); }
    };
    auto set = Set();
    Failing bad;
    EXPECT_THROW(set->DrawSebAnchor(bad, 10, 10, 0, 3, 4 | 64), core::IOException);
    RecordingCanvas g;
    // Same slot and frame, now without an anchor. Had the offset (6, 9) of the failed draw stayed
    // behind, the rectangle would be at 9 9 and not at 3 0.
    set->DrawSeb(g, 0, 0, 0, 3);
    EXPECT_EQ(Fills(g), (std::vector<std::string>{"FillRect 3 0 1 1"}));
    set->Dispose();
}

TEST_F(ResourceAccess, SlicedTasksFromAWorkerThread) {
    // Counted in milliseconds and handed to the clock in nanoseconds, hence the factor of a
    // million. It is atomic because the visits advance it on the UI thread while other threads may
    // read the clock.
    std::atomic<int64_t> now{5'000};
    java::lang::JSystem::SetClockSource([&] { return now.load() * 1'000'000; });
    UiThread ui;
    std::vector<int> visits(1000, 0);
    std::thread worker([&] {
        // The callback gets rising indices and returns false to end the task. The call returns
        // only when the task is over, so after the join the counts can be read without a lock.
        ResourceManager::StartAsyncTask(200, [&](int32_t i) {
            if (i >= 1000)
                return false;
            EXPECT_EQ(std::this_thread::get_id(), ui.Id());
            ++visits[size_t(i)];
            now += 1;  // one use costs 1 ms
            return true;
        });
    });
    worker.join();
    // Exactly one visit for each index: none is skipped or repeated where one slice ends and the
    // next begins.
    EXPECT_EQ(std::count(visits.begin(), visits.end(), 1), 1000);
    // Five full slices, then one that only hears the end.
    EXPECT_EQ(ui.Tasks(), 6);

    // A failure ends the task in the caller; later indices are not visited.
    int last = -1;
    // The expectation has to stand inside the thread, since an exception that left the thread's
    // function would end the whole program.
    std::thread failing([&] {
        EXPECT_THROW(ResourceManager::StartAsyncTask(200,
                                                     [&](int32_t i) {
                                                         last = i;
                                                         if (i == 3)
                                                             throw core::IOException();
                                                         return true;
                                                     }),
                     core::IOException);
    });
    failing.join();
    // The index is stored before the throw, so 3 means that the failing visit was the last one.
    EXPECT_EQ(last, 3);
}

TEST_F(ResourceAccess, ResidencyAndDisposal) {
    auto set = core::New<ResourceManager>();
    set->Load(Archive({{"img.inf", Text("a.png,bin\nb.png")},
                       {"snd.inf", Text("s0.ogg")},
                       {"a.png", Png(3, 3)},
                       {"b.png", Png(2, 2)}}),
              3);
    EXPECT_FALSE(set->img[0]->Texture());  // "bin" decodes when used
    set->UseAllImages();
    EXPECT_TRUE(set->img[0]->Texture());
    EXPECT_TRUE(set->img[1]->Texture());
    // Only the textures go. The same image objects stay in their slots and can be used again two
    // lines on.
    set->UnuseAllImages();
    EXPECT_FALSE(set->img[0]->Texture());
    set->UseAllImages();
    set->DisposeJarImages();
    EXPECT_FALSE(set->img[0]->Texture());
    EXPECT_FALSE(set->img[0]->IsExpiration());
    set->LoadJarImages();  // not from a record: used and kept
    EXPECT_TRUE(set->img[0]->Texture());
    EXPECT_FALSE(set->img[0]->IsExpiration());

    // Held here so that the object outlives its slot and can be asked for its state after the set
    // has let go of it.
    const Ref<Image> a = set->img[0];
    const Ref<tovel::vanta::util::SoundBase> s = set->sound[0];
    set->Dispose();
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_EQ(set->img.Length(), 0);
    EXPECT_EQ(set->sound.Length(), 0);
    EXPECT_TRUE(set->GetList(0).empty());
    EXPECT_TRUE(ResourceManager::All().empty());
    EXPECT_FALSE(set->IsLoaded());

    // Never loaded: done at once, nothing posted.
    UiThread ui;
    auto fresh = core::New<ResourceManager>();
    // Disposed away from the UI thread, where a step that needed that thread would have to be
    // posted and would show in the count.
    std::thread([&] { fresh->Dispose(); }).join();
    EXPECT_EQ(ui.Tasks(), 0);
}

TEST_F(ResourceAccess, RecordArchivesAreParsedOncePerFrame) {
    using tovel::vanta::util::RecordStore;
    const ByteArray archive = Archive(
        {{"img.inf", Text("a.png,bin\nb.png")}, {"a.png", Png(3, 3)}, {"b.png", Png(4, 4)}});
    // The fixture's Reset does not cover the record store, so this test clears it itself, here and
    // at its end. Setup has to come before the first write.
    RecordStore::ResetForTest();
    RecordStore::Setup();
    RecordStore::WriteRecord(1, 7, archive);

    // Kept for the whole test on purpose: while this archive is alive its address can't be reused,
    // so a different pointer later on proves that the record was parsed again.
    const auto first = ResourceManager::OpenJarCache(1, 7);
    EXPECT_EQ(ResourceManager::OpenJarCache(1, 7).get(), first.get());
    EXPECT_EQ(ResourceManager::JarCacheCount(), 1);
    tovel::vanta::form::FormHooks::Get().CloseJarCache();  // the end of the frame
    EXPECT_EQ(ResourceManager::JarCacheCount(), 0);
    EXPECT_NE(ResourceManager::OpenJarCache(1, 7).get(), first.get());
    ResourceManager::CloseJarCache();
    // Record 99 was never written. The failed opening must not leave an entry in the cache either.
    EXPECT_THROW(ResourceManager::OpenJarCache(1, 99), core::Exception);
    EXPECT_EQ(ResourceManager::JarCacheCount(), 0);

    // A record-loaded set reads its pictures when they are used.
    auto set = core::New<ResourceManager>();
    // This overload takes the record store's id and the record's id in place of an archive. The
    // pictures differ in width, 3 for a.png and 4 for b.png, so the width shows which entry was
    // read.
    set->Load(1, 7, 3);
    EXPECT_EQ(set->RsId(), 1);
    ASSERT_TRUE(set->img[1]);
    EXPECT_FALSE(set->img[1]->Texture());
    set->img[1]->Use();
    EXPECT_EQ(set->img[1]->GetWidth(), 4);
    set->LoadJarImages();
    // One entry although the set has been loaded, used and loaded again: the same record shares
    // one parsed archive.
    EXPECT_EQ(ResourceManager::JarCacheCount(), 1);
    set->img[0]->Use();
    EXPECT_EQ(set->img[0]->GetWidth(), 3);
    set->Dispose();
    RecordStore::ResetForTest();
}

}  // namespace
