/*
 * Supplies the fallback behaviour of Stream and the slower paths of MemoryStream. Stream's
 * defaults refuse what a kind does not override, while Seek, Remaining and the array forms are
 * built on the virtual calls. In MemoryStream, length_ and position_ are the truth and the window
 * pointers follow from them, so code that changes either field or moves the buffer must reach
 * Rewindow before an inline path runs again.
 */
#include "framework/core/Stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/core/Exception.h"

namespace core {

int64_t Stream::Length() {
    throw NotSupportedException();
}
void Stream::SetLength(int64_t) {
    throw NotSupportedException();
}
int64_t Stream::Position() {
    throw NotSupportedException();
}
void Stream::SetPosition(int64_t) {
    throw NotSupportedException();
}

int64_t Stream::Seek(int64_t offset, SeekOrigin origin) {
    switch (origin) {
        case SeekOrigin::Begin:
            SetPosition(offset);
            break;
        case SeekOrigin::Current:
            SetPosition(Position() + offset);
            break;
        case SeekOrigin::End:
            // Range checks are left to SetPosition. With length 10, an offset of -3 from the end
            // gives 7.
            SetPosition(Length() + offset);
            break;
    }
    return Position();
}

int64_t Stream::Remaining() {
    // Asked first because the default Length and Position throw.
    if (!CanSeek())
        return -1;
    int64_t left = Length() - Position();
    return left > 0 ? left : 0;
}

int32_t Stream::ReadByte() {
    uint8_t b;
    return Read(&b, 1) == 1 ? b : -1;
}

void Stream::Write(const uint8_t*, int32_t) {
    throw NotSupportedException();
}
void Stream::WriteByte(uint8_t value) {
    Write(&value, 1);
}

void Stream::CheckRange(const ByteArray& buffer, int32_t offset, int32_t count) {
    if (buffer.IsNull())
        throw ArgumentNullException(u"buffer");
    // Comparing with size - count avoids the overflow that offset + count could have: for size 10
    // and count 4 the last valid offset is 6.
    if (offset < 0 || count < 0 || offset > buffer.size() - count)
        throw ArgumentException(u"Offset and length were out of bounds for the array.");
}

int32_t Stream::Read(const ByteArray& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer, offset, count);
    return Read(buffer.data() + offset, count);
}

void Stream::Write(const ByteArray& buffer, int32_t offset, int32_t count) {
    CheckRange(buffer, offset, count);
    Write(buffer.data() + offset, count);
}

MemoryStream::MemoryStream(int32_t capacity) : fixed_(false) {
    if (capacity < 0)
        throw ArgumentOutOfRangeException(u"capacity");
    Reserve(capacity);
    Rewindow();
}

MemoryStream::MemoryStream(const ByteArray& data) : MemoryStream(data, 0, data.size()) {}

MemoryStream::MemoryStream(const ByteArray& data, int32_t offset, int32_t count) : fixed_(true) {
    CheckRange(data, offset, count);
    array_ = data;
    fixedData_ = data.data() + offset;
    fixedCapacity_ = count;
    length_ = count;
    Rewindow();
}

MemoryStream::~MemoryStream() {
    std::free(grow_);
}

void MemoryStream::Reserve(int64_t end) {
    if (end <= capacity_)
        return;
    // Doubling keeps runs of small appends from reallocating each time: from capacity 256, an end
    // of 300 gives 512 and an end of 2000 gives 2000. Callers keep end within INT32_MAX, or the
    // cap would leave too little room.
    const int64_t room = std::min<int64_t>(INT32_MAX, std::max<int64_t>({end, capacity_ * 2, 256}));
    // On failure realloc leaves the old block valid, so grow_ keeps it until the new pointer is
    // known to be good.
    auto* fresh = static_cast<uint8_t*>(std::realloc(grow_, size_t(room)));
    if (!fresh)
        throw OutOfMemoryException();
    grow_ = base_ = fresh;
    capacity_ = room;
}

void MemoryStream::Rewindow() noexcept {
    base_ = fixed_ ? fixedData_ : grow_;
    // An empty window sends writes to Write, which fills the gap first.
    if (position_ > length_) {
        at_ = getEnd_ = putEnd_ = base_;
        return;
    }
    at_ = base_ + position_;
    // Append room is offered only at the end, because Appended sets the length to the new position
    // and would cut off bytes behind it. With length 5 and capacity 256, position 5 gives 251
    // bytes of room and none to read; position 2 gives three to read and no room.
    if (!fixed_ && position_ == length_) {
        getEnd_ = at_;
        putEnd_ = base_ + capacity_;
    } else {
        getEnd_ = base_ + length_;
        putEnd_ = at_;
    }
}

