/*
 * Decodes an OGG Vorbis stream held in memory to 16-bit samples. Three callbacks let libvorbisfile
 * read the bytes as if they were a file, sharing one Memory as the position. The decoder opens the
 * stream, checks its format and claimed length, then appends blocks until the stream ends or the
 * frame limit is passed.
 */
#include "host/headless/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace host::headless {

namespace {

struct Memory {
    std::span<const uint8_t> bytes;
    // Never beyond the end of bytes, which keeps the subtraction in ReadMemory from wrapping.
    size_t at = 0;
};

size_t ReadMemory(void* dst, size_t size, size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    if (size == 0)
        return 0;
    // Whole items only: with 10 bytes left and items of 4, two are copied and 2 bytes stay.
    const size_t n = std::min(count, (m->bytes.size() - m->at) / size);
    if (n == 0)
        return 0;
    std::memcpy(dst, m->bytes.data() + m->at, n * size);
    m->at += n * size;
    return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* m = static_cast<Memory*>(source);
    const int64_t size = int64_t(m->bytes.size());
    int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? int64_t(m->at) : size;
    // Compared without adding first, so a huge offset cannot overflow. At 40 of 100 bytes,
    // SEEK_CUR accepts -40 to 60.
    if (offset < -base || offset > size - base)
        return -1;
    m->at = size_t(base + offset);
    return 0;
}

long TellMemory(void* source) {
    return long(static_cast<Memory*>(source)->at);
}

}  // namespace

std::optional<DecodedAudio> DecodeOggVorbis(std::span<const uint8_t> bytes, int64_t maxFrames) {
    Memory memory{bytes, 0};
    OggVorbis_File file;
    const ov_callbacks seekable = {ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&memory, &file, nullptr, 0, seekable) != 0) {
        // A cut stream has no last page to seek to: read it front to back.
        memory.at = 0;
        const ov_callbacks streaming = {ReadMemory, nullptr, nullptr, nullptr};
        if (ov_open_callbacks(&memory, &file, nullptr, 0, streaming) != 0)
            return std::nullopt;
    }
    DecodedAudio out;
    if (const vorbis_info* info = ov_info(&file, -1)) {
        out.channels = info->channels;
        out.rate = int(info->rate);
    }
    if (out.channels <= 0 || out.rate <= 0) {
        ov_clear(&file);
        return std::nullopt;
    }
    // A stream that cannot seek has no known total; 0 skips both checks below and leaves the limit
    // to the loop.
    const ogg_int64_t total = ov_seekable(&file) ? ov_pcm_total(&file, -1) : 0;
    if (total > maxFrames) {
        ov_clear(&file);
        return std::nullopt;
    }
    if (total > 0 && total < (int64_t(1) << 28))
        out.samples.reserve(size_t(total) * size_t(out.channels));
    char buffer[8192];
    int section = 0;
    for (;;) {
        const long n = ov_read(&file, buffer, int(sizeof buffer), 0, 2, 1, &section);
        if (n == OV_HOLE)
            continue;  // a gap in the stream: go on with what follows
        if (n <= 0)
            break;
        const size_t at = out.samples.size();
        // Tested before the samples grow: 1600 stereo samples plus 1024 bytes (512 samples) make
        // 1056 frames, too many for a limit of 1000.
        if (int64_t((at + size_t(n) / 2) / size_t(out.channels)) > maxFrames) {
            ov_clear(&file);
            return std::nullopt;
        }
        out.samples.resize(at + size_t(n) / 2);
        std::memcpy(out.samples.data() + at, buffer, size_t(n) / 2 * 2);
    }
    ov_clear(&file);
    return out;
}

}  // namespace host::headless
