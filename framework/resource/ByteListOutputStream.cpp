#include "framework/resource/ByteListOutputStream.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Exception.h"

namespace tovel::vanta::util {

using core::ByteArray;

ByteListOutputStream::ByteListOutputStream() {
    _init(1);
}

ByteListOutputStream::ByteListOutputStream(int32_t size) {
    if (size < 0)
        throw core::ArgumentOutOfRangeException(core::String(u"size"));
    _init((size + BUFFER_SIZE - 1) / BUFFER_SIZE);
}

void ByteListOutputStream::_init(int32_t listNum) {
    list_.clear();
    for (int32_t i = 0; i < listNum; ++i)
        list_.push_back(std::make_unique<Chunk>());
    count_ = clst_ = cidx_ = 0;
}

void ByteListOutputStream::_expand() {
    list_.push_back(std::make_unique<Chunk>());
}

void ByteListOutputStream::NextChunkIfFull() {
    if (list_.empty())
        throw core::InvalidOperationException(core::String(u"The stream has no buffer."));
    if (cidx_ >= BUFFER_SIZE) {
        ++clst_;
        cidx_ = 0;
        if (clst_ >= int32_t(list_.size()))
            _expand();
    }
}

void ByteListOutputStream::Write(int32_t b) {
    NextChunkIfFull();
    (*list_[size_t(clst_)])[size_t(cidx_++)] = uint8_t(b);
    ++count_;
}

void ByteListOutputStream::WriteRaw(const uint8_t* src, int32_t len) {
    while (len > 0) {
        NextChunkIfFull();
        const int32_t n = std::min(len, BUFFER_SIZE - cidx_);
        std::memcpy(list_[size_t(clst_)]->data() + cidx_, src, size_t(n));
        cidx_ += n;
        count_ += n;
        src += n;
        len -= n;
    }
}

void ByteListOutputStream::Close() {
    list_.clear();
    count_ = clst_ = cidx_ = 0;
}

void ByteListOutputStream::Flush() {
    java::io::OutputStream::Flush();
}

ByteArray ByteListOutputStream::ToByteArray() const {
    ByteArray out(count_);
    int32_t done = 0;
    for (size_t c = 0; done < count_; ++c) {
        const int32_t n = std::min(count_ - done, BUFFER_SIZE);
        std::memcpy(out.data() + done, list_[c]->data(), size_t(n));
        done += n;
    }
    return out;
}

ByteArray ByteListOutputStream::ToByteArray(int32_t index, int32_t length, ByteArray dst) const {
    if (index < 0 || length < 0)
        throw core::ArgumentOutOfRangeException(core::String(u"index"));
    if (dst.IsNull())
        dst = ByteArray(length);
    if (length > dst.Length())
        throw core::ArgumentException(core::String(u"dst is shorter than length"));
    size_t chunk = size_t(index / BUFFER_SIZE);
    int32_t offset = index % BUFFER_SIZE;
    int32_t done = 0;
    while (done < length && chunk < list_.size()) {
        const int32_t n = std::min(length - done, BUFFER_SIZE - offset);
        std::memcpy(dst.data() + done, list_[chunk]->data() + offset, size_t(n));
        done += n;
        offset = 0;
        ++chunk;
    }
    return dst;
}

void ByteListOutputStream::Reset() {
    if (list_.size() > 1)
        list_.resize(1);
    count_ = clst_ = cidx_ = 0;
}

}  // namespace tovel::vanta::util
