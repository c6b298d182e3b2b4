#pragma once
// The test application as desktop_demo runs it: its touch count kept in the
// framework's record storage, its mouse through the framework's input
// replay (the --replay-* options), and on the headless host a small script
// of taps and the regression digest of the replay check.
//
// The script, one command a line (y downward, as the game's scripts):
//   # a comment        tap X Y        wait FRAMES
//   shot NAME          (NAME.png in $SWEETSHOP_SHOTS, else the working folder)
//   answer yes|no      (the next message dialog)
//   quit

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/debug/ReplayCheck.h"
#include "host/desktop/FrontEnd.h"
#include "tests/host/desktop/TestApp.h"

namespace host::desktop::testing {

class DemoApp final : public Application, public HeadlessDriven {
  public:
    explicit DemoApp(const LaunchOptions& o);
    ~DemoApp() override;

    void AttachHeadless(headless::HeadlessHost& host) override;
    void OnCreate(Host& h) override;
    void OnStart() override;
    void OnUpdate() override { app_.OnUpdate(); }
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(GuiEventType e) override;
    void OnQuit() override;
    void OnFocus(bool f) override { app_.OnFocus(f); }
    void OnPause(bool p) override { app_.OnPause(p); }
    bool OnCloseRequest() override { return app_.OnCloseRequest(); }
    int ExitStatus() const override;

    // The record the touch count is kept in (medium: record stores).
    static constexpr std::u16string_view kCountFile = u"touches.dat";

  private:
    struct Step {
        enum class Kind { Tap, Wait, Shot, Answer, Quit } kind;
        float x = 0, y = 0;
        int frames = 0;
        std::string text;
    };
    bool LoadScript(const std::string& path);
    int32_t ReplayFrame() const;
    void Hash(bool last);
    void FinishDigest();

    TestApp app_;
    LaunchOptions options_;
    bool replay_ = false;
    std::vector<Step> script_;
    bool badScript_ = false, failed_ = false, finished_ = false, digested_ = false;
    size_t replayTotal_ = 0;
    int32_t hashedUpTo_ = 0;
    tovel::vanta::ui::ReplayDigest digest_;
    headless::HeadlessHost* headless_ = nullptr;
    Host* host_ = nullptr;
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace host::desktop::testing
