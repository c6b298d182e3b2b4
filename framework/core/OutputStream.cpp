/*
 * Passes Java-style writes on to a system stream. When that stream is itself an adapter around
 * another OutputStream, the bytes go straight to the inner stream. Both array forms of Write check
 * their input and then call WriteRaw.
 */
#include "framework/core/OutputStream.h"

#include "framework/core/Exception.h"
#include "framework/core/WrappedSystemStream.h"

namespace java::io {

using core::ByteArray;
using core::Ref;

OutputStream::~OutputStream() = default;

Ref<OutputStream> OutputStream::Wrap(Ref<core::Stream> s) {
    Ref<OutputStream> r = core::New<OutputStream>();
    r->SetWrapped(std::move(s));
    return r;
}

void OutputStream::SetWrapped(Ref<core::Stream> s) {
    // The cast must come before the move, which empties s. adapter_ is a plain pointer kept alive
    // by wrapped_, so the two are only ever set together.
    adapter_ = dynamic_cast<WrappedSystemStream*>(s.get());
    wrapped_ = std::move(s);
}

Ref<core::Stream> OutputStream::GetWrappedStream() {
    return core::New<WrappedSystemStream>(Ref<OutputStream>(this));
}

void OutputStream::Dispose() {
    Close();
}

void OutputStream::Close() {
    if (wrapped_)
        wrapped_->Close();
}

void OutputStream::Flush() {
    if (wrapped_)
        wrapped_->Flush();
}

void OutputStream::Write(int32_t b) {
    if (adapter_) {
        adapter_->GetOutputStream()->Write(b);
        return;
    }
    if (!wrapped_)
        throw core::NotImplementedException();
    // The cast keeps the low 8 bits: 0x1FF is written as 0xFF.
    wrapped_->WriteByte(uint8_t(b));
}

void OutputStream::Write(const ByteArray& b) {
    if (b.IsNull())
        core::ThrowNullReference();
    WriteRaw(b.data(), b.size());
}

void OutputStream::Write(const ByteArray& b, int32_t offset, int32_t len) {
    core::Stream::CheckRange(b, offset, len);
    WriteRaw(b.data() + offset, len);
}

void OutputStream::WriteRaw(const uint8_t* src, int32_t len) {
    if (adapter_) {
        adapter_->GetOutputStream()->WriteRaw(src, len);
        return;
    }
    if (wrapped_) {
        wrapped_->Write(src, len);
        return;
    }
    // Write is virtual, so a subclass that overrides only the single-byte form gets its blocks
    // here byte by byte.
    for (int32_t i = 0; i < len; ++i)
        Write(int32_t(src[i]));
}

}  // namespace java::io
