/*
 * Pins FastVector as a count laid over a raw buffer: Size is the count, Capacity the buffer
 * length, and much of the interface reads the buffer without looking at the count. The tests fill
 * a list, change it, and then compare both numbers and every slot, stale ones included. Name
 * objects with equal ids tell searches by equality from searches by identity. Further tests cover
 * which exception belongs to which kind of bad access and what an enumerator sees after the list
 * changes.
 */
#include "framework/core/FastVector.h"

#include <gtest/gtest.h>

#include <vector>

using namespace core;
using tovel::vanta::util::FastVector;

namespace {

// Equality goes by id, so two separate objects with the same id are Equals but not identical.
struct Name : Object {
    explicit Name(int id) : id(id) {}
    bool Equals(const Object* o) const override {
        auto* n = dynamic_cast<const Name*>(o);
        return n && n->id == id;
    }
    int id;
};

using List = FastVector<Ref<Name>>;

// Every slot the enumerator yields: the id, or -1 for null.
std::vector<int> Walk(const List& list) {
    std::vector<int> out;
    auto e = list.GetEnumerator();
    // The walk covers the whole buffer, not just the counted elements, so a list of three in four
    // slots yields four entries.
    while (e.MoveNext())
        out.push_back(e.Current() ? e.Current()->id : -1);
    return out;
}

// Starting point for most tests: count 3, capacity 4, last slot null. The extra references a, b
// and c allow identity searches and reference counts.
struct Abc {
    Ref<Name> a = New<Name>(1), b = New<Name>(2), c = New<Name>(3);
    List list;
    Abc() {
        list.AddElement(a);
        list.AddElement(b);
        list.AddElement(c);
    }
};

}  // namespace

TEST(FastVector, CapacityGrowsByTheIncrement) {
    List list;
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.Capacity(), 0);
    // The default increment is 2: the first add makes two slots, the third four, the fifth six.
    const int expected[] = {2, 2, 4, 4, 6};
    for (int i = 0; i < 5; ++i) {
        list.AddElement(New<Name>(i));
        EXPECT_EQ(list.Capacity(), expected[i]) << "after add " << i + 1;
    }
    // Arguments are the initial capacity and the increment.
    FastVector<int32_t> wide(0, 5);
    wide.AddElement(1);
    EXPECT_EQ(wide.Capacity(), 5);
    FastVector<int32_t> sized(3);
    EXPECT_EQ(sized.Capacity(), 3);
    EXPECT_EQ(sized.Size(), 0);

    FastVector<int32_t> history;  // a long list stays exactly at the additive capacity
    for (int32_t i = 0; i < 65536; ++i)
        history.AddElement(i);
    EXPECT_EQ(history.Capacity(), 65536);
    EXPECT_EQ(history.ElementAt(65535), 65535);
}

// Removal shifts later elements down and leaves the old last slot as it was, so taking 2 out of 1,
// 2, 3 leaves 1, 3, 3. Removing the last element clears its slot instead. Writing past the count,
// as in the final case, changes the slot but not the size.
TEST(FastVector, StaleSlotsStayVisible) {
    struct Case {
        const char* name;
        void (*change)(Abc&);
        int size;
        int capacity;
        std::vector<int> slots;
    } cases[] = {
        {"remove the middle", [](Abc& x) { x.list.RemoveElementAt(1); }, 2, 4, {1, 3, 3, -1}},
        {"remove the first", [](Abc& x) { x.list.RemoveElementAt(0); }, 2, 4, {2, 3, 3, -1}},
        {"remove the last", [](Abc& x) { x.list.RemoveElementAt(2); }, 2, 4, {1, 2, -1, -1}},
        {"remove by value",
         [](Abc& x) { x.list.RemoveElement(New<Name>(2)); },
         2,
         4,
         {1, 3, 3, -1}},
        {"empty but keep", [](Abc& x) { x.list.RemoveAllElementsKeep(); }, 0, 4, {1, 2, 3, -1}},
        {"keep then refill",
         [](Abc& x) {
             // The count drops to 0 but the slots stay, so the next add overwrites slot 0 and 2
             // and 3 remain behind it.
             x.list.RemoveAllElementsKeep();
             x.list.AddElement(New<Name>(9));
         },
         1,
         4,
         {9, 2, 3, -1}},
        {"insert at 0",
         [](Abc& x) { x.list.InsertElementAt(New<Name>(0), 0); },
         4,
         4,
         {0, 1, 2, 3}},
        {"insert at the end",
         [](Abc& x) { x.list.InsertElementAt(New<Name>(4), 3); },
         4,
         4,
         {1, 2, 3, 4}},
        {"grow within the buffer",
         [](Abc& x) {
             x.list.RemoveAllElementsKeep();
             // Raising the count within the buffer brings the old elements back, since nothing was
             // cleared.
             x.list.SetSize(3);
         },
         3,
         4,
         {1, 2, 3, -1}},
        {"shrink below the count", [](Abc& x) { x.list.SetSize(2); }, 2, 2, {1, 2}},
        {"grow past the buffer",
         [](Abc& x) {
             x.list.RemoveElementAt(1);  // leaves 3 in slot 2
             // A larger buffer receives just the two counted elements, so the stale 3 is not
             // carried over.
             x.list.SetSize(6);
         },
         6,
         6,
         {1, 3, -1, -1, -1, -1}},
        {"trim", [](Abc& x) { x.list.TrimToSize(); }, 3, 3, {1, 2, 3}},
        {"set past the count",
         [](Abc& x) { x.list.SetElementAt(New<Name>(7), 3); },
         3,
         4,
         {1, 2, 3, 7}},
    };
    for (const auto& c : cases) {
        // A fresh list per case keeps one change from leaking into the next.
        Abc x;
        c.change(x);
        EXPECT_EQ(x.list.Size(), c.size) << c.name;
        EXPECT_EQ(x.list.Capacity(), c.capacity) << c.name;
        EXPECT_EQ(Walk(x.list), c.slots) << c.name;
        for (int i = 0; i < int(c.slots.size()); ++i) {
            const Ref<Name>& slot = x.list.ElementAt(i);  // no count check
            EXPECT_EQ(slot ? slot->id : -1, c.slots[size_t(i)]) << c.name << " slot " << i;
        }
    }
}

