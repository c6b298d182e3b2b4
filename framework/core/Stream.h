#pragma once
// The system's own byte streams, under the Java-style streams of java::io.
//
// A Stream reads and writes bytes, may know its length and may seek. The
// Java-style InputStream and OutputStream sit on top of one (their Wrapped
// stream); the adapter java::io::WrappedSystemStream goes the other way.
// MemoryStream is the in-memory kind: fixed over a caller's array, or growable.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"

namespace core {

enum class SeekOrigin { Begin, Current, End };

class Stream : public Object {
  public:
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    // NotSupportedException unless the stream can seek.
    virtual int64_t Length();
    virtual void SetLength(int64_t value);
    virtual int64_t Position();
    virtual void SetPosition(int64_t value);
    // Moves the position and answers it.
    virtual int64_t Seek(int64_t offset, SeekOrigin origin);
    // Bytes left to read when the stream knows them, -1 otherwise. Readers of
    // untrusted lengths check against it before they allocate.
    virtual int64_t Remaining();

    // Up to count bytes into dst: the number delivered, 0 at the end.
    virtual int32_t Read(uint8_t* dst, int32_t count) = 0;
    // The next byte 0-255, -1 at the end.
    virtual int32_t ReadByte();
    virtual void Write(const uint8_t* src, int32_t count);
    virtual void WriteByte(uint8_t value);
    virtual void Flush() {}
    virtual void Close() {}

    // The array forms check the range: ArgumentNullException for a null
    // array, ArgumentException for a range outside it.
    int32_t Read(const ByteArray& buffer, int32_t offset, int32_t count);
    void Write(const ByteArray& buffer, int32_t offset, int32_t count);

    static void CheckRange(const ByteArray& buffer, int32_t offset, int32_t count);
};

// In-memory stream. Over a caller's array it reads and writes that array
// itself (later changes to it are seen) and cannot grow; the growable kind
// owns its buffer.
class MemoryStream final : public Stream {
  public:
    // Growable, empty, with room for `capacity` bytes.
    explicit MemoryStream(int32_t capacity = 0);
    // Fixed over data[offset, offset + count); positions count from offset.
    MemoryStream(const ByteArray& data, int32_t offset, int32_t count);
    explicit MemoryStream(const ByteArray& data);
    ~MemoryStream() override;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    bool CanRead() const override { return !closed_; }
    bool CanWrite() const override { return !closed_; }
    bool CanSeek() const override { return !closed_; }
    int64_t Length() override { return length_; }
    void SetLength(int64_t value) override;
    int64_t Position() override { return position_; }
    void SetPosition(int64_t value) override;
    int64_t Remaining() override { return position_ < length_ ? length_ - position_ : 0; }

    int32_t Read(uint8_t* dst, int32_t count) override;
    int32_t ReadByte() override {
        uint8_t* p = at_;
        if (getEnd_ - p <= 0)
            return -1;
        const uint8_t b = *p;
        Taken(base_, p + 1);
        return b;
    }
    void Write(const uint8_t* src, int32_t count) override;
    void WriteByte(uint8_t value) override;
    void Close() override { closed_ = true; }

    using Stream::Read;
    using Stream::Write;

