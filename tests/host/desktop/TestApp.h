#pragma once
// A small application for the desktop host: shapes, text, a touch area, a key counter
// and a tone. The scripted tests read what it saw each frame; the developer program
// shows it in a window.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Host.h"

namespace host::desktop::testing {

// What the application saw in one frame.
struct Seen {
    bool held = false, down = false, up = false;  // left button
    bool rightDown = false;
    float x = 0, y = 0, wheel = 0;
    std::vector<GuiEventType> events;
    std::vector<KeyCode> keysDown, keysUp, keysHeld;
    bool inArea = false;  // the pointer is in the touch area
};

class TestApp final : public Application {
  public:
    explicit TestApp(uint64_t seed = 1) : seed_(seed) {}

    // Touch area, screen pixels with y up.
    static constexpr float kAreaX = 60, kAreaY = 100, kAreaW = 120, kAreaH = 100;

    void OnCreate(Host& h) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnBeforeRender() override {}
    void OnGui(GuiEventType e) override;
    void OnQuit() override { ++quits; }
    void OnFocus(bool f) override { lifecycle.push_back(f ? "focus" : "blur"); }
    void OnPause(bool p) override { lifecycle.push_back(p ? "pause" : "resume"); }
    bool OnCloseRequest() override;
    bool OnTerminateRequest() override {
        ++terminateRequests;
        return onTerminate && onTerminate();
    }
    int ExitStatus() const override { return exitStatus; }

    std::vector<Seen> frames;                 // one per frame
    std::function<void(int frame)> onUpdate;  // test hook at the start of each update
    // Where the left button and the pointer come from when set (the demo's
    // input replay); the host's input otherwise.
    std::function<void(Seen&)> mouseSource;
    // Presses that went down in the touch area; the demo keeps them saved.
    int touches = 0;
    std::function<void(int touches)> onTouch;
    bool askOnClose = false;  // answer close requests with a yes/no question
    // Answers a signal: true, the application ends itself (it saves first).
    std::function<bool()> onTerminate;
    int terminateRequests = 0;
    int quits = 0, closeRequests = 0, exitStatus = 0;
    int lastAnswer = 0;
    std::vector<std::string> lifecycle;  // focus and pause calls, in order
    Host* host = nullptr;

  private:
    void Draw();
    uint64_t seed_;
    bool asking_ = false, quitting_ = false;
    int keyCount_ = 0;
    std::shared_ptr<AudioSource> tone_;
};

}  // namespace host::desktop::testing
