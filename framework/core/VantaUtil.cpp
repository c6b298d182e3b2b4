#include "framework/core/VantaUtil.h"

#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"

namespace tovel::vanta::util {

using core::String;

namespace {

// The parts of a trimmed version: the leading run of digits and dots, split at
// ".". The views point into `t`.
std::vector<std::u16string_view> Parts(const String& t) {
    int32_t end = 0;
    while (end < t.size() && ((t[end] >= u'0' && t[end] <= u'9') || t[end] == u'.'))
        ++end;
    std::u16string_view run(t.data(), size_t(end));
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = run.find(u'.', start);
        parts.push_back(run.substr(start, dot == run.npos ? run.npos : dot - start));
        if (dot == run.npos)
            break;
        start = dot + 1;
    }
    return parts;
}

int32_t ParsePart(std::u16string_view part) {
    if (part.empty()) {
        throw core::FormatException(String(u"Input string was not in a correct format."));
    }
    int64_t v = 0;
    for (char16_t c : part) {
        v = v * 10 + (c - u'0');
        if (v > INT32_MAX) {
            throw core::OverflowException(
                String(u"Value was either too large or too small for an Int32."));
        }
    }
    return int32_t(v);
}

}  // namespace

bool VantaUtil::CheckVantaVersion(const String& version) {
    const String engine = core::Hooks::Get().engineVersion().Trim();
    const String wanted = version.Trim();
    const auto a = Parts(engine);
    const auto b = Parts(wanted);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int32_t x = ParsePart(a[i]);
        const int32_t y = ParsePart(b[i]);
        if (x > y)
            return true;
        if (x < y)
            return false;
    }
    return true;
}

core::ByteArray VantaUtil::EncodeToPNG(const core::Ref<core::Object>& tex) {
    return core::Hooks::Get().encodeToPng(tex);
}

bool VantaUtil::LoadImage(const core::Ref<core::Object>& tex, const core::ByteArray& data) {
    return core::Hooks::Get().loadImage(tex, data);
}

void VantaUtil::CaptureScreenshot(const String& path) {
    core::Hooks::Get().captureScreenshot(path);
}

}  // namespace tovel::vanta::util
