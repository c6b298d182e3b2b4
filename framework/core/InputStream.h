#pragma once
// Java-style input byte stream over a system stream (its Wrapped stream).
//
// Streams are heap objects held by Ref (create them with core::New), since
// GetWrappedStream hands out an adapter holding a reference to the stream.
//
// Subclasses override Read () for single bytes and ReadRaw for blocks; every
// array form funnels into ReadRaw. A subclass that overrides Read () hides
// the other Read overloads and should say `using InputStream::Read;`.

#include <cstdint>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/Object.h"
#include "framework/core/Stream.h"

namespace java::io {

class WrappedSystemStream;

class InputStream : public core::Object {
  public:
    InputStream() = default;
    ~InputStream() override;

    // A plain InputStream reading from s.
    static core::Ref<InputStream> Wrap(core::Ref<core::Stream> s);
    // A new adapter through which system-stream readers read this stream.
    core::Ref<core::Stream> GetWrappedStream();
    const core::Ref<core::Stream>& Wrapped() const { return wrapped_; }

    // Close.
    virtual void Dispose();
    virtual int32_t Available();
    virtual void Close();
    virtual void Mark(int32_t readlimit);
    virtual bool MarkSupported();
    // The next byte 0-255, -1 at the end; NotImplementedException without a
    // Wrapped stream.
    virtual int32_t Read();
    int32_t Read(const core::ByteArray& buf);
    // Up to len bytes into b from off: the count delivered, -1 when none was
    // (at the end, or when len is 0).
    int32_t Read(const core::ByteArray& b, int32_t off, int32_t len);
    virtual void Reset();
    virtual int64_t Skip(int64_t cnt);

    bool CanSeek();
    int64_t Position();
    void SetPosition(int64_t value);

    // Versions pushed by versioned reading; Version is the top, 0 when empty.
    void PushVersion(int32_t version) { versionStack_.push_back(version); }
    void PopVersion() {
        if (!versionStack_.empty())
            versionStack_.pop_back();
    }
    int32_t Version() const { return versionStack_.empty() ? 0 : versionStack_.back(); }

    // The block read behind every array form, into raw memory (len >= 0);
    // same answers as Read (b, off, len).
    virtual int32_t ReadRaw(uint8_t* dst, int32_t len);
    // Bytes left when the stream knows them, -1 otherwise.
    virtual int64_t Remaining();

    // The memory stream that Read and ReadRaw take every byte from unchanged,
    // when the stream's kind promises it (their overrides final): the record
    // readers then take an item there with one bounds check. Null otherwise.
    core::MemoryStream* DirectMemory() const { return direct_; }

  protected:
    void SetWrapped(core::Ref<core::Stream> s);
    core::MemoryStream* direct_ = nullptr;

  private:
    int64_t mark_ = 0;
    core::Ref<core::Stream> wrapped_;
    WrappedSystemStream* adapter_ = nullptr;  // wrapped_ itself when it is an adapter
    std::vector<int32_t> versionStack_;
};

}  // namespace java::io
