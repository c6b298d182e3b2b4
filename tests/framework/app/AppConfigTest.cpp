// The game's configuration and the framework singletons.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/app/InterfaceBase.h"
#include "framework/app/MyConfig.h"
#include "tests/framework/app/AppRig.h"

namespace apptest {
namespace {

using core::String;
using tovel::common::cfg::Config;
using tovel::vanta::ui::FieldValue;
using tovel::vanta::ui::FrameworkObjects;
using tovel::vanta::ui::InterfaceBase;
using tovel::vanta::ui::InterfaceShortName;
using tovel::vanta::ui::TovelFrameworkFieldAttribute;

// The addresses are static members that Init fills in, so each pass sets the language hook first
// and calls Init again before reading them. Only the ends of the addresses are compared, which
// leaves the host open.
TEST(MyConfig, PageAddressesFollowTheLanguage) {
    Rig rig;
    Config::Create(cfg::MyConfig::GetFields());
    const std::string pid = std::to_string(cfg::GameSettings().pid);
    for (const bool ja : {true, false}) {
        // The lambda copies `ja` because the hook stays installed after the loop variable is gone.
        core::Hooks::Get().japanese = [ja] { return ja; };
        cfg::MyConfig::Init(String(u"http://www.example.invalid/app/x.jar"));
        const std::string terms = cfg::MyConfig::URL_RIYOU_KIYAKU.ToUtf8();
        const std::string faq = cfg::MyConfig::URL_FAQ_LATE_MARKET_ITEM.ToUtf8();
        // With a pid of 5, the Japanese address must end in "/app_zq5_kiyaku.html" and the other
        // in "/en/app_zq5_kiyaku.html".
        EXPECT_TRUE(
            terms.ends_with((ja ? "/" : "/en/") + std::string("app_zq") + pid + "_kiyaku.html"))
            << terms;
        EXPECT_TRUE(
            faq.ends_with((ja ? "/" : "/en/") + std::string("faq_zq") + pid + ".html#billing"))
            << faq;
    }
    // This reads what the last pass left behind, with the hook answering false.
    EXPECT_NE(cfg::MyConfig::URL_FRIEND_SERVER.ToUtf8().find("/friend/?zq=" + pid + "&dl=store"),
              std::string::npos);
    // Debug switches follow DEBUG; no built-in user id ships.
    EXPECT_FALSE(Config::PRINT);
    EXPECT_FALSE(Config::SHOW_FPS);
    EXPECT_TRUE(String::IsNullOrEmpty(Config::UID));
}

TEST(InterfaceBase, NamesDropTheTovelAndInterfaceParts) {
    // The last two rows hold the edge cases: with nothing between the two parts the name stays
    // whole, and only the final "Interface" is cut, along with whatever stands before "Tovel".
    const std::pair<const char16_t*, const char*> cases[] = {
        {u"TovelSoundInterface", "Sound"},
        {u"SoundManager", "SoundManager"},
        {u"TovelInterface", "TovelInterface"},
        {u"MyTovelA1InterfaceBInterface", "A1InterfaceB"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(InterfaceShortName(String(std::u16string_view(name))).ToUtf8(), expected);
}

class TovelCounterInterface : public InterfaceBase<TovelCounterInterface> {
  public:
    static String FullClassName() { return String(u"tovel.vanta.framework.TovelCounterInterface"); }

    // The starting values differ from those in the test's value file, so a field that was not
    // loaded shows up.
    int32_t count_ = 0;
    float speed_ = 0;
    bool muted_ = false;
    String label_;
    tovel::vanta::type::RectF area_;
    int32_t volume_ = 0;
    int32_t level_ = 0;
    int32_t lost_ = 0;
    // What reached the properties.
    std::vector<std::string> pushed;

  protected:
    // The registered name, not the member's, is the key in the value file: `count_` is read from
    // "count", while `volume_` keeps its underscore.
    void RegistFields() override {
        Field(String(u"count"), count_);
        Field(String(u"speed"), speed_);
        Field(String(u"muted"), muted_);
        Field(String(u"label"), label_);
        Field(String(u"area"), area_);
        UnsupportedField(String(u"position"));
        Field(String(u"volume_"), volume_,
              TovelFrameworkFieldAttribute(String(u"Sound"), String(), false, true));
        Field(String(u"level_"), level_,
              TovelFrameworkFieldAttribute(String(u"Sound"), String(), 0, 10, false, false));
        // No property or accessor is registered for this one, so pushing it must end in the log
        // line about "Lost".
        Field(String(u"lost_"), lost_,
              TovelFrameworkFieldAttribute(String(u"Sound"), String(), false, true));
        // The setter reads the member itself, so "Volume=7" also shows that the file was loaded
        // before the push.
        Property(String(u"Volume"),
                 [this] { pushed.push_back("Volume=" + std::to_string(volume_)); });
    }
    // `level_` has no matching property; this accessor takes its value instead. The setter only
    // records what it is given, and std::get requires that to hold an int32_t.
    void OnInitFieldAccessor() override {
        Add(
            String(u"level_"), [this] { return FieldValue(level_); },
            [this](const FieldValue& v) {
                pushed.push_back("level_=" + std::to_string(std::get<int32_t>(v)));
            });
    }
};

struct Lines : tovel::vanta::util::LogListener {
    void OnRecvLog(const String& log) override { lines.push_back(log.ToUtf8()); }
    std::vector<std::string> lines;
};

TEST(InterfaceBase, ASingletonTakesItsValueFileAndPushesMarkedFields) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() + "/SerializedObjects");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // rig starts. Its lines mix good input with a bad number, a line without "=", an unknown key
    // and uneven spacing; the good "count = 12" must still win after "twelve".
    std::ofstream(assets.path() + "/SerializedObjects/TovelCounterInterface")
        << "count = twelve\n"
           "count = 12\n"
           "no equals sign here\n"
           "nosuch = 1\n"
           "speed=1.5\n"
           "muted = True\n"
           "label = hello world \n"
           "area = (x:1.5, y:2, width:30.25, height:4)\n"
           "position = (1, 2, 3)\n"
           "volume_ = 7\n"
           "level_ = 3";
    host::headless::HeadlessOptions o;
    o.assetsPath = assets.path();
    Lines log;
    // Set before the rig exists, so that messages from startup are caught too.
    tovel::vanta::util::Log::SetListener(&log);
    Rig rig(o, [](Rig&) {
        // Made before the creation step, as a host object under "TovelFramework".
        TovelCounterInterface::Instantiate();
        // A repeated Instantiate must return the object already registered under the short name
        // and add no second component to it.
        EXPECT_EQ(&TovelCounterInterface::Instantiate(),
                  FrameworkObjects::Find(String(u"Counter")));
        EXPECT_EQ(FrameworkObjects::Find(String(u"Counter"))->components.size(), 1u);
    });
    core::Ref<TovelCounterInterface> s = TovelCounterInterface::GetInstance();
    ASSERT_TRUE(s);
    EXPECT_TRUE(TovelCounterInterface::Exist());
    EXPECT_EQ(FrameworkObjects::Find(String(u"Counter"))->parent.ToUtf8(), "TovelFramework");

    rig.host->Run(0);  // creation step: OnCreate; start step: the start callback
    EXPECT_TRUE(s->IsInitialized());
    EXPECT_EQ(s->count_, 12);
    EXPECT_FLOAT_EQ(s->speed_, 1.5f);
    EXPECT_TRUE(s->muted_);
    EXPECT_EQ(s->label_.ToUtf8(), "hello world");
    EXPECT_FLOAT_EQ(s->area_.X, 1.5f);
    EXPECT_FLOAT_EQ(s->area_.Y, 2);
    EXPECT_FLOAT_EQ(s->area_.Width, 30.25f);
    EXPECT_FLOAT_EQ(s->area_.Height, 4);
    // Fields marked for creation went in at OnCreate, the other at start.
    EXPECT_EQ(s->pushed, (std::vector<std::string>{"Volume=7", "level_=3"}));
    // The whole list is compared, so the malformed and unknown lines in the value file, and the
    // unsupported "position", must not reach the listener.
    EXPECT_EQ(log.lines, std::vector<std::string>{"プロパティ「Lost」が見つかりません"});
    // A second OnCreate does nothing.
    s->count_ = 0;
    // Loading the file again would bring back 12, so a count still at 0 shows that it was not
    // applied twice.
    s->OnCreate();
    EXPECT_EQ(s->count_, 0);
    // The listener is a local of this test, so it is detached before it goes out of scope.
    tovel::vanta::util::Log::SetListener(nullptr);
}

}  // namespace
}  // namespace apptest
