#pragma once
// Reads a resource archive back into its table entries, in stored order,
// for listing and extracting. Every length and offset is checked against the
// bytes, so a damaged archive gives an error rather than a bad read.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace sweetshop::tools {

struct ListedEntry {
    std::string name;  // as stored, a leading byte-order mark removed
    int32_t offset = 0;
    int32_t size = 0;  // the table size
    uint8_t flag = 0;
    std::vector<uint8_t> content;  // the stored bytes
};

inline std::vector<ListedEntry> ReadArchive(const std::vector<uint8_t>& b) {
    size_t at = 0;
    auto need = [&](size_t n) {
        if (b.size() - at < n)
            throw std::runtime_error("archive ends early at byte " + std::to_string(at));
    };
    auto readInt = [&] {
        need(4);
        const uint32_t v = uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 |
                           uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
        at += 4;
        return int32_t(v);
    };
    readInt();
    const int32_t dataSize = readInt();
    const int32_t count = readInt();
    if (count < 0 || dataSize < 0)
        throw std::runtime_error("negative count or data size");
    need(size_t(count) * 13);
    std::vector<ListedEntry> out(static_cast<size_t>(count));
    for (ListedEntry& e : out) {
        const int32_t n = readInt();
        if (n < 0)
            throw std::runtime_error("negative name length");
        need(size_t(n));
        size_t skip = n >= 3 && b[at] == 0xEF && b[at + 1] == 0xBB && b[at + 2] == 0xBF ? 3 : 0;
        e.name.assign(reinterpret_cast<const char*>(&b[at + skip]), size_t(n) - skip);
        at += size_t(n);
    }
    for (ListedEntry& e : out)
        e.offset = readInt();
    for (ListedEntry& e : out)
        e.size = readInt();
    for (ListedEntry& e : out) {
        need(1);
        e.flag = b[at++];
    }
    need(size_t(dataSize));
    const size_t block = at;
    for (ListedEntry& e : out) {
        if (e.offset < 0 || size_t(e.offset) + 4 > size_t(dataSize))
            throw std::runtime_error("entry " + e.name + " lies outside the data block");
        at = block + size_t(e.offset);
        const uint32_t length = uint32_t(readInt());
        if (length > size_t(dataSize) - size_t(e.offset) - 4)
            throw std::runtime_error("entry " + e.name + " runs past the data block");
        e.content.assign(b.begin() + long(at), b.begin() + long(at + length));
    }
    return out;
}

// A relative '/' path without empty, "." or ".." parts, backslashes or NUL:
// the only entry names written out when extracting.
inline bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string("\\:\0", 3)) != std::string::npos)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace sweetshop::tools
