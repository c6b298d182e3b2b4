#pragma once
// A typed view of one 12-entry sprite record of an animation.
//
// It never copies: it reads the work buffer or cache record that a query
// returned, so it shows whatever the next query of that buffer wrote there.

#include <cstddef>
#include <cstdint>

namespace tovel::vanta::ui {

struct Sprite {
    int32_t* value_ = nullptr;

    constexpr Sprite() = default;
    constexpr Sprite(int32_t* sp) : value_(sp) {}  // NOLINT: converts like the record itself
    constexpr operator int32_t*() const { return value_; }

    int32_t FrameNo() const { return value_[0]; }
    int32_t TexId() const { return value_[1]; }
    int32_t U() const { return value_[2]; }
    int32_t V() const { return value_[3]; }
    int32_t W() const { return value_[4]; }
    int32_t H() const { return value_[5]; }
    int32_t X() const { return value_[6]; }
    int32_t TransX() const { return value_[6]; }
    int32_t Y() const { return value_[7]; }
    int32_t TransY() const { return value_[7]; }
    int32_t ReverseU() const { return value_[8]; }
    int32_t ReverseV() const { return value_[9]; }
    int32_t Blend() const { return value_[10]; }
    int32_t Color() const { return value_[11]; }
    bool IsEmpty() const { return value_ == nullptr; }

    // Writes go into the viewed record.
    int32_t& operator[](int32_t index) const { return value_[index]; }

    // Same record, not equal entries; a Sprite without one equals none.
    friend constexpr bool operator==(const Sprite& a, const Sprite& b) {
        return a.value_ == b.value_;
    }
    friend constexpr bool operator==(const Sprite& a, const int32_t* record) {
        return a.value_ == record;
    }
    friend constexpr bool operator==(const Sprite& a, std::nullptr_t) {
        return a.value_ == nullptr;
    }
    constexpr explicit operator bool() const { return value_ != nullptr; }
};

}  // namespace tovel::vanta::ui
