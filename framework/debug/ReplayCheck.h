#pragma once
// What a regression replay compares with its recording, and the report of the
// first place where they part: the first hashed frame that differs, then the
// first record of the shadow store that differs, its first differing byte
// and, when both sides read as a Property, the first differing slot.

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "framework/resource/Storage.h"

namespace tovel::vanta::ui {

// The outcome of one run, at the end of its last replayed frame.
struct ReplayDigest {
    std::map<int32_t, uint64_t> hashes;  // frame → framebuffer hash
    util::Storage::Shadow shadow;
};

struct ReplayMismatch {
    int32_t frame = -1;   // first frame hashed on both sides whose hash differs
    std::string record;   // first shadow key that differs (missing on a side too)
    int64_t offset = -1;  // first differing byte in it (the shorter length when one is a prefix)
    std::string slot;     // e.g. "pro[2].int[5]"; empty when not both records read
    bool Any() const { return frame >= 0 || !record.empty(); }
    // One line per finding; "same" when there is none.
    std::string Text() const;
};

// FNV-1a over the pixels: what both runs hash every so many frames.
uint64_t FrameHash(std::span<const uint32_t> pixels);

ReplayMismatch CompareReplays(const ReplayDigest& expected, const ReplayDigest& actual);

// The first slot two records differ in, read back as Property records; empty
// when they do not differ there or either side does not read as one.
std::string PropertySlotDiff(std::span<const uint8_t> a, std::span<const uint8_t> b);

// The digest as text, one line per hash and record ("hash F X", "record KEY
// SIZE FNV" or "record KEY deleted"), in key order: what golden sessions
// keep beside their replay file.
std::string DigestText(const ReplayDigest& digest);

}  // namespace tovel::vanta::ui
