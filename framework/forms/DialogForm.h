#pragma once
// The framework's modal message box as a form: a window with a title, a
// message and one or more command buttons, driven by keys and touches alike.

#include <cstdint>
#include <vector>

#include "framework/core/String.h"
#include "framework/forms/LibraryFormBase.h"
#include "framework/text/TextLayout.h"

namespace tovel::vanta::form {

class DialogForm : public LibraryFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"DialogForm");
        return name;
    }

  public:
    static constexpr int32_t FRAME_MAX = 24;
    static constexpr int32_t TITLE_H = 21;
    static constexpr int32_t MESSAGE_H = 89;
    static constexpr int32_t BUTTON_H = 21;
    static constexpr int32_t WINDOW_W = 200;
    // The result until one is chosen.
    static constexpr int32_t NO_RESULT = -99;

    // cmds: the captions cut at ",", or null for the type's own.
    DialogForm(int32_t type, const core::String& title, const core::String& message,
               const core::String& cmds, bool cmdsVertical);

    // Pushes a dialog on top of the running form manager.
    static void Start(int32_t type, const core::String& title, const core::String& message,
                      const core::String& cmds);
    // No dialog is the top form.
    static bool IsEnd();
    // The last dialog's result, shared by all dialogs.
    static int32_t GetResult() { return dialogResult_; }
    // Installs the dialog behind the message box's form path.
    static void InstallHooks();

    void SetDrawBG(bool draw) { bgDraw_ = draw; }

    bool Init() override;
    bool Update() override;
    void Draw(ui::Graphics* g) override;
    bool Resume() override { return true; }
    bool Finish() override;

    int32_t Result() const { return result_; }
    bool IsChosen() const { return end_; }
    int32_t ButtonWidth() const { return buttonWidth_; }
    const std::vector<int32_t>& ButtonResults() const { return buttonResults_; }
    const std::vector<core::String>& ButtonTexts() const { return buttonTexts_; }

  private:
    void Choose(int32_t result);

    static inline int32_t dialogResult_ = NO_RESULT;

    int32_t frame_ = 0;
    bool end_ = false;
    bool bgDraw_ = true;
    bool cmdsVertical_;
    int32_t number_ = 0;
    int32_t result_ = NO_RESULT;
    core::String title_;
    core::String message_;
    ui::TextLayout textLay_{true, true};
    int32_t buttonWidth_ = 100;
    std::vector<int32_t> buttonResults_;
    std::vector<core::String> buttonTexts_;
};

}  // namespace tovel::vanta::form