TEST(FastVector, EqualityAndIdentitySearches) {
    Abc x;
    auto twin = New<Name>(2);
    EXPECT_EQ(x.list.IndexOf(twin), 1);
    EXPECT_EQ(x.list.IndexOfFast(twin), -1);
    EXPECT_EQ(x.list.IndexOfFast(x.b), 1);
    EXPECT_TRUE(x.list.Contains(twin));
    EXPECT_FALSE(x.list.ContainsFast(twin));
    // The start index is 1, so the match in slot 0 is passed over.
    EXPECT_EQ(x.list.IndexOf(x.a, 1), -1);
    EXPECT_EQ(x.list.LastIndexOf(New<Name>(1)), 0);
    // Searches backwards from slot 1 and so never reaches c in slot 2.
    EXPECT_EQ(x.list.LastIndexOfFast(x.c, 1), -1);
    // Slot 3 is null but lies past the count, so it is not found.
    EXPECT_EQ(x.list.IndexOf(nullptr), -1);
    EXPECT_FALSE(x.list.RemoveElementFast(twin));
    EXPECT_TRUE(x.list.RemoveElementFast(x.b));
    EXPECT_EQ(x.list.Size(), 2);

    // Past the count only the start-index search of LastIndexOf looks.
    x.list.RemoveAllElementsKeep();
    EXPECT_EQ(x.list.IndexOf(x.a), -1);
    EXPECT_EQ(x.list.LastIndexOf(x.a), -1);
    EXPECT_EQ(x.list.LastIndexOf(x.c, 1), 1);  // slot 1 took c when b was removed
    // Slot 3 is null, then slot 2 still holds the stale c.
    EXPECT_EQ(x.list.LastIndexOfFast(x.c, 3), 2);

    FastVector<String> words;
    words.AddElement(Utf8("飴"));
    words.AddElement(String(u"gum"));
    EXPECT_EQ(words.IndexOf(Utf8("gum")), 1);
    // Equal text in a separate string is not enough for the identity search.
    EXPECT_EQ(words.IndexOfFast(Utf8("gum")), -1);
    EXPECT_EQ(words.IndexOfFast(words.ElementAt(1)), 1);
    words.AddElement(String());
    EXPECT_EQ(words.IndexOf(String()), 2);
}

