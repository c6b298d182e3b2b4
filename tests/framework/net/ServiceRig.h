/*
 * Sets up the server service for a test and lets the test watch it from both ends. ServiceRig
 * resets the static service state, installs its Recorder as the instance, answers the login,
 * counter, time and version routes, and resets the static state again when destroyed. A test
 * passes save bytes, such as those from SaveFixture, to Init, makes its requests, then reads the
 * Recorder's counts and the routes the server saw. Init must come before the requests, because it
 * hands the service the server's address.
 */
#pragma once
// The server service against the reference server: a service that records
// its saves and start hook, hand-written service saves, and the service
// handlers of the server (login, counters, app list, time, version).

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/ClockTime.h"
#include "framework/net/ServiceStream.h"
#include "framework/resource/PlayerPrefs.h"
#include "tests/framework/net/NetRig.h"

namespace nettest {

using tovel::vanta::util::ClockTime;
using tovel::vanta::util::PlayerPrefs;

class Recorder : public TovelBase {
  public:
    // Atomic because saves also come from a background thread while a test waits on the count.
    std::atomic<int> saves{0}, saveAlls{0}, starts{0};
    std::function<void()> onInit;
    std::function<void()> onSave;
    void Save() override {
        // Counted before the hook, so onSave sees its own save in the number.
        ++saves;
        if (onSave)
            onSave();
    }
    void SaveAll() override { ++saveAlls; }
    void OnStart() override { ++starts; }
    void OnInit() override {
        if (onInit)
            onInit();
    }
    using TovelBase::ExecuteConnectTask;
};

// Big-endian bytes written by hand, apart from the service's own writer.
struct Bytes8 {
    std::vector<uint8_t> b;
    Bytes8& I8(int v) {
        // Keeps the low byte: -1 becomes FF.
        b.push_back(uint8_t(v));
        return *this;
    }
    // Takes int64 so that lengths and unsigned values fit, but writes only the low 32 bits,
    // highest byte first: 258 gives 00 00 01 02.
    Bytes8& I32(int64_t v) {
        for (int i = 3; i >= 0; --i)
            b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
        return *this;
    }
    Bytes8& I64(int64_t v) {
        for (int i = 7; i >= 0; --i)
            b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
        return *this;
    }
    // The length counts bytes, not letters: "sys" gives 00 00 00 03 and then its three bytes.
    Bytes8& Str(const std::string& s) {
        I32(int64_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    ByteArray Array() const { return ByteArray::CopyOf(b.data(), int32_t(b.size())); }
};

// A service save of the base's fields (no blocks of the game's services).
struct SaveFixture {
    // Below 1 the coin field is left out: the default fixture is 40 bytes long, with version 0
    // only 32.
    int version = 1;
    std::string uid = "", fid = "";
    int type = -1;
    int32_t startCount = 0;
    int64_t reserved = 0;
    int32_t flags = 0;
    int64_t coin = 0;
    std::vector<std::pair<std::string, int64_t>> common, user;
    Bytes8 Build() const {
        Bytes8 w;
        // The order of these calls is the save format; a field moved here shifts all that follows
        // for the reader.
        w.I8(version).Str(uid).Str(fid).I8(type).I32(startCount).I64(reserved).I32(flags);
        if (version >= 1)
            w.I64(coin);
        // One byte holds the count, so a list in a fixture can have at most 255 entries.
        w.I8(int(common.size()));
        for (auto& [n, v] : common)
            w.Str(n).I64(v);
        w.I8(int(user.size()));
        for (auto& [n, v] : user)
            w.Str(n).I64(v);
        w.I32(0);
        return w;
    }
};

// The login reply: version, time, user id, friend id, package id, then the arguments.
inline std::string LoginReply(int64_t time, const std::string& args = "") {
    std::string r = "230\n" + std::to_string(time) + "\n1234\n5678\n42";
    // The blank line parts the arguments from the fixed fields; without arguments it is left out
    // too.
    if (!args.empty())
        r += "\n\n" + args;
    return sweetshop::server::Ok(r);
}

class ServiceRig : public NetRig {
  public:
    ServiceRig() {
        // The resets come first, as the instance and the clock are static and may hold what
        // another test left; then the new service goes in.
        TovelBase::ResetForTest();
        ClockTime::Reset();
        TovelBase::SetInstance(&service);
        Http::IsRetryEnable = false;
        // The handlers read the reply members at request time, so a test can change loginReply
        // after the rig is built.
        Server().Handle("login.php", [this](const Envelope&) { return Reply{loginReply}; });
        for (const char* c : {"counter.php", "user_counter.php", "time.php", "version.php"})
            Server().Handle(c, [this, c](const Envelope&) {
                const std::string name = c;
                if (name == "time.php")
                    return Reply{
                        // Two literals, because a hex escape takes in every hex digit after it:
                        // joined, the last one would swallow the number.
                        sweetshop::server::Ok("\xEF\xBB\xBF"
                                              "1767225600500")};
                if (name == "version.php")
                    return Reply{sweetshop::server::Ok("231")};
                return Reply{counterReply};
            });
    }
    ~ServiceRig() {
        // Runs while service still exists, so the static instance does not outlive the object it
        // points to.
        TovelBase::ResetForTest();
        ClockTime::Reset();
        Http::IsRetryEnable = false;
    }
    std::string Origin() const { return Server().Origin(); }
    void Init(const ByteArray& data = ByteArray(), int level = 0) {
        service.Init(216, String::FromUtf8(Origin()), String::FromUtf8(Origin()), data, level);
    }
    // The common host on the server too.
    void CommonOnServer() {
        tovel::common::cfg::ConfigSettings s = tovel::common::cfg::BuildSettings();
        // Both fields, so that a development and a public build reach the test server alike.
        s.commonHostDevelopment = s.commonHostPublic = String::FromUtf8(Origin() + "/");
        tovel::common::cfg::OverrideBuildSettings(s);
        TovelBase::ResetCommonServer();
    }
    // The routes the server saw, in order.
    std::vector<std::string> Routes() {
        std::vector<std::string> r;
        for (const Envelope& e : Server().Requests())
            r.push_back(e.route);
        return r;
    }
    // Hides NetRig's non-const Server() so that const members such as Origin() can use it.
    sweetshop::server::ReferenceServer& Server() const {
        return const_cast<ServiceRig*>(this)->NetRig::Server();
    }

    Recorder service;
    std::string loginReply = LoginReply(1767225600000);
    std::string counterReply = sweetshop::server::Ok();
};

}  // namespace nettest
