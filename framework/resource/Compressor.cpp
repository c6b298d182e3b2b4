/*
 * Turns a byte array into a Huffman stream and back. Compress counts the bytes, merges the two
 * lightest nodes until one root is left, climbs from each leaf to get its code, and sizes the
 * output exactly before BitWriter fills it. Expand rebuilds the same kind of node vector with
 * ReadTree and then walks it from the root once per output byte. Both sides link nodes by index
 * into that vector, with kNone for a missing link, and must agree on the bit order and the tree
 * layout.
 */
#include "framework/resource/Compressor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <vector>

#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Log.h"
#include "framework/core/String.h"

namespace tovel::vanta::util {

using core::ByteArray;
using core::String;
using tovel::common::cfg::Config;

namespace {

// 256 leaves and 255 inner nodes at most.
constexpr int kMaxNodes = 511;
constexpr int kNone = -1;

// Links are indices, not pointers, so the vector may grow while the tree is built; 16 bits are
// enough for 511 nodes. value has a meaning only in a leaf.
struct Node {
    int16_t left = kNone;
    int16_t right = kNone;
    int16_t parent = kNone;
    int16_t value = 0;
    int64_t weight = 0;
    bool IsLeaf() const { return left == kNone; }
};

bool Logging() {
    return Config::PRINT && Config::LOG_COMPRESS;
}

void LogTime(std::u16string_view label, std::chrono::steady_clock::time_point since) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - since)
                        .count();
    core::StringBuilder sb;
    sb.Append(label).Append(int64_t(ms));
    Log::Println(sb.ToString());
}

// Writes bits least significant first; at most 32 bits per Put.
class BitWriter {
  public:
    // No bounds are checked here: the caller must supply room for all bits put, which Compress
    // does by counting them first.
    explicit BitWriter(uint8_t* out) : out_(out) {}
    // Bits above len must be zero, or they would be ORed into the codes that follow. n_ is below
    // 32 on entry, so up to 32 new bits fit the 64-bit accumulator: with n_ = 30 and len = 9, 39
    // bits are held, 32 go out and 7 stay.
    void Put(uint64_t bits, int len) {
        acc_ |= bits << n_;
        n_ += len;
        if (n_ >= 32) {
            const uint32_t word = uint32_t(acc_);
            out_[0] = uint8_t(word);
            out_[1] = uint8_t(word >> 8);
            out_[2] = uint8_t(word >> 16);
            out_[3] = uint8_t(word >> 24);
            out_ += 4;
            acc_ >>= 32;
            n_ -= 32;
        }
    }
    // The low part goes first, which keeps the step nearest the root in front: a 45-bit code is
    // put as 32 bits and then 13.
    void PutLong(uint64_t bits, int len) {
        while (len > 32) {
            Put(bits & 0xFFFFFFFFu, 32);
            bits >>= 32;
            len -= 32;
        }
        Put(bits, len);
    }
    // Must be the last call: n_ may end below zero. With 9 bits left it writes two bytes, the
    // second padded with zero bits, and leaves n_ at -7.
    void Finish() {
        while (n_ > 0) {
            *out_++ = uint8_t(acc_);
            acc_ >>= 8;
            n_ -= 8;
        }
    }

  private:
    uint8_t* out_;
    uint64_t acc_ = 0;
    int n_ = 0;
};

// A stack entry of 0 or more is a node to write. A negative one is a right child, kept as -index -
// 2 so that index 0 also turns negative: child 5 is pushed as -7 and comes back as 7 - 2 = 5.
void WriteTree(const std::vector<Node>& nodes, int root, BitWriter& w) {
    // Pre-order without recursion: a valid tree is at most 255 levels deep.
    std::array<int, kMaxNodes> stack{};
    int top = 0;
    stack[size_t(top++)] = root;
    while (top > 0) {
        const int i = stack[size_t(--top)];
        if (i < 0) {
            w.Put(0, 1);  // the bit in front of a right subtree
            stack[size_t(top++)] = -i - 2;
            continue;
        }
        const Node& n = nodes[size_t(i)];
        if (n.IsLeaf()) {
            // The marker takes bit 0 and the value bits 1 to 8, so value 65 is put as 131 in 9
            // bits.
            w.Put(1u | (uint32_t(n.value) << 1), 9);
        } else {
            w.Put(0, 1);
            // The right child is pushed first so that the whole left subtree comes off the stack
            // before it.
            stack[size_t(top++)] = -n.right - 2;
            stack[size_t(top++)] = n.left;
        }
    }
}

