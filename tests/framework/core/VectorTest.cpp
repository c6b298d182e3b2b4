/*
 * Exercises the Java-style Vector, its list-based relative VList and the array builder JTool. A
 * typed Vector is a wrapper over a list that an untyped wrapper can share, so element types are
 * checked on reading, and equality and change detection follow the list, not the wrapper. Small
 * element types with different notions of equality drive the searches. Of and Values turn integers
 * into vectors and back, which lets most cases compare whole contents at once.
 */
#include "framework/core/Vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/core/JTool.h"
#include "framework/core/VList.h"

using namespace core;
using java::util::JTool;
using java::util::Vector;
using java::util::VList;

namespace {

// Keeps the default equality of Object, so two Items with the same v are different elements to a
// search.
struct Item : Object {
    explicit Item(int v) : v(v) {}
    int v;
};

// Compares by value, as strings and boxed numbers do.
struct Name : Object {
    explicit Name(int id) : id(id) {}
    // A null or an object of another type fails the cast and compares unequal, so a search may
    // pass over mixed elements.
    bool Equals(const Object* o) const override {
        auto* n = dynamic_cast<const Name*>(o);
        return n && n->id == id;
    }
    int id;
};

// Unrelated to Item, so reading it through a Vector of Item has to fail.
struct Other : Object {};

// Builds a vector in the given order; a negative number stands for a null element, matching the -1
// that Values reports. An empty list gives an empty vector.
Ref<Vector<Item>> Of(std::initializer_list<int> values) {
    auto v = New<Vector<Item>>();
    for (int x : values)
        v->AddElement(x < 0 ? nullptr : New<Item>(x));
    return v;
}

// The values in order; -1 for a null element.
std::vector<int> Values(const Vector<Item>& v) {
    // Reads through ElementAt, so an element of a wrong type would throw here instead of showing
    // up as a number.
    std::vector<int> out;
    for (int i = 0; i < v.Size(); ++i)
        out.push_back(v.ElementAt(i) ? v.ElementAt(i)->v : -1);
    return out;
}

}  // namespace

TEST(Vector, EndsOfAnEmptyVectorAreNull) {
    Vector<Item> v;
    // An empty Vector answers null at both ends, unlike VList, which throws.
    EXPECT_EQ(v.FirstElement(), nullptr);
    EXPECT_EQ(v.LastElement(), nullptr);
    EXPECT_TRUE(v.IsEmpty());
    auto three = Of({1, 2, 3});
    EXPECT_EQ(three->FirstElement()->v, 1);
    EXPECT_EQ(three->LastElement()->v, 3);
}

TEST(Vector, InsertAndRemoveAtTheEnds) {
    auto v = Of({1, 2});
    v->InsertElementAt(New<Item>(0), 0);
    v->InsertElementAt(New<Item>(3), v->Size());  // index Size appends
    v->Add(2, New<Item>(9));                      // index second in this form
    // {1,2} becomes {0,1,2}, then {0,1,2,3}, and the 9 put at index 2 pushes 2 and 3 back.
    EXPECT_EQ(Values(*v), (std::vector<int>{0, 1, 9, 2, 3}));
    v->RemoveElementAt(0);
    // An integer argument selects removal by index; a reference selects removal by equality and
    // returns whether something was removed.
    v->Remove(v->Size() - 1);
    EXPECT_EQ(Values(*v), (std::vector<int>{1, 9, 2}));
    v->SetElementAt(New<Item>(7), 2);  // object first
    v->Set(nullptr, 0);
    EXPECT_EQ(Values(*v), (std::vector<int>{-1, 9, 7}));
}

