#include "framework/core/Exception.h"

namespace core {

Exception::Exception() : message_(String(u"Exception of type 'System.Exception' was thrown.")) {}

Exception::Exception(String message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(inner) {}

String Exception::ToString() const {
    StringBuilder sb;
    sb.Append(String::FromUtf8(ClassName()));
    if (!message_.IsNull() && message_.size() > 0)
        sb.Append(u": ").Append(message_);
    if (inner_)
        sb.Append(u" ---> ").Append(ExceptionText(inner_));
    return sb.ToString();
}

const char* Exception::what() const noexcept {
    try {
        if (what_.empty())
            what_ = ToString().ToUtf8();
        return what_.c_str();
    } catch (...) {
        return ClassName();
    }
}

String ExceptionText(const std::exception& e) {
    if (auto* ours = dynamic_cast<const Exception*>(&e))
        return ours->ToString();
    return String::FromUtf8(e.what());
}

String ExceptionText(std::exception_ptr e) {
    if (!e)
        return String();
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ExceptionText(ex);
    } catch (...) {
        return String(u"unknown exception");
    }
}

}  // namespace core
