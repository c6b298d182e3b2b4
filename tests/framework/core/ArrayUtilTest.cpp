/*
 * Checks sorting, searching, shuffling and copying edits over several list types, then
 * enum-indexed lengths and fixed-point number texts. Sorts and searches accept an optional range
 * and an optional comparison; without a comparison the order comes from the elements, so Item
 * supplies CompareTo and Plain has none. A change callback takes over the exchange from the sort,
 * which lets the tests record the order of exchanges. Vec turns a JArray into a std::vector so
 * that results are compared by content. The EnumValues specializations have to come before the
 * EnumArray test that reads them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "framework/core/ArrayUtil.h"
#include "framework/core/Exception.h"
#include "framework/core/FixedFloat.h"

namespace {

using core::JArray;
using core::New;
using core::Ref;
using core::String;
using tovel::vanta::util::ArrayUtil;
using tovel::vanta::util::EnumArray;
using tovel::vanta::util::Extensions;
using tovel::vanta::util::FastVector;
using Pair = std::pair<int32_t, int32_t>;
using Calls = std::vector<Pair>;

// An element that orders itself.
class Item final : public core::Object {
  public:
    explicit Item(int32_t k) : key(k) {}
    // Comparing instead of subtracting keeps the sign right for keys far apart, where a 32-bit
    // difference would overflow.
    int32_t CompareTo(const Item& o) const { return key < o.key ? -1 : key > o.key ? 1 : 0; }
    // The cast gives null for a null argument or another type, so both count as unequal. Two
    // separate Items with the same key are equal, which the ArrayUtil::Equals test relies on.
    bool Equals(const core::Object* o) const override {
        auto* i = dynamic_cast<const Item*>(o);
        return i && i->key == key;
    }
    int32_t key;
};

// An element without an ordering.
class Plain final : public core::Object {};

// JArray's own == tells two arrays apart even when their elements match, as the Copy test shows,
// so contents are compared through a std::vector.
std::vector<int32_t> Vec(const JArray<int32_t>& a) {
    return {a.begin(), a.end()};
}

TEST(ArrayUtilSort, RangeRule) {
    auto list = core::MakeArray<int32_t>(9, 8, 7, 6, 5);
    // The two numbers are a start and a count, and -1 means up to the end: from index 2 the
    // elements 7, 6, 5 become 5, 6, 7 while 9 and 8 stay.
    ArrayUtil::Sort(list, 2, -1);
    EXPECT_EQ(Vec(list), (std::vector<int32_t>{9, 8, 5, 6, 7}));
    // A start equal to the length is still valid and gives an empty range, so neither sort throws
    // or moves anything.
    ArrayUtil::QuickSort(list, 5, -1);
    ArrayUtil::Sort(list, 5, -1);
    EXPECT_EQ(Vec(list), (std::vector<int32_t>{9, 8, 5, 6, 7}));
    ArrayUtil::QuickSort(list, 0, 2);
    EXPECT_EQ(Vec(list), (std::vector<int32_t>{8, 9, 5, 6, 7}));
    // Ranges that leave the list fail before anything changes; null lists do nothing.
    EXPECT_THROW(ArrayUtil::Sort(list, 3, 3), core::ArgumentOutOfRangeException);
    // The start is checked as well as the end. The call above fails because 3 + 3 = 6 goes past
    // the length of 5.
    EXPECT_THROW(ArrayUtil::QuickSort(list, -1, 2), core::ArgumentOutOfRangeException);
    EXPECT_EQ(Vec(list), (std::vector<int32_t>{8, 9, 5, 6, 7}));
    // A default-constructed JArray is null, which differs from an array of length 0.
    JArray<int32_t> none;
    ArrayUtil::Sort(none);
    ArrayUtil::QuickSort(none);
}

TEST(ArrayUtilSort, ExchangeSortIsStableAndReportsNeighbours) {
    // Only the first number is compared. The second records the original position, so equal keys
    // that changed places would be visible in the result.
    auto byKey = [](const Pair& x, const Pair& y) -> int64_t { return x.first - y.first; };
    std::vector<Pair> pairs = {{2, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}};
    int compares = 0;
    ArrayUtil::Sort(pairs, [&](const Pair& x, const Pair& y) {
        ++compares;
        return byKey(x, y);
    });
    EXPECT_EQ(pairs, (std::vector<Pair>{{0, 4}, {1, 1}, {1, 3}, {2, 0}, {2, 2}}));
    EXPECT_EQ(compares, 4 + 3 + 2 + 1);  // every pass runs

    // The change callback does the exchange and sees (b - 1, b) in order.
    auto list = core::MakeArray<int32_t>(3, 1, 2);
    Calls calls;
    ArrayUtil::Sort(list, nullptr, [&](int32_t x, int32_t y) {
        calls.emplace_back(x, y);
        std::swap(list[x], list[y]);
    });
    // Traced: 3 1 2 becomes 1 3 2 after exchanging 0 and 1, then 1 2 3 after exchanging 1 and 2.
    EXPECT_EQ(calls, (Calls{{0, 1}, {1, 2}}));
    EXPECT_EQ(Vec(list), (std::vector<int32_t>{1, 2, 3}));
}

TEST(ArrayUtilSort, QuickSortExchangesInTheOrderOfItsPartitions) {
    auto list = core::MakeArray<int32_t>(3, 1, 2);
    Calls calls;
    ArrayUtil::ChangeMethod change = [&](int32_t x, int32_t y) {
        calls.emplace_back(x, y);
        std::swap(list[x], list[y]);
    };
    // An empty compare method selects the default order, just as nullptr does in the calls below.
    ArrayUtil::QuickSort(list, ArrayUtil::CompareMethod<int32_t>(), change);
    // Traced: 3 1 2 becomes 2 1 3 after exchanging 0 and 2, then 1 2 3 after exchanging 0 and 1.
    // Code that mirrors exchanges in a parallel list depends on this sequence being complete.
    EXPECT_EQ(calls, (Calls{{0, 2}, {0, 1}}));
    EXPECT_EQ(Vec(list), (std::vector<int32_t>{1, 2, 3}));

    // An all-equal range makes no exchange.
    auto same = core::MakeArray<int32_t>(4, 4, 4, 4);
    calls.clear();
    ArrayUtil::QuickSort(same, nullptr, [&](int32_t x, int32_t y) { calls.emplace_back(x, y); });
    EXPECT_TRUE(calls.empty());

    // A larger input ends sorted, with every exchange reported as l < r.
    JArray<int32_t> big(500);
    // 503 is prime and i stays below it, so the 500 values are distinct and lie between -250 and
    // 252. For i = 1, 7919 % 503 is 374, which gives 124.
    for (int32_t i = 0; i < big.Length(); ++i)
        big[i] = (i * 7919) % 503 - 250;
    std::vector<int32_t> want = Vec(big);
    std::sort(want.begin(), want.end());
    bool ordered = true;
    ArrayUtil::QuickSort(big, nullptr, [&](int32_t x, int32_t y) {
        ordered = ordered && x < y;
        std::swap(big[x], big[y]);
    });
    EXPECT_TRUE(ordered);
    EXPECT_EQ(Vec(big), want);
}

TEST(ArrayUtilSort, NestedQuickSortsDoNotDisturbEachOther) {
    auto outer = core::MakeArray<int32_t>(5, 3, 9, 1, 7, 2);
    auto inner = core::MakeArray<int32_t>(6, 5, 4, 3, 2, 1);
    // Each outer comparison starts another quick sort while the outer one is still partitioning,
    // so working state shared between calls would be overwritten halfway.
    ArrayUtil::QuickSort(outer, [&](const int32_t& x, const int32_t& y) -> int64_t {
        ArrayUtil::QuickSort(inner);
        return int64_t(x) - y;
    });
    EXPECT_EQ(Vec(outer), (std::vector<int32_t>{1, 2, 3, 5, 7, 9}));
    EXPECT_EQ(Vec(inner), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(ArrayUtilSort, DefaultComparisons) {
    // Strings: null first.
    JArray<String> texts{String(u"b"), String(), String(u"a"), String()};
    ArrayUtil::Sort(texts);
    EXPECT_TRUE(texts[0].IsNull() && texts[1].IsNull());
    EXPECT_EQ(texts[2], String(u"a"));
    EXPECT_EQ(texts[3], String(u"b"));

    // Objects that order themselves, in a Vector and in a FastVector.
    auto vec = New<java::util::Vector<Item>>();
    for (int32_t k : {3, 1, 2})
        vec->AddElement(New<Item>(k));
    ArrayUtil::QuickSort(vec);
    EXPECT_EQ(vec->ElementAt(0)->key, 1);
    EXPECT_EQ(vec->ElementAt(2)->key, 3);
    FastVector<Ref<Item>> fast;
    for (int32_t k : {2, 9, 1})
        fast.AddElement(New<Item>(k));
    ArrayUtil::Sort(fast);
    EXPECT_EQ(fast.ElementAt(0)->key, 1);
    EXPECT_EQ(fast.ElementAt(2)->key, 9);
    JArray<tovel::vanta::type::FixedFloat> fixed{tovel::vanta::type::FixedFloat(2),
                                                 tovel::vanta::type::FixedFloat(1)};
    ArrayUtil::Sort(fixed);
    // Value() is in hundredths, so 100 is the number 1, which has moved ahead of 2.
    EXPECT_EQ(fixed[0].Value(), 100);

    // Nothing orders these: the sort refuses before changing anything.
    JArray<Ref<Plain>> plain{New<Plain>(), New<Plain>()};
    // Keeps the identity of the first element. The two Plain objects have no contents to compare,
    // so this is how an exchange before the failure would be noticed.
    Ref<Plain> first = plain[0];
    try {
        ArrayUtil::Sort(plain);
        FAIL() << "sorted without a comparison";
    } catch (const core::Exception& e) {
        EXPECT_EQ(e.Message(), core::Utf8("比較メソッドを指定してください。"));
    }
    EXPECT_TRUE(plain[0] == first);
    // A list whose first element is null has nothing to ask.
    JArray<Ref<Item>> holes{Ref<Item>(), New<Item>(1)};
    // The default comparison is obtained from the first element, so a null there fails even though
    // a usable Item follows.
    EXPECT_THROW(ArrayUtil::QuickSort(holes), core::Exception);
    // A null element sorts before the others, and a null left operand fails.
    JArray<Ref<Item>> late{New<Item>(1), Ref<Item>()};
    // The first element supplies the comparison and the null is its right operand, which it places
    // in front.
    ArrayUtil::Sort(late);
    EXPECT_TRUE(late[0].IsNull());
    // With three elements, the null becomes the left operand against another Item at some point in
    // the sort, and there is no object to call CompareTo on.
    JArray<Ref<Item>> nullLeft{New<Item>(1), Ref<Item>(), New<Item>(0)};
    EXPECT_THROW(ArrayUtil::Sort(nullLeft), core::NullReferenceException);
    // An empty range never fetches the default comparison.
    JArray<Ref<Plain>> empty(0);
    // Plain has no ordering, yet this passes because there is nothing to compare. Asking for the
    // comparison directly, as two lines further down, throws.
    ArrayUtil::Sort(empty);
    EXPECT_EQ(ArrayUtil::Search(empty, Ref<Plain>()), -1);
    EXPECT_THROW(ArrayUtil::GetCompareMethod(plain), core::Exception);
    EXPECT_EQ(ArrayUtil::GetCompareMethod(texts)(String(u"x"), String()), 1);
}

TEST(ArrayUtilSearch, ComparingAndMatching) {
    auto list = core::MakeArray<int32_t>(4, 7, 1, 7, 3);
    EXPECT_EQ(ArrayUtil::Search(list, 7), 1);
    // Starting at 2 skips the 7 at index 1. The result 3 is a position in the whole list, not one
    // relative to the start.
    EXPECT_EQ(ArrayUtil::Search(list, 7, 2, -1), 3);
    EXPECT_EQ(ArrayUtil::Search(list, 5), -1);
    EXPECT_EQ(ArrayUtil::Search(JArray<int32_t>(), 7), -1);
    EXPECT_EQ(ArrayUtil::Search(JArray<int32_t>(0), 7), -1);
    EXPECT_EQ(ArrayUtil::Search(
                  list, 1, [](const int32_t& x, const int32_t& y) -> int64_t { return x - y; }),
              2);

    // The matching form: (element, key) -> bool, with any key type.
    std::vector<Pair> pairs = {{1, 10}, {2, 20}, {3, 30}};
    EXPECT_EQ(
        ArrayUtil::Search(pairs, 20, [](const Pair& e, const int& k) { return e.second == k; }), 1);
    ArrayUtil::EqualsMethod<Pair, int> none;
    // The empty method fails when it is first called, so the empty list in the next check gives -1
    // instead of throwing.
    EXPECT_THROW(ArrayUtil::Search(pairs, 20, none), core::NullReferenceException);
    EXPECT_EQ(ArrayUtil::Search(std::vector<Pair>(), 20, none), -1);
}

TEST(ArrayUtilShuffle, PermutesUniformly) {
    std::map<std::vector<int32_t>, int> seen;
    // Three elements have 3! = 6 orders, so 6000 runs should give about 1000 of each. The standard
    // deviation is about 29, which makes the tolerance of 200 nearly seven deviations wide and a
    // chance failure very unlikely.
    for (int run = 0; run < 6000; ++run) {
        auto list = core::MakeArray<int32_t>(1, 2, 3);
        ArrayUtil::Shuffle(list);
        std::vector<int32_t> v = Vec(list);
        std::vector<int32_t> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int32_t>{1, 2, 3}));
        ++seen[v];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 200);
    JArray<int32_t> empty(0);
    ArrayUtil::Shuffle(empty);
}

TEST(ArrayUtilEdits, CopyOnChange) {
    auto a = core::MakeArray<int32_t>(1, 2, 3, 4);
    // Despite its name, Expand also shortens: the new length decides, the surplus is cut off and
    // new slots are zero.
    EXPECT_EQ(Vec(ArrayUtil::Expand(a, 2)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Vec(ArrayUtil::Expand(a, 6)), (std::vector<int32_t>{1, 2, 3, 4, 0, 0}));
    EXPECT_THROW(ArrayUtil::Expand(a, -1), core::ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayUtil::Expand(JArray<int32_t>(), 2), core::NullReferenceException);
    EXPECT_EQ(Vec(ArrayUtil::Add(a, 5)), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Vec(ArrayUtil::Insert(a, 0, 0)), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    // An insert position may equal the length, which appends, but a remove position may not, since
    // no element is there. Hence 4 works here and throws for Remove below.
    EXPECT_EQ(Vec(ArrayUtil::Insert(a, 4, 9)), (std::vector<int32_t>{1, 2, 3, 4, 9}));
    EXPECT_EQ(Vec(ArrayUtil::Remove(a, 1)), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_THROW(ArrayUtil::Insert(a, 5, 0), core::ArgumentOutOfRangeException);
    EXPECT_THROW(ArrayUtil::Remove(a, 4), core::ArgumentOutOfRangeException);
    // The edits above returned new arrays, so the source still has its four elements. Callers must
    // use the returned array.
    EXPECT_EQ(Vec(a), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(ArrayUtil::Add(JArray<int32_t>(), 1).IsNull());
    // Null is handled before the position is looked at: 7 would be out of range for a short array,
    // but a null array just gives null back. Expand differs and throws on null.
    EXPECT_TRUE(ArrayUtil::Insert(JArray<int32_t>(), 7, 1).IsNull());
    EXPECT_TRUE(ArrayUtil::Remove(JArray<int32_t>(), 7).IsNull());
    EXPECT_TRUE(ArrayUtil::Copy(JArray<int32_t>()).IsNull());
    JArray<Ref<Item>> objs{New<Item>(1)};
    auto copy = ArrayUtil::Copy(objs);
    EXPECT_FALSE(copy == objs);
    EXPECT_TRUE(copy[0] == objs[0]);  // elements are shared
}

TEST(ArrayUtilEdits, EqualsFillChangeAndMakeArray) {
    auto a = core::MakeArray<int32_t>(1, 2);
    EXPECT_TRUE(ArrayUtil::Equals(a, a));
    EXPECT_TRUE(ArrayUtil::Equals(JArray<int32_t>(0), JArray<int32_t>(0)));
    // Null and empty are different values here, although Search treats both as having no match.
    EXPECT_FALSE(ArrayUtil::Equals(JArray<int32_t>(), JArray<int32_t>(0)));
    EXPECT_TRUE(ArrayUtil::Equals(a, core::MakeArray<int32_t>(1, 2)));
    EXPECT_FALSE(ArrayUtil::Equals(a, core::MakeArray<int32_t>(1, 3)));
    EXPECT_FALSE(ArrayUtil::Equals(a, core::MakeArray<int32_t>(1)));
    JArray<Ref<Item>> x{New<Item>(1), New<Item>(2)}, y{New<Item>(1), New<Item>(2)};
    EXPECT_TRUE(ArrayUtil::Equals(x, y));
    // Elements are compared by calling Equals on the left one, so a null in x throws instead of
    // counting as unequal.
    x[0] = nullptr;
    EXPECT_THROW(ArrayUtil::Equals(x, y), core::NullReferenceException);

    JArray<int32_t> filled(3);
    ArrayUtil::Init(filled, 7);
    EXPECT_EQ(Vec(filled), (std::vector<int32_t>{7, 7, 7}));
    std::vector<int32_t> v(2);
    ArrayUtil::Init(v, 5);
    EXPECT_EQ(v, (std::vector<int32_t>{5, 5}));

    // A FastVector's buffer slots can be exchanged past the count.
    FastVector<int32_t> fast;
    for (int32_t k : {1, 2, 3})
        fast.AddElement(k);
    fast.RemoveAllElementsKeep();
    // The count is 0 by now but the buffer still holds 1, 2, 3; exchanging slots 0 and 2 leaves 3,
    // 2, 1.
    ArrayUtil::Change(fast, 0, 2);
    EXPECT_EQ(fast.ElementAt(0), 3);
    EXPECT_EQ(fast.ElementAt(2), 1);
    java::util::Vector<Item> vec;
    vec.AddElement(New<Item>(1));
    vec.AddElement(New<Item>(2));
    ArrayUtil::Change(vec, 0, 1);
    EXPECT_EQ(vec.ElementAt(0)->key, 2);
    // Unlike FastVector, Vector checks the index against its count, so 2 is refused when it holds
    // two elements.
    EXPECT_THROW(ArrayUtil::Change(vec, 0, 2), core::Exception);

    // The numbers are lengths from the outermost dimension inwards: three rows of four. The rows
    // must be separate arrays, or a write to one would show in the others.
    auto grid = ArrayUtil::MakeArray<JArray<JArray<int32_t>>>(core::MakeArray<int32_t>(3, 4));
    ASSERT_EQ(grid.Length(), 3);
    EXPECT_EQ(grid[2].Length(), 4);
    EXPECT_FALSE(grid[0] == grid[1]);
}

enum class Sparse { A = 0, B = 1, C = 5 };
enum class Negative { X = -1, Y = -2 };

}  // namespace

// A specialization has to be declared in a namespace that encloses its template, which is why the
// unnamed namespace is closed here and reopened afterwards.
template <>
struct tovel::vanta::util::EnumValues<Sparse> {
    static constexpr Sparse values[] = {Sparse::A, Sparse::B, Sparse::C};
};
template <>
struct tovel::vanta::util::EnumValues<Negative> {
    static constexpr Negative values[] = {Negative::X, Negative::Y};
};

namespace {

TEST(EnumArray, GetLength) {
    // The length is the highest value plus one, enough to index by value: 5 + 1 = 6 although
    // Sparse has three names. For Negative the highest is -1, which gives 0.
    static_assert(EnumArray::GetLength<Sparse>() == 6);
    static_assert(EnumArray::GetLength<Negative>() == 0);
}

TEST(Extensions, FixedPointTexts) {
    struct Case {
        double v;
        int32_t figures, decimals;
        const char16_t* text;
    };
    // The first number is the least width of the whole part, padded with spaces and counting the
    // sign, so -0.25 with width 3 gets one space. The second is the number of decimals, and with 0
    // the point is left out too. A result of zero without decimals loses its sign.
    const Case cases[] = {
        {2.999, 0, 2, u"2.99"},  // truncated, not rounded
        {7.0, 3, 2, u"  7.00"},
        {12.5, 1, 0, u"12"},
        {0.05, 0, 3, u"0.050"},
        {3.25, 3, 2, u"  3.25"},
        {123456.0, 3, 1, u"123456.0"},  // a longer text stays whole
        // Negative values carry one sign, not one per part (-3.-25).
        {-3.25, 0, 2, u"-3.25"},
        {-0.25, 3, 2, u" -0.25"},
        {-0.5, 0, 0, u"0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::ToString(c.v, c.figures, c.decimals).ToUtf8(),
                  String(std::u16string_view(c.text)).ToUtf8())
            << c.v;
    }
    EXPECT_EQ(Extensions::ToString(3.25f, 3, 2), String(u"  3.25"));
    // The fraction keeps the sign of its number, so -3.25 gives -0.25 and not 0.25 or 0.75.
    EXPECT_DOUBLE_EQ(Extensions::GetDecimals(-3.25), -0.25);
    EXPECT_FLOAT_EQ(Extensions::GetDecimals(2.75f), 0.75f);
}

}  // namespace
