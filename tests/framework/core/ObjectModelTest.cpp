/*
 * Checks the reference-counted object layer (Ref handles, casts and JArray) and the integer
 * helpers that give defined results where plain C++ does not. Lifetimes are watched through
 * counters kept outside the objects: Counted updates an int owned by the test, Fussy its own
 * static members. The inner blocks in the tests matter, because leaving them destroys the handles
 * before the final counts are read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/IntMath.h"
#include "framework/core/JArray.h"
#include "framework/core/Object.h"

using namespace core;

namespace {
// The counter is borrowed, not owned: the destructor writes through the pointer, so the int must
// be declared before, and so outlive, the handles to these objects.
struct Counted : Object {
    explicit Counted(int* alive) : alive(alive) { ++*alive; }
    ~Counted() override { --*alive; }
    int* alive;
};
struct Derived : Counted {
    using Counted::Counted;
};
}  // namespace

TEST(Ref, CountsAndReleases) {
    int alive = 0;
    {
        Ref<Counted> a = New<Counted>(&alive);
        // Converting to a Ref of the base class shares the object instead of copying it, so the
        // count goes to 2 while only one Counted is alive.
        Ref<Object> b = a;
        EXPECT_EQ(a->RefCount(), 2);
        EXPECT_TRUE(a == b);
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Ref, NullDereferenceAndCasts) {
    int alive = 0;
    Ref<Counted> none;
    // The arrow operator itself checks for null, so the exception is raised before the member is
    // touched.
    EXPECT_THROW(none->alive, NullReferenceException);
    Ref<Object> obj = New<Derived>(&alive);
    EXPECT_TRUE(Is<Derived>(obj));
    EXPECT_TRUE(As<Derived>(obj));
    Ref<Object> plain = New<Counted>(&alive);
    // As answers a wrong type with null and Cast with an exception. A null reference passes
    // through Cast as null, so null alone is not a cast failure.
    EXPECT_FALSE(As<Derived>(plain));
    EXPECT_THROW(Cast<Derived>(plain), InvalidCastException);
    EXPECT_FALSE(Cast<Derived>(Ref<Object>()));
    EXPECT_EQ(plain->ToString(), u"Counted");
}

TEST(JArray, NullableSharedAndChecked) {
    // A default JArray is null and has no length, unlike an array of length zero.
    JArray<int32_t> null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_THROW(null.Length(), NullReferenceException);
    JArray<int32_t> a(3);
    EXPECT_EQ(a[0], 0);
    // Copying a JArray copies the handle, so both names see the write. Clone, used further down,
    // makes separate storage.
    JArray<int32_t> alias = a;
    alias[2] = 7;
    EXPECT_EQ(a[2], 7);
    EXPECT_THROW(a[3], IndexOutOfRangeException);
    EXPECT_THROW(a[-1], IndexOutOfRangeException);
    EXPECT_THROW(JArray<int32_t>(-1), OverflowException);
    JArray<int32_t> copy = a.Clone();
    copy[2] = 1;
    EXPECT_EQ(a[2], 7);
    JArray<String> strings(2);
    EXPECT_TRUE(strings[0].IsNull());
    auto back = JArray<int32_t>::FromObject(a.AsObject());
    EXPECT_TRUE(back == a);
    // The element type must match: asking for int64_t elements from an int32_t array yields a null
    // array, not an exception.
    EXPECT_TRUE(JArray<int64_t>::FromObject(a.AsObject()).IsNull());
}

// Elements live in the array's own block: each is made and destroyed once,
// a failing element constructor frees what was made, and the block keeps the
// elements aligned.
struct Fussy {
    static inline int live = 0, made = 0, failAt = -1;
    Fussy() {
        // The count starts at 0, so with failAt 3 the fourth constructor throws while three
        // elements are live. The throw precedes ++live because C++ runs no destructor for an
        // object whose constructor failed. The default of -1 never matches.
        if (made++ == failAt)
            throw std::runtime_error("element");
        ++live;
    }
    ~Fussy() { --live; }
};
TEST(JArray, ElementsInTheArraysBlock) {
    int alive = 0;
    {
        JArray<Ref<Counted>> refs(3);
        refs[0] = New<Counted>(&alive);
        refs[2] = New<Counted>(&alive);
        JArray<Ref<Counted>> keep = refs;
        // Dropping one handle must not destroy the elements while keep still holds the block; the
        // two objects go when keep leaves scope.
        refs = nullptr;
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
    Fussy::made = 0;
    Fussy::failAt = 3;
    EXPECT_THROW(JArray<Fussy>(5), std::runtime_error);
    EXPECT_EQ(Fussy::live, 0);
    Fussy::failAt = -1;
    {
        JArray<Fussy> fine(4);
        EXPECT_EQ(Fussy::live, 4);
    }
    EXPECT_EQ(Fussy::live, 0);
    for (int32_t n : {1, 3, 7}) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(JArray<double>(n).data()) % alignof(double), 0u);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(JArray<int64_t>(n).data()) % alignof(int64_t), 0u);
    }
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_EQ(ByteArray::CopyOf(bytes, 3)[2], 3);
    EXPECT_EQ(ByteArray::CopyOf(bytes, 0).Length(), 0);
    EXPECT_THROW(ByteArray::CopyOf(bytes, -1), OverflowException);
}

// Division by zero gives 0, and the lowest value divided by -1 wraps to itself; both are undefined
// for the built-in operators. Otherwise division truncates, so -7 / 2 is -3 with remainder -1.
TEST(IntMath, DivisionAndConversionRules) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(Div(7, 0), 0);
    EXPECT_EQ(Rem(7, 0), 0);
    EXPECT_EQ(Div(kMin, -1), kMin);
    EXPECT_EQ(Rem(kMin, -1), 0);
    EXPECT_EQ(Div(-7, 2), -3);
    EXPECT_EQ(Rem(-7, 2), -1);
    EXPECT_EQ(Div<int64_t>(INT64_MIN, -1), INT64_MIN);
    // Conversion drops the fraction, clamps to the nearest end of the range and maps NaN to 0,
    // where a plain cast of an out-of-range value would be undefined.
    struct {
        double in;
        int32_t out;
    } cases[] = {{1.9, 1},
                 {-1.9, -1},
                 {3e9, INT32_MAX},
                 {-3e9, kMin},
                 {NAN, 0},
                 {INFINITY, INT32_MAX},
                 {2147483647.0, INT32_MAX},
                 {-2147483648.0, kMin}};
    for (auto c : cases)
        EXPECT_EQ(DoubleToInt(c.in), c.out) << c.in;
    // INT32_MAX has no exact float; the nearest is 2147483648, one past the range, so a bound
    // check made in float must not let that value through to a cast.
    EXPECT_EQ(FloatToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(FloatToLong(-1e30f), INT64_MIN);
    EXPECT_EQ(DoubleToLong(NAN), 0);
}

// The frame counters' step by selects is the remainder of the wrapped sum at
// and around every end, and anywhere between.
TEST(IntMath, NextFrameCountIsTheRemainderOfTheWrappedSum) {
    // The sum is formed unsigned so that INT32_MAX wraps to INT32_MIN without signed overflow; its
    // remainder is then -1. One below, 2147483646 steps to 2147483647, whose remainder is 0.
    auto byDivision = [](int32_t n) { return int32_t(uint32_t(n) + 1u) % 2147483647; };
    std::vector<int32_t> counts;
    // The ends are 64-bit so that end + d can step outside the 32-bit range and be filtered out
    // before narrowing.
    for (int64_t end : {int64_t(INT32_MIN), int64_t(-2147483647), int64_t(-1), int64_t(0),
                        int64_t(2147483645), int64_t(INT32_MAX)})
        for (int64_t d = -3; d <= 3; ++d)
            if (end + d >= INT32_MIN && end + d <= INT32_MAX)
                counts.push_back(int32_t(end + d));
    // With a 32-bit n the condition would always hold and the increment would overflow. The stride
    // gives roughly 43,000 samples over the range.
    for (int64_t n = INT32_MIN; n <= INT32_MAX; n += 99991)
        counts.push_back(int32_t(n));
    for (int32_t n : counts)
        ASSERT_EQ(NextFrameCount(n), byDivision(n)) << n;
}
