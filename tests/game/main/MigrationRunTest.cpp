// Save migration on the running game against the reference server's
// migration codes, through a test host form that calls the hooks the way a
// screen offering migration would: the upload, the blocking box and its
// poll, the cancel, and the receiving device's download.

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/core/JSystem.h"
#include "framework/input/Touch.h"
#include "framework/library/Razeduda.h"
#include "framework/net/TovelBase.h"
#include "framework/render/Graphics.h"
#include "framework/resource/ResourceSettings.h"
#include "framework/text/Seb.h"
#include "game/boot/MyFormBase.h"
#include "game/online/Migration.h"
#include "game/online/MigrationForm.h"
#include "game/online/TovelService.h"
#include "game/state/RecordSlots.h"
#include "game/windows/SubForm.h"
#include "tests/game/main/GameRun.h"
#include "tests/server/ReferenceServer.h"
#include "tests/server/RequestModels.h"

namespace sweetshop::test {
namespace {

using core::ByteArray;
using core::String;
using game::online::MigrationBlob;
using game::online::MigrationForm;
using game::online::MyMigration;
using tovel::common::cfg::Config;
using tovel::vanta::net::TovelBase;
using Mig = game::online::ui::Migration;

// A screen that offers migration: the hooks every frame, the button.
class HostForm : public game::boot::MyFormBase {
  public:
    static constexpr int32_t kId = 990;
    HostForm() : MyFormBase(kId) {}
    bool Update() override {
        MyFormBase::Update();
        updateAnswer = MyMigration::GetInstance()->Update(this);
        return true;
    }
    void Draw(Graphics* g) override {
        MyFormBase::Draw(g);
        g->FillRect(0, 0, float(g->Width()), float(g->Height()),
                    Graphics::GetColorOfRGB(240, 230, 210));
        Mig::DrawButton(g, 120, 40, 1);
        drawAnswer = MyMigration::GetInstance()->Draw(g);
    }
    bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e) override {
        return Mig::OnTouchEvent(e) && MyFormBase::OnTouchEvent(e);
    }
    bool updateAnswer = true;
    bool drawAnswer = true;
};

ByteArray Raw(const std::string& s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

std::string Text(const ByteArray& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), size_t(b.Length()));
}

