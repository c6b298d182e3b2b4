/*
 * Checks how Log shortens exception names, builds its lines and chooses where they go, along with
 * the texts carried by the exceptions it reports. Two sinks are watched: the debugLog hook, which
 * fills the fixture's list, and a LogListener, which receives errors. Config::PRINT gates the Info
 * and Print output but neither the returned text nor the listener. Config, Log and Hooks are
 * global, so the fixture resets them on both sides of every test.
 */
#include "framework/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/TovelException.h"

using namespace core;
using tovel::common::cfg::Config;
using tovel::vanta::util::IllegalFileException;
using tovel::vanta::util::Log;
using tovel::vanta::util::LogListener;
using tovel::vanta::util::NotPermitException;
using tovel::vanta::util::TovelException;

namespace {

// Keeps every line as received, null strings included, so a test can tell a null line from no line
// at all.
class Listener : public LogListener {
  public:
    void OnRecvLog(const String& log) override { lines.push_back(log); }
    std::vector<String> lines;
};

// Exceptions outside the core hierarchy, named by their demangled type.
namespace outside {
// Same bare name as the core base class; with the namespace and the suffix gone, nothing is left.
class Exception : public std::exception {};
class ParseError : public std::runtime_error {
  public:
    ParseError() : std::runtime_error("bad") {}
};
class DecodeErrorException : public std::exception {};
}  // namespace outside

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Config::ResetForTest();
        Log::ResetForTest();
        Hooks::Reset();
        // Must come after Hooks::Reset, which would drop it. It captures this, so TearDown has to
        // clear it before the fixture is destroyed.
        Hooks::Get().debugLog = [this](const String& line) { written.push_back(line); };
    }
    void TearDown() override {
        Config::ResetForTest();
        Log::ResetForTest();
        Hooks::Reset();
    }
    std::vector<String> written;
};

}  // namespace

// The short name is the type's name without its namespace, then without "Exception", then without
// "Error" if "Exception" was removed. DecodeErrorException becomes DecodeError and then Decode,
// while ParseError has no "Exception" to lose and stays whole.
TEST_F(LogTest, ShortNamesOfTheExceptionKinds) {
    struct Case {
        const char16_t* name;
        std::exception_ptr e;
    };
    const Case cases[] = {
        {u"IO", std::make_exception_ptr(IOException())},
        {u"EndOfStream", std::make_exception_ptr(EndOfStreamException())},
        {u"ArgumentOutOfRange", std::make_exception_ptr(ArgumentOutOfRangeException())},
        {u"NullReference", std::make_exception_ptr(NullReferenceException())},
        {u"", std::make_exception_ptr(core::Exception())},
        {u"Tovel", std::make_exception_ptr(TovelException(u"d"))},
        {u"NotPermit", std::make_exception_ptr(NotPermitException(
                           NotPermitException::PermissionType::Storage, u"m", nullptr))},
        {u"IllegalFile", std::make_exception_ptr(IllegalFileException())},
        {u"", std::make_exception_ptr(outside::Exception())},
        // "Error" goes only after "Exception" has gone.
        {u"ParseError", std::make_exception_ptr(outside::ParseError())},
        {u"Decode", std::make_exception_ptr(outside::DecodeErrorException())},
        {u"runtime_error", std::make_exception_ptr(std::runtime_error("x"))},
    };
    for (const Case& c : cases) {
        try {
            // An exception_ptr cannot be read directly; rethrowing gives a base reference that
            // still has the thrown type, which the name is taken from.
            std::rethrow_exception(c.e);
        } catch (const std::exception& e) {
            SCOPED_TRACE(e.what());
            EXPECT_EQ(Log::GetThrowableName(&e), String(std::u16string_view(c.name)));
        }
    }
    EXPECT_EQ(Log::GetThrowableName(nullptr), u"");
}

// The returned text is the same whether or not PRINT is on: short name, colon and message, or just
// the part that is there. The overload taking only an exception returns an empty string.
TEST_F(LogTest, InfoWritesOnlyWithPrint) {
    IOException io(u"disk");
    Config::PRINT = false;
    EXPECT_EQ(Log::Info(u"x", &io), u"IO:x");
    EXPECT_EQ(Log::Info(nullptr, &io), u"IO");
    EXPECT_EQ(Log::Info(nullptr, nullptr), u"");
    EXPECT_EQ(Log::Info(u"x", nullptr), u"x");
    EXPECT_EQ(Log::Info(&io), u"");
    Log::Print(u"p");
    EXPECT_TRUE(written.empty());

    Config::PRINT = true;
    EXPECT_EQ(Log::Info(u"x", &io), u"IO:x");
    // One call writes two lines: the returned text, then the exception's full type name and
    // message.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], u"IO:x");
    EXPECT_EQ(written[1], u"IOException: disk");
    written.clear();
    EXPECT_EQ(Log::Info(nullptr, nullptr), u"");
    // With neither message nor exception nothing is written, not even an empty line.
    EXPECT_TRUE(written.empty());
    Log::Info(&io);
    Log::Println(u"line");
    EXPECT_EQ(written, (std::vector<String>{u"IOException: disk", u"line"}));
}

// Unlike Print and Println, DebugLog goes to the hook with PRINT off.
TEST_F(LogTest, DebugLogIgnoresPrint) {
    Config::PRINT = false;
    Log::DebugLog(u"always");
    EXPECT_EQ(written, (std::vector<String>{u"always"}));
}

