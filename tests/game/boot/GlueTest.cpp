// The plug-in glue and the write-error listener.

#include <span>
#include <string_view>

#include "framework/core/DataOutputStream.h"
#include "framework/core/PhoneSide.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/AppPlugin.h"
#include "game/boot/RecordStoreResume.h"
#include "tests/game/state/StateFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {
namespace {

using core::Environment;
using core::JValue;
using core::PlatformEnvironment;
using game::boot::AppPlugin;
using game::boot::RecordStoreResume;

// Every static call as "class.method(args)".
class RecordingPhone final : public core::PhoneSide {
  public:
    // Tries bool, then int32_t, then String, and writes any other kind of value as "?". The kinds
    // stay apart in the text: the arguments 1 and true for plugin.Config.init give
    // "plugin.Config.init(1,true)", not "1,1". Strings are recorded as UTF-8 without quoting or
    // escaping, so a comma or newline inside an argument shows up as it is.
    JValue CallStatic(std::string_view cls, std::string_view method,
                      std::span<const JValue> args) override {
        std::string line = std::string(cls) + "." + std::string(method) + "(";
        for (size_t i = 0; i < args.size(); ++i) {
            if (i)
                line += ",";
            if (auto* b = std::get_if<bool>(&args[i]))
                line += *b ? "true" : "false";
            else if (auto* n = std::get_if<int32_t>(&args[i]))
                line += std::to_string(*n);
            else if (auto* s = std::get_if<String>(&args[i]))
                line += s->ToUtf8();
            else
                line += "?";
        }
        calls.push_back(line + ")");
        return JValue();
    }
    JValue GetStatic(std::string_view, std::string_view) override { return JValue(); }
    JValue Call(const Ref<core::JavaObject>&, std::string_view, std::span<const JValue>) override {
        return JValue();
    }
    JValue Get(const Ref<core::JavaObject>&, std::string_view) override { return JValue(); }
    std::vector<std::string> calls;
};

// Puts the recorder in the process-wide phone side for one test. Each test picks the environment
// itself before it calls the plug-in.
class PluginGlue : public StateTest {
  protected:
    PluginGlue() { core::PhoneSide::Install(&phone); }
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while the recorder still exists. The environment is process-wide too and goes back to
    // OffPhone for the tests that follow.
    ~PluginGlue() override {
        core::PhoneSide::Install(nullptr);
        PlatformEnvironment::Set(Environment::OffPhone);
    }
    RecordingPhone phone;
};

TEST_F(PluginGlue, CallsTheGamesPhoneClassesByName) {
    PlatformEnvironment::Set(Environment::Phone);
    AppPlugin::Init(1, true);
    AppPlugin::LaunchMailer(String(u"招待"), String(u"a\nb"));
    AppPlugin::Finish();
    EXPECT_EQ(phone.calls, (std::vector<std::string>{"plugin.Config.init(1,true)",
                                                     "plugin.Utility.launchMailer(招待,a\nb)",
                                                     "plugin.Config.finish()"}));
}

// The recorder stays installed here, so an empty list means the environment alone kept the calls
// back, not a missing phone side.
TEST_F(PluginGlue, OffThePhoneNothingIsCalled) {
    PlatformEnvironment::Set(Environment::OffPhone);
    AppPlugin::Init(0, false);
    AppPlugin::LaunchMailer(String(u"s"), String(u"t"));
    AppPlugin::Finish();
    EXPECT_TRUE(phone.calls.empty());
}

// A stream whose flush fails until enough sets were freed (never for -1);
// each flush notes the record ids of the sets then empty.
class ScarceStream final : public java::io::OutputStream {
  public:
    // With needed 3 the flushes that find one or two empty sets throw, and the one that finds
    // three passes.
    explicit ScarceStream(int needed) : needed_(needed) {}
    void Write(int32_t) override {}
    // A set counts as freed when its reference is there but holds nothing loaded. A null reference
    // is neither noted nor counted, so a test that drops a set gets shorter notes.
    void Flush() override {
        std::string empty;
        int freed = 0;
        for (const auto& [set, rc] : Sets())
            if (*set && !(*set)->IsLoaded()) {
                empty += (empty.empty() ? "" : ",") + std::to_string(rc);
                ++freed;
            }
        // Noted before the decision to throw, so failed flushes are in the list as well as the one
        // that passes.
        flushes.push_back(empty);
        if (needed_ < 0 || freed < needed_)
            throw core::IOException(String(u"no space"));
    }
    // The five sets in the order they are given up, with their records.
    static std::vector<std::pair<Ref<tovel::vanta::ui::ResourceManager>*, int>> Sets() {
        auto& c = AppData::Context();
        // Hands out pointers to the context's own references, not copies, so callers can replace a
        // set through them and see its state at that moment.
        return {{&c.resCom_, 1},
                {&c.resBack_, 5},
                {&c.resEvent_, 9},
                {&c.resHead_, 2},
                {&c.resBodyUpper_, 4}};
    }
    std::vector<std::string> flushes;

