// The game behind the `sweetshop` program: the start-up and the application
// object, and on the headless host the script that is its input.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/Config.h"
#include "framework/core/ConfigSettings.h"
#include "framework/debug/ActionReplay.h"
#include "framework/debug/ReplayCheck.h"
#include "framework/resource/Storage.h"
#include "game/boot/FormManager.h"
#include "game/main/BootForm.h"
#include "game/main/StartUp.h"
#include "game/program/Script.h"
#include "host/api/Preferences.h"
#include "host/desktop/GameEntry.h"
#include "host/headless/HeadlessHost.h"

namespace game::program {

namespace {

int32_t TopFormId() {
    auto* manager = boot::FormManager::GetInstance();
    const auto top = manager ? manager->GetTopForm() : nullptr;
    return top ? top->GetId() : -1;
}

void Say(const std::string& line) {
    std::fprintf(stderr, "sweetshop: %s\n", line.c_str());
}

class GameProgram final : public host::Application, public host::desktop::HeadlessDriven {
  public:
    explicit GameProgram(const host::desktop::LaunchOptions& o)
        : server_(o.referenceServer),
          replay_(o.replayRecord || !o.replayPlay.empty() || o.replayCapture),
          replayRecord_(o.replayRecord),
          replayCapture_(o.replayCapture),
          replayPlay_(o.replayPlay),
          replayFolder_(o.replayFolder),
          replayDigest_(o.replayDigest),
          replayExpect_(o.replayExpect),
          seed_(o.seed),
          sparePixels_(o.bench && !o.replayExpect.empty()) {
        // A folder without the game's assets would end in the boot's error
        // question: said here, before anything is written.
        std::error_code ec;
        if (o.assetsPath.empty() || !std::filesystem::is_regular_file(
                                        std::filesystem::path(o.assetsPath) / kFirstAsset, ec)) {
            Say(o.assetsPath.empty()
                    ? std::string("no game assets: --assets names the folder of the packed content")
                    : "--assets " + o.assetsPath + ": no game assets in it (no " + kFirstAsset +
                          ")");
            badAssets_ = true;
            return;
        }
        // Every screen is laid out 240 wide (the height grows or shrinks by
        // the margin rules); --scale makes the window larger.
        if (o.width != kScreenWidth) {
            Say("--screen " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                ": the game draws screens 240 pixels wide; --scale makes the window larger");
            badScreen_ = true;
            return;
        }
        if (!server_.empty()) {
            // Every service host on the reference server, before anything reads them.
            using tovel::common::cfg::BuildSettings;
            tovel::common::cfg::ConfigSettings s = BuildSettings();
            const core::String origin = core::String::FromUtf8(server_);
            s.serviceHostDevelopment = s.serviceHostPublic = origin;
            s.commonHostDevelopment = s.commonHostPublic = origin + u"/";
            s.backupHostPublic = origin + u"/";
            s.coinLogHost = origin + u"/";
            s.analyticsCollectHost = origin;
            s.cloudDataHost = origin;
            tovel::common::cfg::OverrideBuildSettings(s);
        }
        if (o.script.empty())
            return;
        std::vector<Script::Line> lines;
        std::string error;
        if (!Script::Load(o.script, lines, error)) {
            Say(error);
            badScript_ = true;
            return;
        }
        // Shots land in the working folder, or in $SWEETSHOP_SHOTS.
        const char* shots = std::getenv("SWEETSHOP_SHOTS");
        script_.emplace(std::move(lines), &TopFormId, shots && *shots ? shots : ".");
    }

    void AttachHeadless(host::headless::HeadlessHost& host) override {
        headless_ = &host;
        if (badScript_ || badScreen_ || badAssets_) {
            host.AddFrameRoutine([&host] {
                host.RequestQuit();
                return false;
            });
            return;
        }
        if (!script_)
            return;
        host.Phone().SetUnansweredHandler([this, &host](const std::string& line) {
            if (script_->AnswersAny()) {
                Say("script: no answer: " + line);
                return;
            }
            // Once: the run ends at this frame, and an ask repeated until then
            // says nothing new.
            if (unanswered_)
                return;
            Say("script: " + line);
            unanswered_ = true;
            host.RequestQuit();
        });
        script_->Attach(host);
    }

