#include "framework/resource/IntentUtil.h"

#include <cstring>

#include "framework/core/Base64.h"
#include "framework/core/EncodeUtil.h"
#include "framework/core/Exception.h"
#include "framework/resource/CRC64.h"
#include "framework/resource/Compressor.h"
#include "framework/resource/Encrypter.h"
#include "framework/resource/ResourceSettings.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;

ByteArray IntentUtil::PackingKey() {
    ByteArray key(44);
    for (int32_t i = 0; i < 44; ++i)
        key[i] = uint8_t(uint32_t(ResourceSettings::PackingKey()[size_t(i / 4)]) >> (8 * (i % 4)));
    return key;
}

core::Ref<SecureString> IntentUtil::PackSendData(const ByteArray& sendData) {
    return EncodeSendData(AddCrcTo(Compressor::Compress(sendData)));
}

ByteArray IntentUtil::UnpackReceivedData(const String& receivedData) {
    return Compressor::Expand(RemoveCrcFrom(DecodeReceivedData(receivedData)));
}

ByteArray IntentUtil::AddCrcTo(const ByteArray& sendData) {
    const int32_t n = sendData.Length();
    ByteArray out(n + CRC64::SIZE);
    EncodeUtil::Put<int64_t>(out.data(), CRC64::GetValue(sendData), true);
    if (n > 0)
        std::memcpy(out.data() + CRC64::SIZE, sendData.data(), size_t(n));
    return out;
}

core::Ref<SecureString> IntentUtil::EncodeSendData(const ByteArray& sendData) {
    Encrypter::Encode(sendData, PackingKey());
    return core::New<SecureString>(Base64::Encode(sendData));
}

ByteArray IntentUtil::DecodeReceivedData(const String& receivedData) {
    ByteArray bytes = Base64::Decode(receivedData);
    if (bytes.IsNull())
        throw core::FormatException(String(u"Packed data is not Base64 text."));
    Encrypter::Decode(bytes, PackingKey());
    return bytes;
}

ByteArray IntentUtil::RemoveCrcFrom(const ByteArray& receivedData) {
    const int64_t stored = EncodeUtil::ByteAryToLong(receivedData, true);
    const int32_t n = receivedData.Length() - CRC64::SIZE;
    if (CRC64::GetValue(receivedData.data() + CRC64::SIZE, size_t(n)) != stored)
        throw core::Exception();
    return ByteArray::CopyOf(receivedData.data() + CRC64::SIZE, n);
}

}  // namespace tovel::vanta::util
