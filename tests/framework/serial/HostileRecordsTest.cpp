// Readers over hostile bytes: a stated length is believed only as far as the
// bytes present allow, whatever the stream, and a misread is an error.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/EOFException.h"
#include "framework/core/Exception.h"
#include "framework/serial/StreamUtil.h"

// Counts the bytes asked of the allocator while a test holds the counter open.
namespace {
std::atomic<bool> counting{false};
std::atomic<size_t> asked{0};
void* Allocate(size_t n) {
    if (counting.load(std::memory_order_relaxed))
        asked.fetch_add(n, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) {
    return Allocate(n);
}
void* operator new[](size_t n) {
    return Allocate(n);
}
// The no-throw forms too, or a sanitizer's own would be freed by ours.
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed))
        asked.fetch_add(n, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept {
    return operator new(n, t);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using core::ByteArray;
using core::JArray;
using core::New;
using core::Ref;
using java::io::ByteArrayInputStream;
using java::io::InputStream;
using tovel::vanta::util::ISerializable;
using tovel::vanta::util::StreamUtil;
using SU = tovel::vanta::util::StreamUtilObjects;

Ref<ByteArrayInputStream> Bytes(std::initializer_list<uint8_t> b) {
    return New<ByteArrayInputStream>(ByteArray(b));
}

// A source that cannot tell its length (a network or inflating stream) but
// says a byte is ready while one is; optionally without mark support.
class Opaque : public InputStream {
  public:
    Opaque(Ref<ByteArrayInputStream> inner, bool markable) : inner_(inner), markable_(markable) {}
    int32_t Read() override { return inner_->Read(); }
    using InputStream::Read;
    int32_t ReadRaw(uint8_t* dst, int32_t len) override { return inner_->ReadRaw(dst, len); }
    int32_t Available() override { return inner_->Available(); }
    bool MarkSupported() override { return markable_; }
    void Mark(int32_t limit) override { inner_->Mark(limit); }
    void Reset() override { inner_->Reset(); }

  private:
    Ref<ByteArrayInputStream> inner_;
    bool markable_;
};

TEST(HostileRecords, ANestedArrayLengthWithoutItsBytesEndsTheRead) {
    using Nested = JArray<JArray<JArray<int32_t>>>;
    for (bool opaque : {false, true}) {
        Ref<InputStream> in = Bytes({0x7F, 0xFF, 0xFF, 0xF0});
        if (opaque)
            in = New<Opaque>(Bytes({0x7F, 0xFF, 0xFF, 0xF0}), true);
        const auto start = std::chrono::steady_clock::now();
        asked = 0;
        counting = true;
        EXPECT_THROW(SU::ReadArray<Nested>(*in, 4), java::io::EOFException) << opaque;
        counting = false;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_LT(asked.load(), size_t(1) << 20) << opaque;
    }
    // A present single array, and elements of arrays of arrays, at the end of
    // the data: the same error, whichever kind of stream.
    EXPECT_THROW(SU::ReadObject<JArray<int32_t>>(*Bytes({1})), java::io::EOFException);
    EXPECT_THROW(SU::ReadArray<Nested>(*Bytes({0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0}), 4),
                 java::io::EOFException);
}

struct Counted : core::Object, ISerializable {
    int32_t value = 0;
    void Serialize(java::io::OutputStream& os) override { StreamUtil::WriteInt(os, value); }
    void Deserialize(InputStream& in) override { value = StreamUtil::ReadInt(in); }
};

TEST(HostileRecords, VersionsWithoutMarksAndNullObjects) {
    const std::initializer_list<uint8_t> versioned = {0x56, 0x45, 0x52, 0, 0, 0, 3, 0x11};
    const std::initializer_list<uint8_t> plain = {0x41, 0x42, 0x43, 0, 0, 0, 3, 0x11};
    struct Case {
        const char* name;
        std::function<int32_t()> read;  // the version, or the next byte
        int32_t expected;               // -1: NotSupportedException
    } cases[] = {
        {"versioned, no mark support",
         [&] {
             Opaque in(Bytes(versioned), false);
             auto v = SU::ReadVersion(in);
             return in.Version() * 100 + in.Read();
         },
         3 * 100 + 0x11},
        {"unversioned, no mark support",
         [&] {
             Opaque in(Bytes(plain), false);
             SU::ReadVersion(in);
             return 0;
         },
         -1},
        {"unversioned, markable",
         [&] {
             Opaque in(Bytes(plain), true);
             auto v = SU::ReadVersion(in);
             return in.Version() * 100 + in.Read();
         },
         0x41},
        {"present object into null",
         [&] {
             SU::ReadObject(*Bytes({1, 0, 0, 0, 7}), nullptr);
             return 0;
         },
         -2},
        {"absent object into null",
         [&] { return SU::ReadObject(*Bytes({0}), nullptr) == nullptr ? 1 : 0; }, 1},
        {"present object",
         [&] {
             auto c = New<Counted>();
             SU::ReadObject(*Bytes({1, 0, 0, 0, 7}), c.get());
             return c->value;
         },
         7},
    };
    for (auto& c : cases) {
        if (c.expected == -1)
            EXPECT_THROW(c.read(), core::NotSupportedException) << c.name;
        else if (c.expected == -2)
            EXPECT_THROW(c.read(), core::NullReferenceException) << c.name;
        else
            EXPECT_EQ(c.read(), c.expected) << c.name;
    }
}

}  // namespace