    void OnCreate(host::Host& host) override {
        started_ = true;
        if (replay_)
            SetReplayKeys(host);
        game_.OnCreate(host);
        if (seed_)
            shopUnseeded_ = !SeedGame(int64_t(*seed_));
        if (badScreen_ || badAssets_)
            host.RequestQuit();
        if (!server_.empty()) {
            // The reference server speaks plain HTTP on the loopback.
            using tovel::common::cfg::Config;
            Config::HTTPS = false;
            Config::URL_PHP = core::String::FromUtf8(server_ + "/php/");
            // The support script under the portal's path, on the server's origin.
            const core::String portal =
                core::String(u"https://") + tovel::common::cfg::BuildSettings().portalHost;
            if (Config::URL_SP.StartsWith(portal))
                Config::URL_SP =
                    core::String::FromUtf8(server_) + Config::URL_SP.Substring(portal.Length());
            // The score services in the product's CGI folder, the account
            // server's pages and procedures and the notification server beside them.
            const std::string pid = std::to_string(Config::PID);
            const std::string cgi = server_ + "/zq" + pid + "/cgi/";
            const auto score = [&](const char* script) {
                return core::String::FromUtf8(cgi + script + "?&pid=" + pid);
            };
            Config::URL_REGIST = score("regist.php");
            Config::URL_RANKING = score("ranking.php");
            Config::URL_REGIST_SCORE = score("regist_score.php");
            Config::URL_GET_SCORE = score("get_score.php");
            Config::TOVEL_ACOUNT_SERVER = core::String::FromUtf8(server_ + "/web/");
            Config::NUMB_SERVER = core::String::FromUtf8(server_ + "/ncmb/");
            Config::TOVEL_NOTIFICATION_SERVER =
                core::String::FromUtf8(server_ + "/android/notification/cgi/");
        }
    }
    void OnStart() override { game_.OnStart(); }
    void OnUpdate() override {
        if (shopUnseeded_)
            shopUnseeded_ = !SeedShop(int64_t(*seed_));
        game_.OnUpdate();
    }
    void OnLateUpdate() override { game_.OnLateUpdate(); }
    void OnBeforeRender() override {
        game_.OnBeforeRender();
        // A timed replay check draws every frame but rasterises only those
        // it hashes: the hundreds (a frame may take two records) and the end.
        if (sparePixels_ && headless_) {
            const int32_t f = ReplayFrame();
            const bool hashed =
                (f + 2) / 100 > f / 100 || tovel::vanta::ui::ActionReplay::FramesLeft() <= 2;
            headless_->Renderer().SetScreenPixels(hashed);
        }
    }
    void OnGui(host::GuiEventType event) override {
        game_.OnGui(event);
        if (event == host::GuiEventType::Repaint)
            HashFrame(false);
    }
    void OnFocus(bool focused) override { game_.OnFocus(focused); }
    void OnPause(bool paused) override { game_.OnPause(paused); }
    void OnQuit() override {
        // The regression digest: the last frame as drawn and the records as
        // written, before the quit handling writes anything.
        if (HashFrame(true))
            FinishDigest();
        game_.OnQuit();
        if (game_.Refused())
            return;
        if (script_ && script_->Failed())
            Say("script: " + script_->Error());
        else if (script_ && !script_->Finished())
            Say("script: the game ended before the script did");
    }
    bool OnCloseRequest() override { return game_.OnCloseRequest(); }
    bool OnTerminateRequest() override { return game_.OnTerminateRequest(); }
    int ExitStatus() const override {
        if (badScript_ || badScreen_ || badAssets_)
            return 2;
        if (game_.Refused())
            return game_.ExitStatus();
        // Before the run the script has not failed: the front end asks
        // first whether the game took its input.
        if (started_ && script_ && (script_->Failed() || !script_->Finished() || unanswered_))
            return 1;
        if (replayFailed_)
            return 1;
        return game_.ExitStatus();
    }

