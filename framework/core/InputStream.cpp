/*
 * Serves reads, marks and seeks from a wrapped system stream, or leaves them to a subclass that
 * supplies bytes itself. SetWrapped notes whether that stream is itself an adapter around another
 * InputStream; if so, the calls with Java semantics go straight to the inner stream, while closing
 * and positioning still go through the wrapper.
 */
#include "framework/core/InputStream.h"

#include "framework/core/Exception.h"
#include "framework/core/WrappedSystemStream.h"

namespace java::io {

using core::ByteArray;
using core::Ref;

InputStream::~InputStream() = default;

Ref<InputStream> InputStream::Wrap(Ref<core::Stream> s) {
    Ref<InputStream> r = core::New<InputStream>();
    r->SetWrapped(std::move(s));
    return r;
}

void InputStream::SetWrapped(Ref<core::Stream> s) {
    // Taken before the move below, which would leave s null and the adapter undetected.
    adapter_ = dynamic_cast<WrappedSystemStream*>(s.get());
    wrapped_ = std::move(s);
}

Ref<core::Stream> InputStream::GetWrappedStream() {
    return core::New<WrappedSystemStream>(Ref<InputStream>(this));
}

void InputStream::Dispose() {
    Close();
}

// An ordinary system stream reports 0 here even while it still has bytes to deliver.
int32_t InputStream::Available() {
    if (adapter_)
        return adapter_->GetInputStream()->Available();
    return 0;
}

void InputStream::Close() {
    if (wrapped_)
        wrapped_->Close();
}

void InputStream::Mark(int32_t readlimit) {
    if (adapter_) {
        adapter_->OnMark(readlimit);
        return;
    }
    // Without a wrapped stream a mark is ignored, whereas Reset throws IOException.
    if (!wrapped_)
        return;
    if (!wrapped_->CanSeek())
        throw core::NotSupportedException();
    mark_ = wrapped_->Position();
}

bool InputStream::MarkSupported() {
    if (!wrapped_)
        return false;
    if (adapter_)
        return adapter_->GetInputStream()->MarkSupported();
    return wrapped_->CanSeek();
}

int32_t InputStream::Read() {
    if (!wrapped_)
        throw core::NotImplementedException();
    return wrapped_->ReadByte();
}

int32_t InputStream::Read(const ByteArray& buf) {
    return Read(buf, 0, buf.Length());
}

int32_t InputStream::Read(const ByteArray& b, int32_t off, int32_t len) {
    core::Stream::CheckRange(b, off, len);
    return ReadRaw(b.data() + off, len);
}

int32_t InputStream::ReadRaw(uint8_t* dst, int32_t len) {
    if (adapter_)
        return adapter_->GetInputStream()->ReadRaw(dst, len);
    if (wrapped_) {
        int32_t n = wrapped_->Read(dst, len);
        // The system stream's 0 at the end becomes Java's -1.
        return n > 0 ? n : -1;
    }
    // With nothing wrapped, the block is built from the subclass's single-byte Read.
    for (int32_t i = 0; i < len; ++i) {
        int32_t c = Read();
        // The bytes already taken are delivered; only an empty read says -1.
        if (c < 0)
            return i > 0 ? i : -1;
        dst[i] = uint8_t(c);
    }
    return len;
}

int64_t InputStream::Remaining() {
    return wrapped_ ? wrapped_->Remaining() : -1;
}

void InputStream::Reset() {
    if (!wrapped_)
        throw core::IOException();
    if (adapter_) {
        adapter_->GetInputStream()->Reset();
        return;
    }
    // Goes back to the last Mark, or to position 0 when none was made.
    wrapped_->SetPosition(mark_);
}

int64_t InputStream::Skip(int64_t cnt) {
    if (adapter_)
        return adapter_->GetInputStream()->Skip(cnt);
    if (cnt < 1)
        return 0;
    int64_t n = 0;
    // Skips by reading and discarding, so the count falls short at the end: 3 for Skip(10) with 3
    // bytes left.
    while (n < cnt && Read() >= 0)
        ++n;
    return n;
}

bool InputStream::CanSeek() {
    return wrapped_ && wrapped_->CanSeek();
}

int64_t InputStream::Position() {
    if (!wrapped_)
        throw core::NotSupportedException();
    return wrapped_->Position();
}

void InputStream::SetPosition(int64_t value) {
    if (!wrapped_)
        throw core::NotSupportedException();
    wrapped_->SetPosition(value);
}

}  // namespace java::io
