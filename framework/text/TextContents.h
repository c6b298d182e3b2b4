#pragma once
// A text with its size, colour and style (plain, outlined or shadowed) that
// draws itself, shrinking the font to a maximum width.

#include <cstdint>

#include "framework/core/String.h"

namespace tovel::vanta::ui {

class Graphics;

class TextContents {
  public:
    enum Flags : int32_t {
        Bold = 1,
        Shadow = 2,
        SizeDefault = 4,
        ColorDefault = 8,
        StyleDefault = 16
    };
    enum class Styles : int32_t { Plain = 0, Bold = 1, Shadow = 2 };

    TextContents(const core::String& text);  // NOLINT: a string converts
    TextContents(const core::String& text, int32_t color);
    TextContents(const core::String& text, int32_t color, int32_t size);
    TextContents(const core::String& text, int32_t color, Styles style, int32_t color2);
    TextContents(const core::String& text, int32_t color, Styles style, int32_t color2,
                 int32_t size);
    TextContents(Graphics& g, const core::String& label);
    TextContents(Graphics& g, const core::String& label, Styles style);
    TextContents(Graphics& g, const core::String& label, Styles style, int32_t color2);

    int32_t GetFontSize() const { return fontSize_; }
    void SetFontSize(int32_t s) {
        fontSize_ = s;
        flag_ &= ~SizeDefault;
    }
    int32_t GetColor() const { return color_; }
    void SetColor(int32_t c) {
        color_ = c;
        flag_ &= ~ColorDefault;
    }
    Styles GetStyle() const;
    void SetStyle(Styles style);
    bool IsBold() const { return flag_ & Bold; }
    void SetBold(bool on) { SetBit(Bold, on); }
    bool IsShadow() const { return flag_ & Shadow; }
    void SetShadow(bool on) { SetBit(Shadow, on); }
    bool IsSizeDefault() const { return flag_ & SizeDefault; }
    void SetSizeDefault(bool on) { SetBit(SizeDefault, on); }
    bool IsColorDefault() const { return flag_ & ColorDefault; }
    void SetColorDefault(bool on) { SetBit(ColorDefault, on); }
    bool IsStyleDefault() const { return flag_ & StyleDefault; }
    void SetStyleDefault(bool on) { SetBit(StyleDefault, on); }

    bool operator==(const core::String& s) const { return Text == s; }
    core::String ToString() const { return Text.IsNull() ? core::String::Empty() : Text; }

    // Shrinks the font a size at a time while the text is wider than
    // WidthMax, down to 3 px (or the small preset) at the least.
    void Draw(Graphics& g, float x, float y, int32_t anchor);

    core::String Text;
    int32_t Color2 = int32_t(0xFF000000);
    int32_t WidthMax = 0;

  private:
    void SetBit(int32_t bit, bool on) { flag_ = on ? (flag_ | bit) : (flag_ & ~bit); }
    void Make(const core::String& text, int32_t color, int32_t size, Styles style, int32_t color2,
              int32_t defaults);

    int32_t flag_ = 0;
    int32_t fontSize_ = 12;
    int32_t color_ = int32_t(0xFF000000);
};

}  // namespace tovel::vanta::ui
