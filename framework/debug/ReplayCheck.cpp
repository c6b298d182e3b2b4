#include "framework/debug/ReplayCheck.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "framework/serial/Property.h"

namespace tovel::vanta::ui {

namespace {

using util::Property;
using util::PropertyBase;

uint64_t Fnv(std::span<const uint8_t> bytes) {
    uint64_t x = 1469598103934665603ull;
    for (uint8_t b : bytes)
        x = (x ^ b) * 1099511628211ull;
    return x;
}

core::Ref<Property> Read(std::span<const uint8_t> bytes) {
    try {
        auto p = core::New<Property>();
        p->Load(core::ByteArray::CopyOf(bytes.data(), int32_t(bytes.size())));
        return p;
    } catch (...) {
        return nullptr;
    }
}

std::string Slot(const std::string& path, int32_t type, int32_t i) {
    return path + (path.empty() ? "" : ".") + PropertyBase::GetTypeTag(type).ToUtf8() + "[" +
           std::to_string(i) + "]";
}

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

bool Diff(const Property& a, const Property& b, const std::string& path, std::string& out,
          int depth) {
    auto plain = [](const auto& x, const auto& y) { return x == y; };
    if (depth < PropertyBase::kMaxDepth &&
        FirstDiff(a.pros, b.pros, PropertyBase::TYPE_PRO, path, out,
                  [&](const core::Ref<Property>& x, const core::Ref<Property>& y) {
                      if (!x.get() || !y.get())
                          return !x.get() && !y.get();
                      std::string inner;
                      return !Diff(*x, *y, std::string(), inner, depth + 1);
                  })) {
        // Into the nested record for the slot inside it.
        const int32_t i = std::stoi(out.substr(out.rfind('[') + 1));
        const std::string here = out;
        if (i < a.pros.size() && i < b.pros.size() && a.pros[i].get() && b.pros[i].get())
            Diff(*a.pros[i], *b.pros[i], here, out, depth + 1);
        return true;
    }
    return FirstDiff(a.ints, b.ints, PropertyBase::TYPE_INT, path, out, plain) ||
           FirstDiff(a.lngs, b.lngs, PropertyBase::TYPE_LNG, path, out, plain) ||
           FirstDiff(a.strs, b.strs, PropertyBase::TYPE_STR, path, out, plain) ||
           FirstDiff(a.bins, b.bins, PropertyBase::TYPE_BIN, path, out,
                     [](const core::ByteArray& x, const core::ByteArray& y) {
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

std::string PropertySlotDiff(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    const core::Ref<Property> pa = Read(a), pb = Read(b);
    if (!pa.get() || !pb.get())
        return {};
    std::string out;
    Diff(*pa, *pb, std::string(), out, 0);
    return out;
}

ReplayMismatch CompareReplays(const ReplayDigest& expected, const ReplayDigest& actual) {
    ReplayMismatch m;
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
        while (a != expected.hashes.end() && b != actual.hashes.end() && a->first == b->first)
            ++a, ++b;
        m.frame = a == expected.hashes.end() ? b->first
                  : b == actual.hashes.end() ? a->first
                                             : std::min(a->first, b->first);
    }
    static const util::Storage::ShadowEntry kMissing{true, {}};
    auto a = expected.shadow.begin(), b = actual.shadow.begin();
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
        if (!(inA && inB && x == y)) {
            m.record = key;
            const size_t n = std::min(x.data.size(), y.data.size());
            size_t i = 0;
            while (i < n && x.data[i] == y.data[i])
                ++i;
            m.offset = int64_t(i);
            if (!x.deleted && !y.deleted)
                m.slot = PropertySlotDiff(x.data, y.data);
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
    std::string s;
    char line[96];
    for (const auto& [frame, hash] : digest.hashes) {
        std::snprintf(line, sizeof line, "hash %" PRId32 " %016" PRIx64 "\n", frame, hash);
        s += line;
    }
    for (const auto& [key, entry] : digest.shadow) {
        if (entry.deleted) {
            s += "record " + key + " deleted\n";
        } else {
            std::snprintf(line, sizeof line, " %zu %016" PRIx64 "\n", entry.data.size(),
                          Fnv(entry.data));
            s += "record " + key + line;
        }
    }
    return s;
}

}  // namespace tovel::vanta::ui
