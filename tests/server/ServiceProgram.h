#pragma once
// The reference server as the program runs it: every model of the services
// the game reaches, on one listener with the program's limits, on the
// storage of a data folder when one is given, behind the envelope check (a
// player's requests carry a sound block naming a player the server made).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/server/ReferenceServer.h"

namespace sweetshop::server {

class Store;

// The listener's limits of the program: 64 clients at once without a wait,
// no body above what a backup needs, slow and idle clients dropped.
ServerOptions ProgramOptions(int port = 0);

class ServiceProgram {
  public:
    // `data` empty: nothing is kept past the run. std::runtime_error when the
    // storage cannot be opened or the port bound.
    ServiceProgram(const std::filesystem::path& data, const ServerOptions& options);
    ~ServiceProgram();
    ServiceProgram(const ServiceProgram&) = delete;
    ServiceProgram& operator=(const ServiceProgram&) = delete;

    std::string Origin() const;
    ReferenceServer& Server();
    // The next friend request on `route` fails with `text` ("a&b" is two parts).
    void FailNextFriend(const std::string& route, const std::string& text);
    // The app version the login names as the latest.
    void SetLatestVersion(int32_t version);
    // Stops the listener before the models go.
    void Stop();

  private:
    struct Models;
    std::unique_ptr<Store> store_;
    std::unique_ptr<ReferenceServer> server_;
    std::unique_ptr<Models> models_;
};

}  // namespace sweetshop::server
