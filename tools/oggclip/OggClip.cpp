/*
 * Encodes a sine tone as an Ogg Vorbis stream in memory. MakeOggClip sets up the encoder, writes
 * the three header packets, then feeds samples in chunks and collects finished pages after each
 * one through drain. The libvorbis and libogg states depend on each other, so set-up, end marking
 * and clearing must keep their order.
 */
#include "tools/oggclip/OggClip.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sweetshop::tools {

namespace {

// Copies at once, because a page only points into the stream's own buffers, which later calls
// reuse.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> MakeOggClip(int64_t frames, int rate, int channels, double hertz) {
    if (frames < 0 || rate <= 0 || channels <= 0)
        throw std::invalid_argument("MakeOggClip: bad shape");
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("MakeOggClip: encoder refused the shape");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out even on part-filled pages, so that audio starts on a fresh
    // page, as Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        Append(out, page);

    // Moves every block that is ready through analysis and bitrate management into packets.
    // Pageout releases a page only when enough data has gathered; the rest waits for a later call
    // or the final flush.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    Append(out, page);
            }
        }
    };
    constexpr int64_t kChunk = 4096;
    for (int64_t done = 0; done < frames;) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const int n = int(std::min(kChunk, frames - done));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        for (int i = 0; i < n; ++i) {
            // Time counts from the start of the clip, not the chunk, so the wave runs on without a
            // jump at chunk borders.
            const double t = double(done + i) / rate;
            const float v = float(0.25 * std::sin(2 * std::numbers::pi * hertz * t));
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = v;
        }
        vorbis_analysis_wrote(&dsp, n);
        done += n;
        drain();
    }
    // Writing 0 samples marks the end of the stream and lets the encoder release its last blocks,
    // so drain must run again. With 0 frames this is the only write.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        Append(out, page);

    // Cleared in reverse order of set-up; info goes last because dsp refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace sweetshop::tools