// The two lightest nodes of the list, the last one winning among equal weights.
void LowestTwo(const std::vector<int>& list, const std::vector<Node>& nodes, size_t& lowest,
               size_t& second) {
    // The list must hold at least two entries. With weights 3, 1, 1 the result is lowest = 2 and
    // second = 1, because <= lets the later index win.
    lowest = 0;
    for (size_t i = 1; i < list.size(); ++i) {
        if (nodes[size_t(list[i])].weight <= nodes[size_t(list[lowest])].weight)
            lowest = i;
    }
    second = lowest == 0 ? 1 : 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i != lowest && nodes[size_t(list[i])].weight <= nodes[size_t(list[second])].weight)
            second = i;
    }
}

}  // namespace

// For "aab" the leaf a (weight 2) goes left and b (weight 1) right, so a is coded 0 and b 1. The
// tree takes 9 + 9 + 2 = 20 bits and the codes 3, so the count is 23 and the array has 4 + 3 = 7
// bytes.
ByteArray Compressor::Compress(const ByteArray& data) {
    if (data.IsNull() || data.Length() == 0)
        return data;
    const auto start = std::chrono::steady_clock::now();
    const uint8_t* src = data.data();
    const size_t n = size_t(data.Length());

    std::array<int64_t, 256> weights{};
    for (size_t i = 0; i < n; ++i)
        ++weights[src[i]];

    std::vector<Node> nodes;
    nodes.reserve(kMaxNodes);
    std::array<int16_t, 256> leafOf{};
    std::vector<int> list;
    // Leaves enter in ascending byte value; together with the tie rule of LowestTwo this order
    // fixes the shape of the tree.
    for (int v = 0; v < 256; ++v) {
        if (weights[size_t(v)] == 0)
            continue;
        Node leaf;
        leaf.value = int16_t(v);
        leaf.weight = weights[size_t(v)];
        leafOf[size_t(v)] = int16_t(nodes.size());
        list.push_back(int(nodes.size()));
        nodes.push_back(leaf);
    }

    int root;
    const bool single = list.size() == 1;
    if (single) {
        // One distinct value: the leaf stands on both sides, its code is 0.
        Node r;
        // Without this extra root the code would be zero bits long and the stream could not tell
        // how many bytes there were.
        r.left = r.right = int16_t(list[0]);
        r.weight = nodes[size_t(list[0])].weight * 2;
        root = int(nodes.size());
        nodes[size_t(list[0])].parent = int16_t(root);
        nodes.push_back(r);
    } else {
        while (list.size() > 1) {
            size_t lowest, second;
            LowestTwo(list, nodes, lowest, second);
            const int lo = list[lowest], se = list[second];
            Node inner;
            // The lighter of the two goes right. The merged node is appended at the end of the
            // list, so it wins later ties against older nodes.
            inner.left = int16_t(se);
            inner.right = int16_t(lo);
            inner.weight = nodes[size_t(se)].weight + nodes[size_t(lo)].weight;
            const int id = int(nodes.size());
            nodes[size_t(se)].parent = int16_t(id);
            nodes[size_t(lo)].parent = int16_t(id);
            nodes.push_back(inner);
            list.push_back(id);
            // Erasing second moves everything behind it down by one, so lowest is corrected when
            // it stood behind.
            list.erase(list.begin() + ptrdiff_t(second));
            list.erase(list.begin() + ptrdiff_t(lowest > second ? lowest - 1 : lowest));
        }
        root = list[0];
    }
    if (Logging())
        LogTime(u"符号化時間=", start);
    const auto codeStart = std::chrono::steady_clock::now();

    // Each value's path from the root, first step in the lowest bit. Weights
    // below 2^31 keep every leaf within 45 levels of the root.
    std::array<uint64_t, 256> code{};
    std::array<int, 256> codeLen{};
    // A leaf costs its marker and 8 value bits; an inner node costs its own 0 and the 0 in front
    // of its right subtree.
    int64_t treeBits = 0;
    for (const Node& nd : nodes)
        treeBits += nd.IsLeaf() ? 9 : 2;
    if (single)
        treeBits += 9;  // the single leaf is written twice
    int64_t total = treeBits;
    int maxLen = 0;
    for (int v = 0; v < 256; ++v) {
        if (weights[size_t(v)] == 0)
            continue;
        uint64_t bits = 0;
        int len = 0;
        // The climb meets the last step first and shifts it up, so the step at the root ends in
        // bit 0. A leaf reached by right, then left gives 0 and then 0 << 1 | 1 = 1, with len 2.
        for (int i = leafOf[size_t(v)]; nodes[size_t(i)].parent != kNone;
             i = nodes[size_t(i)].parent) {
            const Node& p = nodes[size_t(nodes[size_t(i)].parent)];
            bits = (bits << 1) | (p.left == i ? 0u : 1u);
            ++len;
        }
        if (len > 64)
            throw core::ArgumentException(String(u"Huffman code too long"));
        code[size_t(v)] = bits;
        codeLen[size_t(v)] = len;
        maxLen = std::max(maxLen, len);
        total += weights[size_t(v)] * len;
    }
    // Checked while the sum is still 64 bits wide, before it is narrowed to the stored count.
    if (total > INT32_MAX)
        throw core::ArgumentException(String(u"Data too large to compress"));

    const int32_t bitCount = int32_t(total);
    ByteArray out(4 + int32_t((total + 7) / 8));
    uint8_t* dst = out.data();
    dst[0] = uint8_t(bitCount >> 24);
    dst[1] = uint8_t(bitCount >> 16);
    dst[2] = uint8_t(bitCount >> 8);
    dst[3] = uint8_t(bitCount);
    BitWriter w(dst + 4);
    WriteTree(nodes, root, w);
    // Put accepts 32 bits at most, so longer codes, which need very uneven weights, take the
    // splitting path.
    if (maxLen <= 32) {
        for (size_t i = 0; i < n; ++i)
            w.Put(code[src[i]], codeLen[src[i]]);
    } else {
        for (size_t i = 0; i < n; ++i)
            w.PutLong(code[src[i]], codeLen[src[i]]);
    }
    w.Finish();
    if (Logging())
        LogTime(u"圧縮時間=", codeStart);
    return out;
}

