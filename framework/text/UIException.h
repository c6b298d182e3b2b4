#pragma once
// The framework's error for interface failures.

#include <cstdint>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

class UIException : public core::Exception {
  public:
    static constexpr int32_t UNDEFINED = 0;
    static constexpr int32_t ILLEGAL_STATE = 1;
    static constexpr int32_t NO_RESOURCES = 2;
    static constexpr int32_t BUSY_RESOURCE = 3;
    static constexpr int32_t UNSUPPORTED_FORMAT = 4;

    UIException() = default;
    // The exception holds no status: always -1.
    int32_t GetStatus() const noexcept { return -1; }
    const char* ClassName() const noexcept override { return "UIException"; }
};

}  // namespace tovel::vanta::util
