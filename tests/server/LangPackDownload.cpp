/*
 * Reads the .csv files of a folder into memory and registers a route for each, so later changes on
 * disk do not alter a reply.
 */
#include "tests/server/LangPackDownload.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sweetshop::server {

bool ServeLanguagePacks(ReferenceServer& server, const std::string& folder) {
    namespace fs = std::filesystem;
    // With an error code, a missing folder gives an empty loop and false, not an exception.
    std::error_code ec;
    bool any = false;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        // The match is case-sensitive: "a.CSV" is skipped.
        if (!e.is_regular_file() || e.path().extension() != ".csv")
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // Served as read: the names come from the folder, never from a request.
        server.HandleForm("lang/" + e.path().filename().string(),
                          [bytes = std::move(bytes)](const Envelope&) { return Reply{bytes}; });
        any = true;
    }
    return any;
}

}  // namespace sweetshop::server
