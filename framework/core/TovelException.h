#pragma once
// The framework's own exception types.

#include <cstdint>
#include <exception>

#include "framework/core/Exception.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

// An error that carries, besides its message for the log, a text for the player.
class TovelException : public core::Exception {
  public:
    // The default message, with `displayMessage` for the player.
    explicit TovelException(core::String displayMessage);
    TovelException(core::String message, core::String displayMessage, std::exception_ptr exception);

    const core::String& DisplayMessage() const noexcept { return displayMessage_; }
    const char* ClassName() const noexcept override { return "TovelException"; }

  protected:
    core::String displayMessage_;
};

// Raised when a phone permission that the system needs is missing.
class NotPermitException : public TovelException {
  public:
    enum class PermissionType : int32_t { Storage = 0 };

    NotPermitException(PermissionType type, core::String message, core::String displayMessage,
                       std::exception_ptr exception);
    // The player text asks for the permission and a restart, then "<br>" and `message`.
    NotPermitException(PermissionType type, core::String message, std::exception_ptr exception);

    PermissionType Type() const noexcept { return type_; }
    const char* ClassName() const noexcept override { return "NotPermitException"; }
    // The inner exception's full text when there is one, else this one's.
    core::String ToString() const override;

  private:
    PermissionType type_;
};

// The I/O error for a stored file that fails its check.
class IllegalFileException : public core::IOException {
  public:
    IllegalFileException() = default;
    explicit IllegalFileException(core::String msg) : core::IOException(std::move(msg)) {}
    const char* ClassName() const noexcept override { return "IllegalFileException"; }
};

// The I/O error of a write the storage has no room left for.
class StorageFullException : public core::IOException {
  public:
    explicit StorageFullException(core::String msg, std::exception_ptr inner = nullptr)
        : core::IOException(std::move(msg), inner) {}
    const char* ClassName() const noexcept override { return "StorageFullException"; }
};

}  // namespace tovel::vanta::util
