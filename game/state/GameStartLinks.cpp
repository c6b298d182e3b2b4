/*
 * Keeps one process-wide set of start hooks, built on first use with defaults that reach no
 * network. Callers can change it in place through Get, and Reset puts the defaults back.
 */
#include "game/state/GameStartLinks.h"

#include "framework/core/Exception.h"
#include "game/state/AppData.h"
#include "game/state/WorldState.h"

namespace game::state {

namespace {

using core::ByteArray;
using core::String;

ByteArray Utf8(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}

GameStartLinks Defaults() {
    GameStartLinks h;
    h.friendNames = [] { return std::vector<String>{}; };
    h.httpConnect = [](const String& url, const ByteArray&, bool, bool) {
        // The client's own rule: the score query is never sent.
        if (!url.IsNull() && url.IndexOf(u"get_score.php") >= 0)
            return std::vector<ByteArray>{Utf8("OK\n0,0")};
        // The null test above must come first, as IndexOf needs a real string; a null url then
        // ends here and any other url fails below as a connection error.
        if (url.IsNull())
            throw core::ArgumentNullException(String(u"url"));
        throw core::IOException(String(u"no HTTP client"));
    };
    h.httpErrorText = [] { return String(); };
    return h;
}

GameStartLinks& Installed() {
    static GameStartLinks links = Defaults();
    return links;
}

}  // namespace

GameStartLinks& GameStartLinks::Get() {
    return Installed();
}

// Assigns into the same object, so a reference taken from Get stays valid.
void GameStartLinks::Reset() {
    Installed() = Defaults();
}

}  // namespace game::state
