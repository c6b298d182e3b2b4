#pragma once
// The support transfer's data file and its pieces: what the support screen
// sends (a "save" header, the kind and length-prefixed record blocks, cut
// into 51,200-byte pieces after an information piece) and the reader of a
// file support prepared, which checks every length against the bytes left
// before anything is taken from it.

#include <cstdint>
#include <vector>

#include "framework/core/JArray.h"
#include "framework/core/String.h"

namespace game::online::support {

inline constexpr int32_t PIECE = 51200;
// A larger announced download is refused: the buffer is allocated at the
// announced size, which is outside input.
inline constexpr int32_t MAX_DOWNLOAD = 16 * 1024 * 1024;
inline constexpr int32_t KIND_SAVE = 0, KIND_ALL = -1, KIND_PADS = -2;
inline constexpr uint8_t FORMAT_VERSION = 0x30;
inline constexpr int32_t HEADER = 7;  // "save", version, application type, kind

// "save", 0x30, the application type, the kind, then each block as int32
// length and bytes (-1 for a null block).
core::ByteArray BuildDataFile(int32_t appliType, int32_t kind,
                              const std::vector<core::ByteArray>& blocks);

// One upload piece: [offset, offset + length) of its source, sent as file
// and index. The source is held once; a piece's bytes are copied only when
// it is sent.
struct UploadPiece {
    core::ByteArray source;
    int32_t offset = 0, length = 0;
    core::String file, index;
    core::ByteArray Bytes() const;
};
// The information piece ("info", "0"), then the data file's pieces ("save",
// "0", "1", ...).
std::vector<UploadPiece> UploadPieces(const core::ByteArray& info, const core::ByteArray& file);

struct Range {
    int32_t pos = 0, len = 0;
    bool operator==(const Range&) const = default;
};
// 0 .. size in pieces of PIECE bytes, the last one shorter.
std::vector<Range> DownloadPieces(int32_t size);

// The size reply: decimal digits (surrounding blanks allowed), 0 to
// MAX_DOWNLOAD; FormatException otherwise.
int32_t ParseSize(const core::ByteArray& reply);

// A received file. A data file's kind is the signed kind byte; its blocks are
// read by what the file holds: one for a kind of 0 or more, two for -2, every
// block to the end for -1 (other kinds carry none).
struct Received {
    enum class Type { Empty, DataFile, Plain };
    Type type = Type::Empty;
    int32_t kind = 0;
    std::vector<core::ByteArray> blocks;  // a plain file: the file itself
};
// FormatException when a block's length passes the bytes left, a length is
// below -1, or bytes follow the last block.
Received ReadReceived(const core::ByteArray& file);

// What a player may send as an inquiry code: 1 to 12 ASCII digits.
bool IsInquiryCode(const core::String& code);

}  // namespace game::online::support
