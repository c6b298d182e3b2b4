// The plug-in glue and the write-error listener.

#include <span>
#include <string_view>

#include "framework/core/DataOutputStream.h"
#include "framework/core/PhoneSide.h"
#include "framework/resource/ResourceManager.h"
#include "game/boot/AppPlugin.h"
#include "game/boot/RecordStoreResume.h"
#include "tests/game/state/StateFixture.h"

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

class PluginGlue : public StateTest {
  protected:
    PluginGlue() { core::PhoneSide::Install(&phone); }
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

TEST_F(PluginGlue, OffThePhoneNothingIsCalled) {
    PlatformEnvironment::Set(Environment::OffPhone);
    AppPlugin::Init(0, false);
    AppPlugin::LaunchMailer(String(u"s"), String(u"t"));
    AppPlugin::Finish();
    EXPECT_TRUE(phone.calls.empty());
}

// A stream whose flush fails until enough sets were freed (never for -1).
class ScarceStream final : public java::io::OutputStream {
  public:
    explicit ScarceStream(const int& freed, int needed) : freed_(freed), needed_(needed) {}
    void Write(int32_t) override {}
    void Flush() override {
        ++flushes;
        if (needed_ < 0 || freed_ < needed_)
            throw core::IOException(String(u"no space"));
    }
    int flushes = 0;

  private:
    const int& freed_;
    int needed_;
};

class WriteErrorListener : public StateTest {
  protected:
    WriteErrorListener() {
        auto& c = AppData::Context();
        for (auto* set : {&c.resCom_, &c.resBack_, &c.resEvent_, &c.resHead_, &c.resBodyUpper_})
            *set = core::New<tovel::vanta::ui::ResourceManager>();
    }
    // Record ids of the sets, in the order they were disposed and reloaded.
    RecordStoreResume Listener() {
        auto id = [](tovel::vanta::ui::ResourceManager& set) {
            auto& c = AppData::Context();
            const std::pair<Ref<tovel::vanta::ui::ResourceManager>*, int> ids[] = {
                {&c.resCom_, 1},
                {&c.resBack_, 5},
                {&c.resEvent_, 9},
                {&c.resHead_, 2},
                {&c.resBodyUpper_, 4}};
            for (auto [p, n] : ids)
                if (p->get() == &set)
                    return n;
            return 0;
        };
        return RecordStoreResume({[this, id](tovel::vanta::ui::ResourceManager& s) {
                                      disposed.push_back(id(s));
                                      ++freed;
                                  },
                                  [this, id](tovel::vanta::ui::ResourceManager& s, int32_t rc) {
                                      reloaded.push_back(rc);
                                      EXPECT_EQ(id(s), rc);
                                  }});
    }
    bool Run(int needed) {
        auto stream = core::New<ScarceStream>(freed, needed);
        auto dos = core::New<java::io::DataOutputStream>(stream);
        const core::IOException err(String(u"no space"));
        return Listener().OnWriteRecordError(dos, &err);
    }
    int freed = 0;
    std::vector<int> disposed, reloaded;
};

TEST_F(WriteErrorListener, FreesSetsUntilTheWriteGoesThrough) {
    EXPECT_TRUE(Run(3));
    EXPECT_EQ(disposed, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(reloaded, (std::vector<int>{1, 5, 9}));
}

TEST_F(WriteErrorListener, FailsOnceEverySetIsFreed) {
    AppData::Context().resEvent_ = nullptr;  // an unloaded set is passed over
    EXPECT_FALSE(Run(-1));
    EXPECT_EQ(disposed, (std::vector<int>{1, 5, 2, 4}));
    EXPECT_EQ(reloaded, (std::vector<int>{1, 5, 2, 4}));
}

TEST_F(WriteErrorListener, NothingToFreeCountsAsDone) {
    auto& c = AppData::Context();
    c.resCom_ = c.resBack_ = c.resEvent_ = c.resHead_ = c.resBodyUpper_ = nullptr;
    EXPECT_TRUE(Run(-1));
    EXPECT_TRUE(disposed.empty());
}

}  // namespace
}  // namespace sweetshop::test