TEST(Vector, BadIndicesFailAndLeaveTheVectorAsItWas) {
    auto v = Of({1, 2, 3});
    // The upper bound depends on the operation. Insertion and the start of IndexOf accept Size
    // itself, so they are tried with 4; reading, replacing, removing and LastIndexOf already fail
    // at 3. The cases share one vector, which is checked after each of them.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ElementAt(-1)", [&] { v->ElementAt(-1); }},
        {"ElementAt(Size)", [&] { v->ElementAt(3); }},
        {"Get(Size)", [&] { v->Get(3); }},
        {"InsertElementAt(Size+1)", [&] { v->InsertElementAt(New<Item>(0), 4); }},
        {"InsertElementAt(-1)", [&] { v->InsertElementAt(New<Item>(0), -1); }},
        {"Add(Size+1, obj)", [&] { v->Add(4, New<Item>(0)); }},
        {"SetElementAt(Size)", [&] { v->SetElementAt(New<Item>(0), 3); }},
        {"RemoveElementAt(Size)", [&] { v->RemoveElementAt(3); }},
        {"RemoveElementAt(-1)", [&] { v->RemoveElementAt(-1); }},
        {"IndexOf(x, Size+1)", [&] { v->IndexOf(nullptr, 4); }},
        {"IndexOf(x, -1)", [&] { v->IndexOf(nullptr, -1); }},
        {"LastIndexOf(x, Size)", [&] { v->LastIndexOf(nullptr, 3); }},
        {"LastIndexOf(x, -1)", [&] { v->LastIndexOf(nullptr, -1); }},
        {"SetSize(-1)", [&] { v->SetSize(-1); }},
    };
    for (const auto& [name, op] : cases) {
        EXPECT_THROW(op(), ArgumentOutOfRangeException) << name;
        EXPECT_EQ(Values(*v), (std::vector<int>{1, 2, 3})) << name;
    }
    EXPECT_THROW(Vector<Item>(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(v->IndexOf(nullptr, 3), -1);  // from Size: an empty search
}

TEST(Vector, SetSizePadsWithNullsAndCuts) {
    auto v = Of({1, 2});
    // Growing fills the new places with nulls; shrinking drops elements from the end.
    v->SetSize(5);
    EXPECT_EQ(Values(*v), (std::vector<int>{1, 2, -1, -1, -1}));
    v->SetSize(1);
    EXPECT_EQ(Values(*v), (std::vector<int>{1}));
    v->SetSize(0);
    EXPECT_TRUE(v->IsEmpty());
}

TEST(Vector, CopyIntoCopiesWhatFits) {
    auto v = Of({0, 1, 2, 3, 4});
    JArray<Ref<Item>> small(3);
    // A target shorter than the vector is no error: it receives the first three elements.
    v->CopyInto(small);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(small[i]->v, i);

    auto mark = New<Item>(99);
    JArray<Ref<Item>> large(8);
    // Every slot is filled beforehand, so the check on slots 5 to 7 can tell untouched slots from
    // slots cleared to null.
    for (auto& slot : large)
        slot = mark;
    v->CopyInto(large);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(large[i]->v, i);
    for (int i = 5; i < 8; ++i)
        EXPECT_EQ(large[i], mark);

    v->CopyInto(JArray<Ref<Item>>());  // null: nothing
    auto copy = v->ToArray();
    ASSERT_EQ(copy.Length(), 5);
    // The array is new but holds the same objects, not clones.
    EXPECT_EQ(copy[4].get(), v->ElementAt(4));
}

// The vector holds Name 7, an Item, null and another Name 7. The same searches therefore meet
// equality by value, equality by identity and a null in one list.
TEST(Vector, SearchesUseTheStoredElementsEquality) {
    auto v = New<Vector<Object>>();
    auto plain = New<Item>(1);
    v->AddElement(New<Name>(7));
    v->AddElement(plain);
    v->AddElement(nullptr);
    v->AddElement(New<Name>(7));
    EXPECT_EQ(v->IndexOf(New<Name>(7)), 0);  // an equal value stored as another object
    EXPECT_EQ(v->LastIndexOf(New<Name>(7)), 3);
    // The second argument is the first index examined. Forward from 1 skips the match at 0 and
    // finds 3; backward from 2, in the next line, skips 3 and finds 0.
    EXPECT_EQ(v->IndexOf(New<Name>(7), 1), 3);
    EXPECT_EQ(v->LastIndexOf(New<Name>(7), 2), 0);
    EXPECT_EQ(v->IndexOf(plain), 1);
    EXPECT_EQ(v->IndexOf(New<Item>(1)), -1);  // other objects match only themselves
    // Searching for null finds the null element, so the search cannot rely on calling Equals on
    // every element.
    EXPECT_EQ(v->IndexOf(nullptr), 2);
    EXPECT_TRUE(v->Contains(New<Name>(7)));
    EXPECT_FALSE(v->Contains(New<Name>(8)));

    EXPECT_TRUE(v->RemoveElement(New<Name>(7)));  // the first one only
    EXPECT_EQ(v->Size(), 3);
    // Removing index 0 moved the rest down by one: the second Name 7 went from 3 to 2.
    EXPECT_EQ(v->IndexOf(New<Name>(7)), 2);
    EXPECT_FALSE(v->Remove(New<Name>(8)));
    EXPECT_EQ(v->Size(), 3);
}

TEST(Vector, ConvertedVectorSharesTheList) {
    auto typed = Of({1});
    // AsVector hands out a second wrapper over the same list. An element added or removed through
    // either one is seen through both.
    Ref<Vector<>> plain = typed->AsVector();
    EXPECT_TRUE(OpEquality(typed, plain));
    EXPECT_TRUE(typed->Equals(plain.get()));
    EXPECT_TRUE(plain->Equals(typed.get()));
    plain->AddElement(New<Item>(2));
    EXPECT_EQ(Values(*typed), (std::vector<int>{1, 2}));
    typed->RemoveAllElements();  // the list stays the same object
    EXPECT_TRUE(plain->IsEmpty());
    EXPECT_TRUE(OpEquality(typed, plain));

    auto twin = Of({});
    // Both vectors are empty at this point, yet they differ, because equality asks for the same
    // list and not for equal contents.
    EXPECT_FALSE(OpEquality(typed, twin));
    EXPECT_FALSE(typed->Equals(twin.get()));
    EXPECT_FALSE(typed->Equals(New<Item>(0).get()));
    EXPECT_TRUE(typed->Equals(typed.get()));
    // A null reference differs from a vector, even an empty one, while two nulls are equal
    // whatever their element types.
    EXPECT_FALSE(OpEquality(typed, Ref<Vector<>>()));
    EXPECT_TRUE(OpEquality(Ref<Vector<Item>>(), Ref<Vector<>>()));
}

TEST(Vector, ElementOfAnotherTypeFailsWhenReadTyped) {
    auto typed = Of({1});
    // The untyped wrapper accepts any Object, so the wrong type gets in unnoticed and fails only
    // when read as an Item.
    typed->AsVector()->AddElement(New<Other>());
    EXPECT_EQ(typed->ElementAt(0)->v, 1);
    EXPECT_THROW(typed->ElementAt(1), InvalidCastException);
    EXPECT_THROW(typed->LastElement(), InvalidCastException);
    EXPECT_THROW(typed->ToArray(), InvalidCastException);
    auto e = typed->GetEnumerator();
    EXPECT_TRUE(e.MoveNext());
    // The enumerator converts while stepping, so MoveNext throws, not Current. The valid first
    // element is still delivered.
    EXPECT_THROW(e.MoveNext(), InvalidCastException);
    typed->SetElementAt(nullptr, 1);  // null is null at any type
    EXPECT_EQ(typed->ElementAt(1), nullptr);
}

TEST(Vector, EnumerationFailsAfterAChange) {
    auto v = Of({1, 2, 3});
    int sum = 0;
    for (Item* item : *v)
        sum += item->v;
    EXPECT_EQ(sum, 6);

    // The replace case leaves the size as it was, so comparing sizes would not be enough to notice
    // a change. The last case changes the list through a different wrapper, so the change mark has
    // to belong to the shared list.
    struct Change {
        const char* name;
        std::function<void(Vector<Item>&)> apply;
    } changes[] = {
        {"append", [](Vector<Item>& x) { x.AddElement(nullptr); }},
        {"insert", [](Vector<Item>& x) { x.InsertElementAt(nullptr, 0); }},
        {"replace", [](Vector<Item>& x) { x.SetElementAt(nullptr, 0); }},
        {"remove", [](Vector<Item>& x) { x.RemoveElementAt(0); }},
        {"clear", [](Vector<Item>& x) { x.RemoveAllElements(); }},
        {"through another wrapper", [](Vector<Item>& x) { x.AsVector()->AddElement(nullptr); }},
    };
    for (const auto& c : changes) {
        auto w = Of({1, 2, 3});
        auto e = w->GetEnumerator();
        // One step has to be taken before the change: an enumerator that has not started yet
        // accepts changes.
        ASSERT_TRUE(e.MoveNext());
        c.apply(*w);
        EXPECT_THROW(e.MoveNext(), InvalidOperationException) << c.name;
    }

    auto w = Of({1, 2});
    // The append happens while the loop body handles 1; the failure comes from the loop's next
    // step, before 2 is visited.
    EXPECT_THROW(
        {
            for (Item* item : *w)
                if (item->v == 1)
                    w->AddElement(New<Item>(3));
        },
        InvalidOperationException);
}

TEST(Vector, EnumeratorSteps) {
    auto v = Of({1, 2});
    auto e = v->GetEnumerator();
    v->AddElement(New<Item>(3));  // before the first step: seen, no failure
    std::vector<int> seen;
    while (e.MoveNext())
        seen.push_back(e.Current()->v);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    v->AddElement(nullptr);
    // The end has been reached, so the null added above brings neither a new element nor the
    // failure for a changed list.
    EXPECT_FALSE(e.MoveNext());  // exhausted stays exhausted
    EXPECT_THROW(e.Reset(), NotSupportedException);

    auto part = v->GetEnumerator();
    ASSERT_TRUE(part.MoveNext());
    part.Dispose();
    // Two elements are still unvisited; Dispose ends the enumeration early.
    EXPECT_FALSE(part.MoveNext());
}

TEST(Vector, CapacityAndText) {
    Vector<Item> v(10, 3);
    EXPECT_EQ(v.Capacity(), 10);
    v.EnsureCapacity(25);
    // The capacity becomes exactly what was asked for, and the smaller request after it does not
    // shrink it.
    EXPECT_EQ(v.Capacity(), 25);
    v.EnsureCapacity(5);
    EXPECT_EQ(v.Capacity(), 25);
    v.AddElement(New<Item>(1));
    v.TrimToSize();
    EXPECT_EQ(v.Capacity(), 1);
    String text = v.ToString();
    EXPECT_FALSE(text.IsNull());
    v.AddElement(New<Item>(2));
    EXPECT_EQ(v.ToString(), text);  // a fixed description, no elements listed
}

TEST(Vector, HoldsArrays) {
    // Arrays are stored as elements directly, without a Ref around them, and a null element reads
    // back as a null array.
    Vector<JArray<int32_t>> rows;
    JArray<int32_t> a{1, 2}, b{3};
    rows.AddElement(a);
    rows.AddElement(b);
    rows.AddElement(nullptr);
    EXPECT_TRUE(rows.ElementAt(0) == a);
    EXPECT_EQ(rows.IndexOf(b), 1);
    EXPECT_EQ(rows.IndexOf(JArray<int32_t>{3}), -1);  // arrays compare by identity
    EXPECT_TRUE(rows.LastElement().IsNull());
    rows.AsVector()->AddElement(New<Item>(0));
    EXPECT_THROW(rows.ElementAt(3), InvalidCastException);
}

TEST(VList, IsAListWithJavaNames) {
    // VList shares the method names but not every answer: on an empty list both ends throw instead
    // of returning null.
    VList<Name> list;
    EXPECT_THROW(list.FirstElement(), ArgumentOutOfRangeException);
    EXPECT_THROW(list.LastElement(), ArgumentOutOfRangeException);
    list.AddElement(New<Name>(1));
    list.AddElement(New<Name>(2));
    list.InsertElementAt(New<Name>(0), 0);
    list.InsertElementAt(New<Name>(3), list.Size());
    EXPECT_THROW(list.InsertElementAt(nullptr, 5), ArgumentOutOfRangeException);
    EXPECT_EQ(list.FirstElement()->id, 0);
    EXPECT_EQ(list.LastElement()->id, 3);
    EXPECT_TRUE(list.RemoveElement(New<Name>(2)));
    EXPECT_FALSE(list.RemoveElement(New<Name>(2)));
    list.Set(New<Name>(9), 0);
    list.RemoveElementAt(1);
    // The list went from {0,1,2,3} to {0,1,3} by equality, then to {9,1,3} and, by index, to
    // {9,3}.
    ASSERT_EQ(list.size(), 2u);  // the list's own operations are there too
    EXPECT_EQ(list[0]->id, 9);
    EXPECT_EQ(list.Get(1)->id, 3);
    EXPECT_THROW(list.ElementAt(2), ArgumentOutOfRangeException);
    list.RemoveAllElements();
    EXPECT_TRUE(list.IsEmpty());

    std::vector<int32_t> source{4, 5, 6};
    // Plain values work as elements too, with no Object type involved.
    VList<int32_t> numbers(source);
    EXPECT_EQ(numbers.Size(), 3);
    EXPECT_EQ(numbers.ElementAt(2), 6);
}

TEST(JTool, MakeArrayBuildsJaggedLevels) {
    // The counts go from the outer level inward: 3 rows of 4 zeros. Each row has to be its own
    // array, or a write to one would appear in all.
    auto grid = JTool::MakeArray<JArray<JArray<int32_t>>>(JArray<int32_t>{3, 4});
    ASSERT_EQ(grid.Length(), 3);
    for (const auto& row : grid) {
        ASSERT_EQ(row.Length(), 4);
        for (int32_t x : row)
            EXPECT_EQ(x, 0);
    }
    EXPECT_FALSE(grid[0] == grid[1]);  // distinct rows

    // With fewer counts than levels, the levels left over stay null instead of becoming empty
    // arrays.
    auto rows = JTool::MakeArray<JArray<JArray<int32_t>>>(JArray<int32_t>{3});
    ASSERT_EQ(rows.Length(), 3);
    for (const auto& row : rows)
        EXPECT_TRUE(row.IsNull());

    auto none = JTool::MakeArray<JArray<ByteArray>>(JArray<int32_t>{0, 0});
    EXPECT_EQ(none.Length(), 0);
    // No counts at all give a null array; a count of 0, as above, gives length 0.
    EXPECT_TRUE(JTool::MakeArray<JArray<JArray<int32_t>>>(JArray<int32_t>(0)).IsNull());
    auto flat = JTool::MakeArray<JArray<String>>(JArray<int32_t>{2, 5});  // extra counts ignored
    EXPECT_EQ(flat.Length(), 2);
    EXPECT_TRUE(flat[1].IsNull());
    // The outer count of 2 is valid; the negative count at the inner level fails the whole call.
    EXPECT_THROW(JTool::MakeArray<JArray<JArray<int32_t>>>(JArray<int32_t>{2, -1}),
                 OverflowException);
}
