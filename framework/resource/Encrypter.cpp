/*
 * XORs bytes in place with a repeating key and keeps the process-wide key that the short forms of
 * Encode and Decode use. Every access to that key, its stack and its backup takes the one lock in
 * KeyState. Encode fetches the key handle under the lock and scrambles after releasing it, so a
 * long buffer does not hold up a key switch; the bytes behind a handle are not guarded.
 */
#include "framework/resource/Encrypter.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

using core::ByteArray;

namespace {

// Records are scrambled on worker threads while the UI thread may switch keys
// (entering a contained application), so the handles are swapped under a lock.
struct KeyState {
    std::mutex mu;
    ByteArray key = ByteArray{0};
    ByteArray stored;
    std::vector<ByteArray> stack;
};

// Built on the first call; C++ makes that initialisation happen once even when threads race for
// it.
KeyState& State() {
    static KeyState state;
    return state;
}

ByteArray FromSigned(const core::JArray<int8_t>& key) {
    ByteArray out(key.Length());
    // Copies bit patterns, so -1 becomes 255.
    std::memcpy(out.data(), key.data(), size_t(key.Length()));
    return out;
}

}  // namespace

void Encrypter::SetEncryptionKey(const ByteArray& key) {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    s.key = key;
    // Keys pushed earlier can no longer be popped, but the backup in stored survives.
    s.stack.clear();
}

void Encrypter::SetEncryptionKey(const core::JArray<int8_t>& key) {
    SetEncryptionKey(FromSigned(key));
}

void Encrypter::PushEncryptionKey(const ByteArray& key) {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    s.stack.push_back(s.key);
    s.key = key;
}

void Encrypter::PushEncryptionKey(const core::JArray<int8_t>& key) {
    PushEncryptionKey(FromSigned(key));
}

void Encrypter::PopEncryptionKey() {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    if (s.stack.empty())
        return;
    s.key = s.stack.back();
    s.stack.pop_back();
}

void Encrypter::BackupKey() {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    s.stored = s.key;
}

void Encrypter::RestoreKey() {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    // stored is kept, so one backup can be restored repeatedly.
    if (!s.stored.IsNull())
        s.key = s.stored;
}

ByteArray Encrypter::GetEncryptionKey() {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    return s.key;
}

void Encrypter::Scramble(uint8_t* data, size_t len, const uint8_t* key, size_t keyLen) {
    if (len == 0)
        return;
    if (keyLen == 0)
        core::ThrowIndexOutOfRange();
    if (keyLen <= 256 && len >= 64) {
        // The key repeated to a whole number of 8-byte words, XORed a word at a
        // time; the pattern is a local copy, so it cannot alias the data.
        size_t period = keyLen;
        // Ends at a common multiple of keyLen and 8: 3 gives 24, 12 gives 24. The longest case,
        // 255, gives 2040 bytes, which fits the 2048 of pattern.
        while (period % 8 != 0)
            period += keyLen;
        uint64_t pattern[256];
        uint8_t* bytes = reinterpret_cast<uint8_t*>(pattern);
        for (size_t i = 0; i < period; ++i)
            bytes[i] = key[i % keyLen];
        const size_t words = period / 8;
        size_t i = 0;
        while (len - i >= period) {
            for (size_t w = 0; w < words; ++w) {
                uint64_t v;
                // memcpy, because data need not be aligned to 8 bytes.
                std::memcpy(&v, data + i + w * 8, 8);
                v ^= pattern[w];
                std::memcpy(data + i + w * 8, &v, 8);
            }
            i += period;
        }
        // i is a multiple of the key length here, so the tail starts again at the first key byte.
        for (size_t j = 0; i < len; ++i, ++j)
            data[i] ^= bytes[j];
        return;
    }
    for (size_t i = 0, j = 0; i < len; ++i) {
        data[i] ^= key[j];
        if (++j == keyLen)
            j = 0;
    }
}

void Encrypter::Encode(const ByteArray& src) {
    Encode(src, GetEncryptionKey());
}

void Encrypter::Encode(const ByteArray& src, const ByteArray& key) {
    const int32_t n = src.Length();
    // An empty src is let through even without a key.
    if (n > 0 && key.IsNull())
        core::ThrowNullReference();
    Scramble(src.data(), size_t(n), key.data(), size_t(key.size()));
}

void Encrypter::Encode(const ByteArray& src, const core::JArray<int8_t>& key) {
    const int32_t n = src.Length();
    if (n > 0 && key.IsNull())
        core::ThrowNullReference();
    Scramble(src.data(), size_t(n), reinterpret_cast<const uint8_t*>(key.data()),
             size_t(key.size()));
}

void Encrypter::ResetForTest() {
    KeyState& s = State();
    std::lock_guard lock(s.mu);
    s.key = ByteArray{0};
    s.stored = ByteArray();
    s.stack.clear();
}

}  // namespace tovel::vanta::util
