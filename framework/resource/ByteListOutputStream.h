#pragma once
// An in-memory output stream that grows by 256-byte chunks and never copies
// written bytes; only the list of chunks grows.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/OutputStream.h"

namespace tovel::vanta::util {

class ByteListOutputStream : public java::io::OutputStream {
  public:
    static constexpr int32_t BUFFER_SIZE = 256;

    // One chunk.
    ByteListOutputStream();
    // (size + 255) / 256 chunks. Without a chunk (size 0, or after Close)
    // writing fails with InvalidOperationException.
    explicit ByteListOutputStream(int32_t size);

    using java::io::OutputStream::Write;
    void Write(int32_t b) override;
    void WriteRaw(const uint8_t* src, int32_t len) override;
    void Close() override;
    void Flush() override;

    // The count_ bytes written.
    core::ByteArray ToByteArray() const;
    // length bytes from stream position index, chunk after chunk, into dst (a
    // new array when null); the range may run past the bytes written, into
    // the chunks' unused bytes, and ends with the last chunk.
    core::ByteArray ToByteArray(int32_t index, int32_t length) const {
        return ToByteArray(index, length, core::ByteArray());
    }
    core::ByteArray ToByteArray(int32_t index, int32_t length, core::ByteArray dst) const;
    int32_t Size() const { return count_; }
    // Keeps only the first chunk and starts over.
    void Reset();
    // Chunks held (for tests of the growth).
    int32_t ChunkCount() const { return int32_t(list_.size()); }

  private:
    using Chunk = std::array<uint8_t, BUFFER_SIZE>;
    void _init(int32_t listNum);
    void _expand();
    // Moves to the next chunk when the current one is full.
    void NextChunkIfFull();

    std::vector<std::unique_ptr<Chunk>> list_;
    int32_t count_ = 0;
    int32_t clst_ = 0;
    int32_t cidx_ = 0;
};

}  // namespace tovel::vanta::util
