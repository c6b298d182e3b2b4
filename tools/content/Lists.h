#pragma once
// Writers of the framework's small text and table formats, as the readers
// accept them: resource lists (".inf"), crop tables (".opt"), the text table
// ("strtbl.txt") and the serialised user text table. Each refuses what its
// reader would misread, instead of writing it.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sweetshop::tools {

// What a list holds decides which options its entries may carry.
enum class ListKind { Image, Seb, Whole };

// A resource list from slot -> entry. Dense slots from 0 are written as plain
// lines; after a gap every line is indexed ("slot<TAB>entry"). Entries are a
// name and its options, comma-separated (a Whole list takes the line as the
// name). An empty name, a line break, tab or outer blank, a slot beyond the
// reader's limit or an option the reader rejects throws
// std::invalid_argument. LF between lines (none after the last, which the
// reader would take for an empty slot), no byte-order mark.
std::string WriteInfList(const std::map<int32_t, std::string>& slots, ListKind kind);

// One crop piece: values in the order REF, X, Y, SRCX, SRCY, SRCW, SRCH.
using CropPiece = std::array<int16_t, 7>;

struct CropTable {
    // Block layout when sprites is empty: blockWidth x blockHeight blocks,
    // widthNum x heightNum of them, row by row.
    int32_t blockWidth = 0, blockHeight = 0, widthNum = 0, heightNum = 0;
    std::vector<std::vector<CropPiece>> blocks;
    // Sprite layout: each sprite's rectangle U, V, W, H and its pieces.
    struct Sprite {
        std::array<uint8_t, 4> rect{};
        std::vector<CropPiece> pieces;
    };
    std::vector<Sprite> sprites;
    bool spriteLayout = false;
};
std::vector<uint8_t> WriteCropTable(const CropTable& table);

// "strtbl.txt": id<TAB>tag<TAB>text per record, LF only, no mark; line breaks
// inside tag or text are written as backslash-n. Tags with a TAB and texts
// or tags with a CR are refused.
struct TextRecord {
    int32_t id = 0;
    std::string tag, text;
};
std::string WriteStringTable(const std::vector<TextRecord>& records);

// The user text table: int32 count, then per filled slot int32 id, the tag
// and the text (int32 length, -1 for none, UTF-8), all big-endian.
struct UserText {
    int32_t id = 0;
    std::optional<std::string> tag, text;
};
std::vector<uint8_t> WriteUserTable(const std::vector<UserText>& records);

}  // namespace sweetshop::tools
