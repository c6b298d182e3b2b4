#pragma once
// The save's fixture: a started game-state object over the real record store
// in a fresh data folder, the game's own records, and a long-played world
// generated from a seed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "framework/serial/StreamUtil.h"
#include "game/data/ShopObjects.h"
#include "game/save/GameSave.h"
#include "game/save/SaveParts.h"
#include "game/sweets/SweetMaterial.h"
#include "game/sweets/WorldSweets.h"
#include "tests/game/save/PlayedWorld.h"
#include "tests/game/state/StateFixture.h"

namespace sweetshop::test {

using game::save::BlobEntry;
using game::save::GameSave;
using game::save::HeldWorld;
using game::save::LoadReport;
using game::save::LoadResult;
using game::state::WorldState;
using tovel::vanta::util::StreamUtil;

using played::ListInstalls;
using played::LongPlayed;
using played::PersonPools;
using played::WorldSize;

class SaveTest : public StateTest {
  protected:
    SaveTest() {
        GameSave::ForgetProcess();
        WorldState::Reset();
    }
    ~SaveTest() override {
        GameSave::ForgetProcess();
        WorldState::Reset();
    }
    // A game over the real record store, the install records in place.
    AppData& RealGame() {
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        app_->SetSaveData(AppData::NewSaveData());
        ListInstalls(*app_);
        return *app_;
    }
    // A second game over the same record store, as the next start reads it.
    AppData& Fresh() {
        WorldState::Reset();
        GameContext::Rebuild();
        AppDataSetup setup;
        setup.store = SaveStore::RecordStores();
        App(std::move(setup));
        app_->InitSystemSaveData();
        ListInstalls(*app_);
        return *app_;
    }
    std::string Rs(const std::string& name) const { return fx.DataPath() + "/rs/" + name; }
    std::vector<uint8_t> FileBytes(const std::string& name) const {
        std::ifstream in(Rs(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
};

// The mean time of `saves` saves (at least 200 us): the span the kills of a
// crash test fall over.
inline int64_t SaveMicros(AppData& app, int saves, bool autoSave) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < saves; ++i)
        GameSave::SaveGame(app, autoSave);
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0)
            .count();
    return std::max<int64_t>(us / saves, 200);
}

// Kills a forked child at a random moment within three saves; its wait status.
inline int KillWithin(pid_t child, std::mt19937& rng, int64_t saveUs) {
    const int64_t wait = std::uniform_int_distribution<int64_t>(0, 3 * saveUs)(rng);
    std::this_thread::sleep_for(std::chrono::microseconds(wait));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// The running world's blobs, entry by entry; the first that differs between
// two runs names its field.
inline std::vector<std::pair<std::string, std::vector<uint8_t>>> WorldBlobs(AppData& app) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    for (const BlobEntry& e : game::save::Blobs())
        if (e.codec != game::save::Codec::Service)
            out.emplace_back(std::string(e.binds), Vec(GameSave::WriteBlob(app, e)));
    return out;
}
inline std::string FirstDifference(
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& a,
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].second != b[i].second)
            return a[i].first;
    return a.size() == b.size() ? std::string() : std::string("the number of blobs");
}

// The first slot in which two game records differ ("int 37", "blob 12"),
// empty when they are alike.
inline std::string RecordDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    auto pa = AppData::NewSaveData(), pb = AppData::NewSaveData();
    pa->Load(ByteArray::CopyOf(a.data(), int32_t(a.size())));
    pb->Load(ByteArray::CopyOf(b.data(), int32_t(b.size())));
    for (int32_t i = 0; i < pa->ints.Length(); ++i)
        if (pa->ints[i] != pb->ints[i])
            return "int " + std::to_string(i) + ": " + std::to_string(pa->ints[i]) + " / " +
                   std::to_string(pb->ints[i]);
    for (int32_t i = 0; i < pa->lngs.Length(); ++i)
        if (pa->lngs[i] != pb->lngs[i])
            return "long " + std::to_string(i);
    for (int32_t i = 0; i < pa->strs.Length(); ++i)
        if (!(pa->strs[i] == pb->strs[i]))
            return "string " + std::to_string(i);
    for (int32_t i = 0; i < pa->bins.Length(); ++i)
        if (Vec(pa->bins[i]) != Vec(pb->bins[i]))
            return "blob " + std::to_string(i);
    return a == b ? std::string() : std::string("the framing");
}

}  // namespace sweetshop::test
