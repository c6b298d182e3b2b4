/*
 * Turns one HTTP request into an Envelope that handlers can read, checking it on the way. Decode
 * is the entry point: it takes the route from the path, the plain parameters from the query and,
 * when "_1" is there, unpacks that block through FormDecode, Base64 and the key into params. A
 * failed check sets error and ends the reading, with the fields read so far left filled in.
 * Nothing is shared between calls.
 */
#include "tests/server/Envelope.h"

#include <cctype>

#include "framework/core/Base64.h"
#include "framework/core/MD5.h"
#include "framework/resource/Encrypter.h"

namespace sweetshop::server {

namespace {

int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Md5Hex(const uint8_t* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    const auto d = tovel::vanta::util::MD5::Digest(p, n);
    std::string s;
    for (uint8_t b : d) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// With n == 0 a text of one or more digits passes; otherwise the length must be exactly n. An
// empty text fails in both cases.
bool AllDigits(const std::string& s, size_t n) {
    if (s.size() != n && n != 0)
        return false;
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

bool FormDecode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '+') {
            out += ' ';
        } else if (in[i] == '%') {
            // Both hex digits must exist: "%4" fails here, while "%41" gives 4 * 16 + 1 = 65, "A".
            // On failure out keeps what was decoded before the bad escape.
            if (i + 2 >= in.size())
                return false;
            const int h = Hex(in[i + 1]), l = Hex(in[i + 2]);
            if (h < 0 || l < 0)
                return false;
            out += char(h * 16 + l);
            i += 2;
        } else {
            out += in[i];
        }
    }
    return true;
}

std::map<std::string, std::string> ParseForm(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find('&', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(at, end - at);
        if (!piece.empty()) {
            const size_t eq = piece.find('=');
            std::string name, value;
            // The result is not looked at, so a broken escape cuts the text short: "a=x%zz" gives
            // the value "x".
            FormDecode(piece.substr(0, eq), name);
            if (eq != std::string::npos)
                FormDecode(piece.substr(eq + 1), value);
            out.emplace(name, value);  // the first of a repeated name holds
        }
        at = end + 1;
    }
    return out;
}

std::string RouteOf(const std::string& path) {
    // In "/zq12/cgi/friend/a.php" the digits end at index 5, "/cgi/" follows, and the rest from
    // index 10 is the route. With no digit, or something else after the digits, the search goes on
    // to the next "/zq".
    for (size_t at = path.find("/zq"); at != std::string::npos; at = path.find("/zq", at + 1)) {
        size_t i = at + 3;
        while (i < path.size() && std::isdigit(static_cast<unsigned char>(path[i])))
            ++i;
        if (i > at + 3 && path.compare(i, 5, "/cgi/") == 0)
            return path.substr(i + 5);
    }
    if (const size_t c = path.find("/com/cgi/"); c != std::string::npos)
        return path.substr(c + 1);
    return path.empty() || path[0] != '/' ? path : path.substr(1);
}

Envelope Decode(const std::string& method, const std::string& path, const std::string& rawQuery,
                const std::vector<uint8_t>& body, const std::array<uint8_t, 3>& key,
                bool markedPosts) {
    Envelope e;
    e.method = method;
    e.path = path;
    e.route = RouteOf(path);
    e.body = body;
    // The raw pieces, for the digest of the block text as it came.
    std::map<std::string, std::string> raw;
    size_t at = 0;
    while (at < rawQuery.size()) {
        size_t end = rawQuery.find('&', at);
        if (end == std::string::npos)
            end = rawQuery.size();
        const std::string piece = rawQuery.substr(at, end - at);
        const size_t eq = piece.find('=');
        if (eq != std::string::npos)
            raw.emplace(piece.substr(0, eq), piece.substr(eq + 1));
        at = end + 1;
    }
    e.outer = ParseForm(rawQuery);
    const bool post = method == "POST";
    auto it = raw.find("_1");
    if (it == raw.end()) {
        e.params = e.outer;
        if (post && markedPosts) {
            if (body.size() < 4 || body[body.size() - 4] != 0x49 || body[body.size() - 3] != 0x96 ||
                body[body.size() - 2] != 0x02 || body[body.size() - 1] != 0xD2) {
                e.error = "end mark missing";
                return e;
            }
            e.body.resize(body.size() - 4);
        }
        return e;
    }
    e.block = true;
    // Decoded from the raw piece, since ParseForm does not report a broken escape.
    std::string b64;
    if (!FormDecode(it->second, b64)) {
        e.error = "block escape broken";
        return e;
    }
    core::ByteArray bytes = tovel::vanta::util::Base64::Decode(core::String::FromLatin1(b64));
    if (bytes.IsNull()) {
        e.error = "block not Base64";
        return e;
    }
    tovel::vanta::util::Encrypter::Scramble(bytes.data(), size_t(bytes.size()), key.data(), 3);
    const std::string inner(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.size()));
    // Filled before the digests are checked, so a refused envelope can still hold params.
    e.params = ParseForm(inner);
    // The digest covers the Base64 text after percent decoding and before Base64 decoding, in
    // lower-case hex. A missing "_2" reads as empty and cannot match.
    if (e.outer["_2"] != Md5Hex(reinterpret_cast<const uint8_t*>(b64.data()), b64.size())) {
        e.error = "_2 digest wrong";
        return e;
    }
    if (post) {
        if (markedPosts) {
            if (body.size() < 4 || body[body.size() - 4] != 0x49 || body[body.size() - 3] != 0x96 ||
                body[body.size() - 2] != 0x02 || body[body.size() - 1] != 0xD2) {
                e.error = "end mark missing";
                return e;
            }
            e.body.resize(body.size() - 4);
        }
        // Taken after the four mark bytes are cut off; with markedPosts false the whole body is
        // digested.
        if (e.outer["_3"] != Md5Hex(e.body.data(), e.body.size())) {
            e.error = "_3 digest wrong";
            return e;
        }
    }
    // The first failing check gives the error. "pkg" may be empty, as its presence is what counts.
    if (!AllDigits(e.outer["_ts"], 14))
        e.error = "_ts missing";
    else if (e.outer["hl"] != "ja" && e.outer["hl"] != "en")
        e.error = "hl missing";
    else if (!AllDigits(e.outer["log"], 0))
        e.error = "log missing";
    else if (!e.outer.count("pkg"))
        e.error = "pkg missing";
    return e;
}

}  // namespace sweetshop::server
