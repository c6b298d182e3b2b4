#pragma once
// The bodies of the fuzz targets for outside bytes the game itself reads:
// the number a time server replies and the headless program's input script.
// Shared with the test that replays their committed seeds in every build. A
// crash, a hang, an escaping foreign exception or a wrapped number is a
// fault; a refusal is the contract.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "game/program/Script.h"
#include "game/state/AppData.h"

namespace fuzz {

// The server's number: the decimal text's value exactly, or a FormatException.
inline void RunServerNumber(const uint8_t* data, size_t size) {
    if (size > (1u << 12))
        return;
    const core::ByteArray reply = core::ByteArray::CopyOf(data, int32_t(size));
    int64_t value = 0;
    try {
        value = game::state::AppData::ParseServerNumber(reply);
    } catch (const core::FormatException&) {
        return;
    }
    // Read back as the digits it came from, the blanks and a leading zero
    // run aside: a wrapped product would differ.
    std::string digits;
    bool negative = false;
    for (size_t i = 0; i < size; ++i) {
        const char c = char(data[i]);
        if (c == '-')
            negative = true;
        else if (c >= '0' && c <= '9' && (!digits.empty() || c != '0'))
            digits.push_back(c);
    }
    std::string expected = digits.empty() ? "0" : digits;
    if (negative && expected != "0")
        expected = "-" + expected;
    if (std::to_string(value) != expected)
        std::abort();
}

// An input script: parsed whole or refused with its line and reason.
inline void RunInputScript(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return;
    std::vector<game::program::Script::Line> lines;
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!game::program::Script::Parse(text, lines, error)) {
        if (error.empty())
            std::abort();
        return;
    }
    for (const auto& l : lines)
        if (l.line < 1 || size_t(l.line) > size + 1)
            std::abort();
}

}  // namespace fuzz
