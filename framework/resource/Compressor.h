#pragma once
// The framework's static Huffman coder. A stream is the int32 big-endian
// count B of tree and code bits, then the bits, least significant first in
// each byte: the code tree in pre-order (inner node: 0, left, 0, right; leaf:
// 1 and its 8 value bits), then each input byte's root-to-leaf path (0 left,
// 1 right). The tree's shape and tie-breaks are part of the format.
//
// Each call keeps its work state to itself, so calls on different threads do
// not disturb each other. Expand takes untrusted bytes: every bit read is
// bounded by the data, the tree by 511 nodes, and malformed trees are refused.

#include <cstdint>

#include "framework/core/JArray.h"

namespace tovel::vanta::util {

class Compressor {
  public:
    Compressor() = delete;

    // Null and empty data are returned themselves. Data whose stream would
    // exceed 2^31 - 1 bits raises ArgumentException.
    static core::ByteArray Compress(const core::ByteArray& data);
    // Null and empty data are returned themselves. Fewer than 4 bytes raise
    // ArgumentException, a bit count beyond the data IndexOutOfRangeException,
    // a malformed tree FormatException.
    static core::ByteArray Expand(const core::ByteArray& data);
    // The same, raising FormatException once the output would pass maxBytes.
    static core::ByteArray Expand(const core::ByteArray& data, int64_t maxBytes);
};

}  // namespace tovel::vanta::util
