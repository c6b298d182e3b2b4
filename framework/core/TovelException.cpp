/*
 * Builds the framework's exceptions, which carry a message for the log and a text for the player,
 * and composes that player text itself when a permission is missing.
 */
#include "framework/core/TovelException.h"

#include "framework/core/Hooks.h"

namespace tovel::vanta::util {

using core::String;

TovelException::TovelException(String displayMessage)
    : core::Exception(u"Exception of type 'tovel.vanta.util.TovelException' was thrown."),
      displayMessage_(std::move(displayMessage)) {}

TovelException::TovelException(String message, String displayMessage, std::exception_ptr exception)
    : core::Exception(std::move(message), exception), displayMessage_(std::move(displayMessage)) {}

NotPermitException::NotPermitException(PermissionType type, String message, String displayMessage,
                                       std::exception_ptr exception)
    : TovelException(std::move(message), std::move(displayMessage), exception), type_(type) {}

NotPermitException::NotPermitException(PermissionType type, String message,
                                       std::exception_ptr exception)
    : TovelException(message, String(), exception), type_(type) {
    // The base was given an empty player text because it is composed here, and `message` was
    // passed on by copy, not moved, because it is appended below.
    String text =
        type == PermissionType::Storage
            ? String(
                  u"権限：ストレージを許可して起動し直してください。<br>"
                  u"※ゲームの保存に必要となります。")
            : String(u"アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。");
    // The fixed text goes through translation, while `message` is appended as it came.
    displayMessage_ = core::Hooks::TranslateText(text) + u"<br>" + message;
}

String NotPermitException::ToString() const {
    if (inner_)
        return core::ExceptionText(inner_);
    return TovelException::ToString();
}

}  // namespace tovel::vanta::util
