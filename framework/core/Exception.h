#pragma once
// The failure kinds of the system, as one C++ exception hierarchy.
//
// Every kind carries its message, an optional inner exception and its class
// name (what `Log::GetThrowableName` shortens). The standard kinds (out of
// range, argument, null reference, ...) come first; the framework's own types
// derive from these.

#include <exception>
#include <string>

#include "framework/core/String.h"

namespace core {

class Exception : public std::exception {
public:
    Exception();
    explicit Exception(String message, std::exception_ptr inner = nullptr);
    ~Exception() override = default;

    const String& Message() const noexcept { return message_; }
    std::exception_ptr InnerException() const noexcept { return inner_; }
    // The class's short name, e.g. "IOException".
    virtual const char* ClassName() const noexcept { return "Exception"; }
    // The full text: class name, message and the inner exception's text.
    virtual String ToString() const;
    const char* what() const noexcept override;

protected:
    String message_;
    std::exception_ptr inner_;

private:
    mutable std::string what_;
};

[[noreturn]] void ThrowNullReference();

// The full text of any exception: ToString for ours, what() for others.
String ExceptionText(const std::exception& e);
String ExceptionText(std::exception_ptr e);

#define CORE_EXCEPTION(Name, Base, DefaultMessage)                                      \
    class Name : public Base {                                                          \
    public:                                                                             \
        Name() : Base(String(DefaultMessage)) {}                                        \
        explicit Name(String message, std::exception_ptr inner = nullptr)               \
            : Base(std::move(message), inner) {}                                        \
        const char* ClassName() const noexcept override { return #Name; }              \
    }

CORE_EXCEPTION(SystemException, Exception, u"System error.");
CORE_EXCEPTION(ArgumentException, SystemException, u"Value does not fall within the expected range.");
CORE_EXCEPTION(ArgumentNullException, ArgumentException, u"Value cannot be null.");
CORE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
               u"Specified argument was out of the range of valid values.");
CORE_EXCEPTION(IndexOutOfRangeException, SystemException,
               u"Index was outside the bounds of the array.");
CORE_EXCEPTION(NullReferenceException, SystemException,
               u"Object reference not set to an instance of an object.");
CORE_EXCEPTION(FormatException, SystemException, u"Input string was not in a correct format.");
CORE_EXCEPTION(ArithmeticException, SystemException,
               u"Overflow or underflow in the arithmetic operation.");
CORE_EXCEPTION(OverflowException, ArithmeticException,
               u"Arithmetic operation resulted in an overflow.");
CORE_EXCEPTION(InvalidCastException, SystemException, u"Specified cast is not valid.");
CORE_EXCEPTION(InvalidOperationException, SystemException,
               u"Operation is not valid due to the current state of the object.");
CORE_EXCEPTION(NotSupportedException, SystemException, u"Specified method is not supported.");
CORE_EXCEPTION(NotImplementedException, SystemException,
               u"The method or operation is not implemented.");
CORE_EXCEPTION(OutOfMemoryException, SystemException, u"Out of memory.");
CORE_EXCEPTION(IOException, SystemException, u"I/O error occurred.");
CORE_EXCEPTION(EndOfStreamException, IOException, u"Attempted to read past the end of the stream.");
CORE_EXCEPTION(ThreadInterruptedException, SystemException, u"Thread was interrupted.");
CORE_EXCEPTION(ThreadStateException, SystemException, u"Thread was in an invalid state.");
CORE_EXCEPTION(ArrayTypeMismatchException, SystemException,
               u"Attempted to access an element as a type incompatible with the array.");

}  // namespace core