namespace {

// Reads bits of the untrusted stream; every read is checked against its end.
class BitReader {
  public:
    BitReader(const uint8_t* data, int64_t bits) : data_(data), bits_(bits) {}
    // Byte pos_ >> 3, bit pos_ & 7: the same order in which BitWriter fills its bytes.
    int Bit() {
        if (pos_ >= bits_)
            core::ThrowIndexOutOfRange();
        const int b = (data_[pos_ >> 3] >> (pos_ & 7)) & 1;
        ++pos_;
        return b;
    }
    int Byte() {
        int v = 0;
        for (int i = 0; i < 8; ++i)
            v |= Bit() << i;
        return v;
    }
    // The next 64 bits from pos (only when 64 bits remain).
    uint64_t Peek() const {
        // The load starts at the byte that holds pos_, so after the shift between 57 and 64 bits
        // belong to the stream and the rest are zero; the table lookup needs 11.
        uint64_t w;
        std::memcpy(&w, data_ + (pos_ >> 3), 8);
        if constexpr (std::endian::native == std::endian::big)
            w = __builtin_bswap64(w);
        return w >> (pos_ & 7);
    }
    // 72 remaining bits cover the 8-byte load of Peek at every bit offset.
    bool HasWord() const { return bits_ - pos_ >= 72; }
    int64_t pos_ = 0;

  private:
    const uint8_t* data_;
    int64_t bits_;
};

[[noreturn]] void Malformed(std::u16string_view what) {
    throw core::FormatException(String::Concat({u"Broken Huffman stream: ", what}));
}

// parent and right say where the next node hangs. For the "aab" tree, 0 makes node 0, the leaf a
// becomes its left child, the 0 after it switches to the right side, and the leaf b finds pending
// empty, which ends the tree.
int ReadTree(BitReader& r, std::vector<Node>& nodes) {
    // Pre-order with an explicit stack of inner nodes whose right child is due.
    std::vector<int> pending;
    int root = kNone;
    auto add = [&](Node n) {
        if (int(nodes.size()) >= kMaxNodes)
            Malformed(u"too many tree nodes");
        nodes.push_back(n);
        return int(nodes.size()) - 1;
    };
    auto attach = [&](int child, int parent, bool right) {
        if (parent == kNone)
            root = child;
        else if (right)
            nodes[size_t(parent)].right = int16_t(child);
        else
            nodes[size_t(parent)].left = int16_t(child);
        nodes[size_t(child)].parent = int16_t(parent);
    };
    int parent = kNone;
    bool right = false;
    for (;;) {
        if (r.Bit() == 1) {
            Node leaf;
            leaf.value = int16_t(r.Byte());
            const int id = add(leaf);
            attach(id, parent, right);
            // Climb to the next inner node still waiting for its right child.
            if (pending.empty())
                return root;
            parent = pending.back();
            pending.pop_back();
            if (r.Bit() == 1)
                Malformed(u"inner node without a right child");
            right = true;
        } else {
            Node inner;
            // The default left would make IsLeaf true. 511 is above the highest index, 510, and
            // the next node read replaces it, since that node is attached as the left child.
            inner.left = int16_t(kMaxNodes);  // marks an inner node until its child comes
            const int id = add(inner);
            attach(id, parent, right);
            pending.push_back(id);
            parent = id;
            right = false;
        }
    }
}

}  // namespace