  private:
    // The three keys the replay reads at start-up, and the switch that lets it.
    void SetReplayKeys(host::Host& host) {
        using tovel::vanta::ui::ActionReplay;
        ActionReplay::SetDeveloperSwitch(true);
        if (!replayFolder_.empty())
            ActionReplay::SetReplayFolder(replayFolder_);
        host::Preferences& p = host.GetPreferences();
        p.SetString(ActionReplay::kRecordKey, replayRecord_ ? "on" : "off");
        p.SetString(ActionReplay::kPlayKey, replayPlay_);
        p.SetString(ActionReplay::kCaptureKey, replayCapture_ ? "on" : "off");
        p.Save();
        // (The host is not the replay's yet: the file is looked for here.)
        std::error_code ec;
        const auto file = ActionReplay::ReplayFolder() / (replayPlay_ + ".bin");
        if (!replayPlay_.empty() && !std::filesystem::is_regular_file(file, ec)) {
            Say("--replay-play: no " + replayPlay_ + ".bin in " +
                ActionReplay::ReplayFolder().string());
        } else if (!replayPlay_.empty()) {
            // How many frames the replay holds: where its frames are counted from.
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            try {
                replayTotal_ = ActionReplay::Parse(bytes).frames.size();
            } catch (...) {
                replayTotal_ = 0;  // the replay's own start-up reports it
            }
        }
    }

    // Frames are counted from the first one the replay records or plays; a
    // hash every 100 of them and at the last.
    int32_t ReplayFrame() const {
        using tovel::vanta::ui::ActionReplay;
        if (ActionReplay::ActiveMode() == ActionReplay::Modes::Record)
            return int32_t(ActionReplay::FramesRecorded());
        return int32_t(replayTotal_ - ActionReplay::FramesLeft());
    }
    bool HashFrame(bool last) {
        if ((replayDigest_.empty() && replayExpect_.empty()) || !headless_ || !started_)
            return false;
        // A frame that takes two of the replay's records may step over a
        // hundred: the hash goes to the hundred it passed.
        const int32_t f = ReplayFrame();
        const int32_t at = last ? f : f / 100 > hashedUpTo_ / 100 ? f / 100 * 100 : 0;
        hashedUpTo_ = std::max(hashedUpTo_, f);
        if (at > 0)
            digest_.hashes[at] =
                tovel::vanta::ui::FrameHash(headless_->Renderer().Screen().surface().pixels);
        return last;
    }
    void FinishDigest() {
        using namespace tovel::vanta::ui;
        digest_.shadow = tovel::vanta::util::Storage::ShadowStore();
        if (!replayDigest_.empty() && !WriteDigest(replayDigest_, digest_)) {
            Say("--replay-digest " + replayDigest_ + ": not written");
            replayFailed_ = true;
        }
        if (replayExpect_.empty())
            return;
        ReplayDigest expected;
        std::string error;
        if (!ReadDigest(replayExpect_, expected, error)) {
            Say("--replay-expect " + replayExpect_ + ": " + error);
            replayFailed_ = true;
            return;
        }
        if (sparePixels_) {
            // Frames that draw nothing new keep the screen's last pixels, so
            // a screen left alone between hashes shows other pixels at them:
            // a timed run compares the records only.
            expected.hashes.clear();
            digest_.hashes.clear();
            Say("replay: timed, frame hashes not compared");
        }
        const ReplayMismatch m = CompareReplays(expected, digest_);
        if (m.Any()) {
            Say("replay differs from " + replayExpect_ + ":\n" + m.Text());
            replayFailed_ = true;
        } else {
            Say("replay: the same frames and records as " + replayExpect_);
        }
    }

    std::string server_;
    bool replay_ = false, replayRecord_ = false, replayCapture_ = false;
    std::string replayPlay_, replayFolder_, replayDigest_, replayExpect_;
    size_t replayTotal_ = 0;
    int32_t hashedUpTo_ = 0;
    std::optional<uint64_t> seed_;
    bool shopUnseeded_ = false;  // --seed given, the shop's screen not made yet
    bool sparePixels_ = false;
    tovel::vanta::ui::ReplayDigest digest_;
    bool replayFailed_ = false;
    host::headless::HeadlessHost* headless_ = nullptr;
    main::GameApplication game_;
    std::optional<Script> script_;
    static constexpr int kScreenWidth = 240;
    // The boot's first resource: every packed content set has it.
    static constexpr const char* kFirstAsset = "Data/system.dat";
    bool badScript_ = false;
    bool badScreen_ = false;
    bool badAssets_ = false;
    bool started_ = false;
    bool unanswered_ = false;
};

}  // namespace

}  // namespace game::program

std::unique_ptr<host::Application> host::desktop::MakeGame(const LaunchOptions& options) {
    return std::make_unique<game::program::GameProgram>(options);
}
