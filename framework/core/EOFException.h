#pragma once
// The end-of-stream error the record layout raises when a block ends early.
// It derives from the system's end-of-stream error, so handlers of either
// catch it.

#include "framework/core/Exception.h"

namespace java::io {

class EOFException : public core::EndOfStreamException {
  public:
    explicit EOFException(core::String s) : core::EndOfStreamException(std::move(s)) {}
    const char* ClassName() const noexcept override { return "EOFException"; }
};

}  // namespace java::io