uint8_t* MemoryStream::GrowRoom(int32_t count) {
    // A growable stream just read to its end by the inline paths also comes here, as its window
    // shows no room yet.
    if (fixed_ || position_ != length_)
        return nullptr;
    if (capacity_ - length_ < count) {
        // The caller then falls back to Write, which reports the excess length.
        if (length_ + count > INT32_MAX)
            return nullptr;
        Reserve(length_ + count);
        Rewindow();
    }
    return grow_ + length_;
}

const uint8_t* MemoryStream::TakeFew(int32_t count) {
    if (length_ - position_ < count)
        return nullptr;
    const uint8_t* p = base_ + position_;
    position_ += count;
    Rewindow();
    return p;
}

bool MemoryStream::ReadFew(uint8_t* dst, int32_t count) {
    if (length_ - position_ < count)
        return false;
    // An empty stream may have a null buffer, which memcpy must not get even for zero bytes.
    if (count > 0)
        std::memcpy(dst, base_ + position_, size_t(count));
    position_ += count;
    Rewindow();
    return true;
}

void MemoryStream::SetLength(int64_t value) {
    if (value < 0 || value > INT32_MAX)
        throw ArgumentOutOfRangeException(u"value");
    if (fixed_) {
        if (value > fixedCapacity_)
            throw NotSupportedException(u"Memory stream is not expandable.");
    } else if (value > length_) {
        Reserve(value);
        // Memory from realloc is not cleared, so the added bytes are zeroed here.
        std::memset(grow_ + length_, 0, size_t(value - length_));
    }
    length_ = value;
    if (position_ > length_)
        position_ = length_;
    Rewindow();
}

void MemoryStream::SetPosition(int64_t value) {
    if (value < 0 || value > INT32_MAX)
        throw ArgumentOutOfRangeException(u"value");
    // A position past the length is allowed and changes no length: with length 4 and position 10,
    // reads give nothing, and writing two bytes zeroes the gap and makes the length 12.
    position_ = value;
    Rewindow();
}

int32_t MemoryStream::Read(uint8_t* dst, int32_t count) {
    if (count <= 0 || position_ >= length_)
        return 0;
    int64_t n = std::min<int64_t>(count, length_ - position_);
    std::memcpy(dst, base_ + position_, size_t(n));
    position_ += n;
    Rewindow();
    return int32_t(n);
}

void MemoryStream::EnsureSize(int64_t end) {
    if (end > INT32_MAX)
        throw NotSupportedException(u"Stream was too long.");
    if (fixed_) {
        if (end > fixedCapacity_)
            throw NotSupportedException(u"Memory stream is not expandable.");
        if (end > length_)
            length_ = end;
        return;
    }
    if (end > length_) {
        // A write past the end after a seek: the gap reads as zeros.
        Reserve(end);
        std::memset(grow_ + length_, 0, size_t(end - length_));
        length_ = end;
    }
}

void MemoryStream::Write(const uint8_t* src, int32_t count) {
    if (count <= 0)
        return;
    if (!fixed_ && position_ == length_) {
        if (position_ + count > INT32_MAX)
            throw NotSupportedException(u"Stream was too long.");
        Reserve(position_ + count);
        std::memcpy(grow_ + position_, src, size_t(count));
        position_ = length_ += count;
        Rewindow();
        return;
    }
    // Must come before base_ is used, since growing can move the buffer.
    EnsureSize(position_ + count);
    std::memcpy(base_ + position_, src, size_t(count));
    position_ += count;
    Rewindow();
}

void MemoryStream::WriteByte(uint8_t value) {
    WriteSome(&value, 1);
}

ByteArray MemoryStream::ToArray() const {
    return ByteArray::CopyOf(base_, int32_t(length_));
}

void MemoryStream::Clear() {
    if (fixed_)
        throw NotSupportedException(u"Memory stream is not expandable.");
    std::free(grow_);
    grow_ = nullptr;
    capacity_ = length_ = position_ = 0;
    // Without this the window would still point into the freed buffer; the next write allocates a
    // new one.
    Rewindow();
}

}  // namespace core
