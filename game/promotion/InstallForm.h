#pragma once
// The driver of the install-bonus service: a form of one of four types
// that runs its request on a worker thread, opens the server's install-list
// page in a web view and lets the manager grant and show the bonus. It
// draws nothing of its own; no screen of the game makes a type-0 form.

#include <array>
#include <atomic>
#include <cstdint>

#include "framework/core/JThread.h"
#include "framework/serial/SecureString.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::net {
class WebBox;
}

namespace game::promotion {

class InstallForm final : public boot::MyFormBase, public java::lang::JRunnable {
  public:
    // Nothing calls it.
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"InstallForm");
        return name;
    }

    static constexpr int32_t FORMID_INSTALL_BONUS = 905;
    static constexpr int32_t TYPE_INSTALL_BONUS = 0, TYPE_NO_INSTALL = 1, TYPE_BOOT_WAIT = 2,
                             TYPE_WEB_VIEW = 3;
    static constexpr int32_t THTYPE_INSTALL_BONUS = 0, THTYPE_INSTALL_RECIEVE = 1;
    static constexpr int32_t THSTATE_NONE = 0, THSTATE_RUN = 1, THSTATE_SUCCESS = 2,
                             THSTATE_FAILURE = 3;
    static constexpr int32_t WEB_VIEW_STEP_SAVE = 0, WEB_VIEW_STEP_SHOW = 1,
                             WEB_VIEW_STEP_CLOSE = 2;
    // Per type: left and right soft label, y offset over the game screen.
    static constexpr int32_t configData_[4][3] = {{0, 3, 13}, {0, 0, 13}, {0, 0, 13}, {0, 3, 13}};

    // No screen of the game makes one of type 0 or 1, and the form alone
    // makes the other two.
    // Nothing calls these five.
    InstallForm() : InstallForm(TYPE_INSTALL_BONUS) {}
    explicit InstallForm(int32_t type);
    ~InstallForm() override;
    static core::Ref<InstallForm> CreateWeb(const core::String& url, const core::String& postData);
    static core::Ref<InstallForm> MakeInstallBootWait(const core::String& arg);

    // Nothing calls these eight.
    bool Init() override;
    bool Update() override;
    void Draw(Graphics* g) override;
    bool Resume() override { return boot::MyFormBase::Resume(); }
    bool Finish() override { return boot::MyFormBase::Finish(); }
    void Run() override;
    core::String ToString() const override;

    // The drawing origin the form sets, and that origin on a game surface of
    // W x H, over the game screen or not.
    // Nothing calls these three.
    void ThreadStart(int32_t type);
    std::array<int32_t, 2> Origin() const;
    std::array<int32_t, 2> OriginOn(int32_t W, int32_t H, bool overGame) const;

    int32_t Type() const { return type_; }
    int32_t ThreadState() const { return threadState_.load(); }
    const core::String& Url() const { return url_; }
    const core::String& Error() const { return error_; }
    const core::String& Arg() const { return arg_; }

  private:
    // Nothing calls these three.
    bool OwnUpdate();
    void RunOneTimePassword();
    void RunReceive();

    int32_t type_;
    bool untilActiveHide_ = true;
    int32_t x_ = 0, y_ = 0;
    int32_t loopCounter_ = 0, frame_ = 0;
    int32_t processStep_ = 0;
    int32_t dialogId_ = -1, result_ = -1;
    int32_t threadType_ = 0;
    std::atomic<int32_t> threadState_{THSTATE_NONE};
    int32_t threadFrame_ = 0;
    core::String error_;
    core::Ref<java::lang::JThread> th_;
    core::Ref<tovel::vanta::net::WebBox> web_;
    core::String url_;
    core::Ref<tovel::vanta::util::SecureString> postData_;
    core::String arg_;
    static inline std::atomic<bool> close_{false};
};

}  // namespace game::promotion
