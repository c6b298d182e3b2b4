#pragma once
// The base of every screen and window of the game: the bindings to the
// services each form uses every frame, wrapping update and draw counters,
// the server-time window after a return from the background, child dialogs
// whose chosen command the form reads back, the touch values through which
// the game view's controls read and change the player's settings, touch
// areas from three-integer touch commands, the translation shorthands, and
// the number and money texts, which follow the player's money display and
// the language.

#include <array>
#include <cstdint>

#include "framework/app/FormBase.h"
#include "framework/core/String.h"
#include "game/boot/FormWindow.h"

namespace tovel::vanta::ui {
class Canvas;
class Graphics;
class IApplication;
class TextFormat;
class TouchEvent;
}  // namespace tovel::vanta::ui

namespace game::state {

class AppData;
}  // namespace game::state

namespace game::boot {
class FormManager;
class GameView;
class GamePad;
class SubFormBase;

class MyFormBase : public tovel::vanta::form::FormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"MyFormBase");
        return name;
    }

  public:
    using String = core::String;
    using Graphics = tovel::vanta::ui::Graphics;
    // [0] the kind (a game view touch id), [1] the touch value, [2] the marker.
    using TouchCommand = std::array<int32_t, 3>;
    using TouchArea = std::array<int32_t, 4>;  // x, y, w, h

    // Windows drawn by DrawWindow: the title bar, the flags, and the indexes
    // into the rectangle it returns (the window, then its inner box).
    static constexpr int32_t TITLE_HEIGHT = 16;
    static constexpr int32_t WNDFLAG_LEFT_ARW = 1, WNDFLAG_RIGHT_ARW = 2, WNDFLAG_BOX = 4;
    static constexpr int32_t WNDRET_TOP = 0, WNDRET_RIGHT = 1, WNDRET_BOTTOM = 2, WNDRET_LEFT = 3,
                             WNDRET_WIDTH = 4, WNDRET_HEIGHT = 5;
    static constexpr int32_t WNDRET_BOX_TOP = 6, WNDRET_BOX_RIGHT = 7, WNDRET_BOX_BOTTOM = 8,
                             WNDRET_BOX_LEFT = 9, WNDRET_BOX_WIDTH = 10, WNDRET_BOX_HEIGHT = 11;
    static constexpr int32_t WNDRET_BOX_END = 12;
    // Counters run modulo this and are never negative.
    static constexpr int32_t COUNTER_MOD = 2147483647;

    explicit MyFormBase(int32_t id);
    ~MyFormBase() override;

    bool Init() override;
    void Draw(Graphics* g) override;
    bool Update() override;
    bool Resume() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    void Suspend() override;
    bool Finish() override;
    // The game view asks the top form first: true lets it dispatch the touch
    // by the area's id, false means the form took the touch itself.
    virtual bool OnTouchEvent(tovel::vanta::ui::TouchEvent& e);

    static int32_t Tv(int32_t type, int32_t value) { return type | (value & 0xFFFF); }
    // The top form of the form manager, with the application in focus.
    bool Active() const;

    // A message window with the single default command above this form; not
    // remembered.
    bool Push(const String& text);
    // A dialog with the TAB-separated command labels (and the preselected
    // one) above this form, remembered in baseDialog_ until DialogResult
    // takes its answer.
    bool Push(const String& text, const String& cmds) { return Push(text, cmds, 0); }
    bool Push(const String& text, const String& cmds, int32_t defaultSelect);
    using FormBase::Push;
    // Stores result and leaves the stack. Nothing calls it.
    bool Pop(int32_t result);
    using FormBase::Pop;
    // Once the remembered dialog has closed and this form is on top again:
    // its chosen command (result_ of the dialog), and baseDialog_ cleared. -1
    // while there is no answer yet.
    int32_t DialogResult();

    // The standard window (FormWindow::Draw with this form's counters):
    // every argument, or barArwSpace -1 and/or page 0, pageMax -1. The
    // pop-up windows override the two virtual forms.
    using WindowRect = FormWindow::Rect;
    WindowRect DrawWindow(const state::Paint& g, int32_t width, int32_t height, const String& title,
                          int32_t sideSpace, int32_t topSpace, int32_t bottomSpace,
                          int32_t barArwSpace, int32_t flag, int32_t page, int32_t pageMax);
    WindowRect DrawWindow(const state::Paint& g, int32_t width, int32_t height, const String& title,
                          int32_t sideSpace, int32_t topSpace, int32_t bottomSpace, int32_t flag) {
        return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, -1, flag, 0,
                          -1);
    }
    virtual WindowRect DrawWindow(const state::Paint& g, int32_t width, int32_t height,
                                  const String& title, int32_t sideSpace, int32_t topSpace,
                                  int32_t bottomSpace, int32_t flag, int32_t page,
                                  int32_t pageMax) {
        return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, -1, flag, page,
                          pageMax);
    }
    virtual WindowRect DrawWindow(const state::Paint& g, int32_t width, int32_t height,
                                  const String& title, int32_t sideSpace, int32_t topSpace,
                                  int32_t bottomSpace, int32_t barArwSpace, int32_t flag) {
        return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, barArwSpace,
                          flag, 0, -1);
    }
    static int32_t GetBoxHeaderY(int32_t boxTop) { return FormWindow::GetBoxHeaderY(boxTop); }
    static int32_t GetBoxFooterY(int32_t boxBottom) { return FormWindow::GetBoxFooterY(boxBottom); }
    // The visible part of the area is registered with touch; a focused area
    // is filled, with the finger beside it unless finger is false.
    void FillCommandArea(const state::Paint& g, bool focus, int32_t x, int32_t y, int32_t w,
                         int32_t h, bool finger, const TouchCommand& touch);
    void FillCommandArea(const state::Paint& g, bool focus, int32_t x, int32_t y, int32_t w,
                         int32_t h, const TouchCommand& touch) {
        FillCommandArea(g, focus, x, y, w, h, true, touch);
    }
    // Nothing calls it but the install-bonus form, which no screen opens.
    void DrawLRArrow(const state::Paint& g, int32_t x, int32_t y, int32_t w, bool addTouch = true) {
        FormWindow::DrawLRArrow(g, draw_, x, y, w, addTouch);
    }

    static bool Check(int32_t flag, int32_t bit) { return (flag & bit) != 0; }
    // Fill the shared touch command and return it: a camera (drag-click)
    // area, a list row (marker 1 unless given). The forms register their
    // areas directly. Nothing calls these three.
    static const TouchCommand& Camera(int32_t value, int8_t marker);
    static const TouchCommand& Slist(int32_t value) { return Slist(value, 1); }
    static const TouchCommand& Slist(int32_t value, int8_t marker);
    // Records the rectangle in the shared touch area and registers it for
    // command (none for null); returns the touch area.
    const TouchArea& AddTouch(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                              const TouchCommand* command);
    const TouchArea& AddTouch(Graphics* g, int32_t x, int32_t y, int32_t w, int32_t h,
                              const TouchCommand& command) {
        return AddTouch(g, x, y, w, h, &command);
    }
    const TouchArea& AddTouch(Graphics* g, const int32_t* area, const TouchCommand* command) {
        return AddTouch(g, area[0], area[1], area[2], area[3], command);
    }
    static const TouchCommand& SharedTouchCommand() { return touchCommand; }

    // Translation: the text with the TAB check on, without the cache of
    // Language::LT; with an argument, "<0>", "<1>" ... filled from it.
    static String LT(const String& text);
    static String LT(const String& text, const String& arg);
    static String LT(const String& text, int64_t arg);
    static tovel::vanta::ui::TextFormat* LF(const String& format);
    static bool Jp();
    // Nothing calls it.
    static bool En();

    // The digits of |value|, with cs a "," before each group of three from
    // the right, "-" in front when negative.
    static String Unit(int64_t value, bool cs);
    static String Comma(int64_t value) { return Unit(value, true); }

    // Right-aligned to len bytes of UTF-8 (a Japanese character counts three).
    // Nothing calls these two: the forms pad only numbers.
    String Format(const String& str, int32_t len) const { return Format(str, len, u' '); }
    String Format(const String& str, int32_t len, char16_t padding) const;
    String Format(int64_t v, int32_t len) const { return Format(v, len, u' '); }
    String Format(int64_t v, int32_t len, char16_t padding) const;
    // "<0>", "<1>" ... filled from the TAB-separated pieces of arg.
    static String Replace(const String& text, const String& arg);
    // Nothing calls it.
    String Replace(const String& text, const String& oldStr, const String& newStr) const;

    // Real-world money: text "万円"/"万" (units of ten thousand yen), "円", or
    // the backslash yen sign; any other text is a unit after the amount.
    static String YEN(const String& text, int64_t value, bool comma);
    static String YEN(const String& text, int64_t value) { return YEN(text, value, true); }
    static String YEN(int64_t value, const String& text) { return YEN(text, value, true); }
    static String YEN(int64_t value) { return YEN(String(u"円"), value, true); }
    static String YEN(int64_t value, bool comma) { return YEN(String(u"円"), value, comma); }
    static String YEN(int64_t value, const String& text, bool comma) {
        return YEN(text, value, comma);
    }
    // An amount with a unit: "万" units become "k" in other languages, other
    // units are dropped there.
    // Nothing calls these two.
    static String UNI(const String& text, int64_t value, bool comma);
    static String UNI(const String& text, int64_t value) { return UNI(text, value, true); }

    // The game's forms read each other's state, as the windows and screens
    // are written against these fields.
    tovel::vanta::ui::IApplication* app_ = nullptr;
    tovel::vanta::ui::Canvas* canvas_ = nullptr;
    FormManager* formMan_ = nullptr;
    GameView* view_ = nullptr;
    GamePad* pad_ = nullptr;
    int32_t update_ = 0;
    int32_t draw_ = 0;
    // The last dialog with commands pushed, until answered, and what the
    // form ended with. A window has its own dialog_ and result_, which all
    // window code uses; these are the base's pair under other names.
    core::Ref<SubFormBase> baseDialog_;
    int32_t baseResult_ = -1;
    int32_t arwFrame_ = 0;  // the page arrows of DrawWindow
    // While set, camera touch commands of this form and of the forms that
    // name it as parent_ register nothing.
    bool touchCommandCnacel_ = false;
    MyFormBase* parent_ = nullptr;  // not owned; set by a subclass

    static inline state::AppData* apdat_ = nullptr;  // set by every Init

  private:
    void RegisterCommand(Graphics* g, const TouchCommand& command);
    [[noreturn]] static void UnknownKind(const char* op, int32_t type);

    FormWindow window_;

    // Shared: the next call overwrites them.
    static inline TouchCommand touchCommand{};
    static inline TouchArea touchArea_{};
};

}  // namespace game::boot
