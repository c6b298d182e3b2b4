#pragma once
// What a regression replay compares with its recording, and the report of the
// first place where they part: the first hashed frame that differs, then the
// first record of the shadow store that differs, its first differing byte
// and, when both sides read as a Property, the first differing slot.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/resource/Storage.h"

namespace tovel::vanta::ui {

// The outcome of one run, at the end of its last replayed frame.
struct ReplayDigest {
    std::map<int32_t, uint64_t> hashes;  // frame → framebuffer hash
    util::Storage::Shadow shadow;
    // The record stores' key while the run was live (never written out): how
    // a stored record is read back for its slots once the run has ended.
    // Empty: the current key.
    std::vector<uint8_t> recordKey;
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
// The record stores' key now, for ReplayDigest::recordKey.
std::vector<uint8_t> CurrentRecordKey();

ReplayMismatch CompareReplays(const ReplayDigest& expected, const ReplayDigest& actual);

// The first slot two records differ in, read back as Property records; empty
// when they do not differ there or either side does not read as one.
std::string PropertySlotDiff(std::span<const uint8_t> a, std::span<const uint8_t> b,
                             std::span<const uint8_t> recordKey = {});

// The digest as text, one line per hash ("hash F X") and per record
// ("record KEY SIZE FNV HEX", or "record KEY deleted"), in order: what a
// recording leaves for its replay and golden sessions keep beside their file.
std::string DigestText(const ReplayDigest& digest);
// False (with `error`) for text that is not such a digest; a record's
// bytes must match its size and sum.
bool ParseDigest(std::string_view text, ReplayDigest& out, std::string& error);
bool WriteDigest(const std::string& path, const ReplayDigest& digest);
bool ReadDigest(const std::string& path, ReplayDigest& out, std::string& error);

}  // namespace tovel::vanta::ui
