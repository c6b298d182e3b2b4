// A link is unset while it holds nothing or its table's default, however
// the table holds it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Hooks.h"
#include "framework/core/Links.h"

namespace sweetshop::test {
namespace {

// One and Two share a signature, so only the function's address tells the default from an install.
int One(int) {
    return 1;
}
int Two(int) {
    return 2;
}

// Holds links in four forms: a std::function around a lambda, one around a plain function, a Hook
// and a raw function pointer. Each needs its own way to be compared with its default.
struct Table {
    std::function<int(int)> lambda;
    std::function<int(int)> plain;
    core::Hook<int()> hook;
    int (*pointer)(int) = nullptr;

    static Table& Get() {
        static Table t;
        return t;
    }
    // Each call builds a new table, but the lambda comes from the same expression and so keeps one
    // closure type.
    static Table Defaults() {
        Table t;
        t.lambda = [](int) { return 0; };
        t.plain = &One;
        t.hook = DefaultHook();
        t.pointer = &One;
        return t;
    }
    static const core::Hook<int()>& DefaultHook() {
        static const core::Hook<int()> h = [] { return 0; };
        return h;
    }
    // Overwrites every link, installed ones included.
    static void Reset() { Get() = Defaults(); }
};

TEST(Links, UnsetMeansEmptyOrTheDefault) {
    core::LinkList list;
    list.AddResettable<Table>("Table")
        .Add("lambda", &Table::lambda)
        .Add("plain", &Table::plain)
        .Add("hook", &Table::hook)
        .Add("pointer", &Table::pointer);

    // All four links are empty here; the names come back in the order they were added, prefixed
    // with the table's name.
    Table::Get() = Table{};
    EXPECT_EQ(list.Unset(), (std::vector<std::string>{"Table.lambda", "Table.plain", "Table.hook",
                                                      "Table.pointer"}));
    Table::Reset();
    // Now all four are callable, yet still count as unset because they equal the defaults.
    EXPECT_EQ(list.Unset().size(), 4u);

    // Another function of the same type is an install; so is a new lambda.
    Table& t = Table::Get();
    t.lambda = [](int) { return 5; };
    t.plain = &Two;
    t.hook = [] { return 7; };
    t.pointer = &Two;
    EXPECT_TRUE(list.Unset().empty());
    // The check put the installed links back after reading the defaults.
    EXPECT_EQ(Table::Get().lambda(0), 5);
    EXPECT_EQ(Table::Get().hook(), 7);
}

// Install maps null to the neutral object, so the slot is never null and Get can dereference it
// unchecked.
struct Calls {
    virtual ~Calls() = default;
    static Calls& Get() { return *Slot(); }
    static void Install(Calls* c) { Slot() = c ? c : &Neutral(); }
    static Calls& Neutral() {
        static Calls n;
        return n;
    }
    static Calls*& Slot() {
        static Calls* s = &Neutral();
        return s;
    }
};

TEST(Links, AnInstalledObjectIsSetUntilTheNeutralOneIsBack) {
    core::LinkList list;
    list.AddObject<Calls>("Calls.object");
    EXPECT_EQ(list.Unset(), std::vector<std::string>{"Calls.object"});
    Calls mine;
    Calls::Install(&mine);
    EXPECT_TRUE(list.Unset().empty());
    EXPECT_EQ(&Calls::Get(), &mine);
    // The slot holds a bare pointer to a local, so it must be replaced before mine is destroyed.
    Calls::Install(nullptr);
}

}  // namespace
}  // namespace sweetshop::test
