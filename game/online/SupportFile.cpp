/*
 * Lays out the bytes of a support transfer and takes a received file apart again, in free
 * functions that share no state. For sending, the array from BuildDataFile goes into UploadPieces,
 * and each piece copies its bytes out through Bytes. For receiving, ParseSize turns the size reply
 * into a number, DownloadPieces cuts that size into ranges, and ReadReceived splits the assembled
 * file into blocks. Malformed input leaves through Damaged as a FormatException, so a caller gets
 * a complete result or none.
 */
#include "game/online/SupportFile.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Exception.h"

namespace game::online::support {

using core::ByteArray;
using core::String;

namespace {

String Num(int64_t v) {
    return String::FromUtf8(std::to_string(v));
}

// Most significant byte first, the order ReadReceived puts back together: 258 is stored as 00 00
// 01 02.
void PutInt(uint8_t* p, int32_t v) {
    const uint32_t u = uint32_t(v);
    p[0] = uint8_t(u >> 24);
    p[1] = uint8_t(u >> 16);
    p[2] = uint8_t(u >> 8);
    p[3] = uint8_t(u);
}

[[noreturn]] void Damaged(const char* why) {
    throw core::FormatException(String::FromUtf8(why));
}

}  // namespace

ByteArray BuildDataFile(int32_t appliType, int32_t kind, const std::vector<ByteArray>& blocks) {
    // Summed in 64 bits so the total cannot wrap before it is compared with INT32_MAX. Blocks of
    // 10 and 0 bytes give 7 + 14 + 4 = 25.
    int64_t total = HEADER;
    for (const ByteArray& b : blocks)
        total += 4 + b.size();
    if (total > INT32_MAX)
        throw core::ArgumentOutOfRangeException(String(u"support file too large"));
    ByteArray out = ByteArray(int32_t(total));
    uint8_t* p = out.data();
    std::memcpy(p, "save", 4);
    p[4] = FORMAT_VERSION;
    p[5] = uint8_t(appliType);
    // A negative kind is stored as its two's complement byte, -1 as 0xFF and -2 as 0xFE;
    // ReadReceived casts back to int8_t to regain the sign.
    p[6] = uint8_t(int8_t(kind));
    p += HEADER;
    for (const ByteArray& b : blocks) {
        PutInt(p, b.IsNull() ? -1 : b.size());
        p += 4;
        if (b.size() > 0)
            std::memcpy(p, b.data(), size_t(b.size()));
        p += b.size();
    }
    return out;
}

ByteArray UploadPiece::Bytes() const {
    return ByteArray::CopyOf(source.data() + offset, length);
}

std::vector<UploadPiece> UploadPieces(const ByteArray& info, const ByteArray& file) {
    std::vector<UploadPiece> out;
    out.reserve(size_t(1 + (file.size() + PIECE - 1) / PIECE));
    out.push_back({info, 0, info.size(), String(u"info"), String(u"0")});
    // The index restarts at 0 for the data file. 120,000 bytes give pieces at 0, 51200 and 102400,
    // the last 17,600 long; an empty file adds none, leaving the information piece alone.
    for (int32_t i = 0, pos = 0; pos < file.size(); ++i, pos += PIECE)
        out.push_back({file, pos, std::min(PIECE, file.size() - pos), String(u"save"), Num(i)});
    return out;
}

std::vector<Range> DownloadPieces(int32_t size) {
    std::vector<Range> out;
    if (size <= 0)
        return out;
    out.reserve(size_t((int64_t(size) + PIECE - 1) / PIECE));
    // Stepping by the piece's own length makes pos end exactly on size, so it cannot overflow even
    // for a size near INT32_MAX.
    for (int32_t pos = 0; pos < size; pos += std::min(PIECE, size - pos))
        out.push_back({pos, std::min(PIECE, size - pos)});
    return out;
}

int32_t ParseSize(const ByteArray& reply) {
    int32_t b = 0, e = reply.size();
    const auto blank = [](uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (b < e && blank(reply[b]))
        ++b;
    while (e > b && blank(reply[e - 1]))
        --e;
    if (b == e)
        Damaged("the support size is not a number");
    int64_t v = 0;
    for (int32_t i = b; i < e; ++i) {
        const uint8_t c = reply[i];
        if (c < '0' || c > '9')
            Damaged("the support size is not a number");
        v = v * 10 + (c - '0');
        // Tested after each digit, so v never grows past ten times the bound and a very long run
        // of digits cannot overflow it.
        if (v > MAX_DOWNLOAD)
            Damaged("the support size is above the download bound");
    }
    return int32_t(v);
}

Received ReadReceived(const ByteArray& file) {
    Received r;
    if (file.size() == 0)
        return r;
    // The length test comes first because memcmp reads four bytes. A file that is too short or
    // lacks the mark is no error here: it is handed on whole as Plain.
    if (file.size() < HEADER || std::memcmp(file.data(), "save", 4) != 0) {
        r.type = Received::Type::Plain;
        r.blocks.push_back(file);
        return r;
    }
    r.type = Received::Type::DataFile;
    r.kind = int8_t(file[6]);
    int32_t pos = HEADER;
    const auto block = [&] {
        if (file.size() - pos < 4)
            Damaged("a block's length runs past the file");
        const int32_t n = int32_t(uint32_t(file[pos]) << 24 | uint32_t(file[pos + 1]) << 16 |
                                  uint32_t(file[pos + 2]) << 8 | uint32_t(file[pos + 3]));
        pos += 4;
        if (n == -1) {
            r.blocks.emplace_back();
            return;
        }
        // Compared with the bytes left rather than as pos + n, which could overflow for a length
        // near INT32_MAX.
        if (n < 0 || n > file.size() - pos)
            Damaged("a block runs past the file");
        r.blocks.push_back(ByteArray::CopyOf(file.data() + pos, n));
        pos += n;
    };
    if (r.kind >= 0) {
        block();
    } else if (r.kind == KIND_PADS) {
        block();
        block();
    } else if (r.kind == KIND_ALL) {
        while (pos < file.size())
            block();
    } else {
        // Any other negative kind, such as -3, returns before the trailing-bytes check, so its
        // remaining bytes raise no error.
        return r;
    }
    if (pos != file.size())
        Damaged("bytes follow the last block");
    return r;
}

bool IsInquiryCode(const String& code) {
    if (code.IsNull() || code.Length() < 1 || code.Length() > 12)
        return false;
    for (int32_t i = 0; i < code.Length(); ++i)
        if (code[i] < u'0' || code[i] > u'9')
            return false;
    return true;
}

}  // namespace game::online::support
