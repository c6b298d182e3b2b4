// Saving and loading the game record of a long-played world: seven shelves,
// 85 customers, 20 clerks, 162 master pieces, 96 recipes of 10 pieces, five
// timelines of 50 events, 50 items, 30 hall-of-fame offers and a coin
// history of 5,000 entries (about 300 KB), then of 65,536 entries. The save
// times blob building, serialisation, checksum and scrambling into memory;
// the load times reading, checking and all 69 steps. The atomic replace with
// its generation and the flush to disk are timed apart.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "framework/core/HostContext.h"
#include "framework/resource/RecordFile.h"
#include "framework/resource/RecordStore.h"
#include "framework/resource/ResourceSettings.h"
#include "game/save/GameSave.h"
#include "game/windows/SubFormShared.h"
#include "host/headless/AtomicFile.h"
#include "tests/game/save/PlayedWorld.h"

namespace {

using core::ByteArray;
using game::save::GameSave;
using game::state::AppData;
using tovel::vanta::util::RecordFile;

// Records kept as the record store keeps them (checksum, scrambled), in memory.
class EncodedMemory final : public game::state::SaveStore {
  public:
    void Setup() override {}
    void SetResourceFiles(const core::JArray<core::String>&) override {}
    int32_t GetNumRecords(int32_t) override { return 2; }
    ByteArray ReadRecord(int32_t, int32_t rc) override {
        auto it = stored.find(rc);
        return it == stored.end() ? ByteArray(0) : RecordFile::Decode(it->second.Clone(), key);
    }
    void WriteRecord(int32_t, int32_t rc, const ByteArray& d) override {
        stored[rc] = RecordFile::Encode(d.data(), size_t(d.Length()), key);
    }
    bool KeepAside(int32_t, int32_t, const core::String&) override { return false; }
    std::map<int32_t, ByteArray> stored;
    ByteArray key = ByteArray::CopyOf(reinterpret_cast<const uint8_t*>("bench-key"), 9);
};

struct World {
    core::Ref<EncodedMemory> store = core::New<EncodedMemory>();
    core::Ref<AppData> app;
    explicit World(int32_t coins) {
        game::windows::InstallSaveHooks();
        game::state::AppDataSetup setup;
        setup.store = store;
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        played::ListInstalls(*app);
        played::WorldSize size;
        size.coins = coins;
        played::LongPlayed(*app, 42, size);
        GameSave::SaveGame(*app, false);
    }
};

void Save(benchmark::State& state) {
    World w(int32_t(state.range(0)));
    for (auto _ : state) {
        // A changed history each time: blob 99 is rebuilt as after play.
        w.app->GetCoinHistory().PopBack();
        w.app->GetCoinHistory().PushFront({1, 0, 0, 1});
        GameSave::SaveGame(*w.app, false);
    }
    state.counters["record_bytes"] = double(w.store->stored[1].Length());
}

void SaveUnchangedHistory(benchmark::State& state) {
    World w(int32_t(state.range(0)));
    for (auto _ : state)
        GameSave::SaveGame(*w.app, false);
}

void Load(benchmark::State& state) {
    World w(int32_t(state.range(0)));
    for (auto _ : state) {
        const auto r = GameSave::LoadGame(*w.app, 0);
        if (r.result != game::save::LoadResult::Loaded)
            state.SkipWithError("the load failed");
    }
    state.counters["record_bytes"] = double(w.store->stored[1].Length());
}

// The record store's write of the saved record: temporary file, flush,
// both renames and the folder's flush.
void ReplaceWithGeneration(benchmark::State& state) {
    World w(int32_t(state.range(0)));
    const ByteArray stored = w.store->stored[1];
    const std::string dir = std::filesystem::temp_directory_path() / "bench_save_rs";
    std::filesystem::create_directories(dir);
    for (auto _ : state)
        host::headless::WriteFileAtomicKeepingPrevious(
            dir + "/0001", dir + "/0001.prev",
            std::span<const uint8_t>(stored.data(), size_t(stored.Length())));
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(Save)->Arg(5000)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveUnchangedHistory)->Arg(5000)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(5000)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceWithGeneration)->Arg(5000)->Arg(65536)->Unit(benchmark::kMillisecond);
