#pragma once
// A game-state object over a fresh data folder, with the class-wide context
// and the state's hooks rebuilt for every case, and an in-memory record
// storage that keeps every write (the game's real save writes into it) and
// can be full.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/app/AppHooks.h"
#include "framework/core/ByteArrayInputStream.h"
#include "framework/core/ByteArrayOutputStream.h"
#include "framework/core/ClockTime.h"
#include "framework/core/Config.h"
#include "framework/core/Exception.h"
#include "framework/core/Hooks.h"
#include "framework/core/JSystem.h"
#include "framework/lang/Language.h"
#include "framework/render/Canvas.h"
#include "game/boot/GameSurfaceManager.h"
#include "game/state/AppData.h"
#include "tests/framework/resource/TestHost.h"

namespace sweetshop::test {

using core::ByteArray;
using core::Ref;
using core::String;
using game::state::AppData;
using game::state::AppDataSetup;
using game::state::GameContext;
using game::state::SaveStore;

inline ByteArray Bytes(std::initializer_list<int> v) {
    ByteArray a(int32_t(v.size()));
    int32_t i = 0;
    for (int b : v)
        a[i++] = uint8_t(b);
    return a;
}
inline std::vector<uint8_t> Vec(const ByteArray& a) {
    return a.IsNull() ? std::vector<uint8_t>{} : std::vector<uint8_t>(a.begin(), a.end());
}
template <class F>
ByteArray Written(F&& write) {
    auto os = core::New<java::io::ByteArrayOutputStream>();
    write(*os);
    return os->ToByteArray();
}
inline Ref<java::io::ByteArrayInputStream> Reader(const ByteArray& b) {
    return core::New<java::io::ByteArrayInputStream>(b);
}

class MemoryStore final : public SaveStore {
  public:
    void Setup() override {
        if (failSetup)
            throw core::IOException(String(u"no room for the record store"));
    }
    void SetResourceFiles(const core::JArray<String>& names) override { resources = names; }
    int32_t GetNumRecords(int32_t rsId) override {
        std::lock_guard<std::mutex> lock(mu);
        int32_t n = 0;
        for (auto& [key, value] : records)
            if (key.first == rsId)
                n = std::max(n, key.second + 1);
        return n;
    }
    ByteArray ReadRecord(int32_t rsId, int32_t rcId) override {
        std::lock_guard<std::mutex> lock(mu);
        auto it = records.find({rsId, rcId});
        return it == records.end() ? ByteArray(0) : it->second.Clone();
    }
    void WriteRecord(int32_t rsId, int32_t rcId, const ByteArray& data) override {
        std::lock_guard<std::mutex> lock(mu);
        if (rsId == 0 && rcId == 1) {
            ++gameWrites;
            if (onGameWrite)
                onGameWrite();
        }
        if (full)
            throw core::IOException(String(u"disk full"));
        records[{rsId, rcId}] = data.Clone();
        writes.push_back(data.Clone());
    }
    // The game's saves so far: the writes of its record (store 0, record 1).
    int32_t GameSaves() {
        std::lock_guard<std::mutex> lock(mu);
        return gameWrites;
    }
    bool KeepAside(int32_t rsId, int32_t rcId, const String& name) override {
        std::lock_guard<std::mutex> lock(mu);
        auto it = records.find({rsId, rcId});
        if (it == records.end())
            return false;
        aside[name.ToUtf8()] = it->second.Clone();
        return true;
    }

    bool failSetup = false;
    bool full = false;                  // every write fails as on a full disk
    int32_t gameWrites = 0;             // tries, failed ones too
    std::function<void()> onGameWrite;  // at each try, before a full disk refuses it
    core::JArray<String> resources;
    std::mutex mu;
    std::map<std::pair<int32_t, int32_t>, ByteArray> records;
    std::map<std::string, ByteArray> aside;
    std::vector<ByteArray> writes;
};

class StateTest : public ::testing::Test {
  protected:
    StateTest() {
        GameContext::Rebuild();
        tovel::vanta::ui::AppHooks::Reset();
        SetEnglish(false);
    }
    ~StateTest() override {
        app_ = nullptr;
        game::boot::SurfaceManager::ForgetProcess();  // set up by the game state over this host
        tovel::vanta::ui::AppHooks::Reset();
        core::Hooks::Reset();
        tovel::vanta::util::ClockTime::Reset();
        tovel::vanta::ui::Canvas::ResetForTest();
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = -1;
    }
    // A started game-state object over the memory store (or setup's store).
    AppData& App(AppDataSetup setup = {}) {
        if (!setup.store)
            setup.store = store_;
        app_ = AppData::Create(std::move(setup));
        return *app_;
    }
    // An object with both records, as after a new game.
    AppData& Game() {
        App();
        app_->InitSystemSaveData();
        app_->SetSaveData(AppData::NewSaveData());
        return *app_;
    }
    static void English() { SetEnglish(true); }
    // The base language, chosen afresh.
    static void SetEnglish(bool english) {
        tovel::vanta::util::Language::ResetForTest();
        tovel::common::cfg::Config::LANGUAGE = english ? tovel::vanta::util::Language::ENGLISH
                                                       : tovel::vanta::util::Language::JAPANESE;
    }

    HostFixture fx;
    Ref<MemoryStore> store_ = core::New<MemoryStore>();
    Ref<AppData> app_;
};

}  // namespace sweetshop::test
