#pragma once
// The base of the framework's ready-made forms.
//
// Binds the form to the application, Canvas and the game's touch surface;
// counts updates and draws; keeps one selection that the form's command
// buttons write. Touch areas with the id ID_DLGCMD are command buttons:
// entering one selects it and lifting the finger on it clicks the select key,
// so keys and touches run through the same selection logic in Update. Touch
// areas are registered only while the form is the top form.

#include <cstdint>

#include "framework/app/FormBase.h"
#include "framework/core/String.h"
#include "framework/input/Touch.h"

namespace tovel::vanta::ui {
class Canvas;
class Graphics;
class IApplication;
class SurfaceBase;
}  // namespace tovel::vanta::ui

namespace tovel::vanta::form {

class LibraryFormBase : public FormBase {
  public:
    const ::core::String& TypeName() const override {
        static const ::core::String name(u"LibraryFormBase");
        return name;
    }

  public:
    static constexpr int32_t ID_DLGCMD = 2;
    static constexpr int32_t VALUE_SCROLL = 0x10000;
    static constexpr int32_t VALUE_SELECT = 0x20000;

    explicit LibraryFormBase(int32_t id) : FormBase(id) {}

    bool Init() override;
    bool Update() override;
    void Draw(ui::Graphics* g) override;
    bool Resume() override { return true; }
    bool Finish() override;
    int32_t GetTouchValue(int32_t type, int32_t index) override;
    void SetTouchValue(int32_t type, int32_t value) override;
    // The form's touch hook on the game view; false: the event is taken.
    virtual bool OnTouchEvent(ui::TouchEvent& e);

    void OnTouchDlgCmd(int32_t type, int32_t v, ui::TouchEvent& e);
    // softlabel shown left with soft key 1 pulsed, key pulsed, or softlabel
    // shown right with soft key 2 pulsed.
    bool IsPushSoftLabel(const core::String& softlabel, int32_t key);

    int32_t Select() const { return select_; }
    int32_t UpdateCount() const { return update_; }
    int32_t DrawCount() const { return draw_; }
    ui::SurfaceBase* View() const { return view_; }

    // Translation.
    static core::String LT(const core::String& text);
    static core::String LT(const core::String& text, const core::String& arg);
    static core::String LT(const core::String& text, int64_t arg);
    static core::String Replace(const core::String& text, const core::String& arg);
    static core::String Replace(const core::String& text, const core::String& oldStr,
                                const core::String& newStr);

    // Touch areas, only while the form being processed is the top form.
    static void AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                         ui::TouchOption* option);
    static void AddTouch(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                         ui::TouchOption* option) {
        AddTouch(id, x, y, w, h, 0, option);
    }
    static void AddTouch(ui::Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                         ui::TouchOption* option) {
        AddTouch(g, id, x, y, w, h, 0, option);
    }
    static void AddTouch(ui::Graphics* g, int32_t id, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t value, ui::TouchOption* option);
    // The whole logical screen.
    static void AddTouch(int32_t id, ui::TouchOption* option);

    // Touch values: a type in the high 16 bits, a value in the low 16.
    static int32_t Tv(int32_t type, int32_t value) { return type | (value & 0xFFFF); }
    static int32_t Join(int32_t type, int32_t v);
    static FormBase* GetTouchValueAccessor();
    static void Set(FormBase* va, int32_t type, int32_t value, const ui::TouchComponent* c);
    static void Set(FormBase* va, int32_t value, const ui::TouchComponent* c);
    static void Set(int32_t value, const ui::TouchComponent* c) {
        Set(GetTouchValueAccessor(), value, c);
    }
    static void Set(int32_t type, int32_t value, const ui::TouchComponent* c) {
        Set(GetTouchValueAccessor(), type, value, c);
    }
    static int32_t Get(int32_t type) { return Get(GetTouchValueAccessor(), type); }
    static int32_t Get(FormBase* va, int32_t type);
    static int32_t GetKey(const ui::TouchComponent* c, int32_t defaultKey);

    // The logical screen: the application's size over its scale ratio.
    static float LogicalWidth();
    static float LogicalHeight();

  protected:
    ui::IApplication* app_ = nullptr;  // not owned
    ui::Canvas* canvas_ = nullptr;     // not owned
    ui::SurfaceBase* view_ = nullptr;  // not owned: the surface manager's
    int32_t update_ = 0;
    int32_t draw_ = 0;
    int32_t select_ = 0;

    static int32_t Advance(int32_t n) { return n >= 2147483646 ? 0 : n + 1; }
};

}  // namespace tovel::vanta::form
