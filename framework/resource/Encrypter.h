#pragma once
// The repeating-XOR scrambler of stored records and server values, with the
// global key, a key stack and one saved key. Scrambling is its own inverse.
//
// This is obfuscation, not protection: the checksum beside it is no MAC and
// nothing may rely on the pair for integrity against a deliberate edit.

#include <cstddef>
#include <cstdint>

#include "framework/core/JArray.h"

namespace tovel::vanta::util {

class Encrypter {
  public:
    Encrypter() = delete;

    // The global key becomes key itself (not a copy); the stack is emptied.
    static void SetEncryptionKey(const core::ByteArray& key);
    // The global key becomes a copy of the signed bytes' bit patterns.
    static void SetEncryptionKey(const core::JArray<int8_t>& key);
    // Pushes the current global key, then sets key.
    static void PushEncryptionKey(const core::ByteArray& key);
    static void PushEncryptionKey(const core::JArray<int8_t>& key);
    // Pops the key pushed last; nothing on an empty stack.
    static void PopEncryptionKey();
    // Saves the global key; RestoreKey puts it back (nothing before a backup).
    static void BackupKey();
    static void RestoreKey();
    // The global key (a single zero byte at start, which changes nothing).
    static core::ByteArray GetEncryptionKey();

    // XOR src in place with the key repeating from index 0. An empty key
    // raises IndexOutOfRangeException once there is a byte to scramble.
    static void Encode(const core::ByteArray& src);
    static void Encode(const core::ByteArray& src, const core::ByteArray& key);
    static void Encode(const core::ByteArray& src, const core::JArray<int8_t>& key);
    static void Decode(const core::ByteArray& src) { Encode(src); }
    static void Decode(const core::ByteArray& src, const core::ByteArray& key) { Encode(src, key); }
    static void Decode(const core::ByteArray& src, const core::JArray<int8_t>& key) {
        Encode(src, key);
    }
    // The same over raw memory with the key's own bytes.
    static void Scramble(uint8_t* data, size_t len, const uint8_t* key, size_t keyLen);

    // Back to the start: the one-zero-byte key, an empty stack, no backup.
    static void ResetForTest();
};

}  // namespace tovel::vanta::util
