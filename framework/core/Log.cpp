/*
 * Turns a message and an optional exception into one log line, and keeps two statistics lists for
 * the drawing code. Error builds on Info, Info on GetThrowableLog, and that on GetThrowableName,
 * so a change to the short name shows in every line built from an exception. PRINT gates the debug
 * output of Print and Info but not the building of the line or the call to the listener. The
 * listener pointer is atomic; the tally, the mesh list and their flags have no lock.
 */
#include "framework/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace tovel::vanta::util {

using core::String;
using tovel::common::cfg::Config;

std::atomic<LogListener*> Log::listener_{nullptr};
std::map<String, int32_t> Log::drawCallLog_;
std::vector<Log::MeshLog> Log::meshLog_;

namespace {

// The class name without namespace or enclosing class.
std::string ShortClassName(const std::exception& t) {
    // An exception of our own names itself; only foreign ones need their type name demangled.
    if (auto* ours = dynamic_cast<const core::Exception*>(&t))
        return ours->ClassName();
    const char* mangled = typeid(t).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must go back through free, not delete. On
    // failure the mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    size_t end = name.find('<');
    // The search stops at the first '<', so a "::" inside template arguments is not taken for the
    // class's own: "a::Foo<b::C>" gives "Foo<b::C>".
    size_t colons = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    if (colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

bool CutSuffix(String& s, std::u16string_view suffix) {
    std::u16string_view v = s.view();
    if (v.size() < suffix.size() || v.substr(v.size() - suffix.size()) != suffix)
        return false;
    s = s.Substring(0, int32_t(v.size() - suffix.size()));
    return true;
}

}  // namespace

void Log::DebugLog(const String& text) {
    core::Hooks::DebugLog(text);
}

void Log::Print(const String& text) {
    if (Config::PRINT)
        core::Hooks::DebugLog(text);
}

void Log::Println(const String& text) {
    Print(text);
}

String Log::GetThrowableName(const std::exception* t) {
    if (!t)
        return String(u"");
    String name = String::FromUtf8(ShortClassName(*t));
    int32_t dot = name.LastIndexOf(u'.');
    if (dot >= 0)
        name = name.Substring(dot + 1);
    // "Error" is tried only after "Exception" was cut: ParseErrorException becomes "Parse", while
    // ParseError stays whole.
    if (CutSuffix(name, u"Exception"))
        CutSuffix(name, u"Error");
    return name;
}

String Log::GetThrowableLog(const String& text, const std::exception* t) {
    if (!t)
        return text;
    // Only null text drops the colon; empty text still gives "IO:" for an IOException.
    if (text.IsNull())
        return GetThrowableName(t);
    return GetThrowableName(t) + u":" + text;
}

String Log::Info(const String& text, const std::exception* t) {
    String line = GetThrowableLog(text, t);
    if (Config::PRINT) {
        // The line is null only when text is null and there is no exception; nothing is written
        // then, and the caller gets "".
        if (!line.IsNull())
            core::Hooks::DebugLog(line);
        if (t)
            core::Hooks::DebugLog(core::ExceptionText(*t));
    }
    return line.IsNull() ? String(u"") : line;
}

String Log::Info(const std::exception* t) {
    if (Config::PRINT && t)
        core::Hooks::DebugLog(core::ExceptionText(*t));
    return String(u"");
}

String Log::Error(const String& text, const std::exception* t) {
    String line = Info(text, t);
    // The pointer is loaded once, so the null test and the call use the same listener. With
    // neither text nor exception the listener gets a null String, though the caller gets "".
    if (LogListener* l = listener_.load(std::memory_order_acquire))
        l->OnRecvLog(text.IsNull() && !t ? String() : line);
    return line;
}

String Log::Error(const std::exception* t) {
    Info(t);
    // A null exception has nothing to report, so the listener is not called.
    if (LogListener* l = listener_.load(std::memory_order_acquire); l && t)
        l->OnRecvLog(core::ExceptionText(*t));
    return String(u"");
}

void Log::SetListener(LogListener* listener) {
    listener_.store(listener, std::memory_order_release);
}

void Log::StartLogDrawCall() {
    drawCallLog_.clear();
    IsLoggingDrawCall = true;
}

std::map<String, int32_t>& Log::EndLogDrawCall() {
    IsLoggingDrawCall = false;
    return drawCallLog_;
}

void Log::AddLogDrawCall(const String& name, int32_t count) {
    if (name.IsNull())
        return;
    // A new name starts at 0, so counts of 2 and then 3 leave 5.
    drawCallLog_[name] += count;
}

void Log::StartLogMesh() {
    meshLog_.clear();
    IsLoggingMesh = true;
}

void Log::AddLogMesh(const String& imageName, float x, float y, float z) {
    // MeshLog's constructor is private to Log, so the object is made here; emplace_back would
    // construct it outside the friend's reach.
    meshLog_.push_back(MeshLog(imageName, x, y, z));
}

std::vector<Log::MeshLog>& Log::EndLogMesh() {
    IsLoggingMesh = false;
    // This is the live list, not a copy: the next StartLogMesh empties it under whoever still
    // holds the reference.
    return meshLog_;
}

void Log::ResetForTest() {
    listener_.store(nullptr);
    drawCallLog_.clear();
    meshLog_.clear();
    IsLoggingDrawCall = false;
    IsLoggingMesh = false;
}

}  // namespace tovel::vanta::util
