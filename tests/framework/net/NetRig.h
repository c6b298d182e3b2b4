#pragma once
// The HTTP client against the reference server: the application on the
// headless host with real web requests, frames run unpaced on the virtual
// clock while a worker thread makes the request.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "framework/core/ConfigSettings.h"
#include "framework/net/Http.h"
#include "framework/net/TovelBase.h"
#include "framework/resource/ResourceSettings.h"
#include "tests/framework/app/AppRig.h"
#include "tests/server/ReferenceServer.h"

namespace nettest {

using core::ByteArray;
using core::String;
using sweetshop::server::Envelope;
using sweetshop::server::Fault;
using sweetshop::server::Reply;
using tovel::common::cfg::Config;
using tovel::vanta::net::Blocks;
using tovel::vanta::net::Http;
using tovel::vanta::net::HttpSettings;
using tovel::vanta::net::TovelBase;
using tovel::vanta::util::ResourceSettings;

inline constexpr std::array<uint8_t, 3> kTestKey = {0x11, 0x22, 0x33};

inline ByteArray Bytes(std::string_view s) {
    return ByteArray::CopyOf(reinterpret_cast<const uint8_t*>(s.data()), int32_t(s.size()));
}
inline std::string Text(const ByteArray& b) {
    return std::string(reinterpret_cast<const char*>(b.data()), size_t(b.size()));
}

inline host::headless::HeadlessOptions Online(host::net::NetSettings net = {}) {
    host::headless::HeadlessOptions o;
    o.network = true;
    o.net = std::move(net);
    return o;
}

class NetRig {
  public:
    explicit NetRig(host::net::NetSettings net = {},
                    const sweetshop::server::TlsFiles* tls = nullptr)
        : server_(kTestKey, tls), rig_(Online(std::move(net))) {
        ResourceSettings::ResetForTest();
        ResourceSettings::SetQueryKey(kTestKey);
        HttpSettings::Reset();
        Http::ResetForTest();
        TovelBase::ResetCommonServer();
        rig_.host->Run(1);
        Config::HTTPS = tls != nullptr;
        // A dialog nobody scripted is a fault of the case.
        rig_.host->Phone().SetUnansweredHandler(
            [](const std::string& what) { ADD_FAILURE() << "unanswered " << what; });
    }
    ~NetRig() {
        Http::ResetForTest();
        HttpSettings::Reset();
        ResourceSettings::ResetForTest();
        tovel::common::cfg::RestoreBuildSettings();
        TovelBase::ResetCommonServer();
    }

    sweetshop::server::ReferenceServer& Server() { return server_; }
    apptest::Rig& App() { return rig_; }
    host::headless::HeadlessHost& Host() { return *rig_.host; }

    // Runs fn on a worker thread while the host runs frames; its result or failure.
    template <class F>
    auto OnWorker(F fn) {
        auto done = std::async(std::launch::async, std::move(fn));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the worker did not finish";
                Http::Interrupt();
            }
            rig_.host->Run(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done.get();
    }

    // A service-style address of `cgi` on the server (relative to the product folder).
    String Url(const std::string& cgi, const ByteArray& send = ByteArray()) {
        return TovelBase::MakeUrl(nullptr, 216, String(u""),
                                  String::FromUtf8(server_.Origin() + "/"), String::FromUtf8(cgi),
                                  send);
    }

  private:
    // The host goes first, closing its kept connections, so the server stops at once.
    sweetshop::server::ReferenceServer server_;
    apptest::Rig rig_;
};

}  // namespace nettest
