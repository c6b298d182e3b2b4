// Lenient reading of the texts inside records, and the shop-floor repair
// after a load that met unreadable ones.

#include "framework/core/Exception.h"
#include "framework/core/JString.h"
#include "framework/core/Log.h"
#include "framework/core/StringUtil.h"
#include "framework/serial/StreamUtil.h"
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

// Starting places of the seven shelves.
constexpr std::array<std::array<int32_t, 2>, 7> kShelfPlaces = {{
    {20, 164},
    {60, 164},
    {140, 164},
    {180, 164},
    {20, 128},
    {60, 128},
    {100, 128},
}};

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
        ShopFloor* floor = StateLinks::Get().shopFloor();
        if (!floor)
            return;
        for (int32_t i = 0, n = floor->CustomerCount(); i < n; ++i) {
            if (floor->CustomerComeAmountLimit(i) > 0) {
                floor->CustomerInitGoHome(i);
                floor->CustomerClearScript(i);
            }
        }
        for (int32_t i = 0, n = floor->ClerkCount(); i < n; ++i) {
            if (floor->ClerkExists(i))
                floor->ClerkClearScript(i);
        }
        if (!save_)
            return;
        for (int32_t i = 0, n = floor->ShelfCount(); i < n && i < int32_t(kShelfPlaces.size()); ++i)
            floor->SetShelfPosition(i, kShelfPlaces[size_t(i)][0], kShelfPlaces[size_t(i)][1]);
    } catch (const std::exception& e) {
        tovel::vanta::util::Log::Error(String(u"NaosuReadError: ") + String::FromUtf8(e.what()),
                                       &e);
    } catch (...) {
        tovel::vanta::util::Log::Error(String(u"NaosuReadError: unknown error"), nullptr);
    }
}

}  // namespace game::state
