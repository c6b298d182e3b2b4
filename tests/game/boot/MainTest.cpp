// The application object: the rate one frame after a window asks for 30,
// the music pause after a jingle, and what follows an escaped exception.

#include "framework/lang/Language.h"
#include "framework/net/Http.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/SoundBase.h"
#include "framework/resource/SoundPlayer.h"
#include "game/boot/Main.h"
#include "game/online/SpForm.h"
#include "tests/game/boot/FormsFixture.h"
#include "tools/mkarchive/ArchiveWriter.h"

namespace sweetshop::test {
namespace {

using game::boot::Main;
using tovel::vanta::util::SoundBase;
using tovel::vanta::util::SoundPlayer;

class TestMain : public Main {
  public:
    void Frame() { OnUpdate(); }
    void Create() { OnCreate(); }
};

class FakeSound final : public SoundBase {
  public:
    FakeSound() : SoundBase(nullptr, SoundPlayer::TYPE_SE, 0) {}
    void Play(int32_t, bool) override {}
    void SetVolume(int32_t, bool) override {}
    void Stop() override {}
    int32_t GetState() override { return state; }
    int32_t state = PLAYING;
};

// A shop form that asks for 30 frames a second while ask holds, as a
// window does.
class AskingForm final : public MyFormBase {
  public:
    explicit AskingForm(const bool& ask) : MyFormBase(AppData::FORMID_GAME), ask_(ask) {}
    bool Update() override {
        SubFormBase::fps30Now = ask_;
        return MyFormBase::Update();
    }

