#pragma once
// The text-entry panel in the shape of the older platform's input panel: a
// panel holding a label, a text box and two buttons, with a listener that
// hears the presses. The entry itself happens in the phone's own panel,
// reached through the plug-in facade; these components only carry texts.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"

namespace tovel::vanta::ui {
class Canvas;
}

namespace tovel::vanta::panel {

class Component : public core::Object {};

class Button : public Component {
  public:
    // The caption, translated once, then as a soft-key label.
    explicit Button(const core::String& text);
    int32_t GetWidth() const { return 60; }
    int32_t GetHeight() const { return 12; }
    void SetLocation(int32_t, int32_t) {}
    void SetEnabled(bool) {}
    const core::String& GetLabel() const { return label_; }

  private:
    core::String label_;
};

class Label : public Component {
  public:
    Label() : text_(core::String::Empty()) {}
    explicit Label(const core::String& text);
    int32_t GetWidth() const { return 240; }
    int32_t GetHeight() const { return 12; }
    void SetLocation(int32_t, int32_t) {}
    void SetText(const core::String&) {}
    const core::String& GetText() const { return text_; }

  private:
    core::String text_;
};

class TextBox : public Component {
  public:
    static constexpr int32_t DISPLAY_ANY = 0, DISPLAY_PASSWORD = 0, NUMBER = 0, ALPHA = 1, KANA = 2;

    // End marks (U+0008) are removed; rows and mode are not used.
    TextBox(const core::String& text, int32_t columns, int32_t rows, int32_t mode);
    int32_t GetWidth() const { return 240; }
    int32_t GetHeight() const { return 12; }
    void SetLocation(int32_t, int32_t) {}
    void SetInputMode(int32_t mode) { mode_ = mode; }
    int32_t GetInputMode() const { return mode_; }
    void SetMaxLength(int32_t length) { maxLength_ = length; }
    int32_t GetMaxLength() const { return maxLength_; }
    const core::String& GetText() const { return text_; }
    void SetText(const core::String& text) { text_ = text; }
    int32_t GetColumns() const { return columns_; }

  private:
    core::String text_;
    int32_t columns_;
    int32_t mode_ = KANA;
    int32_t maxLength_ = 0;
};

class FepPanel : public core::Object {
  public:
    static constexpr int32_t SOFT_KEY_1 = 0, SOFT_KEY_2 = 1;
    static constexpr int32_t BUTTON_PRESSED = 1, SELECTION_CHANGED = 2, TEXT_CHANGED = 3;
    // The end mark of an edited text.
    static constexpr char16_t END_MARK = u'\u0008';

    // The older platform switched the display between panel and canvas.
    class Display {
      public:
        static void SetCurrent(FepPanel*) {}
        static void SetCurrent(ui::Canvas*) {}
    };

    FepPanel() = default;

    // The panel whose entry is open (only one at a time), or null.
    static FepPanel* Current() { return current_.get(); }
    // Forgets the open panel (tests and shutdown).
    static void ResetCurrent() { current_ = nullptr; }

    void SetLayoutManager(core::Object*) {}
    void SetComponentListener(core::Object*) {}
    void SetSoftLabel(int32_t, const core::String&) {}
    int32_t GetWidth() const { return 240; }
    int32_t GetHeight() const { return 240; }

    // A label, the text box, then the first and second buttons (a third
    // replaces the second).
    void Add(const core::Ref<Component>& component);

    // Shows the native entry and waits for it.
    void Show();
    // Opens the native entry without waiting; Update polls it.
    void Start();
    void Start_iOS(int32_t maxLen);
    // True once the entry has closed and its result has been handled.
    bool Update();

    // Display cells: 1 for each simple character, 2 for any other.
    static int32_t GetStringLength(const core::String& s);
    // Printable ASCII or half-width katakana.
    static bool IsSimpleChara(char16_t c) {
        return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
    }

    virtual void ComponentAction(Component* c, int32_t type, int32_t param) = 0;

  protected:
    core::Ref<Label> label_;
    core::Ref<TextBox> text_;
    core::Ref<Button> btn1_;
    core::Ref<Button> btn2_;
    int32_t delay_ = 0;

  private:
    void StartWith(int32_t maxLength);
    void Take(const core::JArray<core::String>& r);
    core::String Title() const;
    core::String Text() const;
    int32_t Mode() const;
    core::String Caption(const core::Ref<Button>& b) const;

    // Held while open, so a caller need not keep its panel.
    static inline core::Ref<FepPanel> current_;
};

}  // namespace tovel::vanta::panel
