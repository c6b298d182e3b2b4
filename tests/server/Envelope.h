#pragma once
// The reference server's reading of a request envelope, written apart from
// the client's builder: it shares only Base64, MD5 and the XOR primitive.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sweetshop::server {

struct Envelope {
    std::string method;                         // "GET" or "POST"
    std::string path;                           // the address path
    std::string route;                          // the handler's key (see Decode)
    std::map<std::string, std::string> params;  // the block's parameters, decoded
    std::map<std::string, std::string> outer;   // the plain parameters, decoded
    std::vector<uint8_t> body;                  // without the end mark
    bool block = false;                         // it carried a parameter block
    std::string error;                          // why it was refused; empty when sound
};

// Percent escapes and '+' decoded; false for a broken escape.
bool FormDecode(const std::string& in, std::string& out);
// name=value pieces joined by '&', each decoded.
std::map<std::string, std::string> ParseForm(const std::string& text);

// The route: after "/zq<digits>/cgi/" the CGI path, "com/cgi/<name>" for the
// common host, else the path without its leading "/".
std::string RouteOf(const std::string& path);

// Reads one request. A request with "_1" must carry a sound block, its
// digests, "_ts", "hl", "log" and "pkg", and, when a POST with `markedPosts`,
// the end mark. Without "_1" the plain parameters alone are read.
Envelope Decode(const std::string& method, const std::string& path, const std::string& rawQuery,
                const std::vector<uint8_t>& body, const std::array<uint8_t, 3>& key,
                bool markedPosts = true);

}  // namespace sweetshop::server
