#pragma once
// The request forms of the screens: a modal form that runs a request on a
// worker of its own and hands the outcome back on the UI thread, the shared
// communicating overlay that screens draw over themselves while their own
// worker talks to the server, and a form that shows the text-entry panel
// once.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "framework/core/JThread.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class ResourceManager;
}

namespace game::boot {

class HttpForm : public MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"HttpForm");
        return name;
    }

    // The outcome handed to both operations.
    class ResultData {
      public:
        void Add(const String& key, core::Ref<core::Object> data) {
            data_[key.ToU16()] = std::move(data);
        }
        core::Ref<core::Object> Get(const String& key) const {
            const auto it = data_.find(key.ToU16());
            return it == data_.end() ? core::Ref<core::Object>() : it->second;
        }
        bool HasKey(const String& key) const { return data_.contains(key.ToU16()); }
        const std::map<std::u16string, core::Ref<core::Object>>& Entries() const { return data_; }

        std::exception_ptr Exception;
        String Error;
        // The failed request's code, by which Error is shown (ShownErrorText).
        int32_t ErrorCode = 0;
        bool Succeed = false;

      private:
        std::map<std::u16string, core::Ref<core::Object>> data_;
    };
    using HttpMethod = std::function<void(HttpForm& form, ResultData& data)>;

    static constexpr int32_t FORMID_HTTP = 909;
    static constexpr int32_t THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2,
                             THSTATE_FAILURE = 3;

    HttpForm(HttpMethod connectMethod, HttpMethod resultMethod);
    ~HttpForm() override;

    void SetConnectMethod(HttpMethod m) { connectMethod_ = std::move(m); }
    void SetResultMethod(HttpMethod m) { resultMethod_ = std::move(m); }
    // On failure, the error in a dialog instead of the result operation.
    bool ProcessError = true;

    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Finish() override { return MyFormBase::Finish(); }
    bool CheckMainWindow() override { return false; }
    core::String ToString() const override { return core::String(u"HttpForm"); }

    // The worker's body.
    void Run();
    int32_t ThreadState() const { return threadState_.load(std::memory_order_acquire); }
    const ResultData& Result() const { return resultData_; }

    // The "Transmission" indicator, every failure swallowed.
    static void DrawConnect(Graphics* g);
    // The dots both indicators show at a frame count: 0 to 3, each held
    // four frames.
    static int32_t DotCount(int32_t frames) { return (frames / 4) % 4; }

  private:
    HttpMethod connectMethod_;
    HttpMethod resultMethod_;
    std::atomic<int32_t> threadState_{THSTATE_NONE};
    core::Ref<java::lang::JThread> thread_;
    ResultData resultData_;
};

// The shared overlay: one form for the process, never on the stack.
class ConnectForm : public MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"ConnectForm");
        return name;
    }

    static constexpr int32_t FORMID_CONNECT = 902;

    ConnectForm();

    bool Init() override;
    // Sleeps 50 ms on the drawing thread, which leaves the time to the
    // screen's worker.
    bool Update() override;
    void Draw(Graphics* g) override;
    core::String ToString() const override { return core::String(u"ConnectForm"); }

    // Makes and initialises the shared form the first time, then draws and
    // updates it; every failure swallowed.
    static void DrawConnect(Graphics* g);

    // The shared form, its frame count, the packaged set (loaded once, nothing
    // draws from it), the forms made, and the statics back to their start.
    // Nothing calls these five; the tests do.
    static ConnectForm* Shared();
    static int32_t Frame();
    static core::Ref<tovel::vanta::ui::ResourceManager> Resources();
    static int32_t MadeCount();
    static void ForgetProcess();

  private:
    void DrawBody(Graphics* g);
};

// Shows the text-entry panel once and pops itself.
class KeyboardForm : public MyFormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"KeyboardForm");
        return name;
    }

    static constexpr int32_t FORMID_KEYBOARD = 910;

    // Nothing calls it but MakeKeyboardForm, which nothing calls.
    KeyboardForm();
    // Nothing calls it: the game makes no keyboard form.
    static core::Ref<KeyboardForm> MakeKeyboardForm(int32_t inputID, const String& title,
                                                    const String& text, int32_t maxLength);

    bool Init() override;
    bool Update() override;
    core::String ToString() const override { return core::String(u"KeyboardForm"); }

    int32_t InputId() const { return inputID_; }
    const String& ResultText() const { return resultText_; }
    bool IsChange() const { return isChange_; }

  private:
    int32_t frame_ = 0;
    int32_t inputID_ = -1;
    String title_;
    String text_;
    int32_t maxLength_ = 0;
    String resultText_;
    bool isChange_ = false;
};

}  // namespace game::boot
