/*
 * Turns replay digests into text and back, and finds the first place where two of them part.
 * CompareReplays walks the sorted maps of both digests, first for the frame and then for the
 * record, and hands the bytes of a differing record to PropertySlotDiff. That reads both sides
 * back through Read and lets Diff descend the property trees to name a slot. WriteDigest and
 * ReadDigest wrap DigestText and ParseDigest, which have to agree on the line format.
 */
#include "framework/debug/ReplayCheck.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/resource/Encrypter.h"
#include "framework/resource/RecordFile.h"
#include "framework/serial/Property.h"

namespace tovel::vanta::ui {

namespace {

using util::Property;
using util::PropertyBase;

// ParseDigest recomputes this sum over a record's bytes, so a change to either constant makes it
// refuse digests written before.
uint64_t Fnv(std::span<const uint8_t> bytes) {
    uint64_t x = 1469598103934665603ull;
    for (uint8_t b : bytes)
        x = (x ^ b) * 1099511628211ull;
    return x;
}

// Only bytes that begin as a record does (int32 5) are read: the reader
// takes much else quietly.
core::Ref<Property> Load(const core::ByteArray& bytes) {
    // The size test has to come first, since the others index the array; the bytes wanted are 00
    // 00 00 05.
    if (bytes.size() < 4 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 0 ||
        bytes[3] != PropertyBase::TYPE_END)
        return nullptr;
    try {
        auto p = core::New<Property>();
        p->Load(bytes);
        return p;
    } catch (...) {
        return nullptr;
    }
}

// A record as a record store keeps it (checksum and scrambling around the
// payload), or as written.
core::Ref<Property> Read(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
    const auto copy = [&] { return core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())); };
    try {
        const core::ByteArray k = key.empty()
                                      ? util::Encrypter::GetEncryptionKey()
                                      : core::ByteArray::CopyOf(key.data(), int32_t(key.size()));
        // Decoding can fail by throwing or by yielding bytes that Load turns down. Both ways lead
        // to the attempt below, on the bytes as they came in.
        if (core::Ref<Property> p = Load(util::RecordFile::Decode(copy(), k)); p.get())
            return p;
    } catch (...) {
    }
    return Load(copy());
}

// An empty path gives int[5], the path pro[2] gives pro[2].int[5]. Diff parses the index back out
// of the last bracket, so that form must stay.
std::string Slot(const std::string& path, int32_t type, int32_t i) {
    return path + (path.empty() ? "" : ".") + PropertyBase::GetTypeTag(type).ToUtf8() + "[" +
           std::to_string(i) + "]";
}

// Runs to the longer length, so an array that merely stops early differs at the first index it
// lacks: sizes 3 and 5 with three equal elements give index 3. out is written only when a
// difference is found.
template <class T, class Same>
bool FirstDiff(const core::JArray<T>& a, const core::JArray<T>& b, int32_t type,
               const std::string& path, std::string& out, Same same) {
    const int32_t n = std::max(a.size(), b.size());
    for (int32_t i = 0; i < n; ++i)
        if (i >= a.size() || i >= b.size() || !same(a[i], b[i])) {
            out = Slot(path, type, i);
            return true;
        }
    return false;
}

// Nested records are compared before the record's own values, so a difference inside pro[0] is
// reported ahead of one in int[0]. From kMaxDepth on they are no longer looked at, which bounds
// the recursion; records that differ only down there count as equal.
bool Diff(const Property& a, const Property& b, const std::string& path, std::string& out,
          int depth) {
    auto plain = [](const auto& x, const auto& y) { return x == y; };
    if (depth < PropertyBase::kMaxDepth &&
        FirstDiff(a.pros, b.pros, PropertyBase::TYPE_PRO, path, out,
                  [&](const core::Ref<Property>& x, const core::Ref<Property>& y) {
                      if (!x.get() || !y.get())
                          return !x.get() && !y.get();
                      // This pass only asks whether the two differ. The inner slot goes to a
                      // scratch string, and FirstDiff then writes the outer one to out.
                      std::string inner;
                      return !Diff(*x, *y, std::string(), inner, depth + 1);
                  })) {
        // Into the nested record for the slot inside it.
        const int32_t i = std::stoi(out.substr(out.rfind('[') + 1));
        const std::string here = out;
        // With out at pro[2], the second descent starts from that path and replaces it with, say,
        // pro[2].int[5]. If one side lacks the record or holds null, pro[2] itself stays the
        // answer.
        if (i < a.pros.size() && i < b.pros.size() && a.pros[i].get() && b.pros[i].get())
            Diff(*a.pros[i], *b.pros[i], here, out, depth + 1);
        return true;
    }
    return FirstDiff(a.ints, b.ints, PropertyBase::TYPE_INT, path, out, plain) ||
           FirstDiff(a.lngs, b.lngs, PropertyBase::TYPE_LNG, path, out, plain) ||
           FirstDiff(a.strs, b.strs, PropertyBase::TYPE_STR, path, out, plain) ||
           FirstDiff(a.bins, b.bins, PropertyBase::TYPE_BIN, path, out,
                     [](const core::ByteArray& x, const core::ByteArray& y) {
                         // A null array and an empty one count as different. Sizes are compared
                         // first because std::equal takes its length from x alone.
                         return x.size() == y.size() && x.IsNull() == y.IsNull() &&
                                std::equal(x.begin(), x.end(), y.begin());
                     });
}

}  // namespace

