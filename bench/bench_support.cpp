// The support transfer's two heavy steps on a long-played record store 0
// (a game record of about 500 KB beside the system record): building the
// upload (the information text, the data file and its pieces) and applying
// a received file of that size (reading, checking every block as the record
// it replaces, writing both records with checksum and scrambling into
// memory). The reference server and the flush to disk are left out.

#include <benchmark/benchmark.h>

#include <map>

#include "framework/app/Dialog.h"
#include "framework/resource/RecordFile.h"
#include "game/online/SpForm.h"
#include "game/online/SupportFile.h"
#include "game/save/GameSave.h"
#include "tests/game/save/PlayedWorld.h"

namespace {

using core::ByteArray;
using game::online::SpForm;
using game::state::AppData;
using tovel::vanta::util::RecordFile;
namespace support = game::online::support;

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

// 12,000 coin-history entries bring the game record to about 500 KB.
constexpr int32_t kCoins = 12000;

struct World {
    core::Ref<EncodedMemory> store = core::New<EncodedMemory>();
    core::Ref<AppData> app;
    World() {
        game::state::AppDataSetup setup;
        setup.store = store;
        app = AppData::Create(setup);
        app->InitSystemSaveData();
        app->SetSaveData(AppData::NewSaveData());
        played::ListInstalls(*app);
        played::WorldSize size;
        size.coins = kCoins;
        played::LongPlayed(*app, 42, size);
        game::save::GameSave::SaveGame(*app, false);
        app->SaveSystem();
    }
};

void BuildUpload(benchmark::State& state) {
    World w;
    size_t bytes = 0;
    for (auto _ : state) {
        SpForm::UploadParts up = SpForm::BuildUpload(*w.app, -1);
        bytes = size_t(up.file.size());
        benchmark::DoNotOptimize(up.pieces.data());
    }
    state.counters["file_bytes"] = double(bytes);
}

void ApplyReceived(benchmark::State& state) {
    World w;
    const ByteArray file = support::BuildDataFile(
        2, support::KIND_ALL, {w.store->ReadRecord(0, 0), w.store->ReadRecord(0, 1)});
    for (auto _ : state) {
        const support::Received got = support::ReadReceived(file);
        const SpForm::Applied applied = SpForm::ApplyReceived(
            *w.app, got, [] { return int32_t(tovel::vanta::ui::Dialog::BUTTON_YES); });
        if (applied != SpForm::Applied::WrittenEnd)
            state.SkipWithError("the file was not applied");
    }
    state.counters["file_bytes"] = double(file.size());
}

BENCHMARK(BuildUpload)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyReceived)->Unit(benchmark::kMillisecond);

}  // namespace
