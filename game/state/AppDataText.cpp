// Lenient reading of the texts inside records, and the shop-floor repair
// after a load that met unreadable ones.

#include "framework/core/Exception.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/serial/StreamUtil.h"
#include "game/persons/Roster.h"
#include "game/state/AppData.h"

namespace game::state {

using core::String;
using tovel::vanta::util::StreamUtil;

namespace {

bool Unreadable(char16_t c) {
    return c == 0 || (c >= 0xFFF0 && c <= 0xFFFD) || c == 0xFFFF;
}

bool Usable(const String& s) {
    for (char16_t c : s.view())
        if (Unreadable(c))
            return false;
    return true;
}

}  // namespace

String AppData::ReadStringA(java::io::InputStream& is) {
    const int32_t length = StreamUtil::ReadInt(is);
    if (length == -1)
        return String(u"");
    if (length < -1)
        throw core::FormatException(String(u"ReadStringA: negative length"));
    // Fails before allocating when the stream holds fewer bytes.
    const core::ByteArray bytes = StreamUtil::Read(is, length);
    String s = tovel::vanta::util::StringUtil::GetString(bytes);
    if (s.Length() == 0 || Usable(s))
        return s;
    s = java::lang::JString::New(bytes);
    if (s.Length() != 0 && Usable(s))
        return s;
    // The stream stays behind the text: reading the record's next fields
    // from the text's bytes would load wrong values for good.
    ++Context().useReadStringError;
    return String(u"");
}

void AppData::NaosuReadError() {
    if (Context().useReadStringError < 1)
        return;
    try {
        persons::RepairAfterReadError(save_ != nullptr);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Error(String(u"NaosuReadError: ") + String::FromUtf8(e.what()),
                                       &e);
    } catch (...) {
        tovel::vanta::util::Log::Error(String(u"NaosuReadError: unknown error"), nullptr);
    }
}

}  // namespace game::state
