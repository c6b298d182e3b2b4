#pragma once
// The framework's modal message box.
//
// A typed dialog with a translated title and message, optional button
// captions and an optional address opened when the user agrees. With the
// build switch GUI_DIALOG off (this game) Show blocks on the phone's native
// dialog; with it on, or through Show (callback), the framework's dialog form
// is pushed and polled every frame by the form manager. Make dialogs with
// core::New: the open dialog form keeps its dialog by reference.

#include <cstdint>
#include <functional>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {

class Dialog : public core::Object {
  public:
    static constexpr int32_t DIALOG_INFO = 0;
    static constexpr int32_t DIALOG_WARNING = 1;
    static constexpr int32_t DIALOG_ERROR = 2;
    static constexpr int32_t DIALOG_YESNO = 3;
    static constexpr int32_t DIALOG_YESNOCANCEL = 4;
    static constexpr int32_t BUTTON_OK = 1;
    static constexpr int32_t BUTTON_CANCEL = 2;
    static constexpr int32_t BUTTON_YES = 4;
    static constexpr int32_t BUTTON_NO = 8;

    using OnFinishMethod = std::function<void(int32_t answer)>;

    // The title is translated cell by cell.
    Dialog(int32_t type, const core::String& title);

    // Everything before the first TAB, translated, with "<br>" as line
    // breaks; the part after it is the address (none without a TAB).
    void SetText(const core::String& msg);
    void SetButtons(const core::JArray<core::String>& buttons) { cmds_ = buttons; }
    void SetFont(const core::Ref<core::Object>& font) { font_ = font; }
    void SetBackground(int32_t color) noexcept { background_ = color; }
    void SetSoftLabel(int32_t /*key*/, const core::String& /*label*/) {}

    // The answer of the native dialog (blocking, any thread); with GUI_DIALOG
    // on the dialog form opens instead and the result is -1.
    int32_t Show();
    // Opens the dialog form; onFinishMethod gets the answer. Returns -1.
    int32_t Show(OnFinishMethod onFinishMethod);
    void Start();
    // Polled by the form manager while this dialog is current: true once the
    // form has closed and the answer is taken.
    bool Update();

    static core::Ref<Dialog> Current();

    const core::String& GetTitle() const noexcept { return title_; }
    const core::String& GetMessage() const noexcept { return msg_; }
    const core::String& GetUrl() const noexcept { return url_; }
    int32_t GetResult() const noexcept { return result_; }
    int32_t GetType() const noexcept { return type_; }
    int32_t GetBackground() const noexcept { return background_; }

    // The captions joined by "," (null without captions).
    core::String ButtonsText() const;

  private:
    void OpenUrlOnAgree(int32_t answer) const;

    core::Ref<core::Object> font_;
    core::String title_;
    core::String msg_ = core::String::Empty();
    core::JArray<core::String> cmds_;
    int32_t background_ = int32_t(0xFF000000u);
    int32_t type_;
    core::String url_;
    int32_t result_ = -1;
    int32_t delay_ = 0;
    OnFinishMethod onFinishMethod_;
};

}  // namespace tovel::vanta::ui
