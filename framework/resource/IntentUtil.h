#pragma once
// Packs bytes into a text for another application and back: Huffman stream,
// its checksum in front, XOR with the shared packing key, Base64.
//
// The checksum only catches damage in transit: anyone holding the key can
// forge a packet, so unpacked data is as untrusted as any outside input.

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/String.h"
#include "framework/serial/SecureString.h"

namespace tovel::vanta::util {

class IntentUtil {
  public:
    IntentUtil() = delete;

    static core::Ref<SecureString> PackSendData(const core::ByteArray& sendData);
    // Invalid Base64 raises FormatException, fewer than 8 bytes
    // ArgumentException, a checksum mismatch a plain core::Exception.
    static core::ByteArray UnpackReceivedData(const core::String& receivedData);

    // The checksum (8 bytes big-endian) followed by the bytes.
    static core::ByteArray AddCrcTo(const core::ByteArray& sendData);
    // Scrambles sendData in place with the packing key; its Base64 text.
    static core::Ref<SecureString> EncodeSendData(const core::ByteArray& sendData);
    // Base64-decodes and unscrambles.
    static core::ByteArray DecodeReceivedData(const core::String& receivedData);
    // Checks and strips the checksum.
    static core::ByteArray RemoveCrcFrom(const core::ByteArray& receivedData);

    // The 44-byte key built from ResourceSettings::PackingKey.
    static core::ByteArray PackingKey();
};

}  // namespace tovel::vanta::util