    // Inline Write and Read for the record layout's small items, which the
    // byte-array streams hand straight to their memory stream. Same bytes and
    // results as Write; ReadSome gives false, having read nothing, when fewer
    // than count bytes are left.
    void WriteSome(const uint8_t* src, int32_t count) {
        uint8_t* p = at_;
        uint8_t* const base = base_;
        if (putEnd_ - p >= count && count > 0) [[likely]] {
            __builtin_memcpy(p, src, size_t(count));
            Appended(base, p + count);
            return;
        }
        Write(src, count);
    }
    // One item of the record layout, of 1, 2, 4 or 8 bytes already in their
    // stored order: the bytes WriteSome would write. The item is stored as
    // what it is (a byte as a char8_t), a type that no field of the stream
    // has, so the window of a run of items stays in registers instead of
    // being read back after every item's store.
    template <class U>
    void WriteItem(U v) {
        static_assert(std::is_unsigned_v<U> && (sizeof(U) & (sizeof(U) - 1)) == 0);
        uint8_t* p = at_;
        uint8_t* const base = base_;
        if (putEnd_ - p >= int64_t(sizeof(U))) [[likely]] {
            if constexpr (sizeof(U) == 1) {
                *reinterpret_cast<char8_t*>(p) = char8_t(v);
            } else {
                typedef U Unaligned __attribute__((aligned(1)));
                *reinterpret_cast<Unaligned*>(p) = v;
            }
            Appended(base, p + sizeof(U));
            return;
        }
        WriteItemAside(v);
    }
    // The next item of sizeof(U) bytes as stored (ReadSome's bytes), or
    // false with nothing read when fewer are left.
    template <class U>
    bool ReadItem(U& v) {
        uint8_t* p = at_;
        if (getEnd_ - p < int64_t(sizeof(U))) [[unlikely]]
            return false;
        __builtin_memcpy(&v, p, sizeof(U));
        Taken(base_, p + sizeof(U));
        return true;
    }
    // Room for up to count bytes at the end of a growable stream written at
    // its end, for a writer that knows only a bound (null otherwise: use
    // Write); Append(n) then adds the first n of them.
    uint8_t* AppendRoom(int32_t count) {
        if (putEnd_ - at_ >= count && count > 0) [[likely]]
            return at_;
        return GrowRoom(count);
    }
    void Append(int32_t n) { Appended(base_, at_ + n); }
    // The next count bytes in place (valid until the next write), or null
    // with nothing taken when fewer are left.
    const uint8_t* TakeSome(int32_t count) {
        uint8_t* p = at_;
        if (getEnd_ - p < count || count <= 0) [[unlikely]]
            return TakeFew(count);
        Taken(base_, p + count);
        return p;
    }
    bool ReadSome(uint8_t* dst, int32_t count) {
        uint8_t* p = at_;
        uint8_t* const base = base_;
        if (getEnd_ - p < count || count <= 0) [[unlikely]]
            return ReadFew(dst, count);
        __builtin_memcpy(dst, p, size_t(count));
        Taken(base, p + count);
        return true;
    }

    // The bytes from the start to the length (growable or fixed).
    const uint8_t* Data() const { return base_; }
    ByteArray ToArray() const;
    // Empties a growable stream and drops its buffer.
    void Clear();

  private:
    // An item's bounds check and advance go through at_ alone; position_ and
    // length_ are only stored here, so no item waits on the previous item's
    // store of them. The callers read the window before they store an
    // item's bytes, which could alias it.
    void Appended(uint8_t* base, uint8_t* end) {
        at_ = end;
        position_ = length_ = end - base;
    }
    void Taken(uint8_t* base, uint8_t* end) {
        at_ = end;
        position_ = end - base;
    }
    // Out of line, so that no item's address is taken on the inline path.
    template <class U>
    [[gnu::noinline]] void WriteItemAside(U v) {
        uint8_t bytes[sizeof(U)];
        __builtin_memcpy(bytes, &v, sizeof(U));
        Write(bytes, int32_t(sizeof(U)));
    }
    // The general forms of AppendRoom, TakeSome and ReadSome, for what the
    // window cannot tell: too little room or bytes, a count of 0, a growable
    // stream read at its end.
    uint8_t* GrowRoom(int32_t count);
    const uint8_t* TakeFew(int32_t count);
    bool ReadFew(uint8_t* dst, int32_t count);
    // Sets the window from the fields; every member that changes them
    // outside the inline paths ends with it.
    void Rewindow() noexcept;
    void EnsureSize(int64_t end);
    // Growable: room for end bytes, the bytes to the length kept.
    void Reserve(int64_t end);

    bool fixed_;
    bool closed_ = false;
    ByteArray array_;  // keeps the caller's array alive
    uint8_t* fixedData_ = nullptr;
    int64_t fixedCapacity_ = 0;
    // Growable, from malloc: realloc can move a large buffer without copying
    // it. The bytes past the length are not yet written.
    uint8_t* grow_ = nullptr;
    int64_t capacity_ = 0;
    int64_t length_ = 0;
    int64_t position_ = 0;
    // The window of the inline paths over the current buffer (base_, which
    // is fixedData_ or grow_): at_ is the byte at the position, reads may
    // take up to getEnd_ and appends fill up to putEnd_. An end at or before
    // at_ leaves nothing to take or no room, so a growable stream written at
    // its end has getEnd_ <= at_, every other state putEnd_ <= at_, and a
    // position past the length both.
    uint8_t* base_ = nullptr;
    uint8_t* at_ = nullptr;
    uint8_t* getEnd_ = nullptr;
    uint8_t* putEnd_ = nullptr;
};

}  // namespace core
