// The reference server as a program, a stand-in for the makers' services:
// answers every request kind the game sends on 127.0.0.1 until stopped,
// printing its origin first; players, friends, records, scores and support
// uploads are kept in a SQLite file in the data folder. The operator's verbs
// list the support uploads and publish one under a transfer code.
//
//   reference_server [--data DIR] [--port N] [--latest-version N]
//                    [--fail-next ROUTE TEXT]...
//   reference_server --data DIR uploads
//   reference_server --data DIR publish UPLOAD [CODE]
//
// --latest-version names a newer app than the game (216) at the login, and
// --fail-next refuses the first friend request on ROUTE (such as
// friend/friend_approve.php) with TEXT, so that a script meets either.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/server/ServiceProgram.h"
#include "tests/server/Store.h"
#include "tests/server/SupportScript.h"

namespace {

using namespace sweetshop::server;

volatile std::sig_atomic_t gStop = 0;

int Usage(const std::string& why) {
    std::fprintf(stderr,
                 "reference_server: %s\n"
                 "usage: reference_server [--data DIR] [--port N] [--latest-version N]\n"
                 "                        [--fail-next ROUTE TEXT]...\n"
                 "       reference_server --data DIR uploads\n"
                 "       reference_server --data DIR publish UPLOAD [CODE]\n",
                 why.c_str());
    return 2;
}

bool Digits(const std::string& s) {
    return !s.empty() && s.size() <= 10 && s.find_first_not_of("0123456789") == std::string::npos;
}

int ListUploads(Store& store) {
    const auto uploads = SupportScript::Uploads(store);
    if (uploads.empty())
        std::printf("no uploads\n");
    for (const auto& u : uploads) {
        // The information piece names the sender: "userid=" or, from the
        // game's own support screen, "userId=".
        std::string user;
        for (const char* key : {"\nuserid=", "\nuserId="}) {
            const std::string k = key;
            if (const size_t at = ("\n" + u.info).find(k); at != std::string::npos) {
                const size_t from = at + k.size() - 1;
                user = u.info.substr(from, u.info.find('\n', from) - from);
                break;
            }
        }
        std::printf("%lld\t%s\t%s%s\tuser %s\t%d pieces\t%zu bytes of save\n", (long long)u.id,
                    u.date.c_str(), u.folder.empty() ? "" : "folder ", u.folder.c_str(),
                    user.empty() ? "-" : user.c_str(), u.pieces, u.saveBytes);
    }
    return 0;
}

int Publish(Store& store, const std::string& upload, std::string code) {
    if (!Digits(upload))
        return Usage("publish: UPLOAD is the number the uploads verb shows");
    if (code.empty()) {
        std::random_device rd;
        code = std::to_string(10000000 + rd() % 90000000);
    }
    std::string why;
    if (!SupportScript::Publish(store, std::stoll(upload), code, why)) {
        std::fprintf(stderr, "reference_server: publish: %s\n", why.c_str());
        return 1;
    }
    std::printf("%s\n", code.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data, port, latest, verb;
    std::vector<std::string> rest;
    std::vector<std::pair<std::string, std::string>> failures;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--data" || a == "--port") && i + 1 < argc)
            (a == "--data" ? data : port) = argv[++i];
        else if (a == "--latest-version" && i + 1 < argc)
            latest = argv[++i];
        else if (a == "--fail-next" && i + 2 < argc) {
            failures.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (a == "--help")
            return Usage("options");
        else if (a.rfind("--", 0) == 0)
            return Usage("unknown option " + a);
        else if (verb.empty())
            verb = a;
        else
            rest.push_back(a);
    }
    if (!port.empty() && (!Digits(port) || std::stol(port) < 1 || std::stol(port) > 65535))
        return Usage("--port takes a number from 1 to 65535");
    if (!latest.empty() && !Digits(latest))
        return Usage("--latest-version takes a number");
    if (!verb.empty() && data.empty())
        return Usage(verb + " needs --data");
    try {
        std::unique_ptr<Store> store;
        if (!data.empty())
            store = std::make_unique<Store>(data);
        if (verb == "uploads" && rest.empty())
            return ListUploads(*store);
        if (verb == "publish" && (rest.size() == 1 || rest.size() == 2))
            return Publish(*store, rest[0], rest.size() == 2 ? rest[1] : "");
        if (!verb.empty())
            return Usage("unknown verb " + verb);

        std::signal(SIGINT, [](int) { gStop = 1; });
        std::signal(SIGTERM, [](int) { gStop = 1; });
        store.reset();  // the service opens its own
        ServiceProgram program(data, ProgramOptions(port.empty() ? 0 : int(std::stol(port))));
        if (!latest.empty())
            program.SetLatestVersion(int32_t(std::stol(latest)));
        for (const auto& [route, text] : failures)
            program.FailNextFriend(route, text);
        std::printf("%s\n", program.Origin().c_str());
        std::fflush(stdout);
        while (!gStop)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // No handler may run once the models start to go.
        program.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "reference_server: %s\n", e.what());
        return 1;
    }
    return 0;
}