  private:
    const bool& ask_;
};

class MainTest : public FormsTest {
  protected:
    MainTest() {
        Main::ResetJingle();
        SubFormBase::fps30Now = false;
    }
    ~MainTest() override {
        Main::ResetJingle();
        SubFormBase::fps30Now = false;
        SoundPlayer::Dispose();
        tovel::vanta::ui::IApplication::Init(nullptr);
    }
    TestMain main_;
};

TEST_F(MainTest, ThirtyFramesFromTheFrameAfterAWindowAsks) {
    // Raised while the forms run; each frame is drawn, as the program does.
    bool ask = false;
    Put(core::New<AskingForm>(ask));
    auto frame = [&] {
        main_.Frame();
        manager->OnDraw();
    };
    frame();
    EXPECT_EQ(manager->GetTargetFps(), 20);
    ask = true;
    frame();
    EXPECT_EQ(manager->GetTargetFps(), 20);
    frame();
    EXPECT_EQ(manager->GetTargetFps(), 30);
    ask = false;
    frame();
    EXPECT_EQ(manager->GetTargetFps(), 30);
    frame();
    EXPECT_EQ(manager->GetTargetFps(), 20);
}

TEST_F(MainTest, MusicReturnsOnTheTwentyFirstFrameAfterTheJingle) {
    main_.Create();
    manager->RemoveAllForms();  // the boot screen it hands over to: a game runs instead
    Put(Form(AppData::FORMID_GAME));
    app_->SetSysInt(AppData::SYSSAVEI_BGM_LEVEL, 3);
    auto jingle = core::New<FakeSound>();
    app_->resSound_ = core::New<tovel::vanta::ui::ResourceManager>();
    app_->resSound_->sound = tovel::vanta::ui::ResourceManager::SoundArray(24);
    app_->resSound_->sound[23] = jingle;
    app_->PlayJingle(23);  // through the game state's cue
    auto player = SoundPlayer::GetInstance();
    EXPECT_EQ(Main::GetJingle(), jingle);
    EXPECT_EQ(player->GetVolume(SoundPlayer::TYPE_BGM), 0);
    for (int i = 0; i < 30; ++i)
        main_.Frame();  // still playing: nothing counted
    EXPECT_EQ(player->GetVolume(SoundPlayer::TYPE_BGM), 0);
    jingle->state = SoundBase::PAUSED;
    for (int i = 0; i < 20; ++i)
        main_.Frame();
    EXPECT_EQ(player->GetVolume(SoundPlayer::TYPE_BGM), 0);
    main_.Frame();
    EXPECT_EQ(player->GetVolume(SoundPlayer::TYPE_BGM), 153);
    EXPECT_EQ(Main::GetJingle(), nullptr);
}

TEST_F(MainTest, AnErrorWithAGameIsLoggedWithinTheCapAndEndsTheGame) {
    Put(Form(AppData::FORMID_GAME));
    app_->SetSysString(AppData::SYSSAVES_ERROR, String(10230, u'x'));
    main_.HandleUpdateException(std::make_exception_ptr(core::IOException(String(u"disk"))));
    const String log = app_->GetSysString(AppData::SYSSAVES_ERROR);
    EXPECT_EQ(log.Length(), Main::ERROR_LOG_MAX);  // the oldest characters go
    EXPECT_EQ(log[0], u'x');
    const std::string tail = log.Substring(log.Length() - 40).ToUtf8();
    EXPECT_NE(tail.find("ver216, IOException"), std::string::npos) << tail;
    EXPECT_EQ(tail.substr(tail.size() - 1), "\n");
    ASSERT_EQ(plugin.asked.size(), 1u);
    EXPECT_EQ(plugin.asked[0].substr(0, 11), "0 ｴﾗｰ");
    Frame();
    EXPECT_EQ(manager->GetFormsNum(), 0);
    EXPECT_TRUE(main_.TerminateCheck());
}

TEST_F(MainTest, AnErrorBeforeAGameOffersTheReport) {
    app_->SetSaveData(nullptr);
    // This thread's last request failed (the host has no network).
    using tovel::vanta::net::Http;
    try {
        Http::Connect(String(u"http://x/y?p=uid42&h=9f"), core::ByteArray(), false);
    } catch (const std::exception&) {
    }
    ASSERT_EQ(Http::GetErrorUrl().ToUtf8().rfind("http://x/y?p=uid42&h=9f", 0), 0u);
    main_.HandleUpdateException(std::make_exception_ptr(core::IOException(String(u"bad"))));
    Http::ResetForTest();
    Frame();
    ASSERT_EQ(manager->GetFormsNum(), 1);
    EXPECT_NE(dynamic_cast<game::online::SpForm*>(manager->GetTopForm().get()), nullptr);
    const std::string log = app_->GetSysString(AppData::SYSSAVES_ERROR).ToUtf8();
    EXPECT_NE(log.find("e:IOException"), std::string::npos) << log;
    EXPECT_NE(log.find("http_utl:http://x/y\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("uid42"), std::string::npos) << log;  // the query never reaches the log
}

TEST_F(MainTest, TextTablesFromTheFirstResourceRecord) {
    using tovel::vanta::util::Language;
    using tovel::vanta::util::RecordStore;
    English();
    Language::TranslateEnable(true);
    RecordStore::Setup();
    auto store = [](const std::vector<uint8_t>& bytes) {
        RecordStore::WriteRecord(1, 0,
                                 core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
    };
    // No soft-key entry: only the text table comes; a backslash-n is a line break.
    store(sweetshop::tools::ArchiveWriter()
              .Add("text.txt", std::string("ケーキ\tcake\n一行\\n二行\tline\\ntwo\n"))
              .Build());
    Main::LoadTextTables();
    EXPECT_EQ(Language::TranslateText(String(u"ケーキ"), true).ToUtf8(), "cake");
    EXPECT_EQ(Language::TranslateText(String(u"一行\n二行"), true).ToUtf8(), "line\ntwo");

    // An unreadable archive changes nothing and throws nothing.
    store({1, 2, 3});
    EXPECT_NO_THROW(Main::LoadTextTables());
    EXPECT_EQ(Language::TranslateText(String(u"ケーキ"), true).ToUtf8(), "cake");
}

}  // namespace
}  // namespace sweetshop::test