// The game at its title against the reference server, logged in.
class MigrationRun {
  public:
    MigrationRun() : server_(tovel::vanta::util::ResourceSettings::QueryKey()) {
        server_.Handle("login.php", [](const server::Envelope&) {
            return server::Reply{server::Ok("216\n1767225600000\n31337\n4242\n7")};
        });
        for (const char* c : {"counter.php", "user_counter.php"})
            server_.Handle(c, [](const server::Envelope&) { return server::Reply{server::Ok()}; });
        codes.Attach(server_);
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        s.serviceHostDevelopment = s.serviceHostPublic = String::FromUtf8(server_.Origin());
        tovel::common::cfg::OverrideBuildSettings(s);
        run = std::make_unique<GameRun>(assets_, fs::path{}, &LoopbackServer, 300, 0, true);
        started = run->RunPastNickname([this] { return run->TopId() == AppData::FORMID_TITLE; });
    }
    ~MigrationRun() {
        run.reset();
        tovel::common::cfg::RestoreBuildSettings();
    }
    // Frames with real time beside them: the requests run on loopback. Each
    // start's nickname entry is left unanswered on the way.
    bool Until(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !run->RunPastNickname(done, 0); ++i) {
            run->host->Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    int Logins() {
        int n = 0;
        for (const auto& e : server_.Requests())
            n += e.route == "login.php";
        return n;
    }
    int Asked(const std::string& mode) {
        int n = 0;
        for (const auto& e : server_.Requests())
            if (e.route == "migration.php" && e.params.count("mode") && e.params.at("mode") == mode)
                ++n;
        return n;
    }
    game::boot::FormManager& Forms() { return *game::boot::FormManager::GetInstance(); }
    ByteArray Record(int32_t rc) { return run->State().Store().ReadRecord(0, rc); }
    // Runs fn as the other device would, on a thread of its own.
    template <class F>
    auto OtherDevice(F fn) {
        auto f = std::async(std::launch::async, fn);
        EXPECT_TRUE(Until(
            [&] { return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        return f.get();
    }
    // The top form is a window with commands: answered with button.
    void Answer(int32_t button) {
        auto top = core::As<game::windows::SubForm>(Forms().GetTopForm());
        ASSERT_TRUE(top);
        top->result_ = button;
        top->Pop();
        run->host->Run(2);
    }

    server::MigrationCodes codes;
    std::unique_ptr<GameRun> run;
    bool started = false;

  private:
    server::ReferenceServer server_;
    Assets assets_;
};

TEST(MigrationRun, SendingBlocksTheHostUntilThePollOrTheCancelEndsIt) {
    MigrationRun m;
    ASSERT_TRUE(m.started);
    MyMigration* mig = MyMigration::GetInstance();
    auto host = core::New<HostForm>();
    m.Forms().Push(host);
    m.run->host->Run(3);
    EXPECT_TRUE(host->updateAnswer);
    EXPECT_TRUE(host->drawAnswer);
    m.run->SavePng("migration_host.png");

    // The screen: row 0 ("send") and its confirmation; "いいえ" starts nothing.
    m.Forms().Push(MigrationForm::CreateMigration());
    m.run->host->Run(3);
    ASSERT_EQ(m.run->TopId(), MigrationForm::FORMID_MIGRATION);
    m.run->SavePng("migration_screen.png");
    m.run->Press(host::KeyCode::Return);
    m.Answer(1);
    EXPECT_EQ(m.Asked("start"), 0);
    const ByteArray sys = m.Record(game::state::RSSYS_SYSSAVE);
    const ByteArray game = m.Record(game::state::RSSYS_SAVE1);
    m.run->Press(host::KeyCode::Return);
    m.Answer(0);
    ASSERT_TRUE(m.Until([&] { return m.run->TopId() == HostForm::kId; }));
    EXPECT_EQ(mig->GetState(), 0);
    const std::string code = mig->GetCode().ToUtf8();
    ASSERT_EQ(code.size(), 12u);
    EXPECT_EQ(m.codes.Blob(code), [&] {
        const ByteArray b = MigrationBlob::Build(sys, game);
        return std::vector<uint8_t>(b.begin(), b.end());
    }());
    // Saved with the system record: a fresh service reads it back.
    EXPECT_NE(Text(m.Record(game::state::RSSYS_SYSSAVE)), Text(sys));
    EXPECT_EQ(mig->GetVersion(), 216);

    // The blocking box, and its poll every 10 s while the host is on top.
    m.run->host->Run(2);
    EXPECT_FALSE(host->updateAnswer);
    EXPECT_FALSE(host->drawAnswer);
    m.run->SavePng("migration_box.png");
    auto above = game::windows::SubForm::MakeDialog(String(u"above"));
    m.Forms().Push(above);
    const int64_t from = java::lang::JSystem::CurrentTimeMillis();
    ASSERT_TRUE(
        m.Until([&] { return java::lang::JSystem::CurrentTimeMillis() - from > 25000; }, 20000));
    EXPECT_EQ(m.Asked("state"), 0);
    above->Pop();
    // The answer equals the stored state: nothing changes, nothing is saved.
    const std::string stored = Text(m.Record(game::state::RSSYS_SYSSAVE));
    ASSERT_TRUE(
        m.Until([&] { return m.Asked("state") == 1 && m.run->TopId() == HostForm::kId; }, 20000));
    m.run->host->Run(2);
    EXPECT_EQ(mig->GetState(), 0);
    EXPECT_EQ(Text(m.Record(game::state::RSSYS_SYSSAVE)), stored);

    // A differing 0 keeps the force flag; any other differing answer clears it.
    mig->SetState(1);
    mig->SetForce(1);
    ASSERT_TRUE(
        m.Until([&] { return m.Asked("state") == 2 && m.run->TopId() == HostForm::kId; }, 20000));
    m.run->host->Run(2);
    EXPECT_EQ(mig->GetState(), 0);
    EXPECT_EQ(mig->GetForce(), 1);
    m.OtherDevice(
        [&] { return TovelBase::GetInstance()->ConnectMigrationComplete(mig->GetCode()); });
    ASSERT_TRUE(m.Until([&] { return mig->GetState() == 1; }, 20000));
    EXPECT_EQ(mig->GetForce(), 0);
    m.run->host->Run(2);
    m.run->SavePng("migration_box_completed.png");

    // The cancel key asks first; "いいえ" keeps the box.
    m.run->Press(host::KeyCode::RightShift);
    ASSERT_NE(m.run->TopId(), HostForm::kId);
    m.Answer(1);
    EXPECT_EQ(m.Asked("cancel"), 0);
    EXPECT_TRUE(Mig::IsMigrationStarted());
    // With the force flag it asks the server at once; a completed code can
    // no longer be cancelled: the server's text, and the box stays.
    mig->SetForce(1);
    m.run->Press(host::KeyCode::RightShift);
    ASSERT_TRUE(m.Until([&] {
        return m.Asked("cancel") == 1 && m.run->TopId() != -1 &&
               core::As<game::windows::SubForm>(m.Forms().GetTopForm());
    }));
    m.run->host->Run(2);
    m.run->SavePng("migration_cancel_refused.png");
    m.Answer(0);
    EXPECT_EQ(mig->GetState(), 1);
    EXPECT_TRUE(Mig::IsMigrationStarted());
}

TEST(MigrationRun, TheButtonsAreaIsHalfItsSpriteAndAReleaseOpensTheScreen) {
    MigrationRun m;
    ASSERT_TRUE(m.started);
    const auto sprite = R::Library::Razeduda::ButtonMigration();
    ASSERT_TRUE(sprite);
    using tovel::vanta::ui::Seb;
    const int32_t* record = sprite->GetSprite(0, 0);
    ASSERT_NE(record, nullptr);
    const std::vector<int32_t> sp(
        record, record + std::max({Seb::SP_W, Seb::SP_H, Seb::SP_TRANS_X, Seb::SP_TRANS_Y}) +
                    1);  // a scratch: copied
    m.Forms().Push(core::New<HostForm>());
    m.run->host->Run(4);
    // Half the sprite's box, which the view widens about its centre to the
    // smallest touch size.
    const int32_t w = sp[Seb::SP_W] / 2, h = sp[Seb::SP_H] / 2;
    const int32_t cx = 120 + sp[Seb::SP_TRANS_X] / 2 + w / 2,
                  cy = 40 + sp[Seb::SP_TRANS_Y] / 2 + h / 2;
    game::boot::GameView* view = game::boot::GameView::GetInstance();
    tovel::vanta::ui::TouchComponent* button = nullptr;
    for (int32_t i = 0; i < view->GetComponentLength(); ++i) {
        auto* c = view->GetComponent(i);
        if (c->id == Mig::BUTTON_TOUCH_KIND && c->value == Mig::BUTTON_TOUCH_VALUE)
            button = c;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x + button->width / 2, cx);
    EXPECT_EQ(button->y + button->height / 2, cy);
    using tovel::vanta::ui::TouchEvent;
    TouchEvent down(TouchEvent::TYPE_DOWN, button);
    EXPECT_FALSE(Mig::OnTouchEvent(down));
    EXPECT_EQ(m.run->TopId(), HostForm::kId);
    TouchEvent up(TouchEvent::TYPE_UP, button);
    EXPECT_FALSE(Mig::OnTouchEvent(up));
    m.run->host->Run(2);
    EXPECT_EQ(m.run->TopId(), MigrationForm::FORMID_MIGRATION);
    auto other = core::New<tovel::vanta::ui::TouchComponent>();
    other->id = Mig::BUTTON_TOUCH_KIND;
    other->value = 1;
    TouchEvent elsewhere(TouchEvent::TYPE_UP, other.get());
    EXPECT_TRUE(Mig::OnTouchEvent(elsewhere));
}

TEST(MigrationRun, ACancelAnsweredYesAsksTheServer) {
    MigrationRun m;
    ASSERT_TRUE(m.started);
    MyMigration* mig = MyMigration::GetInstance();
    const std::string code = m.OtherDevice(
        [] { return TovelBase::GetInstance()->ConnectMigrationStart(Raw("blob")).ToUtf8(); });
    mig->SetState(0);
    mig->SetCode(String::FromUtf8(code));
    auto host = core::New<HostForm>();
    m.Forms().Push(host);
    m.run->host->Run(3);
    m.run->Press(host::KeyCode::RightShift);
    m.Answer(0);
    ASSERT_TRUE(m.Until([&] { return m.Asked("cancel") == 1; }));
    EXPECT_TRUE(m.codes.Blob(code).empty());
    // The code is gone on the server: the next poll answers -1 and ends the box.
    ASSERT_TRUE(m.Until([&] { return !Mig::IsMigrationStarted(); }, 20000));
    EXPECT_EQ(mig->GetState(), -1);
    m.run->host->Run(3);
    EXPECT_TRUE(host->updateAnswer);
    EXPECT_TRUE(host->drawAnswer);
}

TEST(MigrationRun, ReceivingWritesBothRecordsAndRestartsFromTheBootForm) {
    MigrationRun m;
    ASSERT_TRUE(m.started);
    // The other device's records: this one's system record and a game
    // record of its own, told apart by the shop's name.
    auto played = AppData::NewSaveData();
    played->strs[AppData::SAVES_NAME] = String(u"よそのお店");
    auto theirs = AppData::NewSystemData();
    theirs->Load(m.Record(game::state::RSSYS_SYSSAVE));
    theirs->ints[AppData::SYSSAVEI_BGM_LEVEL] = 2;
    const ByteArray sys = theirs->ToByteArray();
    const ByteArray game = played->ToByteArray();
    ASSERT_NE(m.run->State().GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 2);
    const auto upload = [&](const ByteArray& blob) {
        return m.OtherDevice(
            [&] { return TovelBase::GetInstance()->ConnectMigrationStart(blob).ToUtf8(); });
    };
    const ByteArray before = m.Record(game::state::RSSYS_SAVE1);
    // Each bad blob: a message, nothing written, the code still open.
    struct Bad {
        const char* name;
        ByteArray blob;
        const char* message;
    };
    const Bad bad[] = {
        {"one block", ByteArray::CopyOf(MigrationBlob::Build(sys, game).data(), 4 + sys.Length()),
         "エラーが発生しました"},
        {"a missing record", MigrationBlob::Build(sys, ByteArray()), "エラーが発生しました"},
        {"a record that does not read", MigrationBlob::Build(sys, Raw("not a record")),
         "受信したデータが壊れています。"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        const std::string code = upload(b.blob);
        auto screen = MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_READ,
                                                           String::FromUtf8(code));
        m.Forms().Push(screen);
        ASSERT_TRUE(m.Until([&] { return !screen->CheckUsable(); }));
        m.run->host->Run(2);
        auto top = core::As<game::windows::SubForm>(m.Forms().GetTopForm());
        ASSERT_TRUE(top);
        m.Answer(0);
        EXPECT_EQ(Text(m.Record(game::state::RSSYS_SAVE1)), Text(before));
        EXPECT_EQ(m.Asked("complete"), 0);
        EXPECT_FALSE(MigrationForm::GetMigrationReboot());
    }

    // The player's way: row 1, the code typed into the panel.
    const std::string code = upload(MigrationBlob::Build(sys, game));
    m.Forms().Push(MigrationForm::CreateMigration());
    m.run->host->Run(3);
    m.run->Press(host::KeyCode::DownArrow);
    EXPECT_EQ(core::As<MigrationForm>(m.Forms().GetTopForm())->Selection(), 1);
    m.run->host->Phone().AnswerFep({true, code});
    m.run->host->Phone().AnswerDialog(0);
    m.run->Press(host::KeyCode::Return);
    const int logins = m.Logins();
    ASSERT_TRUE(m.Until([&] { return MigrationForm::GetMigrationReboot(); }));
    EXPECT_EQ(Text(m.Record(game::state::RSSYS_SAVE1)), Text(game));
    // Loaded at once; the service then starts again from the new record.
    EXPECT_EQ(m.run->State().GetSysInt(AppData::SYSSAVEI_BGM_LEVEL), 2);
    EXPECT_EQ(m.Asked("complete"), 1);
    bool asked = false;
    for (const std::string& d : m.run->Dialogs())
        asked = asked || d.find("完了") != std::string::npos;
    EXPECT_TRUE(asked);
    // The boot form alone, which starts the service and the title again.
    ASSERT_TRUE(m.Until([&] { return m.run->TopId() == AppData::FORMID_TITLE; }, 20000));
    EXPECT_GT(m.Logins(), logins);
    EXPECT_TRUE(TovelBase::GetInstance()->IsInit());
}

TEST(MigrationRun, AnOfflineUploadIsAFailureAndLeavesTheStateAlone) {
    MigrationRun m;
    ASSERT_TRUE(m.started);
    TovelBase::SetOfflineMode(true);
    MyMigration* mig = MyMigration::GetInstance();
    auto screen = MigrationForm::CreateMigrationThread(MigrationForm::THMODE_MIG_START, String());
    m.Forms().Push(screen);
    ASSERT_TRUE(m.Until([&] { return !screen->CheckUsable(); }));
    m.run->host->Run(2);
    EXPECT_EQ(mig->GetState(), -1);
    EXPECT_EQ(mig->GetCode().ToUtf8(), "");
    EXPECT_EQ(m.Asked("start"), 0);
    EXPECT_TRUE(core::As<game::windows::SubForm>(m.Forms().GetTopForm()));  // the message
    TovelBase::SetOfflineMode(false);
}

}  // namespace
}  // namespace sweetshop::test
