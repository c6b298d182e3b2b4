#pragma once
// Three ready-made forms for applications on the framework: a start-up
// splash that runs a small state machine and then hands over to the next
// form, a final game-over box, and a one-time help box for the screen
// cursor of a game pad. The game itself opens none of them.

#include <atomic>
#include <cstdint>
#include <functional>

#include "framework/core/JThread.h"
#include "framework/forms/DialogForm.h"
#include "framework/forms/LibraryFormBase.h"

namespace tovel::vanta::form {

// The platform services the splash asks for; the defaults are the answers
// off the phone (no trophies, no arcade splash, no cloud change).
struct SplashServices {
    std::function<void(int32_t trophyMax)> trophySetData;
    std::function<void()> trophyInitialise;
    std::function<bool()> isEndArcadeSplash;
    std::function<bool()> iCloudCheckUpdateSync;

    static SplashServices& Get();
    static void Reset();
};

class SplashForm : public LibraryFormBase, public java::lang::JRunnable {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"SplashForm");
        return name;
    }

  public:
    static constexpr int32_t FADE_MAX = 8;
    static constexpr int32_t STATE_SPLASHWAIT = 0, STATE_FADEIN = 1, STATE_CHECKBROKEN = 2,
                             STATE_TROPHYINIT = 3, STATE_CHECKSPACE = 4, STATE_CHECKSPACE_C = 5,
                             STATE_RESTART = 6, STATE_RESTORE = 7, STATE_AUTOSAVE = 8,
                             STATE_READY = 9, STATE_EXITGAME = 10, STATE_ARCADESPLASH = 11,
                             STATE_CLOUDLOAD = 12, STATE_CLOUDWAIT = 13, STATE_RESUMECHECK = 14;
    enum class TOVEL_PS4_RATING : int32_t {
        Pattern0 = 0,
        Pattern1 = 1,
        Pattern2 = 2,
        Pattern3 = 3
    };

    SplashForm();
    ~SplashForm() override;

    void ChangeState(int32_t state) {
        frame_ = 0;
        state_ = state;
    }
    void SetState(int32_t state) { ChangeState(state); }
    int32_t GetState() const { return state_; }
    // The form made current when the splash ends.
    void SetNextForm(const core::Ref<FormBase>& form) { nextForm_ = form; }
    void SetTrophyData(int32_t trophyMax);
    bool TrophySkip() const { return trophySkip_; }
    void SetTovelRating(TOVEL_PS4_RATING) {}
    void SetReserveSaveSize(int32_t) {}
    // Starts the cloud-save check on the splash's own thread; the right soft
    // key cancels it.
    void StartResumeCheck();
    // The question box the splash has open, if any.
    DialogForm* OpenQuestion() const { return dialogForm_.get(); }

    core::String ToString() const override;
    void Run() override;

    bool Init() override;
    bool Update() override;
    void Draw(ui::Graphics* g) override;
    bool Resume() override { return true; }
    bool Finish() override;

  private:
    void Ask(int32_t type, const core::String& text, const core::String& cmds, bool vertical,
             bool shade);
    // The open question's result, and the question closed.
    int32_t TakeAnswer();
    void ResumeCheck();
    void StopCheck();

    int32_t frame_ = 0;
    int32_t state_ = -1;
    int32_t subState_ = 0;
    int32_t colorBG_ = int32_t(0xFF000000u);
    int32_t colorFont_ = int32_t(0xFFFFFFFFu);
    int32_t colorBold_ = int32_t(0xFF1E1E1Eu);
    core::Ref<FormBase> nextForm_;
    core::Ref<DialogForm> dialogForm_;
    bool trophySkip_ = false;
    std::atomic<bool> tagChange_{false};
    // The check thread; checking_ is what the frame thread polls.
    core::Ref<java::lang::JThread> th_;
    std::atomic<bool> checking_{false};
};

class GameoverForm : public LibraryFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"GameoverForm");
        return name;
    }

  public:
    static constexpr int32_t FRAME_MAX = 24;
    GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}
    bool Init() override;
    bool Update() override;
    void Draw(ui::Graphics* g) override;
    bool Resume() override { return true; }

  private:
    int32_t frame_ = 0;
};

class ControllerForm : public LibraryFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"ControllerForm");
        return name;
    }

  public:
    static constexpr int32_t FRAME_MAX = 24;
    ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}
    // Pushes the help once per process.
    static void Start();
    static bool Shown() { return disp; }
    static void ResetForTest() { disp = false; }

    bool Init() override;
    bool Update() override;
    void Draw(ui::Graphics* g) override;
    bool Resume() override { return true; }
    bool OnTouchEvent(ui::TouchEvent& e) override;

  private:
    static inline bool disp = false;
    int32_t frame_ = 0;
};

}  // namespace tovel::vanta::form