ByteArray Compressor::Expand(const ByteArray& data) {
    return Expand(data, INT32_MAX);
}

ByteArray Compressor::Expand(const ByteArray& data, int64_t maxBytes) {
    if (data.IsNull() || data.Length() == 0)
        return data;
    const auto start = std::chrono::steady_clock::now();
    const int32_t length = data.Length();
    if (length < 4)
        throw core::ArgumentException(String(u"Huffman stream shorter than its bit count"));
    const uint8_t* src = data.data();
    const int32_t bitCount = int32_t(uint32_t(src[0]) << 24 | uint32_t(src[1]) << 16 |
                                     uint32_t(src[2]) << 8 | uint32_t(src[3]));
    const int64_t available = int64_t(length - 4) * 8;
    if (bitCount > available)
        core::ThrowIndexOutOfRange();
    // The padding bits of the last byte lie at or behind this position, so no code is started in
    // them.
    const int64_t end = int64_t(bitCount);

    BitReader r(src + 4, available);
    std::vector<Node> nodes;
    nodes.reserve(64);
    const int root = ReadTree(r, nodes);
    std::vector<uint8_t> out;
    // A leaf as root uses no bits, so the loop below would add bytes without moving pos_.
    if (r.pos_ < end && nodes[size_t(root)].IsLeaf())
        Malformed(u"codes without a tree");

    int minDepth = 64;
    {
        // ReadTree adds a parent before its children, so one forward pass finds the parent's depth
        // ready. The shallowest leaf gives the shortest code and with it the bound on the output
        // size.
        std::vector<int> depth(nodes.size(), 0);
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].parent != kNone)
                depth[i] = depth[size_t(nodes[i].parent)] + 1;
            if (nodes[i].IsLeaf() && int(i) != root)
                minDepth = std::min(minDepth, depth[i]);
        }
    }
    // At most one output byte per code bit; the reservation is capped since
    // the bit count comes from the data.
    const int64_t remaining = std::max<int64_t>(0, end - r.pos_);
    out.reserve(size_t(std::min<int64_t>({remaining / std::max(minDepth, 1) + 1, int64_t(1) << 26,
                                          std::max<int64_t>(maxBytes, 0)})));

    // A table of the first kBits bits of every code speeds up long streams.
    constexpr int kBits = 11;
    struct Entry {
        int16_t node;  // the leaf reached, or the node where the walk goes on
        int8_t used;   // bits consumed
    };
    std::vector<Entry> table;
    // Filling 2048 entries costs up to 11 steps each, which pays off only on long streams.
    if (remaining > 8192) {
        table.resize(size_t(1) << kBits);
        for (uint32_t x = 0; x < table.size(); ++x) {
            int node = root;
            int used = 0;
            while (!nodes[size_t(node)].IsLeaf() && used < kBits) {
                // Bit 0 of x is the first step from the root, as in the stream. A 3-bit code
                // therefore fills the 256 entries that share its low three bits.
                node = ((x >> used) & 1) ? nodes[size_t(node)].right : nodes[size_t(node)].left;
                ++used;
            }
            table[x] = Entry{int16_t(node), int8_t(used)};
        }
    }

    while (r.pos_ < end) {
        int node = root;
        if (!table.empty() && r.HasWord()) {
            const Entry e = table[size_t(r.Peek() & ((1u << kBits) - 1))];
            r.pos_ += e.used;
            node = e.node;
        }
        // After a table hit on a leaf this loop does nothing; for a code longer than 11 bits it
        // goes on from the inner node. Near the end of the data it walks the whole code.
        while (!nodes[size_t(node)].IsLeaf())
            node = r.Bit() ? nodes[size_t(node)].right : nodes[size_t(node)].left;
        // Tested before the push, so an output of exactly maxBytes is accepted.
        if (int64_t(out.size()) >= maxBytes)
            Malformed(u"expanded data above its limit");
        out.push_back(uint8_t(nodes[size_t(node)].value));
    }
    if (Logging())
        LogTime(u"解凍時間=", start);
    // Each byte used at least one of at most 2^31 - 1 bits, so the size fits int32_t.
    return ByteArray::CopyOf(out.data(), int32_t(out.size()));
}

}  // namespace tovel::vanta::util