TEST(FastVector, UncheckedAccessFailsOnlyOutsideTheBuffer) {
    List none;
    // Without a buffer the failure is a null reference; with one, an index outside its slots is
    // out of range.
    EXPECT_THROW(none.ElementAt(0), NullReferenceException);
    EXPECT_THROW(none.FirstElement(), NullReferenceException);
    EXPECT_THROW(none.SetElementAt(nullptr, 0), NullReferenceException);
    // A count of 0 means the missing buffer is never touched.
    EXPECT_EQ(none.IndexOf(nullptr), -1);

    Abc x;
    // Slot 3 would still be readable as null; 4 is the first index past the buffer.
    EXPECT_THROW(x.list.ElementAt(4), IndexOutOfRangeException);
    EXPECT_THROW(x.list.ElementAt(-1), IndexOutOfRangeException);
    EXPECT_THROW(x.list.LastIndexOf(x.a, 4), IndexOutOfRangeException);
    x.list.RemoveAllElementsKeep();
    EXPECT_THROW(x.list.LastElement(), IndexOutOfRangeException);  // slot -1
    EXPECT_EQ(x.list.FirstElement(), x.a);

    Abc y;
    // These calls check against the count. Inserting at 3 would be an append, 4 is refused;
    // removing at 3 is refused although that slot exists.
    EXPECT_THROW(y.list.InsertElementAt(nullptr, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(y.list.InsertElementAt(nullptr, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(y.list.RemoveElementAt(3), ArgumentOutOfRangeException);
    EXPECT_THROW(y.list.SetSize(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(y.list.CopyInto(JArray<Ref<Name>>(2)), ArgumentOutOfRangeException);
    EXPECT_THROW(y.list.CopyInto(JArray<Ref<Name>>()), ArgumentNullException);
    // None of the refused calls changed the list.
    EXPECT_EQ(Walk(y.list), (std::vector<int>{1, 2, 3, -1}));

    FastVector<int32_t> stuck(1, 0);  // an increment of 0 cannot grow
    stuck.AddElement(1);
    EXPECT_THROW(stuck.AddElement(2), IndexOutOfRangeException);
    // The failed add must not raise the count.
    EXPECT_EQ(stuck.Size(), 1);
}

TEST(FastVector, ClearingDropsTheBuffer) {
    Abc x;
    x.list.RemoveAllElements();
    EXPECT_EQ(x.list.Size(), 0);
    EXPECT_EQ(x.list.Capacity(), 0);
    EXPECT_THROW(x.list.ElementAt(0), NullReferenceException);
    // Only the member x.a still refers to the object.
    EXPECT_EQ(x.a->RefCount(), 1);  // the list let go of its references
    x.list.AddElement(x.c);
    EXPECT_EQ(x.list.Capacity(), 2);

    Abc y;
    y.list.RemoveAllElementsKeep();
    y.list.TrimToSize();  // a count of 0 drops the buffer
    EXPECT_EQ(y.list.Capacity(), 0);
    EXPECT_THROW(y.list.ElementAt(0), NullReferenceException);

    Abc z;
    z.list.SetSize(0);  // a buffer of no slots, not none
    // An empty walk works here, whereas a list without a buffer would throw in MoveNext.
    EXPECT_EQ(Walk(z.list), std::vector<int>{});
}

TEST(FastVector, EnumeratorKeepsItsBuffer) {
    List never;
    auto e0 = never.GetEnumerator();
    // Creating the enumerator succeeds; the missing buffer shows at the first step.
    EXPECT_THROW(e0.MoveNext(), NullReferenceException);

    Abc x;
    auto e = x.list.GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    x.list.SetElementAt(New<Name>(8), 1);  // a write into the same buffer is seen
    x.list.AddElement(New<Name>(4));
    x.list.AddElement(New<Name>(5));  // growth: a new buffer, not seen
    std::vector<int> rest;
    while (e.MoveNext())
        rest.push_back(e.Current() ? e.Current()->id : -1);
    // The add of 4 still fitted slot 3 of the old buffer; 5 forced the growth to six slots and is
    // missing here.
    EXPECT_EQ(rest, (std::vector<int>{8, 3, 4}));
    EXPECT_FALSE(e.MoveNext());
    EXPECT_THROW(e.Reset(), NotSupportedException);
    EXPECT_EQ(Walk(x.list), (std::vector<int>{1, 8, 3, 4, 5, -1}));

    Abc y;
    auto held = y.list.GetEnumerator();
    ASSERT_TRUE(held.MoveNext());
    y.list.RemoveAllElements();  // clears the slots it walks
    // The enumerator still has its four slots to step through, but they are null now.
    ASSERT_TRUE(held.MoveNext());
    EXPECT_FALSE(held.Current());
}

TEST(FastVector, TextCopyAndUntypedForm) {
    Abc x;
    // The size in the text is the capacity 4, not the count 3.
    EXPECT_EQ(x.list.ToString(), u"FastVector:size=4");
    JArray<Ref<Name>> out(5);
    x.list.CopyInto(out);
    EXPECT_EQ(out[2], x.c);
    EXPECT_TRUE(out[3].IsNull());

    FastVector<> objects;
    objects.AddElement(New<Name>(1));
    objects.AddElement(nullptr);
    EXPECT_EQ(objects.IndexOf(New<Name>(1)), 0);
    // A null inside the count can be searched for, unlike the null slots past it.
    EXPECT_EQ(objects.IndexOf(nullptr), 1);
    EXPECT_EQ(objects.ToString(), u"FastVector:size=2");
}
