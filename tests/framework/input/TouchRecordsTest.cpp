/*
 * Checks the plain data behind touch input: motion records, pooled options, touch components and
 * touch events. Records are copied repeatedly into one target to show which arrays are kept,
 * resized or left alone. Options come from a pool shared by the whole process, and components read
 * their flags and priority from the option they point to, so the tests that create options run in
 * a fixture that empties the pool.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/input/MotionEvent.h"
#include "framework/input/Touch.h"

namespace {

using namespace tovel::vanta::ui;

// One record is the target of every copy here, so each step starts from the arrays the step before
// left behind.
TEST(MotionEventRecord, CopiesReuseArraysAndApplyTheTouchOffset) {
    const std::vector<int32_t> ids2 = {0, 1}, ids1 = {3};
    const std::vector<float> pos2 = {10, 20, 30, 40}, delta2 = {1, 2, 0.5f, 3, 4, 0.25f};
    const std::vector<float> pos1 = {5, 6};
    MotionEventRecord r;
    EXPECT_TRUE(r.IsEmpty());
    // Positions are x, y pairs and deltas are triples of x, y and time, one group per pointer. The
    // offset 7 makes the first y 20 + 7 = 27, and the second pointer's time is the sixth delta,
    // 0.25.
    r.Copy(7, MotionEvent(MotionEvent::ACTION_MOVE, ids2, pos2, delta2, false));
    EXPECT_EQ(r.GetY(), 27);   // offset on the first pointer
    EXPECT_EQ(r.GetY(1), 40);  // not on the per-pointer positions
    EXPECT_EQ(r.GetDeltaTime(1), 0.25f);
    const float* kept = r.pointerPos->data();
    r.Copy(7, MotionEvent(MotionEvent::ACTION_UP, ids2, pos2, delta2, false));
    EXPECT_EQ(r.pointerPos->data(), kept);  // same count: no new arrays

    // A mouse event: no deltas, no offset.
    r.Copy(7, MotionEvent(MotionEvent::ACTION_DOWN, ids1, pos1, {}, true));
    EXPECT_EQ(r.GetPointerCount(), 1);
    EXPECT_EQ(r.pointerIds->size(), 1u);
    EXPECT_EQ(r.pointerPos->size(), 2u);
    EXPECT_EQ(r.pointerDelta->size(), 3u);
    // The same offset of 7 was passed, yet y stays 6, because the event is marked as a mouse
    // event.
    EXPECT_EQ(r.GetY(), 6);
    EXPECT_EQ(r.GetDeltaX(), 0);
    EXPECT_EQ(r.GetPointerId(0), 3);

    // Positions shorter than the ids read as 0.
    const std::vector<float> shortPos = {9, 8};
    r.Copy(0, MotionEvent(MotionEvent::ACTION_MOVE, ids2, shortPos, {}, false));
    EXPECT_EQ(r.GetX(1), 0);
    EXPECT_EQ(r.GetY(1), 0);

    // A record without deltas leaves the target's delta array alone.
    MotionEventRecord bare;
    bare.action = MotionEvent::ACTION_MOVE;
    bare.pointerCount = 4;
    // The count becomes 4 while the delta array keeps the 6 entries made for two pointers, so the
    // array's size can't be worked out from the count.
    r.Copy(bare);
    EXPECT_EQ(r.GetPointerCount(), 4);
    EXPECT_EQ(r.pointerDelta->size(), 6u);
    r.Clear();
    EXPECT_TRUE(r.IsEmpty());
}

// Clearing on both sides makes the pool size and the reuse order depend only on the options a test
// creates itself.
class Pool : public ::testing::Test {
  protected:
    void SetUp() override { TouchOption::ClearPoolForTest(); }
    void TearDown() override { TouchOption::ClearPoolForTest(); }
};

TEST_F(Pool, OptionsChainAndReturnToThePool) {
    int calls = 0;
    auto handler = [&](TouchEvent&) { ++calls; };
    TouchOption* a =
        TouchOption::Create(TouchOption::FLAG_THROUGH)->Flag(4)->Collision(1)->Collision(4);
    EXPECT_EQ(a->flag, 4);           // Flag replaces
    EXPECT_EQ(a->collisionBits, 5);  // Collision adds
    EXPECT_FALSE(a->Check(TouchOption::FLAG_THROUGH));
    // A denied bit makes Check answer false even though the same bit was set through Flag.
    a->Flag(TouchOption::FLAG_THROUGH | TouchOption::FLAG_SAME_ID)
        ->DenyFlag(TouchOption::FLAG_SAME_ID);
    EXPECT_TRUE(a->Check(TouchOption::FLAG_THROUGH));
    EXPECT_FALSE(a->Check(TouchOption::FLAG_SAME_ID));
    a->OnTouchEvent(handler)->Keys(7)->Margin(1, 2, 3, 4);
    TouchOption* b = TouchOption::Drag(20, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->dragGridW, 20);

    // The copy is a separate object outside the pool, so it doesn't count toward the size checked
    // at the end. It carries the handler along, which still reaches the local counter.
    TouchOption copy(*a);
    EXPECT_TRUE(copy.Lock);
    EXPECT_EQ(copy.keys, std::vector<int32_t>{7});
    TouchEvent e;
    copy.onTouchEvent(e);
    EXPECT_EQ(calls, 1);

    // Unlocking frees a but not b, so the first Create returns a and the second has to make a new
    // option. That leaves a, b and the new one: three.
    b->hasCount = 1;  // held by an image: stays out of the pool
    TouchOption::UnlockPool();
    TouchOption* c = TouchOption::Create();
    EXPECT_EQ(c, a);  // the first free one, reset
    EXPECT_EQ(c->flag, 0);
    EXPECT_FALSE(bool(c->onTouchEvent));
    EXPECT_TRUE(c->margin.empty());
    EXPECT_NE(TouchOption::Create(), b);
    EXPECT_EQ(TouchOption::PoolSize(), 3u);
}

TEST_F(Pool, ComponentKeysAndPriorities) {
    // The id fills the upper 32 bits and the value the lower 32. A negative value must not spread
    // its sign upward: (1, -1) gives 0x1FFFFFFFF, with the id still readable as 1.
    EXPECT_EQ(TouchComponent::GetKey(-2, -3), int64_t(0xFFFFFFFEFFFFFFFDull));
    EXPECT_EQ(TouchComponent::GetId(TouchComponent::GetKey(-2, -3)), -2);
    EXPECT_EQ(TouchComponent::GetValue(TouchComponent::GetKey(-2, -3)), -3);
    EXPECT_EQ(TouchComponent::GetKey(1, -1), int64_t(0x1FFFFFFFFll));

    TouchComponent fresh;
    EXPECT_EQ(fresh.id, -1);
    EXPECT_EQ(fresh.paintX, 2147483647);
    EXPECT_EQ(fresh.GetPriority(), 1);
    EXPECT_FALSE(fresh.Check(TouchOption::FLAG_THROUGH));
    // A held component drops to -10, below every priority in the table that follows.
    fresh.hasCount = 1;
    EXPECT_EQ(fresh.GetPriority(), -10);

    struct Row {
        int flag, priority;
    } rows[] = {{TouchOption::FLAG_MIN_PRIORITY | TouchOption::FLAG_MAX_PRIORITY, 2},
                {TouchOption::FLAG_MIN_PRIORITY, 0},
                {TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_MIN_PRIORITY, 3},
                {TouchOption::FLAG_THROUGH, 1}};
    for (const Row& r : rows) {
        TouchComponent c;
        // The same bits are set and denied, so Check would refuse them, but the priority is still
        // taken from the flags as set. When several are set, top beats max and max beats min.
        c.option = TouchOption::Create(r.flag)->DenyFlag(r.flag);  // deny bits do not apply
        EXPECT_EQ(c.GetPriority(), r.priority) << r.flag;
    }

    TouchComponent src;
    src.id = 4;
    src.option = TouchOption::Create(TouchOption::FLAG_THROUGH);
    TouchComponent copy(src);
    EXPECT_TRUE(copy.isLock);
    // The component's copy gets its own option, so the two don't share one pool entry.
    EXPECT_NE(copy.option, src.option);
    EXPECT_TRUE(copy.Check(TouchOption::FLAG_THROUGH));
}

TEST(TouchEvent, TypesAndText) {
    TouchComponent c;
    c.id = 7;
    c.value = 3;
    EXPECT_EQ(TouchEvent(12, &c).ToString(), u"TouchEvent:NONE[12] (7,3)");
    EXPECT_EQ(TouchEvent(TouchEvent::TYPE_ON, &c).ToString(), u"TouchEvent:TYPE_ON (7,3)");
    EXPECT_EQ(TouchEvent(TouchEvent::TYPE_CANCEL, &c).ToString(), u"TouchEvent:TYPE_CANCEL (7,3)");
    // Each digit stands for the type with its index, so types 0, 2, 4, 7, 8 and 9 are the positive
    // ones.
    std::string positive;
    for (int t = 0; t <= 13; ++t)
        positive += TouchEvent::IsPositive(t) ? '1' : '0';
    EXPECT_EQ(positive, "10101001110000");

    // Built from false, the value is empty; built from 0, it is present. Both read as 0 when
    // converted to an integer, so only the bool conversion tells them apart.
    const TouchValue off(false), zero(0);
    EXPECT_FALSE(bool(off));
    EXPECT_TRUE(bool(zero));
    EXPECT_EQ(int32_t(zero), int32_t(off));
    EXPECT_FALSE(bool(TouchValue::Empty));
    EXPECT_EQ(TouchValue(42).ToString(), u"42");
}

}  // namespace
