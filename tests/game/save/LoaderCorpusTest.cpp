// Replays the loader fuzz target's committed seeds and crash inputs. The seed
// is the saved reference record; SWEETSHOP_WRITE_LOADER_SEED names a file to
// write it to again after a change of the layout.

#include <cstdlib>

#include "framework/resource/RecordStore.h"
#include "game/state/WorldState.h"
#include "tests/fuzz/Corpus.h"
#include "tests/fuzz/GameLoaderReaders.h"
#include "tests/game/save/SaveFixture.h"

namespace sweetshop::test {
namespace {

class LoaderCorpusTest : public SaveTest {};

TEST_F(LoaderCorpusTest, SeedsAndCrashInputsLoadSafely) {
    if (const char* path = std::getenv("SWEETSHOP_WRITE_LOADER_SEED")) {
        AppData& a = RealGame();
        LongPlayed(a, 21, WorldSize{4, 6, 5, 3, 20});
        // A lab run in jackpot mode with dice waiting and a result armed, so
        // that the board block's checks are reached.
        WorldState& w = WorldState::Get();
        w.sugorokuNow_ = true;
        w.sugorokuTimeEla_ = 120000;
        w.tiyokoPointNorma_ = 480;
        w.tiyokoHavePoint_ = 130;
        w.zureMasuScrollTempSum_ = w.zureMasuScrollAll_ = 1240;
        w.sugorokuHatenaAllRandomPlus_ = 1;
        w.sugorokuJpPoint_ = w.sugorokuJpPointBefore_ = 5;
        w.JPDiceRest_ = 3;
        w.zureJPMasuScrollTempSum_ = w.zureJPMasuScrollAll_ = 120;
        w.sugorokuJPMapSafe_ = {true, false, true, true, false, true};
        w.diceStock_ = {4, 2, 0, 0, 0, 0};
        w.zureMasu_ = 80;
        w.zureFrame_ = 12;
        GameSave::SaveGame(a, false);
        const ByteArray record = tovel::vanta::util::RecordStore::ReadRecord(0, 1);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), record.Length());
    }
    int files = 0;
    for (const char* sub : {"corpus/game_loader", "regressions/game_loader"}) {
        for (const auto& [name, bytes] : fuzz::CorpusFiles(sub)) {
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(fuzz::RunGameLoader(bytes.data(), bytes.size()));
            ++files;
        }
    }
    EXPECT_GE(files, 1);
    // The seed is a whole record: it loads.
    auto seeds = fuzz::CorpusFiles("corpus/game_loader");
    ASSERT_EQ(seeds.count("reference"), 1u);
    auto store = core::New<fuzz::OneGameRecord>();
    const auto& seed = seeds["reference"];
    store->payload = ByteArray::CopyOf(seed.data(), int32_t(seed.size()));
    AppDataSetup setup;
    setup.store = store;
    App(std::move(setup));
    app_->InitSystemSaveData();
    const LoadReport r = GameSave::LoadGame(*app_, 0);
    EXPECT_EQ(r.result, LoadResult::Loaded) << r.error.ToUtf8() << " at " << r.step;
}

}  // namespace
}  // namespace sweetshop::test
