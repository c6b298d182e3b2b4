#pragma once
// Writes the framework's resource archive: int32 0, int32 dataSize, int32
// count, the names (int32 length + UTF-8), the offsets, the sizes and the
// flags, then the data block, where each entry is an int32 length and its
// bytes. Integers are big-endian. The writer's choices: the first int is 0,
// an entry's table size is its stored length, flags are 0 and offsets ascend.
// Fields may be overridden per entry to build damaged archives for tests.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sweetshop::tools {

class ArchiveWriter {
  public:
    struct Entry {
        std::string name;
        std::vector<uint8_t> content;
        std::optional<int32_t> size;    // table size; default the content length
        std::optional<int32_t> offset;  // default where the content is placed
        uint8_t flag = 0;
    };

    ArchiveWriter& Add(std::string name, std::vector<uint8_t> content) {
        entries_.push_back({std::move(name), std::move(content), {}, {}, 0});
        return *this;
    }
    ArchiveWriter& Add(std::string name, const std::string& text) {
        return Add(std::move(name), std::vector<uint8_t>(text.begin(), text.end()));
    }
    ArchiveWriter& Add(Entry e) {
        entries_.push_back(std::move(e));
        return *this;
    }
    std::vector<Entry>& Entries() { return entries_; }

    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> data;
        std::vector<int32_t> offsets;
        for (const Entry& e : entries_) {
            if (e.content.size() > size_t(INT32_MAX) - data.size() - 4)
                throw std::length_error("archive larger than 2 GiB");
            offsets.push_back(int32_t(data.size()));
            PutInt(data, int32_t(e.content.size()));
            data.insert(data.end(), e.content.begin(), e.content.end());
        }
        std::vector<uint8_t> out;
        PutInt(out, 0);
        PutInt(out, int32_t(data.size()));
        PutInt(out, int32_t(entries_.size()));
        for (const Entry& e : entries_) {
            PutInt(out, int32_t(e.name.size()));
            out.insert(out.end(), e.name.begin(), e.name.end());
        }
        for (size_t i = 0; i < entries_.size(); ++i)
            PutInt(out, entries_[i].offset.value_or(offsets[i]));
        for (const Entry& e : entries_)
            PutInt(out, e.size.value_or(int32_t(e.content.size())));
        for (const Entry& e : entries_)
            out.push_back(e.flag);
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }

    static void PutInt(std::vector<uint8_t>& out, int32_t v) {
        const uint32_t u = uint32_t(v);
        out.push_back(uint8_t(u >> 24));
        out.push_back(uint8_t(u >> 16));
        out.push_back(uint8_t(u >> 8));
        out.push_back(uint8_t(u));
    }

  private:
    std::vector<Entry> entries_;
};

}  // namespace sweetshop::tools
