#pragma once
// A format string of up to four comma-separated parts (size, x, y, anchor)
// that adjusts one drawing call: "9,,+1" draws at size 9 one pixel lower.

#include <array>
#include <cstdint>
#include <optional>

#include "framework/core/String.h"

namespace tovel::vanta::ui {

class TextFormat {
  public:
    // Operators of an adjustment; the operand is held in tenths.
    static constexpr int32_t OP_SET = 0, OP_ADD = 1, OP_SUB = 2, OP_MUL = 3, OP_DIV = 4;
    using Adjust = std::optional<std::array<int32_t, 2>>;

    TextFormat() = default;
    explicit TextFormat(const core::String& format) { Init(format); }

    // The one shared instance, re-initialised: valid until the next Create.
    static TextFormat* Create(const core::String& format);

    // A part that is not a number raises the parse error; parts before it
    // keep their new values.
    void Init(const core::String& format);

    int32_t GetFont() const { return font_; }
    float GetX(float x) const { return GetXY(x, x_); }
    float GetY(float y) const { return GetXY(y, y_); }
    // A division by zero keeps the caller's coordinate.
    static float GetXY(float basis, const Adjust& elem);
    int32_t GetAnchor(int32_t anchor) const;
    const Adjust& X() const { return x_; }
    const Adjust& Y() const { return y_; }

  private:
    int32_t font_ = -1;
    Adjust x_;
    Adjust y_;
    int32_t anchor_ = -1;
};

// Gives Font the size a format asks for.
void InstallTextFormatHooks();

}  // namespace tovel::vanta::ui
