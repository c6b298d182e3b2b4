#pragma once
// The body of the HTTP reply fuzz target, shared with the test that replays
// its committed seeds in every build.
//
// Input: one byte of flags, then bytes. Flags bit 2 clear: the rest is a
// reply read with the status check (bit 0) and the split (bit 1); it must
// give blocks that add up to no more than the reply, or fail with one of the
// framework's exceptions. Bit 2 set: the rest is a request for the reference
// server's envelope decoder, the query before the first line feed and the
// body after it, read as a GET (bit 0 clear) or a POST.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/core/Exception.h"
#include "framework/net/Http.h"
#include "tests/server/Envelope.h"

namespace fuzz {

inline void RunHttpReply(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    const uint8_t flags = data[0];
    ++data;
    --size;
    if (flags & 4) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        const size_t cut = text.find('\n');
        const std::string query = text.substr(0, cut);
        const std::string rest = cut == std::string::npos ? "" : text.substr(cut + 1);
        const std::vector<uint8_t> body(rest.begin(), rest.end());
        sweetshop::server::Decode(flags & 1 ? "POST" : "GET", "/android/zq101/cgi/x.php", query,
                                  body, {0x11, 0x22, 0x33});
        return;
    }
    tovel::vanta::net::HttpObject http(false);
    try {
        size_t total = 0;
        for (const core::ByteArray& b : http.ReadReply(data, size, flags & 1, flags & 2))
            total += size_t(b.size());
        if (total > size)
            std::abort();
    } catch (const core::Exception&) {
        // the reply's error, as the exchange raises it
    }
}

}  // namespace fuzz
