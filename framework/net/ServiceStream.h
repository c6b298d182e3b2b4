#pragma once
// Big-endian fields of the service's stored forms (its save, the game slot,
// queued requests, the batch record and the app list). The reader checks
// every length against the bytes left before it allocates, and a short input
// fails with an IOException instead of reading past its end.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace tovel::vanta::net {

class ServiceWriter {
  public:
    void I8(int32_t v) { out_.push_back(uint8_t(v)); }
    void I16(int32_t v) { Put(uint64_t(uint16_t(v)), 2); }
    void I32(int32_t v) { Put(uint64_t(uint32_t(v)), 4); }
    void I64(int64_t v) { Put(uint64_t(v), 8); }
    // Length -1 for a null text.
    void Str(const core::String& s) {
        if (s.IsNull()) {
            I32(-1);
            return;
        }
        s.ToUtf8Into(scratch_);
        I32(int32_t(scratch_.size()));
        out_.insert(out_.end(), scratch_.begin(), scratch_.end());
    }
    // Length -1 for null bytes.
    void Bytes(const core::ByteArray& b) {
        if (b.IsNull()) {
            I32(-1);
            return;
        }
        I32(b.size());
        out_.insert(out_.end(), b.begin(), b.end());
    }
    void Reserve(size_t n) { out_.reserve(n); }
    size_t Size() const { return out_.size(); }
    core::ByteArray Take() const {
        return core::ByteArray::CopyOf(out_.data(), int32_t(out_.size()));
    }

  private:
    void Put(uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i)
            out_.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t> out_;
    std::string scratch_;
};

class ServiceReader {
  public:
    ServiceReader(const uint8_t* data, size_t size) : p_(data), n_(size) {}
    explicit ServiceReader(const core::ByteArray& b)
        : p_(b.IsNull() ? nullptr : b.data()), n_(b.IsNull() ? 0 : size_t(b.size())) {}

    int32_t I8() { return int8_t(Get(1)); }
    int32_t I16() { return int16_t(Get(2)); }
    int32_t I32() { return int32_t(uint32_t(Get(4))); }
    int64_t I64() { return int64_t(Get(8)); }
    // Null for length -1; any other negative length is damage.
    core::String Str() {
        const int32_t len = Length();
        if (len < 0)
            return core::String();
        const char* at = reinterpret_cast<const char*>(p_ + at_);
        at_ += size_t(len);
        return core::String::FromUtf8(std::string_view(at, size_t(len)));
    }
    core::ByteArray Bytes() {
        const int32_t len = Length();
        if (len < 0)
            return core::ByteArray();
        const uint8_t* at = p_ + at_;
        at_ += size_t(len);
        return core::ByteArray::CopyOf(at, len);
    }
    size_t Left() const { return n_ - at_; }
    bool AtEnd() const { return at_ == n_; }
    // Fails unless `count` items of at least `each` bytes can still follow.
    void NeedItems(int64_t count, size_t each) const {
        if (count < 0 || uint64_t(count) * each > Left())
            Fail(u"a count larger than the data");
    }

  private:
    int32_t Length() {
        const int32_t len = I32();
        if (len < -1)
            Fail(u"a negative length");
        if (len > 0 && size_t(len) > Left())
            Fail(u"a length past the end");
        return len;
    }
    uint64_t Get(int n) {
        if (Left() < size_t(n))
            Fail(u"the data ends early");
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | p_[at_ + size_t(i)];
        at_ += size_t(n);
        return v;
    }
    [[noreturn]] static void Fail(const char16_t* why) {
        throw core::IOException(core::String(std::u16string_view(why)));
    }

    const uint8_t* p_;
    size_t n_;
    size_t at_ = 0;
};

}  // namespace tovel::vanta::net