uint64_t FrameHash(std::span<const uint32_t> pixels) {
    uint64_t x = 1469598103934665603ull;
    for (uint32_t p : pixels)
        x = (x ^ p) * 1099511628211ull;
    return x;
}

std::vector<uint8_t> CurrentRecordKey() {
    const core::ByteArray k = util::Encrypter::GetEncryptionKey();
    return {k.begin(), k.end()};
}

std::string PropertySlotDiff(std::span<const uint8_t> a, std::span<const uint8_t> b,
                             std::span<const uint8_t> recordKey) {
    const core::Ref<Property> pa = Read(a, recordKey), pb = Read(b, recordKey);
    if (!pa.get() || !pb.get())
        return {};
    std::string out;
    Diff(*pa, *pb, std::string(), out, 0);
    return out;
}

ReplayMismatch CompareReplays(const ReplayDigest& expected, const ReplayDigest& actual) {
    ReplayMismatch m;
    // The map is sorted, so the first hit is the earliest frame. A frame hashed on one side only
    // is passed over here.
    for (const auto& [frame, hash] : expected.hashes) {
        const auto it = actual.hashes.find(frame);
        if (it != actual.hashes.end() && it->second != hash) {
            m.frame = frame;
            break;
        }
    }
    if (m.frame < 0 && expected.hashes.size() != actual.hashes.size()) {
        // One run hashed a frame the other never reached.
        auto a = expected.hashes.begin(), b = actual.hashes.begin();
        // Unequal counts mean that the iterators cannot both run out together, so the choice below
        // never dereferences an end: frames 60, 120 and 180 against 60 and 120 give 180.
        while (a != expected.hashes.end() && b != actual.hashes.end() && a->first == b->first)
            ++a, ++b;
        m.frame = a == expected.hashes.end() ? b->first
                  : b == actual.hashes.end() ? a->first
                                             : std::min(a->first, b->first);
    }
    // Stands in for a record that one side lacks. Being marked deleted, it keeps the slot search
    // off; being empty, it puts the offset at 0.
    static const util::Storage::ShadowEntry kMissing{true, {}};
    auto a = expected.shadow.begin(), b = actual.shadow.begin();
    // A merge of two sorted maps: key is the smaller of the two heads, so a key that one side
    // lacks is met in its sorted place.
    while (a != expected.shadow.end() || b != actual.shadow.end()) {
        std::string key;
        if (b == actual.shadow.end() || (a != expected.shadow.end() && a->first < b->first))
            key = a->first;
        else
            key = b->first;
        const bool inA = a != expected.shadow.end() && a->first == key;
        const bool inB = b != actual.shadow.end() && b->first == key;
        const util::Storage::ShadowEntry& x = inA ? a->second : kMissing;
        const util::Storage::ShadowEntry& y = inB ? b->second : kMissing;
        // Presence counts as well as content: a record deleted on one side and absent on the other
        // is a difference.
        if (!(inA && inB && x == y)) {
            m.record = key;
            const size_t n = std::min(x.data.size(), y.data.size());
            size_t i = 0;
            while (i < n && x.data[i] == y.data[i])
                ++i;
            m.offset = int64_t(i);
            // ParseDigest leaves recordKey empty, so a digest read from text has no key to offer
            // and the other side's serves for both records.
            if (!x.deleted && !y.deleted)
                m.slot = PropertySlotDiff(
                    x.data, y.data,
                    actual.recordKey.empty() ? expected.recordKey : actual.recordKey);
            break;
        }
        if (inA)
            ++a;
        if (inB)
            ++b;
    }
    return m;
}

