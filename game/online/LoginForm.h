#pragma once
// The game's own web account pages: the login page, my page and friend
// search open in the browser with identifiers the account service
// encrypted, and the link button shows and resets the link. A stored,
// non-empty user object id means the game is linked.
//
// The page steps are frame routines on the host's runner; each server
// procedure is waited for before the next step. Everything runs on the UI
// thread.
//
// The install-bonus form is its one user, and no screen of the game opens
// that form: nothing reaches these pages in this game.

#include <array>
#include <cstdint>
#include <utility>

#include "framework/app/IApplication.h"
#include "framework/core/String.h"
#include "game/boot/MyFormBase.h"

namespace tovel::vanta::ui {
class TouchEvent;
}

namespace game::online {

class LoginForm : public game::boot::MyFormBase {
  public:
    // Nothing calls it.
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"LoginForm");
        return name;
    }

    using StepRoutine = tovel::vanta::ui::IApplication::StepRoutine;

    static constexpr int32_t FORMID_LOGIN = 911;
    static constexpr int32_t TYPE_MYPAGE = 0, TYPE_LOGIN = 1, TYPE_RESET = 0, TYPE_CANCEL = 1;
    static constexpr int32_t WND_TYPE_MYPAGE_RELOGIN = 0, WND_TYPE_RESET_CANCEL = 1;
    static constexpr int32_t FILL_MARGIN_W = 4, FILL_MARGIN_H = 1;
    // The link button's touch value and the press that resets the link.
    static constexpr int32_t BUTTON_VALUE = 1;
    static constexpr int64_t LONG_PRESS_MS = 5000;

    // Nothing calls these eight.
    explicit LoginForm(int32_t type);
    bool Init() override;
    bool Finish() override;
    void Draw(Graphics*) override {}
    bool Update() override { return true; }
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    core::String ToString() const override { return String(u"LoginForm"); }

    // The stored user object id and local key (made at first use); a
    // missing one reads as "".
    // Nothing calls these six.
    static String GetUsrObjId();
    static bool IsLogined() { return !GetUsrObjId().IsEmpty(); }
    static String GetKey();
    static void SetKey();
    void ResetUsrObjId();
    static bool isOpenLoginPage();

    // The page routines, started by the caller on the application object's
    // runner with Start.
    // Nothing calls these six.
    StepRoutine OpenLoginPage();
    StepRoutine OpenMyPage();
    StepRoutine OpenFriendSearch();
    StepRoutine GetUsrObjIdFromSrv(const String& key);
    StepRoutine CheckOpenPage();
    static void Start(StepRoutine routine);

    // The link button: drawn at (x, y) with its touch area, and its touches
    // (false: the button took the touch). A press held over 5 s resets the link.
    // Nothing calls these two.
    static void DrawButton(Graphics* g, int32_t x, int32_t y);
    static bool OnButtonTouchEvent(tovel::vanta::ui::TouchEvent& e);

    // The last error text shown.
    // Nothing calls it.
    static String LastMessage();
    // Nothing calls it; the tests' next start-up in one process does.
    static void ForgetProcess();

  private:
    // An error step: the text in a dialog with "了解"; the routine ends.
    // Nothing calls these two.
    void Fail(const char16_t* code);
    static void StoreUsrObjId(const String& id);

    int32_t type_ = -1;
    int32_t select_ = 0;
    std::array<std::pair<String, String>, 2> selectButtons_;
};

}  // namespace game::online
