#pragma once
// A certificate authority and a server certificate made for a test, written
// as PEM files into the test's folder.

#include <string>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

struct PkiOptions {
    std::string ip = "127.0.0.1";  // the name the server certificate is for (an IP)
    std::string dns;               // or a host name, when not empty
    bool expired = false;          // valid until yesterday
};

struct Pki {
    std::string caFile;  // the authority's certificate
    TlsFiles server;
};

Pki MakePki(const std::string& folder, const PkiOptions& options = {});

}  // namespace sweetshop::server
