#include "framework/resource/BitArrayStream.h"

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

BitArrayInputStream::BitArrayInputStream(const core::ByteArray& buf, int32_t offset)
    : buf_(buf), index_(offset) {
    if (offset < 0)
        throw core::ArgumentOutOfRangeException(core::String(u"offset"));
}

int32_t BitArrayInputStream::Read() {
    if (index_ >= buf_.size())
        return -1;
    const int32_t b = (buf_.data()[index_] >> bit_) & 1;
    if (++bit_ > 7) {
        bit_ = 0;
        ++index_;
    }
    return b;
}

int64_t BitArrayInputStream::Skip(int64_t n) {
    int64_t done = 0;
    while (done < n && Read() >= 0)
        ++done;
    return done;
}

BitArrayOutputStream::BitArrayOutputStream() : blos_(core::New<ByteListOutputStream>()) {}

void BitArrayOutputStream::Write(int32_t b) {
    if (!blos_)
        core::ThrowNullReference();
    buf_ |= (b & 1) << len_;
    ++count_;
    if (++len_ == 8) {
        blos_->Write(buf_);
        buf_ = 0;
        len_ = 0;
    }
}

void BitArrayOutputStream::PutPending() {
    if (!blos_)
        core::ThrowNullReference();
    blos_->Write(buf_);
    buf_ = 0;
    len_ = 0;
}

core::ByteArray BitArrayOutputStream::ToByteArray() {
    PutPending();
    return blos_->ToByteArray();
}

core::ByteArray BitArrayOutputStream::ToByteArray(int32_t index, int32_t length) {
    PutPending();
    return blos_->ToByteArray(index, length);
}

core::ByteArray BitArrayOutputStream::ToByteArray(int32_t index, int32_t length,
                                                  core::ByteArray dst) {
    PutPending();
    return blos_->ToByteArray(index, length, std::move(dst));
}

int32_t BitArrayOutputStream::Size() const {
    return blos_ ? blos_->Size() : 0;
}

void BitArrayOutputStream::Reset() {
    if (blos_)
        blos_->Reset();
    count_ = len_;
}

void BitArrayOutputStream::Close() {
    if (blos_)
        blos_->Close();
    blos_ = core::Ref<ByteListOutputStream>();
}

}  // namespace tovel::vanta::util
