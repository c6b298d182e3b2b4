/*
 * Checks that ResourceLoader runs callback jobs and field jobs, fills empty resource fields, and
 * reports progress and failures. For a field job, the loader finds the field through the types
 * registered with ReflectionUtil, gets a new resource set from a hook, loads it from a directory
 * or a record, and stores it in the field. The fixture supplies fakes for the hooks and registers
 * form.Screen. The hooks, the registry and Screen::shared outlive a single test, so TearDown
 * clears all three.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResourceLoader.h"

namespace {

using core::New;
using core::Ref;
using core::String;
using tovel::vanta::util::FieldDesignation;
using tovel::vanta::util::IResourceSet;
using tovel::vanta::util::LoadTask;
using tovel::vanta::util::ModuleInfo;
using tovel::vanta::util::ReflectionUtil;
using tovel::vanta::util::ResourceLoader;

// Remembers what it was asked to load so a test can tell which overload ran. The -1 in bytes means
// that no data was passed, which an empty array's size of 0 could not express.
struct FakeResources : IResourceSet {
    String directory;
    int32_t bytes = -1;
    int32_t version = 0;
    void Load(const String& dir, int32_t m3dVer) override {
        directory = dir;
        version = m3dVer;
    }
    void Load(const core::ByteArray& data, int32_t m3dVer) override {
        bytes = data.size();
        version = m3dVer;
    }
};

// The game's holder of a resource set: a static field and an instance field.
struct Screen : core::Object {
    // This static reference would carry a loaded set into the next test, where the loader would
    // find the field filled and skip the job.
    static inline Ref<core::Object> shared;
    Ref<core::Object> own;
};

class ResourceLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto app = New<ModuleInfo>(u"Application");
        app->AddType(u"form.Screen")
            .AddField(
                u"shared", true, [](core::Object*) { return Screen::shared; },
                [](core::Object*, const Ref<core::Object>& v) { Screen::shared = v; }, false)
            .AddField(
                u"own", false, [](core::Object* t) { return static_cast<Screen*>(t)->own; },
                [](core::Object* t, const Ref<core::Object>& v) {
                    static_cast<Screen*>(t)->own = v;
                },
                false);
        ReflectionUtil::RegisterModule(app);
        // The hook captures the fixture, so it must be removed before the fixture dies. Counting
        // in made shows how many sets were really created.
        core::Hooks::Get().newResourceManager = [this]() -> Ref<core::Object> {
            ++made;
            return New<FakeResources>();
        };
        // Data exists for just one pair, rs 1 and rc 7, and is 12 bytes long; other pairs give a
        // default-constructed array. The tests pass only the 7, so a size of 12 also proves that
        // the loader supplied the 1.
        core::Hooks::Get().readRecord = [](int32_t rs, int32_t rc) {
            return rs == 1 && rc == 7 ? core::ByteArray(12) : core::ByteArray();
        };
    }
    void TearDown() override {
        Screen::shared = nullptr;
        ReflectionUtil::Reset();
        core::Hooks::Reset();
    }
    std::atomic<int> made{0};
};

const FieldDesignation kShared{u"Screen.shared", u"form.Screen"};
// The last dotted part names the field and the part before it names the owner, which error
// messages use. The second text is the registered class name, so the spelling of the owner does
// not affect the lookup.
const FieldDesignation kOwn{u"form.screen.own", u"form.Screen"};

TEST_F(ResourceLoaderTest, FieldJobsLoadOnceIntoTheirFields) {
    auto screen = New<Screen>();
    ResourceLoader loader;
    loader.Add(kShared, String(u"res/shop"), nullptr);
    // own is an instance field, so the job needs the screen that holds it; the static field above
    // needs no object.
    loader.Add(kOwn, 7, screen, nullptr);
    EXPECT_EQ(loader.Progress(), 0);
    loader.StartLoading();
    // StartLoading returns after the jobs have ended, so the fields can be read straight away
    // without waiting.
    EXPECT_EQ(loader.Progress(), 100);
    auto shared = core::Cast<FakeResources>(Screen::shared);
    EXPECT_EQ(shared->directory, u"res/shop");
    // Neither Add call mentions a version; the 3 is what the loader itself passes to Load.
    EXPECT_EQ(shared->version, 3);
    EXPECT_EQ(core::Cast<FakeResources>(screen->own)->bytes, 12);
    EXPECT_EQ(made, 2);

    // A field that already holds a set is left alone.
    ResourceLoader again;
    // The different directory makes no difference: the job sees a non-null field, so no set is
    // created and the first one stays in place.
    again.Add(kShared, String(u"res/other"), nullptr);
    again.StartLoading();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(core::Cast<FakeResources>(Screen::shared)->directory, u"res/shop");
}

TEST_F(ResourceLoaderTest, FieldLookupErrors) {
    // The lookup gets a null object on purpose, so static fields succeed and instance fields must
    // explain which object is wanted.
    auto message = [](const FieldDesignation& e) {
        try {
            ResourceLoader::GetField(nullptr, e);
        } catch (const core::Exception& ex) {
            return ex.Message().ToUtf8();
        }
        return std::string("(no error)");
    };
    // A missing field and a missing class share one message, so the text does not tell them apart.
    EXPECT_EQ(message({u"Screen.missing", u"form.Screen"}), "見つかりません");
    EXPECT_EQ(message({u"Screen.shared", u"form.Nowhere"}), "見つかりません");
    // The object named in the message is the part just before the field: form.screen.own asks for
    // screen and shop.own for shop. A bare own has no such part, so the message says this.
    EXPECT_EQ(message(kOwn), "screen を引数 obj に渡して下さい。");
    EXPECT_EQ(message({u"own", u"form.Screen"}), "this を引数 obj に渡して下さい。");
    EXPECT_EQ(message({u"shop.own", u"form.Screen"}), "shop を引数 obj に渡して下さい。");
    EXPECT_EQ(message(kShared), "(no error)");
}

TEST_F(ResourceLoaderTest, SameNamesReplaceInPlace) {
    ResourceLoader loader;
    std::vector<String> calls;
    loader.Add([&](const String& n) { calls.push_back(n + u"-first"); }, u"a");
    loader.Add([&](const String& n) { calls.push_back(n); }, u"b");
    // The second job called a takes over the slot of the first, so it still runs before b and the
    // replaced callback never runs.
    loader.Add([&](const String& n) { calls.push_back(n + u"-second"); }, u"a");
    ASSERT_EQ(loader.Tasks().size(), 2u);
    loader.StartLoading();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], u"a-second");
    EXPECT_EQ(calls[1], u"b");

    // Jobs without a name are the same job when their fields are.
    auto f = ResourceLoader::GetField(nullptr, kShared);
    // These jobs have no name, so the shared field identifies them and y replaces x. They land in
    // the third slot because the two named jobs stay in the list after running.
    loader.Add(New<LoadTask>(f, String(u"x"), nullptr, nullptr));
    loader.Add(New<LoadTask>(f, String(u"y"), nullptr, nullptr));
    ASSERT_EQ(loader.Tasks().size(), 3u);
    EXPECT_EQ(loader.Tasks()[2]->ResDirectory, u"y");
}

TEST_F(ResourceLoaderTest, FirstFailureIsRaisedAfterAllJobsEnd) {
    ResourceLoader loader;
    std::vector<String> ran;
    loader.Add([&](const String& n) { ran.push_back(n); }, u"one");
    loader.Add([&](const String&) { throw core::IOException(String(u"second broke")); }, u"two");
    loader.Add([&](const String&) { throw core::FormatException(String(u"third broke")); },
               u"three");
    loader.Add([&](const String& n) { ran.push_back(n); }, u"four");
    try {
        // A failing job does not stop the rest: four still runs after both errors. The exception
        // is held back until the end, and the one raised belongs to the earliest failed job; the
        // FormatException from three is not thrown.
        loader.StartLoading();
        FAIL() << "no error";
    } catch (const core::IOException& e) {
        EXPECT_EQ(e.Message(), u"second broke");
    }
    EXPECT_EQ(ran.size(), 2u);
    // Failed jobs do not count as progress, so two complete jobs out of four give 50.
    EXPECT_EQ(loader.Progress(), 50);
    EXPECT_EQ(loader.Tasks()[1]->State(), LoadTask::States::Failure);

    // A later run skips the complete jobs and retries the failed ones.
    ran.clear();
    // Adding under the same names swaps the throwing callbacks for working ones in the failed
    // slots. Since one and four are already complete, ran holds just the two replacements, in list
    // order.
    loader.Add([&](const String& n) { ran.push_back(n); }, u"two");
    loader.Add([&](const String& n) { ran.push_back(n); }, u"three");
    loader.StartLoading();
    EXPECT_EQ(ran, (std::vector<String>{String(u"two"), String(u"three")}));
    EXPECT_EQ(loader.Progress(), 100);
}

TEST_F(ResourceLoaderTest, ProgressCountsCompleteJobs) {
    ResourceLoader loader;
    loader.Add([](const String&) {}, u"done");
    loader.StartLoading();
    // The finished job stays in the list, so adding two more lowers the progress from 100 to one
    // in three, cut down to the whole number 33.
    loader.Add([](const String&) {}, u"b");
    loader.Add([](const String&) {}, u"c");
    EXPECT_EQ(loader.Progress(), 33);
    tovel::vanta::util::Progress p;
    EXPECT_EQ(p.Value(), 0);
    p.SetValue(40);
    EXPECT_EQ(p.Value(), 40);
}

}  // namespace