TEST_F(LogTest, ErrorReachesTheListenerWithoutPrint) {
    Config::PRINT = false;
    // Log is given only the address, so the listener has to outlive its registration, which ends
    // with SetListener(nullptr) below.
    Listener listener;
    EXPECT_EQ(Log::Error(u"x", nullptr), u"x");  // no listener yet
    Log::SetListener(&listener);
    EndOfStreamException eos(u"short");
    EXPECT_EQ(Log::Error(u"read", &eos), u"EndOfStream:read");
    EXPECT_EQ(Log::Error(nullptr, nullptr), u"");
    EXPECT_EQ(Log::Error(&eos), u"");
    Log::Error(nullptr);
    // Four calls give three lines. The call with a null message and a null exception passes on a
    // null string, the exception-only call passes on the full text, and the exception-only call
    // with null passes on nothing.
    ASSERT_EQ(listener.lines.size(), 3u);
    EXPECT_EQ(listener.lines[0], u"EndOfStream:read");
    EXPECT_TRUE(listener.lines[1].IsNull());
    EXPECT_EQ(listener.lines[2], u"EndOfStreamException: short");
    EXPECT_TRUE(written.empty());

    Log::SetListener(nullptr);
    Log::Error(u"gone", nullptr);
    EXPECT_EQ(listener.lines.size(), 3u);
}

// Draw calls are summed per name, so a gets 2 + 3 = 5, and a null name is ignored. EndLogDrawCall
// returns a reference to the live tally, and adding does not depend on the logging flag, so the
// late entry appears in it; a caller who needs a snapshot must copy it.
TEST_F(LogTest, DrawCallTallyAndMeshList) {
    Log::StartLogDrawCall();
    EXPECT_TRUE(Log::IsLoggingDrawCall);
    Log::AddLogDrawCall(u"a", 2);
    Log::AddLogDrawCall(u"a", 3);
    Log::AddLogDrawCall(u"b", 1);
    Log::AddLogDrawCall(nullptr, 9);
    auto& tally = Log::EndLogDrawCall();
    EXPECT_FALSE(Log::IsLoggingDrawCall);
    EXPECT_EQ(tally.size(), 2u);
    EXPECT_EQ(tally.at(u"a"), 5);
    EXPECT_EQ(tally.at(u"b"), 1);
    // The tally itself, kept until the next start.
    Log::AddLogDrawCall(u"late", 1);
    EXPECT_EQ(tally.size(), 3u);
    Log::StartLogDrawCall();
    EXPECT_TRUE(tally.empty());

    Log::StartLogMesh();
    EXPECT_TRUE(Log::IsLoggingMesh);
    Log::AddLogMesh(u"tile", 1, 2, 3);
    // This is the text "null", an ordinary name, not a null string.
    Log::AddLogMesh(u"null", 0, 0, -1);
    auto& meshes = Log::EndLogMesh();
    EXPECT_FALSE(Log::IsLoggingMesh);
    // Meshes are listed one per call, in call order, not merged by name. This reference is live
    // too, and the next start empties it.
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0].Image, u"tile");
    EXPECT_EQ(meshes[0].Y, 2.0f);
    EXPECT_EQ(meshes[1].Z, -1.0f);
    Log::StartLogMesh();
    EXPECT_TRUE(meshes.empty());
}

TEST_F(LogTest, NotPermitTexts) {
    // The brackets mark what went through translation: the permission sentence does, the message
    // after the break does not.
    Hooks::Get().translateText = [](const String& text, bool) { return u"[" + text + u"]"; };
    using Type = NotPermitException::PermissionType;
    auto inner = std::make_exception_ptr(IOException(u"denied"));

    NotPermitException storage(Type::Storage, u"m", inner);
    EXPECT_EQ(storage.DisplayMessage(),
              Utf8("[権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となり"
                   "ます。]<br>m"));
    EXPECT_EQ(storage.Message(), u"m");
    EXPECT_EQ(storage.Type(), Type::Storage);
    // With an inner exception, ToString gives the inner one's text; without one it gives its own
    // type and message, as below.
    EXPECT_EQ(storage.ToString(), u"IOException: denied");

    // A value other than Storage, which gets the general sentence about the app's settings.
    NotPermitException other(Type(1), u"n", nullptr);
    EXPECT_EQ(
        other.DisplayMessage(),
        Utf8("[アプリの設定画面から「アプリの権限」をすべてオンにして再起動して下さい。]<br>n"));
    EXPECT_EQ(other.ToString(), u"NotPermitException: n");

    // A display text passed in is used as it is, with no translation and no message appended.
    NotPermitException given(Type::Storage, u"msg", u"shown", nullptr);
    EXPECT_EQ(given.DisplayMessage(), u"shown");
    EXPECT_EQ(given.Message(), u"msg");

    // A single argument is the display text, and Message still returns something. With three
    // arguments the first is the message and the second the display text.
    TovelException plain(u"for the player");
    EXPECT_EQ(plain.DisplayMessage(), u"for the player");
    EXPECT_FALSE(plain.Message().IsEmpty());
    TovelException full(u"http error", u"text", inner);
    EXPECT_EQ(full.Message(), u"http error");
    EXPECT_TRUE(full.InnerException() == inner);

    // The player's sentence is not part of the log line.
    Config::PRINT = false;
    EXPECT_EQ(Log::Info(u"open", &storage), u"NotPermit:open");
}

// Existing handlers for IOException catch it too, and the log name still comes from the thrown
// type, not from the type in the catch clause.
TEST_F(LogTest, IllegalFileIsAnIOException) {
    try {
        throw IllegalFileException(u"checksum");
    } catch (const IOException& e) {
        EXPECT_EQ(e.Message(), u"checksum");
        EXPECT_EQ(Log::GetThrowableLog(u"read", &e), u"IllegalFile:read");
    }
    EXPECT_FALSE(IllegalFileException().Message().IsEmpty());
}
