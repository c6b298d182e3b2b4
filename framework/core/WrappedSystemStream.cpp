/*
 * Lets system-stream code work over a Java-style stream: reads go to the input stream, writes to
 * the output stream, and a read or write in the direction that is not there throws. Both advance
 * position_, the count that Position reports when no seekable input can answer for itself.
 */
#include "framework/core/WrappedSystemStream.h"

#include "framework/core/Exception.h"

namespace java::io {

int64_t WrappedSystemStream::Length() {
    throw core::NotSupportedException();
}
void WrappedSystemStream::SetLength(int64_t) {
    throw core::NotSupportedException();
}

int32_t WrappedSystemStream::Read(uint8_t* dst, int32_t count) {
    if (!ist_)
        throw core::NotSupportedException(u"Stream does not support reading.");
    int32_t n = ist_->ReadRaw(dst, count);
    // The inner stream gives a negative count where a system stream gives 0, and the position must
    // not move by it.
    if (n < 0)
        return 0;
    position_ += n;
    return n;
}

int32_t WrappedSystemStream::ReadByte() {
    if (!ist_)
        throw core::NotSupportedException(u"Stream does not support reading.");
    int32_t c = ist_->Read();
    // The negative answer is passed on as it is, and only a real byte moves the position.
    if (c >= 0)
        ++position_;
    return c;
}

void WrappedSystemStream::Write(const uint8_t* src, int32_t count) {
    if (!ost_)
        throw core::NotSupportedException(u"Stream does not support writing.");
    ost_->WriteRaw(src, count);
    position_ += count;
}

void WrappedSystemStream::WriteByte(uint8_t value) {
    if (!ost_)
        throw core::NotSupportedException(u"Stream does not support writing.");
    ost_->Write(int32_t(value));
    ++position_;
}

void WrappedSystemStream::Flush() {
    if (!ost_)
        core::ThrowNullReference();
    ost_->Flush();
}

void WrappedSystemStream::Close() {
    if (ist_)
        ist_->Close();
    if (ost_)
        ost_->Close();
}

int64_t WrappedSystemStream::Position() {
    if (ist_ && ist_->CanSeek())
        return ist_->Position();
    return position_;
}

void WrappedSystemStream::SetPosition(int64_t value) {
    if (value == position_)
        return;
    if (value == markedPosition_) {
        ist_->Reset();
        return;
    }
    if (ist_ && ist_->CanSeek()) {
        ist_->SetPosition(value);
        return;
    }
    throw core::NotSupportedException();
}

int64_t WrappedSystemStream::Seek(int64_t offset, core::SeekOrigin origin) {
    switch (origin) {
        case core::SeekOrigin::Begin:
            SetPosition(offset);
            break;
        case core::SeekOrigin::Current:
            // An offset of -4 at position 10 becomes SetPosition(6), so a relative seek has the
            // same limits as an absolute one.
            SetPosition(Position() + offset);
            break;
        case core::SeekOrigin::End:
            // Seeking from the end needs the length, which this stream does not give.
            throw core::NotSupportedException();
    }
    return Position();
}

void WrappedSystemStream::OnMark(int32_t nb) {
    markedPosition_ = position_;
    if (ist_)
        ist_->Mark(nb);
}

}  // namespace java::io