  private:
    int needed_;
};

// The five sets loaded from their records of store 1, which hold empty
// archives.
class WriteErrorListener : public StateTest {
  protected:
    // The store has to be set up before records are written. Each set is loaded from the same
    // bytes that go into its record, so it starts out loaded and can be read back after it was
    // freed.
    WriteErrorListener() {
        tovel::vanta::util::RecordStore::Setup();
        const std::vector<uint8_t> empty = sweetshop::tools::ArchiveWriter().Build();
        for (const auto& [set, rc] : ScarceStream::Sets()) {
            const auto bytes = core::ByteArray::CopyOf(empty.data(), int32_t(empty.size()));
            tovel::vanta::util::RecordStore::WriteRecord(1, rc, bytes);
            *set = core::New<tovel::vanta::ui::ResourceManager>();
            (*set)->Load(bytes, 3);
        }
    }
    // Plays a failed write: the listener gets a data stream over a ScarceStream and an error that
    // lives until the call returns. The flush notes are copied out because the stream is local to
    // this call.
    bool Run(int needed) {
        auto stream = core::New<ScarceStream>(needed);
        auto dos = core::New<java::io::DataOutputStream>(stream);
        const core::IOException err(String(u"no space"));
        const bool result = RecordStoreResume().OnWriteRecordError(dos, &err);
        flushes = stream->flushes;
        return result;
    }
    // Record ids of the sets loaded now.
    static std::string Loaded() {
        std::string out;
        for (const auto& [set, rc] : ScarceStream::Sets())
            if (*set && (*set)->IsLoaded())
                out += (out.empty() ? "" : ",") + std::to_string(rc);
        return out;
    }
    std::vector<std::string> flushes;
};

// Three flushes are needed: one and two freed sets are too few, and the third makes it pass with
// sets 2 and 4 never given up. Afterwards the freed sets 1, 5 and 9 are loaded from their records
// again.
TEST_F(WriteErrorListener, FreesSetsUntilTheWriteGoesThroughThenLoadsThemAgain) {
    EXPECT_TRUE(Run(3));
    EXPECT_EQ(flushes, (std::vector<std::string>{"1", "1,5", "1,5,9"}));
    EXPECT_EQ(Loaded(), "1,5,9,2,4");
}

// Four sets are left, so there are four flushes and each fails. The freed sets are loaded again
// even though the result is false, while record 9 stays out because its reference is null.
TEST_F(WriteErrorListener, FailsOnceEverySetIsFreed) {
    AppData::Context().resEvent_ = nullptr;  // an unloaded set is passed over
    EXPECT_FALSE(Run(-1));
    EXPECT_EQ(flushes, (std::vector<std::string>{"1", "1,5", "1,5,2", "1,5,2,4"}));
    EXPECT_EQ(Loaded(), "1,5,2,4");
}

// The record is spoilt after the fixture loaded the set, so set 5 still counts as one that can be
// freed. Two frees let the write pass; set 1 comes back, set 5 does not, and the result stays
// true.
TEST_F(WriteErrorListener, ASetWhoseRecordCannotBeReadStaysEmpty) {
    const uint8_t junk[] = {1, 2, 3};
    tovel::vanta::util::RecordStore::WriteRecord(1, 5, core::ByteArray::CopyOf(junk, 3));
    EXPECT_TRUE(Run(2));
    EXPECT_EQ(Loaded(), "1,9,2,4");
}

// Even a stream that never accepts a flush gives true here, because with no set to free the
// listener does not flush at all.
TEST_F(WriteErrorListener, NothingToFreeCountsAsDone) {
    auto& c = AppData::Context();
    c.resCom_ = c.resBack_ = c.resEvent_ = c.resHead_ = c.resBodyUpper_ = nullptr;
    EXPECT_TRUE(Run(-1));
    EXPECT_TRUE(flushes.empty());
}

}  // namespace
}  // namespace sweetshop::test
