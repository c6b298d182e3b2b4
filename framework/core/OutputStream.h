#pragma once
// Java-style output byte stream over a system stream (its Wrapped stream).
//
// Streams are heap objects held by Ref (create them with core::New).
// Subclasses override Write (int) for single bytes and WriteRaw for blocks;
// every array form funnels into WriteRaw. A subclass that overrides
// Write (int) should say `using OutputStream::Write;`.

#include <cstdint>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/Stream.h"

namespace java::io {

class WrappedSystemStream;

class OutputStream : public core::Object {
  public:
    OutputStream() = default;
    ~OutputStream() override;

    // A plain OutputStream writing to s.
    static core::Ref<OutputStream> Wrap(core::Ref<core::Stream> s);
    // A new adapter through which system-stream writers write to this stream.
    core::Ref<core::Stream> GetWrappedStream();
    const core::Ref<core::Stream>& Wrapped() const { return wrapped_; }

    // Close.
    virtual void Dispose();
    virtual void Close();
    virtual void Flush();
    // The low 8 bits of b; NotImplementedException without a Wrapped stream.
    virtual void Write(int32_t b);
    // NullReferenceException for a null array.
    void Write(const core::ByteArray& b);
    // ArgumentException for a range outside b.
    void Write(const core::ByteArray& b, int32_t offset, int32_t len);

    // The block write behind every array form, from raw memory (len >= 0).
    // Without a Wrapped stream it calls Write (int) for each byte.
    virtual void WriteRaw(const uint8_t* src, int32_t len);

    // The memory stream that Write and WriteRaw put every byte into unchanged,
    // when the stream's kind promises it (their overrides final): the record
    // writers then copy an item there without a virtual call. Null otherwise.
    core::MemoryStream* DirectMemory() const { return direct_; }

  protected:
    void SetWrapped(core::Ref<core::Stream> s);
    core::MemoryStream* direct_ = nullptr;

  private:
    core::Ref<core::Stream> wrapped_;
    WrappedSystemStream* adapter_ = nullptr;
};

}  // namespace java::io
