#pragma once
// The language selection screen and the title's language button.
//
// The screen draws nothing: it hands the offered packs to the platform
// bridge's language panel, waits for the panel to close, acts on the choice
// and pops itself. Downloads and template uploads run on the worker of an
// HTTP form pushed directly above it. It derives from the game's form base,
// so it lives here beside the title rather than with the language service.

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "framework/core/JArray.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"

namespace game::boot {

class LanguageForm : public game::boot::MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"LanguageForm");
        return name;
    }

  public:
    using Callback = std::function<void()>;

    static constexpr int32_t FORMID_LANGUAGE = 908;
    static constexpr int32_t BUTTON_VALUE = 20160614;
    // Panel modes.
    static constexpr int32_t MODE_CREATE = 0, MODE_RETRY = 1, MODE_NO_CREATE = 2;

    LanguageForm();
    explicit LanguageForm(int32_t mode);

    bool Init() override;
    bool Update() override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    core::String ToString() const override { return core::String(u"LanguageForm"); }

    // The button in a corner by anchor bits, while switching is allowed.
    static void DrawButton(Graphics* g, Callback callback, int32_t anchor);
    static void DrawButton(Graphics* g, int32_t x, int32_t y, Callback callback);
    // The button's touch: false when the event belonged to it (a release
    // opens the screen). Not OnTouchEvent, which the form base has as a
    // virtual of its own.
    static bool OnButtonTouchEvent(tovel::vanta::ui::TouchEvent& e);

    // The hash sent with each template: FNV-1a of its UTF-8 bytes.
    static int32_t TemplateHash(const core::String& text);

    // The entries the panel was given, and the mode; for tests.
    const core::JArray<core::JArray<core::String>>& Languages() const { return languages_; }
    int32_t Mode() const { return mode_; }

    // Nothing calls it; the tests do.
    static void ForgetProcess();

  private:
    // What a worker step of the HTTP form hands to its result step.
    struct HttpResult {
        bool ok = false;
        core::String error;
        std::map<std::u16string, core::String> data;
    };
    using Work = std::function<void(HttpResult& result)>;
    using Result = std::function<void(const HttpResult& result)>;

    void Start();
    void Act(const core::JArray<core::String>& result);
    // An HTTP form directly above this screen: work on its worker, then
    // result on the UI thread; with processError the form shows a failure
    // itself and result comes only after success.
    void PushHttpForm(Work work, Result result, bool processError);
    void UploadTemplates(HttpResult& result);

    core::JArray<core::JArray<core::String>> languages_;
    core::String langPackFile_;
    bool langPackJapanese_ = false;
    core::ByteArray langDownloadData_;
    bool start_ = false;
    int32_t mode_ = MODE_CREATE;
};

}  // namespace game::boot
