#include "framework/core/EncodeUtil.h"

#include <algorithm>

namespace tovel::vanta::util {

using core::ByteArray;

void EncodeUtil::ThrowTooShort(const ByteArray& data, int32_t width) {
    if (data.IsNull())
        throw core::ArgumentNullException(u"data");
    core::StringBuilder sb;
    sb.Append(u"array of ").Append(data.size()).Append(u" bytes, need ").Append(width);
    throw core::ArgumentException(sb.ToString());
}

ByteArray EncodeUtil::ConvertEndian(const ByteArray& data, int32_t length) {
    if (data.IsNull())
        throw core::ArgumentNullException(u"data");
    if constexpr (std::endian::native == std::endian::big) {
        return data;
    } else {
        if (length < 0)
            throw core::ArgumentOutOfRangeException(u"length");
        ByteArray out = data;
        if (data.size() != length) {
            if (data.size() < length)
                ThrowTooShort(data, length);
            out = ByteArray::CopyOf(data.data(), length);
        }
        std::reverse(out.begin(), out.end());
        return out;
    }
}

}  // namespace tovel::vanta::util