std::string ReplayMismatch::Text() const {
    if (!Any())
        return "same";
    std::string s;
    if (frame >= 0)
        s += "first frame whose hash differs: " + std::to_string(frame) + "\n";
    if (!record.empty()) {
        s += "first record that differs: " + record + " at byte " + std::to_string(offset);
        if (!slot.empty())
            s += ", slot " + slot;
        s += "\n";
    }
    return s;
}

std::string DigestText(const ReplayDigest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    // Takes only the numbers, whose length is bounded; keys and bytes go straight into the string.
    // A record of no bytes ends after its sum, which ParseDigest accepts as four words.
    char line[96];
    for (const auto& [frame, hash] : digest.hashes) {
        std::snprintf(line, sizeof line, "hash %" PRId32 " %016" PRIx64 "\n", frame, hash);
        s += line;
    }
    for (const auto& [key, entry] : digest.shadow) {
        s += "record " + key;
        if (entry.deleted) {
            s += " deleted\n";
            continue;
        }
        std::snprintf(line, sizeof line, " %zu %016" PRIx64 " ", entry.data.size(),
                      Fnv(entry.data));
        s += line;
        for (uint8_t b : entry.data) {
            s += kHex[b >> 4];
            s += kHex[b & 15];
        }
        s += "\n";
    }
    return s;
}

// Clears out first, and on failure leaves in it what the lines before the bad one gave. Blank
// lines are skipped but counted, so the number in error matches the text.
bool ParseDigest(std::string_view text, ReplayDigest& out, std::string& error) {
    out = {};
    int line = 0;
    auto fail = [&](const char* why) {
        error = "line " + std::to_string(line) + ": " + why;
        return false;
    };
    auto hexValue = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        std::string_view l = text.substr(0, end);
        // The last line may lack its newline: find then returns npos, substr takes the rest, and
        // the emptied text ends the loop.
        text = end == text.npos ? std::string_view() : text.substr(end + 1);
        std::vector<std::string_view> w;
        for (size_t at = 0; at < l.size();) {
            const size_t sp = std::min(l.find(' ', at), l.size());
            if (sp > at)
                w.push_back(l.substr(at, sp - at));
            at = sp + 1;
        }
        if (w.empty())
            continue;
        if (w[0] == "hash" && w.size() == 3) {
            int32_t frame = 0;
            uint64_t hash = 0;
            if (std::sscanf(std::string(w[1]).c_str(), "%" SCNd32, &frame) != 1 ||
                std::sscanf(std::string(w[2]).c_str(), "%" SCNx64, &hash) != 1)
                return fail("a hash wants a frame and a hex value");
            out.hashes[frame] = hash;
        } else if (w[0] == "record" && w.size() == 3 && w[2] == "deleted") {
            out.shadow[std::string(w[1])] = {true, {}};
        } else if (w[0] == "record" && (w.size() == 4 || w.size() == 5)) {
            size_t size = 0;
            uint64_t sum = 0;
            if (std::sscanf(std::string(w[2]).c_str(), "%zu", &size) != 1 ||
                std::sscanf(std::string(w[3]).c_str(), "%" SCNx64, &sum) != 1)
                return fail("a record wants its size and sum");
            const std::string_view hex = w.size() == 5 ? w[4] : std::string_view();
            if (hex.size() != 2 * size)
                return fail("a record's bytes do not match its size");
            util::Storage::ShadowEntry e;
            e.data.reserve(size);
            for (size_t i = 0; i < size; ++i) {
                const int hi = hexValue(hex[2 * i]), lo = hexValue(hex[2 * i + 1]);
                if (hi < 0 || lo < 0)
                    return fail("a record's bytes are not hex");
                e.data.push_back(uint8_t(hi * 16 + lo));
            }
            if (Fnv(e.data) != sum)
                return fail("a record's bytes do not match its sum");
            out.shadow[std::string(w[1])] = std::move(e);
        } else {
            return fail("neither a hash nor a record");
        }
    }
    return true;
}

bool WriteDigest(const std::string& path, const ReplayDigest& digest) {
    const std::string text = DigestText(digest);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    // A failed open or write leaves the stream in a failed state, and flushing before the test
    // brings out errors still waiting in the buffer.
    return bool(out.flush());
}

bool ReadDigest(const std::string& path, ReplayDigest& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return ParseDigest(text, out, error);
}

}  // namespace tovel::vanta::ui
