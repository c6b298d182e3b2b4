#pragma once
// A system stream whose bytes come from, or go to, a Java-style stream, so
// that system-stream readers and writers can work on one. Exactly one of the
// two streams is set. Java-style streams over an adapter talk to the inner
// stream directly, so chains of adapters never stack.

#include <cstdint>

#include "framework/core/InputStream.h"
#include "framework/core/OutputStream.h"
#include "framework/core/Stream.h"

namespace java::io {

class WrappedSystemStream final : public core::Stream {
  public:
    explicit WrappedSystemStream(core::Ref<InputStream> ist) : ist_(std::move(ist)) {}
    explicit WrappedSystemStream(core::Ref<OutputStream> ost) : ost_(std::move(ost)) {}

    InputStream* GetInputStream() const { return ist_.get(); }
    OutputStream* GetOutputStream() const { return ost_.get(); }

    bool CanRead() const override { return !ist_.IsNull(); }
    bool CanWrite() const override { return !ost_.IsNull(); }
    bool CanSeek() const override { return true; }
    int64_t Length() override;
    void SetLength(int64_t value) override;
    int64_t Position() override;
    void SetPosition(int64_t value) override;
    int64_t Seek(int64_t offset, core::SeekOrigin origin) override;
    int64_t Remaining() override { return ist_ ? ist_->Remaining() : -1; }

    int32_t Read(uint8_t* dst, int32_t count) override;
    int32_t ReadByte() override;
    void Write(const uint8_t* src, int32_t count) override;
    void WriteByte(uint8_t value) override;
    void Flush() override;
    void Close() override;

    using Stream::Read;
    using Stream::Write;

    // A mark passed through the adapter.
    void OnMark(int32_t nb);

  private:
    core::Ref<InputStream> ist_;
    core::Ref<OutputStream> ost_;
    int32_t position_ = 0;
    int32_t markedPosition_ = 0;
};

}  // namespace java::io
